#include "app/MainConfigDialog.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <optional>
#include <string_view>

#include "ModuleMode.h"
#include "app/AboutDialog.h"
#include "app/ConfigFile.h"
#include "app/DialogTemplates.h"
#include "app/LockWait.h"
#include "app/ProgramIcon.h"
#include "app/ShowSettingsDialog.h"
#include "app/WindowKeys.h"
#include "desktop/DesktopPage.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelEventsPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/LabelSettingsWriter.h"
#include "label/LabelTextPage.h"
#include "label/ShortcutsPage.h"
#include "reader/LabelFileReader.h"
#include "reader/TaskbarFileReader.h"
#include "reference/LabelReferencePage.h"
#include "reference/TaskbarReferencePage.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/DataExchange.h"
#include "widgets/DialogService.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"
#include "widgets/ShownText.h"

// The program icon lives in a resource file of this static library; it has to be registered
// by name before use.
static void registerProgramResources() {
    Q_INIT_RESOURCE(quillcfg);
}

namespace corvid {

namespace {

// The text of the context-menu entry that opens the About box.
constexpr const char* kAboutEntry = "About QuillCFG...";

// The path with every control character shown as an escape (\t, \n, \r, \0, \xNN), or nothing
// when it holds none.
std::optional<std::string> pathWithControlCharacters(const std::string& path) {
    std::string shown;
    bool found = false;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            shown += c;
            continue;
        }
        found = true;
        switch (c) {
        case '\t':
            shown += "\\t";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\r':
            shown += "\\r";
            break;
        case '\0':
            shown += "\\0";
            break;
        default: {
            static const char digits[] = "0123456789abcdef";
            shown += "\\x";
            shown += digits[byte >> 4];
            shown += digits[byte & 0x0f];
        }
        }
    }
    if (!found) return std::nullopt;
    return shown;
}

// The "Load..." button beside "Search".
constexpr int kLoadButton = 1307;

// The bottom row of the window, left to right.
constexpr int kBottomRow[] = {1, 3, 2, 1305, 1306, 1304};

} // namespace

