/*
 * Shows the program's modal dialogs with Qt's widgets and turns their outcomes into plain values.
 * Callers reach a service through dialogs(), which hands out the installed one or, failing that, a
 * single shared Qt implementation. Apart from the progress message, which the caller owns, a
 * dialog lives on the stack for one call: it blocks in its own event loop, and its result is read
 * before it is destroyed. Cancelling a chooser yields an empty optional.
 */
#include "widgets/DialogService.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/FolderPickerDialog.h"
#include "widgets/ListChoiceDialog.h"
#include "widgets/ProgressMessageBox.h"
#include "widgets/QtChoosers.h"

namespace corvid {

namespace {

// Applied to message boxes, questions and progress messages; the folder picker and the list choice
// pass their titles on unchanged.
QString titleOrAppName(const QString& title) {
    return title.isEmpty() ? QCoreApplication::applicationName() : title;
}

// The switch has no default label, so compilers that check enum coverage can report a newly added
// icon; a value outside the enum also ends in NoIcon.
QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The real dialogs of the platform.
class QtDialogService : public DialogService {
public:
    std::optional<QColor> chooseColor(QWidget* parent) override {
        QColorDialog dialog(initialChooserColor(), parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.selectedColor();
    }

    std::optional<FontChoice> chooseFont(QWidget* parent) override {
        FontChooser dialog(parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.choice();
    }

    std::optional<QString> chooseFile(QWidget* parent, const QString& filter, bool mustExist) override {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setNameFilters(qtFileFilter(filter).split(QStringLiteral(";;")));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList files = dialog.selectedFiles();
        // first() must not be called on an empty list, so an accepted dialog without a file counts
        // as cancelled.
        if (files.isEmpty()) return std::nullopt;
        return files.first();
    }

    std::optional<QString> chooseFolder(QWidget* owner, const QString& caption, const QString& instruction,
                                        const QString& initialFolder) override {
        FolderPickerDialog picker(caption, instruction, initialFolder, owner);
        if (picker.run() != 1) return std::nullopt;
        return picker.path();
    }

    void message(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override {
        QMessageBox box(boxIcon(icon), titleOrAppName(title), text, QMessageBox::Ok, parent);
        box.exec();
    }

    bool messageOffering(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                         const QString& button) override {
        QMessageBox box(boxIcon(icon), titleOrAppName(title), text, QMessageBox::Ok, parent);
        QPushButton* offered = button.isEmpty() ? nullptr : box.addButton(button, QMessageBox::ActionRole);
        // Keeps Enter on OK, so the offered step is taken only when its button is chosen.
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        // The button is recognised by its pointer, since a button added by caption has no
        // StandardButton value to compare. The null test keeps a box without the extra button from
        // matching a null clickedButton().
        return offered != nullptr && box.clickedButton() == offered;
    }

    bool ask(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override {
        return askWith(parent, text, title, icon, QMessageBox::Yes);
    }

    bool askDefaultNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon) override {
        return askWith(parent, text, title, icon, QMessageBox::No);
    }

    std::unique_ptr<ProgressMessage> progress(QWidget* parent, const QString& text, const QString& title) override {
        return std::make_unique<ProgressMessageBox>(parent, text, titleOrAppName(title));
    }

    std::optional<int> chooseFromList(QWidget* parent, const QString& title, const QString& text,
                                      const QStringList& items) override {
        ListChoiceDialog dialog(title, text, items, parent);
        // A negative index means no entry is chosen, so accepting in that state also returns
        // nothing.
        if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return std::nullopt;
        return dialog.chosen();
    }

private:
    // `byDefault` only decides what Enter presses. Escape answers No either way, because
    // QMessageBox takes its sole button of the No role as the escape button.
    static bool askWith(QWidget* parent, const QString& text, const QString& title, MessageIcon icon,
                        QMessageBox::StandardButton byDefault) {
        QMessageBox box(boxIcon(icon), titleOrAppName(title), text, QMessageBox::Yes | QMessageBox::No, parent);
        box.setDefaultButton(byDefault);
        return box.exec() == QMessageBox::Yes;
    }
};

// Built on first use and kept until the program ends, so the reference stays valid across calls.
QtDialogService& qtService() {
    static QtDialogService service;
    return service;
}

// Not owned: whoever installs a service must keep it alive until another one or nullptr replaces
// it.
DialogService* installed = nullptr;

} // namespace

DialogService& dialogs() {
    return installed ? *installed : qtService();
}

void setDialogService(DialogService* service) {
    installed = service;
}

// "Text|*.a;*.b||" splits into "Text", "*.a;*.b" and two empty parts; the first pair becomes "Text
// (*.a *.b)" and the empty description at index 2 ends the loop. An empty filter gives an empty
// result.
QString qtFileFilter(const QString& filter) {
    // Pairs of description and patterns; the list ends with an empty entry ("||").
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    // Testing i + 1 guarantees that the patterns at that index exist; a last description without
    // patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty()) break;
        QString patterns = parts[i + 1];
        // Qt separates the patterns within one filter by spaces. This comes before the comparison
        // below, which therefore looks for the spaced form.
        patterns.replace(u';', u' ');
        // Qt reads the patterns from the parentheses at the end of the description.
        if (description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace corvid
