#include "app/MainConfigDialog.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "ModuleMode.h"
#include "app/AboutDialog.h"
#include "app/FileOpening.h"
#include "app/LinesView.h"
#include "app/LoadFlow.h"
#include "app/PageSets.h"
#include "app/ProgramIcon.h"
#include "app/SaveFlow.h"
#include "app/SaveHistory.h"
#include "app/SettingHelp.h"
#include "app/ShowSettingsDialog.h"
#include "app/WindowKeys.h"
#include "app/WindowMnemonics.h"
#include "app/WindowTemplates.h"
#include "desktop/DesktopPage.h"
#include "label/LabelMainPage.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/ScreenFit.h"

// The program icon lives in a resource file of this static library; it has to be registered
// by name before use.
static void registerProgramResources() {
    Q_INIT_RESOURCE(quillcfg);
}

namespace corvid {

namespace {

// The text of the context-menu entry that opens the About box.
constexpr const char* kAboutEntry = "About QuillCFG...";

// The bottom row of the window, left to right.
constexpr MainConfigDialog::Control kBottomRow[] = {MainConfigDialog::SaveAndClose, MainConfigDialog::SaveAndAddMore,
                                                    MainConfigDialog::Cancel,       MainConfigDialog::SaveLabel,
                                                    MainConfigDialog::SaveTaskbar,  MainConfigDialog::ShowSettings,
                                                    MainConfigDialog::UndoLastSave, MainConfigDialog::ShowLines};

} // namespace

MainConfigDialog::MainConfigDialog(QWidget* parent) : QDialog(parent) {
    registerProgramResources();
    setObjectName(QStringLiteral("102"));
    setWindowTitle(QStringLiteral("Corvid Config Tool by Varden"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildDialog(this, mainWindowTemplate());
    labelTabs_ = qobject_cast<PageTabControl*>(findDialogControl(this, LabelTabs));
    taskbarTabs_ = qobject_cast<PageTabControl*>(findDialogControl(this, TaskbarTabs));

    // Opening: the fields go into the controls (empty path, "Quill", both boxes ticked).
    updateControls();
    aboutAction_ = new QAction(QString::fromLatin1(kAboutEntry), this);
    connect(aboutAction_, &QAction::triggered, this, &MainConfigDialog::showAbout);
    // F1 on a control of a page tells what the control writes; anywhere else it opens the About box.
    auto* helpKey = new QAction(this);
    helpKey->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(helpKey);
    connect(helpKey, &QAction::triggered, this, [this] {
        if (!settingHelp_->explainFocus()) showAbout();
    });
    loadAction_ = new QAction(QStringLiteral("Load..."), this);
    loadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(loadAction_);
    connect(loadAction_, &QAction::triggered, this, &MainConfigDialog::loadFromFile);
    // The check of the whole file in the path box, its findings in a list of their own.
    checkAction_ = new QAction(QStringLiteral("Check File..."), this);
    checkAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    addAction(checkAction_);
    connect(checkAction_, &QAction::triggered, this, [this] {
        runCommand([this] {
            loadFlow_->check();
            if (linesView_ != nullptr) linesView_->fileChanged();
        });
    });
    setWindowIcon(programIcon());

    labelPages_ = std::make_unique<LabelPageSet>(*labelTabs_);
    taskbarPages_ = std::make_unique<TaskbarPageSet>(*taskbarTabs_);
    saveHistory_ = std::make_unique<SaveHistory>(*this, session_);
    saveFlow_ = std::make_unique<SaveFlow>(*this, session_, *saveHistory_);
    loadFlow_ = std::make_unique<LoadFlow>(*this, session_);
    settingHelp_ = new SettingHelp(*this, *labelPages_, *taskbarPages_);
    fileOpening_ = new FileOpening(*this);
    // No push button, the pages' included, is the default: Enter presses only a focused button.
    clearDefaultButtons(*this);
    giveAccessKeys(*this);
    orderTabChain();
    connectControls();
    // Last, once every control is connected: fitting a small screen moves the window's controls
    // into a scrolled frame.
    if (QScreen* shown = screen()) fitInto(shown->availableGeometry().size());

    // The snapshot holds the label text of the default settings.
    buildLabelText(Snapshot::Take);
}

MainConfigDialog::~MainConfigDialog() = default;

void MainConfigDialog::connectControls() {
    // The About box is found through F1 and the context menu; the mode combo says so.
    auto* modes = qobject_cast<QComboBox*>(findDialogControl(this, ModuleMode));
    modes->setToolTip(QStringLiteral("Press F1 or right-click the window for About QuillCFG"));

    auto button = [this](Control id) { return qobject_cast<QPushButton*>(findDialogControl(this, id)); };
    connect(button(Search), &QPushButton::clicked, this, &MainConfigDialog::chooseConfigFile);
    connect(button(SaveAndClose), &QPushButton::clicked, this, [this] { saveConfiguration(AfterSave::Close); });
    connect(button(SaveAndAddMore), &QPushButton::clicked, this, [this] { saveConfiguration(AfterSave::StayOpen); });
    connect(button(Cancel), &QPushButton::clicked, this, &MainConfigDialog::confirmQuit);
    connect(button(ShowSettings), &QPushButton::clicked, this, &MainConfigDialog::showSettings);
    button(Load)->setToolTip(
        QStringLiteral("Load a label or taskbar from the configuration file to change it (Ctrl+O)"));
    connect(button(Load), &QPushButton::clicked, this, &MainConfigDialog::loadFromFile);

    // The lines view and taking a save back.
    linesAction_ = new QAction(QStringLiteral("Lines View..."), this);
    linesAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F7)});
    addAction(linesAction_);
    connect(linesAction_, &QAction::triggered, this, &MainConfigDialog::showLinesView);
    button(ShowLines)->setToolTip(QStringLiteral("Show the lines a save writes now, as you type (Ctrl+L, F7)"));
    connect(button(ShowLines), &QPushButton::clicked, this, &MainConfigDialog::showLinesView);
    undoAction_ = new QAction(QStringLiteral("Undo Save"), this);
    undoAction_->setEnabled(false);
    connect(undoAction_, &QAction::triggered, this, &MainConfigDialog::undoLastSave);
    button(UndoLastSave)->setEnabled(false);
    button(UndoLastSave)->setToolTip(QStringLiteral("Give the file back the lines it held before the last save"));
    connect(button(UndoLastSave), &QPushButton::clicked, this, &MainConfigDialog::undoLastSave);
    connect(saveHistory_.get(), &SaveHistory::changed, this, [this, button] {
        button(UndoLastSave)->setEnabled(saveHistory_->canUndo());
        undoAction_->setEnabled(saveHistory_->canUndo());
        if (linesView_ != nullptr) linesView_->fileChanged();
    });
    connect(modes, &QComboBox::currentIndexChanged, this, &MainConfigDialog::onModeChanged);
}