MainConfigDialog::MainConfigDialog(QWidget* parent) : QDialog(parent) {
    registerProgramResources();
    setObjectName(QStringLiteral("102"));
    setWindowTitle(QStringLiteral("Corvid Config Tool by Varden"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildDialog(this, mainWindowTemplate());
    labelTabs_ = findChild<PageTabControl*>(QStringLiteral("1117"), Qt::FindDirectChildrenOnly);
    taskbarTabs_ = findChild<PageTabControl*>(QStringLiteral("1182"), Qt::FindDirectChildrenOnly);

    // Opening: the fields go into the controls (empty path, "Quill", both boxes ticked).
    updateControls();
    aboutAction_ = new QAction(QString::fromLatin1(kAboutEntry), this);
    aboutAction_->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(aboutAction_);
    connect(aboutAction_, &QAction::triggered, this, &MainConfigDialog::showAbout);
    loadAction_ = new QAction(QStringLiteral("Load..."), this);
    loadAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addAction(loadAction_);
    connect(loadAction_, &QAction::triggered, this, &MainConfigDialog::loadFromFile);
    setWindowIcon(programIcon());

    createPages();
    // No push button, the pages' included, is the default: Enter presses only a focused button.
    clearDefaultButtons(*this);
    orderTabChain();
    // The About box is found through F1 and the context menu; the mode combo says so.
    findChild<QComboBox*>(QStringLiteral("1262"), Qt::FindDirectChildrenOnly)
        ->setToolTip(QStringLiteral("Press F1 or right-click the window for About QuillCFG"));

    auto button = [this](int id) { return qobject_cast<QPushButton*>(findDialogControl(this, id)); };
    connect(button(1001), &QPushButton::clicked, this, &MainConfigDialog::chooseConfigFile);
    connect(button(1), &QPushButton::clicked, this, [this] { saveConfiguration(1); });
    connect(button(3), &QPushButton::clicked, this, [this] { saveConfiguration(0); });
    connect(button(2), &QPushButton::clicked, this, &MainConfigDialog::confirmQuit);
    connect(button(1304), &QPushButton::clicked, this, &MainConfigDialog::showSettings);
    auto* load = qobject_cast<QPushButton*>(findDialogControl(this, kLoadButton));
    load->setToolTip(QStringLiteral("Load a label or taskbar from the configuration file to change it (Ctrl+O)"));
    connect(load, &QPushButton::clicked, this, &MainConfigDialog::loadFromFile);
    connect(findChild<QComboBox*>(QStringLiteral("1262"), Qt::FindDirectChildrenOnly), &QComboBox::currentIndexChanged,
            this, &MainConfigDialog::onModeChanged);
    // Last, once every control is connected: fitting a small screen moves the window's controls
    // into a scrolled frame.
    if (QScreen* shown = screen()) fitInto(shown->availableGeometry().size());

    // The snapshot holds the label text of the default settings.
    buildLabelText(1);
}

MainConfigDialog::~MainConfigDialog() = default;

void MainConfigDialog::orderTabChain() {
    // The pages are made after the window's own controls, so the Tab key would reach the bottom
    // row before the page. Moving the bottom row to the end of the chain gives the order of the
    // eye: path, "Search", mode, tab row, the page's controls in template order, bottom row.
    QWidget* last = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (widget->focusPolicy() != Qt::NoFocus) last = widget;
    for (int id : kBottomRow) {
        QWidget* control = findDialogControl(this, id);
        setTabOrder(last, control);
        last = control;
    }
}

void MainConfigDialog::fitInto(const QSize& available) {
    // The window is laid out in dialog units for its font; on a small screen or at a large scale
    // it can be taller or wider than the screen's free area. Then everything above the bottom row
    // scrolls inside the window, the bottom row stays at the window's lower edge in sight (moving
    // sideways with the scrolled part), and the window is no larger than the area, less room for
    // the frame the window manager adds.
    const QSize frame(16, 40);
    const QSize full = size();
    QSize fitted = full.boundedTo(available - frame);
    if (fitted == full) return;
    if (fitted.height() < full.height()) {
        // Room for the vertical scroll bar, where the screen has it, so that no sideways scrolling
        // is needed for it alone.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        fitted.setWidth(std::min(full.width() + bar, available.width() - frame.width()));
    }

    QList<QWidget*> bottomRow;
    int rowTop = full.height();
    for (int id : kBottomRow) {
        bottomRow << findDialogControl(this, id);
        rowTop = std::min(rowTop, bottomRow.last()->y());
    }
    rowTop -= 4;
    const int rowHeight = full.height() - rowTop;

    auto* pane = new QScrollArea(this);
    pane->setObjectName(QStringLiteral("windowScroller"));
    pane->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    content->setFixedSize(full.width(), rowTop);
    auto* strip = new QWidget(this);
    auto* row = new QWidget(strip);
    row->setFixedSize(full.width(), rowHeight);
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == pane || widget == strip || widget->isWindow()) continue;
        // A new parent hides a widget; each keeps the place and the visibility it had.
        const bool hidden = widget->isHidden();
        const QPoint place = widget->pos();
        const bool inRow = bottomRow.contains(widget);
        widget->setParent(inRow ? row : content);
        widget->move(inRow ? place - QPoint(0, rowTop) : place);
        widget->setHidden(hidden);
    }
    pane->setWidget(content);
    pane->setGeometry(0, 0, fitted.width(), fitted.height() - rowHeight);
    strip->setGeometry(0, fitted.height() - rowHeight, fitted.width(), rowHeight);
    connect(pane->horizontalScrollBar(), &QScrollBar::valueChanged, row, [row](int value) { row->move(-value, 0); });
    pane->show();
    strip->show();
    setFixedSize(fitted);
    orderTabChain();
}

