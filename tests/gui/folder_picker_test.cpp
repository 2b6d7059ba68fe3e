// The folder picker: its edit box and OK rule, the check on OK with the creation question and the
// two messages (answered by the scripted dialog service), and a folder chosen in the tree.

#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "paths/FolderPath.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "widgets/FolderPickerDialog.h"

using namespace corvid;
using namespace corvid::test;

namespace {

// Each case opens a picker on a fresh temporary folder tree, drives it through its edit box, tree
// and OK button, then reads back the path, the dialog result and the dialogs that the scripted
// service recorded. init() builds the tree and installs the service and cleanup() removes both, so
// no case sees another's folders or queued answers. Answers are queued before the click or key
// press that raises the question, because the dialog asks and gets its answer within that same
// event.
constexpr int kPath = FolderPickerDialog::Path;

// A picker as the Events page makes it, shown, starting in `folder`.
struct ShownPicker {
    // Uses show(), which returns at once, so the test goes on to click and type itself; run()
    // would hold it until the dialog closes.
    explicit ShownPicker(const QString& folder)
        : picker("Please choose Folder:", "The Files will be moved/copied in this Folder.", folder) {
        picker.show();
    }
    FolderPickerDialog picker;
};

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

// Qt Test runs the private slots as cases, except init() and cleanup(), which it calls around each
// case and each data row, and the "_data" slot, which supplies the rows.
class FolderPickerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnTheInitialOrCurrentFolder();
    void okFollowsTheEditBox();
    void selectionWithoutALocalFolderClearsTheBox();
    void clickingAFolderInTheTreeFillsTheBox();
    void existingFolderIsAccepted();
    void yesCreatesTwoMissingLevels();
    void noKeepsTheDialogOpen();
    void refusedPathsKeepTheDialogOpen_data();
    void refusedPathsKeepTheDialogOpen();
    void runReportsAcceptedAndCancelled();

private:
    // These three live from init() to cleanup(). They are pointers so that every case and every
    // data row gets new ones.
    QTemporaryDir* dir_ = nullptr;
    ScriptedDialogService* service_ = nullptr;
    DialogServiceInstaller* installed_ = nullptr;
    // Gives the path in the form the edit box shows; it neither creates the folder nor checks that
    // it exists.
    QString at(const QString& below) const { return native(dir_->filePath(below)); }
};

void FolderPickerTest::init() {
    dir_ = new QTemporaryDir;
    QVERIFY(dir_->isValid());
    QVERIFY(QDir(dir_->path()).mkpath("Themes/Old"));
    // Opening for writing is enough to create the empty file, which the refused paths need as a
    // name that exists but is no folder.
    QFile file(dir_->filePath("Themes/notes.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    service_ = new ScriptedDialogService;
    installed_ = new DialogServiceInstaller(*service_);
}

void FolderPickerTest::cleanup() {
    // The installer was built on a reference to the service, so it goes first. Deleting the
    // QTemporaryDir last also removes the tree from the disk.
    delete installed_;
    delete service_;
    delete dir_;
}

void FolderPickerTest::opensOnTheInitialOrCurrentFolder() {
    {
        ShownPicker shown(at("Themes"));
        FolderPickerDialog& picker = shown.picker;
        QCOMPARE(picker.windowTitle(), QString("Please choose Folder:"));
        QVERIFY(picker.findChild<QLabel*>()->text() == "The Files will be moved/copied in this Folder.");
        auto* edit = find<QLineEdit>(picker, kPath);
        QCOMPARE(edit->maxLength(), 259);
        QCOMPARE(edit->height(), 23);
        QCOMPARE(edit->text(), at("Themes"));
        QCOMPARE(picker.path(), at("Themes"));
        QVERIFY(picker.okButton()->isEnabled());
        // The edit box spans the tree's width and ends 4 pixels above it.
        const QRect tree = picker.findChild<QTreeView*>()->geometry();
        QCOMPARE(edit->geometry().left(), tree.left());
        QCOMPARE(edit->geometry().right(), tree.right());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a box with top 40
        // and height 23 has bottom 62, and the tree must start at 67.
        QCOMPARE(edit->geometry().bottom() + 1 + 4, tree.top());
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_->filePath("Themes/Old")));
    {
        // The braces matter: with round brackets this line would declare a function instead of a
        // picker.
        ShownPicker shown{QString()};
        QCOMPARE(textOf(shown.picker, kPath), at("Themes/Old"));
    }
    // The current folder belongs to the whole process, so it is put back for the later cases and
    // before cleanup() removes the tree.
    QDir::setCurrent(before);
}

// Only an empty box disables OK. A single "/" enables it, since the path itself is not judged
// until OK is pressed.
void FolderPickerTest::okFollowsTheEditBox() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    typeInto(picker, kPath, "");
    QVERIFY(!picker.okButton()->isEnabled());
    QCOMPARE(picker.path(), QString());
    QTest::keyClicks(find<QLineEdit>(picker, kPath), "/");
    QVERIFY(picker.okButton()->isEnabled());
    QCOMPARE(picker.path(), QString("/"));

    // At most 259 characters.
    typeInto(picker, kPath, QString(300, u'a'));
    // Of the 300 characters typed, the last 41 are dropped, and path() returns the same shortened
    // text.
    QCOMPARE(textOf(picker, kPath).size(), 259);
    QCOMPARE(picker.path().size(), 259);
}

void FolderPickerTest::selectionWithoutALocalFolderClearsTheBox() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    // An item with no folder of a local drive behind it (a network place, a virtual folder).
    picker.findChild<QTreeView*>()->setCurrentIndex(QModelIndex());
    QCOMPARE(textOf(picker, kPath), QString());
    QVERIFY(!picker.okButton()->isEnabled());
    QTest::keyClicks(find<QLineEdit>(picker, kPath), "C");
    QVERIFY(picker.okButton()->isEnabled());
}

