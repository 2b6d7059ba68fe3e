#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "widgets/DataExchange.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PageRows.h"
#include "widgets/Pickers.h"

namespace corvid {

// A page of a tab set: a child dialog built from its template, holding one record whose fields
// are bound to its controls by exchange(). Enter and Escape inside a page do nothing and never
// reach the main window; Enter on a focused push button presses it.
//
// A page is made with makePage<Page>(), which opens it once its constructor has connected the
// handlers. A page file holds its template, its exchange() and its handlers; the wiring of
// buttons to handlers and pickers goes through onClick(), colorButton(), fileButton() and
// fontButton() here.
//
// Control numbers are checked in every build: asking for a control the page does not have, or
// for one of another kind, stops the program with a message naming the page and the number.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

    // Binds every control number to its record field; one statement per field.
    virtual void exchange(DataExchange& dx) = 0;

    // For a record replaced as a whole (a label or taskbar read back from the configuration file):
    // puts every control back to the enabled state and visibility it had when the page opened. The
    // record and what the controls show are left alone.
    void restoreOpeningState();
    // Then, once the new record is shown: runs the page's steps for the switches that the record
    // sets otherwise than the page opened with, in an order a user can set them in, so that the
    // page and the tabs it switches look as if the user had set them by hand. Pages whose controls
    // follow no switch do nothing.
    virtual void refreshEnabling() {}

    void updateRecord();   // controls -> record
    void updateControls(); // record -> controls

    // The child control with this control number; a missing control is a fault of the page.
    QWidget* control(int id) const;
    // The same, of a given kind; a control of another kind is a fault of the page too.
    template <typename W> W* control(int id) const;

    void enableControl(int id, bool enabled);
    void enableControls(std::initializer_list<int> ids, bool enabled);
    void showControl(int id, bool visible);
    // Shows the control `id` where the page keeps it hidden behind a choice of what it shows (a
    // per-state page's sets), as the user would by choosing it. Pages that hide nothing do nothing.
    virtual void revealControl(int id) { (void)id; }

    // Opens the page: names it after its class and runs onOpen(). makePage() calls it once.
    void open(const char* className);

protected:
    // What the page does when it opens, after its handlers are connected: it shows its record.
    virtual void onOpen() { updateControls(); }

    // Runs a handler of the page, or any callable, when the button is clicked.
    template <typename Page> void onClick(int id, void (Page::*handler)());
    template <typename Handler> void onClick(int id, Handler handler);
    // Buttons that run a chooser for a field of the page's record.
    void colorButton(int id, std::string& field);
    void fileButton(int id, std::string& field, const char* filter, FileStore store);
    void fontButton(int id, const FontFields& fields);
    // The chooser of a row of kind `kind` for its field of `record`; other kinds open none. A row
    // whose field does not fit its kind is a fault of the page, as a wrong control number is.
    template <typename Record>
    void wireChooser(int id, RowKind kind, const RowField<Record>& field, Record& record, ChooserFiles files = {});

    // Appends one built line (ending in CR LF) to a list field shown in the multi-line box
    // `listId`, shows the record and scrolls the box to the new line. A last line typed by hand
    // without a line end gets one first, so that the new line never runs on from it.
    void appendListLine(int listId, std::string& list, const std::string& line);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* findControl(int id) const;
    void requireOpen() const;
    [[noreturn]] void controlFault(int id, const char* what) const;

    bool open_ = false;
    // The controls' enabled state and visibility once the page had opened.
    struct OpeningState {
        QWidget* control;
        bool enabled;
        bool hidden;
    };
    std::vector<OpeningState> openingState_;
};

// A page that owns one settings record.
template <typename Settings> class RecordPage : public SettingsPage {
public:
    using SettingsPage::SettingsPage;

    Settings& settings() { return settings_; }
    const Settings& settings() const { return settings_; }

protected:
    Settings settings_;
};

// A page made from its table of rows (PageRows.h): the template, the bindings, the choosers and
// the notes of its fields all come from the rows; the page adds its handlers.
template <typename Record> class RowPage : public RecordPage<Record> {
public:
    RowPage(const RowTable<Record>& table, QWidget* parent);

    void exchange(DataExchange& dx) override { exchangeRows(dx, table_, this->settings_); }

protected:
    // Every control of the rows in all of `sets` in use or not.
    void enableRows(RowSets sets, bool enabled) {
        for (int id : rowsIn(table_, sets))
            this->enableControl(id, enabled);
    }

    const RowTable<Record>& table_;
};

// Makes a page and opens it: the one way pages are made, by the main window and by tests.
template <typename Page, typename... Args> Page* makePage(Args&&... args) {
    auto* page = new Page(std::forward<Args>(args)...);
    page->open(Page::staticMetaObject.className());
    return page;
}

template <typename W> W* SettingsPage::control(int id) const {
    QWidget* widget = control(id);
    W* typed = qobject_cast<W*>(widget);
    if (!typed) controlFault(id, "of another kind than asked for");
    return typed;
}

template <typename Page> void SettingsPage::onClick(int id, void (Page::*handler)()) {
    connect(control<QAbstractButton>(id), &QAbstractButton::clicked, static_cast<Page*>(this), handler);
}

template <typename Handler> void SettingsPage::onClick(int id, Handler handler) {
    connect(control<QAbstractButton>(id), &QAbstractButton::clicked, this, handler);
}

template <typename Record>
void SettingsPage::wireChooser(int id, RowKind kind, const RowField<Record>& field, Record& record,
                               ChooserFiles files) {
    if (!fieldFits(kind, field)) controlFault(id, "given no field of its kind");
    switch (kind) {
    case RowKind::ImageChooser:
        fileButton(id, record.*field.text, kImageFilter, FileStore::FileName);
        break;
    case RowKind::FileChooser:
        fileButton(id, record.*field.text, files.filter, files.store);
        break;
    case RowKind::ColorChooser:
        colorButton(id, record.*field.text);
        break;
    case RowKind::FontChooser:
        fontButton(id, field.font(record));
        break;
    default:
        break;
    }
}

template <typename Record>
RowPage<Record>::RowPage(const RowTable<Record>& table, QWidget* parent)
    : RecordPage<Record>(pageTemplate(table), parent), table_(table) {
    for (const PageRow<Record>& row : table.rows) {
        if (row.id < 0) continue;
        this->wireChooser(row.id, row.kind, row.field, this->settings_, row.files);
        attachNote(this->control(row.id), row.note);
    }
}

} // namespace corvid