void MainConfigDialog::createPages() {
    mainPage_ = makePage<LabelMainPage>(labelTabs_);
    textPage_ = makePage<LabelTextPage>(labelTabs_);
    eventsPage_ = makePage<LabelEventsPage>(labelTabs_);
    regionsPage_ = makePage<LabelRegionsPage>(labelTabs_);
    hookPage_ = makePage<LabelHookPage>(labelTabs_);
    animationPage_ = makePage<LabelAnimationPage>(labelTabs_);
    desktopPage_ = makePage<DesktopPage>(labelTabs_);
    shortcutsPage_ = makePage<ShortcutsPage>(labelTabs_);
    labelReferencePage_ = makePage<LabelReferencePage>(labelTabs_);
    labelTabs_->addPage(mainPage_, QStringLiteral("Main Settings"));
    labelTabs_->addPage(textPage_, QStringLiteral("Text"));
    labelTabs_->addPage(eventsPage_, QStringLiteral("Events"));
    labelTabs_->addPage(regionsPage_, QStringLiteral("Regions"));
    labelTabs_->addPage(hookPage_, QStringLiteral("Label Hook"));
    labelTabs_->addPage(animationPage_, QStringLiteral("Animation"));
    labelTabs_->addPage(desktopPage_, QStringLiteral("Desktop"));
    labelTabs_->addPage(shortcutsPage_, QStringLiteral("Shortcuts"));
    labelTabs_->addPage(labelReferencePage_, QStringLiteral("Misc Settings"));

    mainPage_->setTabControl(labelTabs_);
    regionsPage_->setMainPage(mainPage_);
    shortcutsPage_->setMainPage(mainPage_);
    hookPage_->setMainPage(mainPage_);
    mainPage_->setAnimationPage(animationPage_);
    mainPage_->setTextPage(textPage_);

    taskbarMainPage_ = makePage<TaskbarMainPage>(taskbarTabs_);
    taskbarButtonPage_ = makePage<TaskbarButtonPage>(taskbarTabs_);
    taskbarFontPage_ = makePage<TaskbarFontPage>(taskbarTabs_);
    taskbarIconPage_ = makePage<TaskbarIconPage>(taskbarTabs_);
    taskbarEventsPage_ = makePage<TaskbarEventsPage>(taskbarTabs_);
    taskbarReferencePage_ = makePage<TaskbarReferencePage>(taskbarTabs_);
    taskbarTabs_->addPage(taskbarMainPage_, QStringLiteral("Task Main Settings"));
    taskbarTabs_->addPage(taskbarButtonPage_, QStringLiteral("Button"));
    taskbarTabs_->addPage(taskbarFontPage_, QStringLiteral("Font Settings"));
    taskbarTabs_->addPage(taskbarIconPage_, QStringLiteral("Icon Settings"));
    taskbarTabs_->addPage(taskbarEventsPage_, QStringLiteral("Events"));
    taskbarTabs_->addPage(taskbarReferencePage_, QStringLiteral("Misc Settings"));

    taskbarMainPage_->setTabControl(taskbarTabs_);
}

void MainConfigDialog::exchange(DataExchange& dx) {
    dx.fileName(1002, configPath_);
    dx.choice(1262, moduleMode_);
    dx.flag(1305, saveLabel_);
    dx.flag(1306, saveTaskbar_);
}

void MainConfigDialog::updateFields() {
    DataExchange dx(this, DataExchange::Direction::ToRecord);
    exchange(dx);
}

void MainConfigDialog::updateControls() {
    DataExchange dx(this, DataExchange::Direction::ToControls);
    exchange(dx);
}

LabelRecords MainConfigDialog::labelRecords() {
    mainPage_->updateRecord();
    textPage_->updateRecord();
    eventsPage_->updateRecord();
    regionsPage_->updateRecord();
    hookPage_->updateRecord();
    animationPage_->updateRecord();
    desktopPage_->updateRecord();
    shortcutsPage_->updateRecord();
    return LabelRecords{mainPage_->settings(),      hookPage_->settings(),    textPage_->settings(),
                        eventsPage_->settings(),    regionsPage_->settings(), animationPage_->settings(),
                        shortcutsPage_->settings(), desktopPage_->settings()};
}