void FolderPickerTest::clickingAFolderInTheTreeFillsTheBox() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    QTreeView* tree = picker.findChild<QTreeView*>();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    QVERIFY(model);
    const QModelIndex old = model->index(dir_->filePath("Themes/Old"));
    tree->expand(old.parent());
    // QFileSystemModel reads folders in the background, so the row has no rectangle until the
    // event loop has run for a while; the macro keeps trying.
    QTRY_VERIFY(tree->visualRect(old).isValid());
    // A click at a position outside the visible part of the viewport would miss the row.
    tree->scrollTo(old);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(old).center());
    QCOMPARE(textOf(picker, kPath), at("Themes/Old"));
    QVERIFY(picker.okButton()->isEnabled());
}

void FolderPickerTest::existingFolderIsAccepted() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    typeInto(picker, kPath, at("Themes/Old"));
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.path(), at("Themes/Old"));
    QVERIFY(service_->shown().isEmpty());
}

void FolderPickerTest::yesCreatesTwoMissingLevels() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    const QString target = at("Themes/Drop/New");
    // Neither "Drop" nor "New" exists yet, so one Yes has to create both levels.
    typeInto(picker, kPath, target);
    service_->queueAnswer(true);
    QTest::keyClick(find<QLineEdit>(picker, kPath), Qt::Key_Return); // Enter presses OK
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    QCOMPARE(picker.path(), target);
    QVERIFY(QFileInfo(target).isDir());
    QCOMPARE(service_->shown().size(), 1);
    const auto& question = service_->shown().first();
    QCOMPARE(question.text, "The folder:\n\n" + target + "\n\ndoes not exist. Do you want the folder to be created?");
    QCOMPARE(question.title, QString()); // the application's name
    QCOMPARE(question.icon, MessageIcon::Question);
}

void FolderPickerTest::noKeepsTheDialogOpen() {
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    typeInto(picker, kPath, at("Themes/Drop/New"));
    // Focus is moved away first; otherwise the check that it returns to the edit box would pass
    // without the dialog doing anything.
    picker.findChild<QTreeView*>()->setFocus();
    service_->queueAnswer(false);
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    // A dialog that was never closed also reports Rejected, so it takes the visibility check below
    // to show that it stayed open.
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.focusWidget(), find(picker, kPath));
    QCOMPARE(service_->shown().size(), 1); // the question, no message after it
    QVERIFY(!QFileInfo::exists(dir_->filePath("Themes/Drop")));
}

// "asked" tells whether the creation question comes before the warning. Badly formed names and an
// existing file are refused at once; a path below a file passes that check, is asked about, and
// fails only when the folder is to be created.
void FolderPickerTest::refusedPathsKeepTheDialogOpen_data() {
    QTest::addColumn<QString>("below");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("ending");

    const QString invalid = "\n\nis invalid. Please retry.";
    QTest::newRow("trailing separator") << "Themes/Drop/" << false << invalid;
    QTest::newRow("leading full stop") << "Themes/.Drop" << false << invalid;
    QTest::newRow("forbidden character") << "Themes/Drop?" << false << invalid;
    QTest::newRow("an existing file") << "Themes/notes.txt" << false << invalid;
    QTest::newRow("below a file") << "Themes/notes.txt/Drop" << true << "\n\ncan not be created. Please double check.";
}

void FolderPickerTest::refusedPathsKeepTheDialogOpen() {
    QFETCH(QString, below);
    QFETCH(bool, asked);
    QFETCH(QString, ending);
    ShownPicker shown(at("Themes"));
    FolderPickerDialog& picker = shown.picker;
    // Typed as it stands: with "/", which is this platform's separator here.
    const QString typed = dir_->path() + "/" + below;
    typeInto(picker, kPath, native(typed));
    if (asked) service_->queueAnswer(true);
    // Queued after the answer because the question, where there is one, comes before the warning.
    service_->queueMessage();
    picker.findChild<QTreeView*>()->setFocus();
    QTest::mouseClick(picker.okButton(), Qt::LeftButton);
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.focusWidget(), find(picker, kPath));
    // The last entry, as the row with a question has that one recorded first.
    const auto& message = service_->shown().last();
    QCOMPARE(message.kind, ScriptedDialogService::Kind::Message);
    QCOMPARE(message.icon, MessageIcon::Warning);
    QVERIFY2(message.text.endsWith(native(typed) + ending), qPrintable(message.text));
    QVERIFY(!QFileInfo::exists(dir_->filePath("Themes/Drop")));
}

void FolderPickerTest::runReportsAcceptedAndCancelled() {
    FolderPickerDialog accepting("Please choose Folder:", "Pick one", at("Themes/Old"));
    // run() blocks, so the click is scheduled beforehand and fires once the dialog's own event
    // loop is running.
    QTimer::singleShot(0, &accepting, [&accepting] { accepting.okButton()->click(); });
    QCOMPARE(accepting.run(), 1);
    QCOMPARE(accepting.path(), at("Themes/Old"));

    FolderPickerDialog cancelling("Please choose Folder:", "Pick one", at("Themes/Old"));
    QTimer::singleShot(0, &cancelling, [&cancelling] { cancelling.reject(); });
    QCOMPARE(cancelling.run(), -1);
}

// The class with Q_OBJECT stands in a source file, so its generated moc code has to be included
// below.
QTEST_MAIN(FolderPickerTest)
#include "folder_picker_test.moc"
