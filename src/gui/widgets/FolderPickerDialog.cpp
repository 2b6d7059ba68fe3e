#include "widgets/FolderPickerDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

#include "paths/FolderPath.h"
#include "paths/LocalFolders.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"

namespace corvid {

namespace {

// The edit box is 23 pixels high and ends 4 pixels above the folder tree.
constexpr int kEditHeight = 23;
constexpr int kEditToTree = 4;

// The question and the warnings of the folder check, shown by the dialog service.
class DialogPrompts : public FolderPrompts {
public:
    explicit DialogPrompts(QWidget* parent) : parent_(parent) {}

    bool ask(const std::string& text) override {
        return dialogs().ask(parent_, fromLocalText(text), QString(), MessageIcon::Question);
    }
    void warn(const std::string& text) override {
        dialogs().message(parent_, fromLocalText(text), QString(), MessageIcon::Warning);
    }

private:
    QWidget* parent_;
};

} // namespace

int validateFolder(QWidget* parent, const QString& path) {
    DialogPrompts prompts(parent);
    return validateFolder(toLocalText(path), nativePathForm(), localFolders(), prompts);
}

FolderPickerDialog::FolderPickerDialog(const QString& caption, const QString& instruction, const QString& initialFolder,
                                       QWidget* owner)
    : QDialog(owner ? owner : QApplication::activeWindow()) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (!caption.isEmpty()) setWindowTitle(caption);

    auto* label = new QLabel(instruction, this);
    label->setWordWrap(true);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QString::number(Path));
    edit_->setMaxLength(kMaxPath);
    edit_->setFixedHeight(kEditHeight);

    // Folders only, the drives (or the root) at the top.
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    model_->setRootPath(QString());
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->setHeaderHidden(true);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addSpacing(8);
    layout->addWidget(edit_);
    layout->addSpacing(kEditToTree);
    layout->addWidget(tree_, 1);
    layout->addSpacing(10);
    layout->addWidget(buttons_);
    resize(340, 420);
    setTabOrder(edit_, tree_);
    setTabOrder(tree_, buttons_);

    connect(edit_, &QLineEdit::textChanged, this, &FolderPickerDialog::onPathChanged);
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderPickerDialog::onSelectionChanged);
    connect(okButton(), &QPushButton::clicked, this, &FolderPickerDialog::onOk);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    onPathChanged(edit_->text());
    const QString start = initialFolder.isEmpty() ? QDir::currentPath() : initialFolder;
    const QModelIndex startIndex = model_->index(QDir::fromNativeSeparators(start));
    tree_->setCurrentIndex(startIndex);
    tree_->scrollTo(startIndex);
    tree_->setFocus();
    // The tree learns the folders in the background and sorts them as they come; the start folder
    // is kept in view until the user moves in the tree.
    const QPersistentModelIndex shown(startIndex);
    auto keepShown = [this, shown] {
        if (followStart_ && shown.isValid()) tree_->scrollTo(shown);
    };
    connect(model_, &QFileSystemModel::directoryLoaded, this, keepShown);
    connect(model_, &QAbstractItemModel::layoutChanged, this, keepShown);
    connect(tree_->verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { followStart_ = false; });
    tree_->installEventFilter(this);
    tree_->viewport()->installEventFilter(this);
}

QPushButton* FolderPickerDialog::okButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

bool FolderPickerDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        followStart_ = false;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

int FolderPickerDialog::run() {
    accepted_ = false;
    exec();
    return accepted_ ? 1 : -1;
}

void FolderPickerDialog::onSelectionChanged(const QModelIndex& current) {
    // Only a folder of a local drive can be chosen in the tree; a path too long for the edit box
    // would be cut short and name another folder, so it cannot be chosen either.
    QString folder = current.isValid() ? QDir::toNativeSeparators(model_->filePath(current)) : QString();
    if (!isLocalFolderPath(toLocalText(folder), nativePathForm()) || folder.size() > kMaxPath) folder.clear();
    edit_->setText(folder);
    onPathChanged(edit_->text());
}

void FolderPickerDialog::onPathChanged(const QString& text) {
    path_ = text;
    okButton()->setEnabled(!text.isEmpty());
}

void FolderPickerDialog::onOk() {
    path_ = edit_->text();
    if (validateFolder(this, path_) != FolderOk) {
        edit_->setFocus();
        return;
    }
    accepted_ = true;
    accept();
}

} // namespace corvid