TaskbarRecords MainConfigDialog::taskbarRecords() {
    taskbarMainPage_->updateRecord();
    taskbarFontPage_->updateRecord();
    taskbarIconPage_->updateRecord();
    taskbarEventsPage_->updateRecord();
    taskbarButtonPage_->updateRecord();
    return TaskbarRecords{taskbarMainPage_->settings(), taskbarButtonPage_->settings(), taskbarFontPage_->settings(),
                          taskbarIconPage_->settings(), taskbarEventsPage_->settings()};
}

std::string MainConfigDialog::buildLabelText(int takeSnapshot) {
    std::string text = corvid::buildLabelText(moduleMode_, labelRecords());
    if (takeSnapshot == 1) {
        settingsSnapshot_ = text;
    }
    return text;
}

std::string MainConfigDialog::buildTaskbarText() {
    return corvid::buildTaskbarText(taskbarRecords());
}

void MainConfigDialog::chooseConfigFile() {
    updateFields();
    if (std::optional<QString> chosen = dialogs().chooseFile(this, QString::fromLatin1(kConfigFilter), false)) {
        configPath_ = toFileName(*chosen);
    }
    updateControls();
}

void MainConfigDialog::saveConfiguration(int closeAfterwards) {
    updateFields();
    if (configPath_.empty()) {
        chooseConfigFile();
        if (configPath_.empty()) {
            return;
        }
    }
    if (const std::optional<std::string> shown = pathWithControlCharacters(configPath_)) {
        // No file name holds a tab, a line break or a NUL: such a path names another file than the
        // one the user sees, or is cut short at the NUL. Nothing is read or written.
        dialogs().message(this,
                          QStringLiteral("The path of the configuration file holds a control character, which no "
                                         "file name can hold:\n") +
                              fromFileName(*shown) + QStringLiteral("\nCorrect the path and save again."),
                          QString(), MessageIcon::Warning);
        return;
    }
    if (!textsFitCodePage(QStringLiteral("Nothing was saved; change the text and save again."))) {
        return;
    }

    // A label or taskbar loaded from this file is replaced where it stands; the rest is appended.
    const bool replaceLabel = saveLabel_ == 1 && loadedHere(loadedLabel_);
    const bool replaceTaskbar = saveTaskbar_ == 1 && loadedHere(loadedTaskbar_);
    std::string labelText;
    std::string labelName;
    std::string generated;
    std::vector<BlockReplacement> replacements;
    if (saveLabel_ == 1) {
        const LabelRecords records = labelRecords();
        labelText = corvid::buildLabelText(moduleMode_, records);
        labelName = records.main.labelName;
        if (replaceLabel) {
            replacements.push_back({&*loadedLabel_, labelBlockText(moduleMode_, records, loadedLabel_->keptLines)});
        } else {
            generated += labelText;
        }
    }
    if (saveTaskbar_ == 1) {
        const TaskbarRecords records = taskbarRecords();
        if (replaceTaskbar) {
            replacements.push_back({&*loadedTaskbar_, taskbarBlockText(records, loadedTaskbar_->keptLines)});
        } else {
            generated += corvid::buildTaskbarText(records);
        }
    }
    // The duplicate-name check and the save wait for another program's lock as one.
    LockWait wait(this, configPath_);
    if (!confirmSave(labelName, saveLabel_ == 1 && !replaceLabel, wait)) {
        return;
    }

    SaveResult result;
    const LoadedBlock* missing = nullptr;
    if (replacements.empty()) {
        result = appendToConfigFile(configPath_, generated, wait.options());
    } else {
        // Each loaded block where it stands now, as it was read; the file is never held whole.
        std::vector<PartReplacement> parts;
        for (const BlockReplacement& replacement : replacements)
            parts.push_back({replacement.loaded->blockText, replacement.loaded->firstLine, replacement.newText});
        std::size_t missingPart = 0;
        result = replacePartsInConfigFile(configPath_, parts, generated, wait.options(), &missingPart);
        if (result.declined) missing = replacements[missingPart].loaded;
    }
    // Stopped waiting: the user knows nothing was saved.
    if (result.cancelled) return;
    if (!result.ok) {
        // The window stays open with every setting, and the snapshot still holds the label text
        // last saved, so leaving afterwards asks about the unsaved changes.
        if (result.declined && missing != nullptr) {
            // Replacing what the file no longer holds as it was read would lose someone's lines.
            const QString called = blockCalled(missing->kind, missing->name);
            dialogs().message(this,
                              QStringLiteral("Nothing was saved: %1 is no longer in \"%2\" as it was when it was "
                                             "loaded; it was changed or removed since.\nSaving again adds the "
                                             "settings to the end of the file; \"Load...\" reads the file as it "
                                             "is now.")
                                  .arg(called, fromFileName(configPath_)),
                              QString(), MessageIcon::Warning);
            if (loadedLabel_ && missing == &*loadedLabel_) {
                loadedLabel_.reset();
            } else {
                loadedTaskbar_.reset();
            }
        } else {
            dialogs().message(this, fromFileName(result.error), QString(), MessageIcon::Critical);
        }
        return;
    }
    // The label text counts as saved only once it is in the file.
    if (saveLabel_ == 1) {
        settingsSnapshot_ = labelText;
        if (!replaceLabel) appendedLabels_.insert({configPath_, labelName});
    }
    // "Save And Add More" after a load starts a new label: the next save appends again.
    if (closeAfterwards == 0) {
        loadedLabel_.reset();
        loadedTaskbar_.reset();
    }

    if (closeAfterwards == 1) {
        done(QDialog::Accepted);
    } else {
        dialogs().message(this, QStringLiteral("Settings Are Saved In ") + fromFileName(configPath_),
                          QStringLiteral("Saving Complete"), MessageIcon::Information);
    }
}

