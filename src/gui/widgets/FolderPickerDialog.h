#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QFileSystemModel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace corvid {

// Lets the user choose a folder on a local drive, in a folder tree or by typing its path into the
// edit box above the tree. OK checks the path and, when the folder does not exist yet, offers to
// create it with every missing level; a refused path keeps the dialog open with the focus in the
// edit box. Made for one use: construct, run(), read path().
class FolderPickerDialog : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        Path = 14148, // the edit box with the candidate path
    };
    // The longest path the edit box holds.
    static constexpr int kMaxPath = 259;

    // `caption` titles the window (none: the default title); `instruction` stands above the tree;
    // `initialFolder` is selected when the dialog opens (none: the current folder); the dialog
    // belongs to `owner` (none: the application's active window).
    FolderPickerDialog(const QString& caption, const QString& instruction, const QString& initialFolder = QString(),
                       QWidget* owner = nullptr);

    // Shows the dialog until it is closed: 1 when a folder was accepted (path() holds it), -1
    // when it was cancelled.
    int run();
    QString path() const { return path_; }

    QLineEdit* pathEdit() const { return edit_; }
    QPushButton* okButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onSelectionChanged(const QModelIndex& current);
    void onPathChanged(const QString& text);
    void onOk();

    QFileSystemModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QString path_;
    bool accepted_ = false;
    bool followStart_ = true; // the start folder is kept in view until the user moves in the tree
};

// Checks `path` as a folder for the user, as the folder picker's OK does: an existing folder is
// accepted, a missing one is created when the user agrees, anything else is refused with a
// message. The question and the messages go through the dialog service, over `parent`.
// Returns a FolderCheck value (FolderPath.h).
int validateFolder(QWidget* parent, const QString& path);

} // namespace corvid