void MainConfigDialog::orderTabChain() {
    // The pages are made after the window's own controls, so the Tab key would reach the bottom
    // row before the page. Moving the bottom row to the end of the chain gives the order of the
    // eye: path, "Search", mode, tab row, the page's controls in template order, bottom row.
    QWidget* last = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() != Qt::NoFocus) last = widget;
    for (Control id : kBottomRow) {
        QWidget* control = findDialogControl(this, id);
        setTabOrder(last, control);
        last = control;
    }
}

void MainConfigDialog::fitInto(const QSize& available) {
    QList<QWidget*> bottomRow;
    for (Control id : kBottomRow)
        bottomRow << findDialogControl(this, id);
    if (fitWindowInto(*this, available, bottomRow)) orderTabChain();
}

void MainConfigDialog::exchange(DataExchange& dx) {
    dx.fileName(ConfigPath, session_.configPath);
    std::string mode(session_.modeName());
    dx.choice(ModuleMode, mode);
    // The combo holds the modes alone.
    if (const ModuleModeRow* row = findModuleMode(mode)) session_.mode = row;
    dx.flag(SaveLabel, session_.saveLabel);
    dx.flag(SaveTaskbar, session_.saveTaskbar);
}

void MainConfigDialog::updateFields() {
    DataExchange dx(this, DataExchange::Direction::ToRecord);
    exchange(dx);
}