bool MainConfigDialog::textsFitCodePage(const QString& whatNext) {
    std::vector<PageTabControl*> written;
    if (saveLabel_ == 1) written.push_back(labelTabs_);
    if (saveTaskbar_ == 1) written.push_back(taskbarTabs_);
    for (PageTabControl* tabs : written) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A page the module mode leaves out writes nothing.
            if (!tabs->isTabUsable(tab)) continue;
            const std::optional<FieldOutsideCodePage> field = fieldOutsideCodePage(tabs->page(tab));
            if (!field) continue;
            tabs->selectTab(tab);
            field->control->setFocus(Qt::OtherFocusReason);
            QString caption = field->control->accessibleName();
            if (caption.isEmpty()) caption = QString::number(field->id);
            dialogs().message(
                this,
                QStringLiteral("The field \"%1\" on the page \"%2\" holds characters that the local code "
                               "page (%3) cannot hold: %4\nThe modules read the configuration file in "
                               "this code page, so these characters would reach it changed. %5")
                    .arg(caption, tabs->tabBar()->tabText(tab), codePageName(), field->characters, whatNext),
                QString(), MessageIcon::Warning);
            return false;
        }
    }
    return true;
}

void MainConfigDialog::showSettings() {
    updateFields();
    if (!textsFitCodePage(QStringLiteral("Change the text to see the settings."))) {
        return;
    }
    ShowSettingsDialog dialog(this);
    // What a save would write: a loaded block with the lines of its own that the pages do not hold.
    std::string settingsText;
    if (saveLabel_ == 1) {
        settingsText = loadedHere(loadedLabel_) ? labelBlockText(moduleMode_, labelRecords(), loadedLabel_->keptLines)
                                                : buildLabelText(0);
    }
    if (saveTaskbar_ == 1) {
        settingsText += loadedHere(loadedTaskbar_) ? taskbarBlockText(taskbarRecords(), loadedTaskbar_->keptLines)
                                                   : buildTaskbarText();
    }
    dialog.setSettingsText(settingsText);
    runModal(dialog);
}

