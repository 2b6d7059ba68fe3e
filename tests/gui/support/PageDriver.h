#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <string>

#include "widgets/DialogTemplate.h"
#include "widgets/PageTabControl.h"
#include "widgets/SettingsPage.h"

// Drives a page or a dialog the way a user does: clicks, typing, keyboard choices in combo
// boxes. Controls are found by their control number (a page's Control enum converts to it); a
// missing control, or one of another kind, stops the test with a message naming it.
namespace corvid::test {

using IdList = QList<int>;

// A tab set of the main window's made alone, with its pages made, added and linked as the window
// does it (Set: LabelPageSet or TaskbarPageSet), and shown.
struct OwnTabs {
    PageTabControl ownTabs;
};
template <typename Set> struct ShownPageSet : OwnTabs, Set {
    ShownPageSet() : Set(ownTabs) {
        ownTabs.resize(800, 700);
        ownTabs.show();
    }
};

// A page made and opened as the main window makes it, owned by the test.
template <typename Page> std::unique_ptr<Page> openPage() {
    return std::unique_ptr<Page>(makePage<Page>());
}

[[noreturn]] void missingControl(const QWidget& dialog, int id);

template <typename W = QWidget> W* find(const QWidget& dialog, int id) {
    W* widget = qobject_cast<W*>(findDialogControl(&dialog, id));
    if (!widget) missingControl(dialog, id);
    return widget;
}

// A click on a push button's middle, or on the box of a check box or radio button.
void click(QWidget& dialog, int id);
// Replaces an edit's text by typing, as a user who selects it all, deletes it and types.
void typeInto(QWidget& dialog, int id, const QString& typed);
// Types at the end of a multi-line box as a user does: "\n" in `typed` stands for the Enter key.
void typeAtEndOfList(QWidget& dialog, int id, const QString& typed);
// Chooses an entry of a combo box with the arrow keys, as a user on the closed box.
void choose(QWidget& dialog, int id, const QString& entry);

QString textOf(const QWidget& dialog, int id); // a one-line edit's text
bool enabled(const QWidget& dialog, int id);
bool checked(const QWidget& dialog, int id);
// Fails the running test for every control of `ids` whose enabled state is not `expected`.
void expectEnabled(const QWidget& dialog, const IdList& ids, bool expected, const char* when);

// Every numbered control of a page with what it shows and whether it is enabled and visible.
QStringList pageState(const QWidget& page);

// A file's bytes, or "<missing>" when it cannot be read.
std::string fileBytes(const QString& path);
void writeFile(const QString& path, const std::string& bytes);

} // namespace corvid::test