void MainConfigDialog::updateControls() {
    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

void MainConfigDialog::readControls() {
    updateFields();
}

void MainConfigDialog::showSession() {
    updateControls();
}

std::string MainConfigDialog::buildLabelText(Snapshot snapshot) {
    std::string text = corvid::buildLabelText(session_.modeName(), labelPages_->readRecords());
    if (snapshot == Snapshot::Take) {
        session_.snapshot = text;
    }
    return text;
}

std::string MainConfigDialog::buildTaskbarText() {
    return corvid::buildTaskbarText(taskbarPages_->readRecords());
}

void MainConfigDialog::chooseConfigFile() {
    updateFields();
    if (std::optional<QString> chosen = dialogs().chooseFile(this, QString::fromLatin1(kConfigFilter), false)) {
        session_.configPath = toFileName(*chosen);
    }
    updateControls();
}

void MainConfigDialog::runCommand(const std::function<void()>& command) {
    // While a command waits for its file work, the window answers: a second command would work
    // on a file and a session the first has not finished with.
    if (busy_) return;
    busy_ = true;
    struct Done {
        bool& busy;
        ~Done() { busy = false; }
    } done{busy_};
    command();
}

void MainConfigDialog::saveConfiguration(AfterSave after) {
    runCommand([this, after] { saveNow(after); });
}

void MainConfigDialog::saveNow(AfterSave after) {
    updateFields();
    if (session_.configPath.empty()) {
        chooseConfigFile();
        if (session_.configPath.empty()) {
            return;
        }
    }
    const std::string path = session_.configPath;
    const bool saved = saveFlow_->save(after);
    // Saved or refused, the lines view shows what the next save would write now.
    if (linesView_ != nullptr) linesView_->fileChanged();
    if (!saved) {
        return;
    }
    fileOpening_->saved(fromFileName(path), QString::fromStdString(std::string(session_.modeName())));
    if (after == AfterSave::Close) {
        done(QDialog::Accepted);
    } else {
        // The report offers to take the save back at once.
        if (dialogs().messageOffering(this, QStringLiteral("Settings Are Saved In ") + fromFileName(path),
                                      QStringLiteral("Saving Complete"), MessageIcon::Information,
                                      saveHistory_->lastSaveKept() ? QStringLiteral("Undo Save") : QString())) {
            saveHistory_->undoLast();
            if (linesView_ != nullptr) linesView_->fileChanged();
        }
    }
}

void MainConfigDialog::showSettings() {
    updateFields();
    std::string settingsText;
    if (!saveFlow_->previewText(settingsText)) {
        return;
    }
    ShowSettingsDialog dialog(this);
    dialog.setSettingsText(settingsText);
    runModal(dialog);
}

void MainConfigDialog::loadFromFile() {
    runCommand([this] {
        loadFlow_->run();
        if (linesView_ != nullptr) linesView_->fileChanged();
    });
}

void MainConfigDialog::showLinesView() {
    if (linesView_ == nullptr) linesView_ = new LinesView(*this, session_, *saveFlow_);
    linesView_->showBeside();
}

QRect MainConfigDialog::pageArea() const {
    const auto globalRect = [](const QWidget* widget) {
        return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    };
    const PageTabControl* tabs = labelTabs_->isVisible() ? labelTabs_ : taskbarTabs_;
    int top = globalRect(findDialogControl(this, ModuleMode)).bottom() + 1;
    top = std::max(top, globalRect(tabs->tabBar()).bottom() + 1);
    int bottom = mapToGlobal(QPoint(0, height())).y();
    for (Control id : kBottomRow)
        if (const QWidget* control = findDialogControl(this, id); control && control->isVisible())
            bottom = std::min(bottom, globalRect(control).top());
    // A few pixels clear of them, for a frame a little wider than this window's.
    const int clear = 4;
    const QRect client = globalRect(this);
    return QRect(client.left(), top + clear, client.width(), std::max(0, bottom - top - 2 * clear));
}

void MainConfigDialog::undoLastSave() {
    runCommand([this] {
        saveHistory_->undoLast();
        if (linesView_ != nullptr) linesView_->fileChanged();
    });
}

void MainConfigDialog::confirmQuit() {
    // Not while a save or a load is half-done; the close box and Escape wait for its end.
    if (busy_) return;
    // Yes throws the changes away: it has to be chosen, Enter answers No.
    if (buildLabelText(Snapshot::Leave) == session_.snapshot ||
        dialogs().askDefaultNo(this, QStringLiteral("You have changed Settings, do you really want to quit?"),
                               QStringLiteral("Really Quit?"), MessageIcon::Question)) {
        done(QDialog::Rejected);
    }
}

void MainConfigDialog::reject() {
    confirmQuit();
}

void MainConfigDialog::onModeChanged() {
    updateFields();
    applyModuleMode({});
    updateControls();
}

void MainConfigDialog::selectModuleMode(const ModuleModeRow& mode, const std::function<void()>& fillPages) {
    session_.mode = &mode;
    {
        // The mode change runs once below, whether or not the combo's selection moves.
        const QSignalBlocker quiet(findDialogControl(this, ModuleMode));
        updateControls();
    }
    updateFields();
    applyModuleMode(fillPages);
    updateControls();
}

void MainConfigDialog::applyModuleMode(const std::function<void()>& fillPages) {
    const ModuleModeRow& row = *session_.mode;
    if (!row.showsLabelTabs) {
        // The taskbar set keeps the tab it showed last.
        labelTabs_->hide();
        taskbarTabs_->show();
        if (fillPages) fillPages();
        return;
    }
    labelTabs_->show();
    taskbarTabs_->hide();
    for (std::size_t tab = 0; tab < kModeLabelTabCount; ++tab) {
        labelTabs_->enableTab(int(tab), row.usableTabs[tab]);
    }
    labelTabs_->selectTab(int(row.selectedTab));
    labelPages_->main->enableControl(LabelMainPage::UseTextEdit, row.useTextEdit);
    // "Set Desktop" follows the mode first; a label's record filled in below overrides it.
    labelPages_->desktop->followModuleMode(row.name, row.setDesktop, row.labelEmulation);
    if (!fillPages) return;
    fillPages();
    // What the mode decides stays so, whatever the filled pages' switches would allow.
    for (std::size_t tab = 0; tab < kModeLabelTabCount; ++tab) {
        if (!row.usableTabs[tab]) labelTabs_->enableTab(int(tab), false);
    }
    labelPages_->main->enableControl(LabelMainPage::UseTextEdit, row.useTextEdit);
}

void MainConfigDialog::openConfigFile(const QString& path) {
    // A path dropped or chosen among the recent files waits until the command at work has ended.
    if (busy_) return;
    updateFields();
    session_.configPath = toFileName(path);
    updateControls();
}

void MainConfigDialog::chooseModuleMode(const QString& mode) {
    auto* modes = qobject_cast<QComboBox*>(findDialogControl(this, ModuleMode));
    if (const int index = modes->findText(mode, Qt::MatchExactly); index >= 0) modes->setCurrentIndex(index);
}

void MainConfigDialog::showAbout() {
    AboutDialog about(this);
    runModal(about);
}

int MainConfigDialog::runModal(QDialog& dialog) {
    return dialog.exec();
}

void MainConfigDialog::keyPressEvent(QKeyEvent* event) {
    if (pressFocusedButtonOnEnter(*this, *event)) {
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        confirmQuit();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MainConfigDialog::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(aboutAction_);
    menu.addSeparator();
    menu.addAction(linesAction_);
    menu.addAction(checkAction_);
    menu.addAction(undoAction_);
    menu.addSeparator();
    fileOpening_->addToMenu(menu);
    menu.exec(event->globalPos());
}

} // namespace corvid