void MainConfigDialog::confirmQuit() {
    if (buildLabelText(0) == settingsSnapshot_ ||
        dialogs().ask(this, QStringLiteral("You have changed Settings, do you really want to quit?"),
                      QStringLiteral("Really Quit?"), MessageIcon::Question)) {
        done(QDialog::Rejected);
    }
}

void MainConfigDialog::reject() {
    confirmQuit();
}

void MainConfigDialog::onModeChanged() {
    updateFields();
    // A text that is not in the mode table changes nothing.
    const ModuleModeRow* row = findModuleMode(moduleMode_);
    if (row != nullptr && !row->showsLabelTabs) {
        labelTabs_->hide();
        taskbarTabs_->show();
    } else if (row != nullptr) {
        labelTabs_->show();
        taskbarTabs_->hide();
        for (std::size_t tab = 0; tab < kModeLabelTabCount; ++tab) {
            labelTabs_->enableTab(int(tab), row->usableTabs[tab]);
        }
        labelTabs_->selectTab(int(row->selectedTab));
        mainPage_->enableControl(LabelMainPage::UseTextEdit, row->useTextEdit);
        desktopPage_->followModuleMode(moduleMode_, row->setDesktop, row->labelEmulation);
    }
    updateControls();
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
    menu.exec(event->globalPos());
}

void MainConfigDialog::loadFromFile() {
    updateFields();
    if (configPath_.empty()) {
        // Only a file that exists can be read.
        if (std::optional<QString> chosen = dialogs().chooseFile(this, QString::fromLatin1(kConfigFilter), true)) {
            configPath_ = toFileName(*chosen);
        }
        updateControls();
        if (configPath_.empty()) {
            return;
        }
    }
    LockWait wait(this, configPath_);
    const ReadResult read = readConfigFile(configPath_, wait.options());
    if (read.cancelled) return;
    if (!read.ok) {
        dialogs().message(this, fromFileName(read.error), QString(), MessageIcon::Critical);
        return;
    }
    const std::vector<ConfigBlock> blocks = findConfigBlocks(read.contents);
    if (blocks.empty()) {
        dialogs().message(
            this,
            QStringLiteral("The configuration file \"%1\" holds no label or taskbar written by this tool.")
                .arg(fromFileName(configPath_)),
            QString(), MessageIcon::Information);
        return;
    }
    QStringList entries;
    for (const ConfigBlock& block : blocks)
        entries << blockEntry(block);
    const QString fileName = QFileInfo(fromFileName(configPath_)).fileName();
    const std::optional<int> chosen = dialogs().chooseFromList(
        this, QStringLiteral("Load Label Or Taskbar"),
        QStringLiteral("Labels and taskbars in \"%1\". The one you choose fills its pages; saving then replaces it "
                       "where it stands in the file.")
            .arg(fileName),
        entries);
    if (!chosen) {
        return;
    }
    const ConfigBlock& block = blocks[std::size_t(*chosen)];
    if (block.kind == ConfigBlockKind::Label) {
        loadLabel(read.contents, block);
    } else {
        loadTaskbar(read.contents, block);
    }
}

void MainConfigDialog::loadLabel(const std::string& contents, const ConfigBlock& block) {
    // The label pages are about to be replaced: settings not saved yet would be lost.
    if (buildLabelText(0) != settingsSnapshot_ &&
        !dialogs().ask(this,
                       QStringLiteral("The label settings have changed since they were last saved or loaded.\n"
                                      "Replace them with %1 from the file?")
                           .arg(blockCalled(block.kind, block.name)),
                       QStringLiteral("Load Label"), MessageIcon::Question)) {
        return;
    }
    const LabelReadResult read = readLabelBlock(contents, block);
    const std::string_view mode = labelModeFor(read);
    // The mode first: a change of mode sets the Desktop page's "Set Desktop", which the record then
    // overrides.
    selectModuleMode(mode);
    const LabelRecords& r = read.records;
    mainPage_->settings() = r.main;
    hookPage_->settings() = r.hook;
    textPage_->settings() = r.text;
    eventsPage_->settings() = r.events;
    regionsPage_->settings() = r.regions;
    animationPage_->settings() = r.animation;
    shortcutsPage_->settings() = r.shortcuts;
    desktopPage_->settings() = r.desktop;
    // The pages that switch controls of other pages come after those pages: the Main Settings page
    // switches the Text and Animation pages, the Label Hook page the Main Settings page. The
    // Desktop page follows the mode just set rather than its opening state.
    const std::initializer_list<SettingsPage*> pages{textPage_,      eventsPage_,  regionsPage_, animationPage_,
                                                     shortcutsPage_, desktopPage_, mainPage_,    hookPage_};
    for (SettingsPage* page : pages) {
        if (page != desktopPage_) page->restoreOpeningState();
        page->updateControls();
    }
    for (SettingsPage* page : pages) {
        page->refreshEnabling();
    }
    // What the mode decides stays so, whatever the label's switches would allow.
    if (const ModuleModeRow* row = findModuleMode(moduleMode_)) {
        for (std::size_t tab = 0; tab < kModeLabelTabCount; ++tab) {
            if (!row->usableTabs[tab]) labelTabs_->enableTab(int(tab), false);
        }
        mainPage_->enableControl(LabelMainPage::UseTextEdit, row->useTextEdit);
    }

    // What saving the label unchanged would write, from the pages as they show it.
    const std::string blockText = contents.substr(block.begin, block.end - block.begin);
    const std::string again = labelBlockText(moduleMode_, labelRecords(), read.keptLines);
    loadedLabel_ = LoadedBlock{
        ConfigBlockKind::Label, configPath_,     block.name,     blockText,
        block.firstLine,        block.lineCount, read.keptLines, rewrittenLines(blockText, block.firstLine, again)};
    buildLabelText(1);
    tickSaveBoxesFor(ConfigBlockKind::Label);

    QStringList notes;
    if (read.mode != mode) {
        notes << QStringLiteral("It was written in the mode \"%1\", which shows the taskbar pages; it is shown in the "
                                "mode \"%2\".")
                     .arg(fromLocalText(read.mode), fromLocalText(mode));
    }
    reportLoaded(block, *loadedLabel_, notes, QStringLiteral("Load Label"));
}

void MainConfigDialog::loadTaskbar(const std::string& contents, const ConfigBlock& block) {
    const TaskbarReadResult read = readTaskbarBlock(contents, block);
    selectModuleMode(kModeStrand);
    const TaskbarRecords& r = read.records;
    taskbarMainPage_->settings() = r.main;
    taskbarButtonPage_->settings() = r.images;
    taskbarFontPage_->settings() = r.fonts;
    taskbarIconPage_->settings() = r.icons;
    taskbarEventsPage_->settings() = r.events;
    for (SettingsPage* page : std::initializer_list<SettingsPage*>{
             taskbarMainPage_, taskbarButtonPage_, taskbarFontPage_, taskbarIconPage_, taskbarEventsPage_}) {
        page->restoreOpeningState();
        page->updateControls();
        page->refreshEnabling();
    }
    taskbarTabs_->selectTab(0);

    const std::string blockText = contents.substr(block.begin, block.end - block.begin);
    const std::string again = taskbarBlockText(taskbarRecords(), read.keptLines);
    loadedTaskbar_ = LoadedBlock{
        ConfigBlockKind::Taskbar, configPath_,     block.name,     blockText,
        block.firstLine,          block.lineCount, read.keptLines, rewrittenLines(blockText, block.firstLine, again)};
    tickSaveBoxesFor(ConfigBlockKind::Taskbar);

    reportLoaded(block, *loadedTaskbar_, {}, QStringLiteral("Load Taskbar"));
}

void MainConfigDialog::reportLoaded(const ConfigBlock& block, const LoadedBlock& loaded, QStringList notes,
                                    const QString& title) {
    // Said after loading only when there is something to say: lines no page holds, and lines that
    // saving would write differently.
    if (!loaded.keptLines.empty()) {
        notes << QStringLiteral("These lines inside it hold no setting of the pages. They stay where they stand "
                                "when it is saved:\n") +
                     keptLinesText(loaded.keptLines);
    }
    if (!loaded.rewritten.isEmpty()) {
        notes << QStringLiteral("Saving it writes these lines differently, even if nothing is changed:\n") +
                     loaded.rewritten;
    }
    if (notes.isEmpty()) return;
    notes.prepend(QStringLiteral("Loaded %1 from lines %2 to %3 of \"%4\".")
                      .arg(blockCalled(block.kind, block.name))
                      .arg(block.firstLine)
                      .arg(block.firstLine + block.lineCount - 1)
                      .arg(fromFileName(configPath_)));
    dialogs().message(this, notes.join(QStringLiteral("\n\n")), title, MessageIcon::Information);
}

void MainConfigDialog::selectModuleMode(std::string_view mode) {
    moduleMode_ = std::string(mode);
    {
        // The mode change runs once below, whether or not the combo's selection moves.
        const QSignalBlocker quiet(findDialogControl(this, 1262));
        updateControls();
    }
    onModeChanged();
}

void MainConfigDialog::tickSaveBoxesFor(ConfigBlockKind kind) {
    const bool label = kind == ConfigBlockKind::Label;
    if (label) {
        saveLabel_ = 1;
        if (!loadedHere(loadedTaskbar_)) saveTaskbar_ = 0;
    } else {
        saveTaskbar_ = 1;
        if (!loadedHere(loadedLabel_)) saveLabel_ = 0;
    }
    updateControls();
}

bool MainConfigDialog::loadedHere(const std::optional<LoadedBlock>& loaded) const {
    return loaded && loaded->path == configPath_;
}

bool MainConfigDialog::confirmSave(const std::string& labelName, bool appendsLabel, LockWait& wait) {
    // A block with lines that the pages do not give back as they stand.
    for (const std::optional<LoadedBlock>* loaded : {&loadedLabel_, &loadedTaskbar_}) {
        const int saved = loaded == &loadedLabel_ ? saveLabel_ : saveTaskbar_;
        if (saved != 1 || !loadedHere(*loaded) || (*loaded)->rewritten.isEmpty()) continue;
        if (!dialogs().ask(this,
                           QStringLiteral("Saving %1 also changes lines of it that were written by hand or in "
                                          "another way than this tool writes them:\n%2\n\nSave it anyway?")
                               .arg(blockCalled((*loaded)->kind, (*loaded)->name), (*loaded)->rewritten),
                           QStringLiteral("Really Save?"), MessageIcon::Question)) {
            return false;
        }
    }

    // A label name that already stands in the file: the module would read both labels as one.
    // A label this window appended itself, and a loaded label keeping its name, ask nothing.
    if (saveLabel_ != 1) return true;
    if (appendsLabel ? appendedLabels_.count({configPath_, labelName}) != 0 : labelName == loadedLabel_->name) {
        return true;
    }
    const ReadResult read = readConfigFile(configPath_, wait.options());
    if (read.cancelled) return false;
    // A file that cannot be read holds no name; the save itself reports what is wrong with it.
    if (!read.ok) return true;
    const std::optional<std::size_t> line = findLabelNameLine(read.contents, labelName);
    if (!line) return true;
    return dialogs().ask(this,
                         QStringLiteral("A label named \"%1\" already stands in line %2 of \"%3\".\n"
                                        "Save another label of that name?")
                             .arg(shownLine(labelName))
                             .arg(*line)
                             .arg(fromFileName(configPath_)),
                         QStringLiteral("Label Name In Use"), MessageIcon::Question);
}

} // namespace corvid
