#include "app/MainConfigDialog.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <optional>
#include <string_view>

#include "ModuleMode.h"
#include "app/AboutDialog.h"
#include "app/ConfigFile.h"
#include "app/DialogTemplates.h"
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
#include "widgets/PageTabControl.h"
#include "widgets/Pickers.h"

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

// The bottom row of the window, left to right.
constexpr int kBottomRow[] = {1, 3, 2, 1305, 1306, 1304};

QString fromLocal(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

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
    setWindowIcon(QIcon(QStringLiteral(":/quillcfg/icon128.png")));

    createPages();
    // No push button, the pages' included, is the default: Enter presses only a focused button.
    clearDefaultButtons(*this);
    orderTabChain();
    // The About box is found through F1 and the context menu; the mode combo says so.
    findChild<QComboBox*>(QStringLiteral("1262"), Qt::FindDirectChildrenOnly)
        ->setToolTip(QStringLiteral("Press F1 or right-click the window for About QuillCFG"));
    if (QScreen* shown = screen()) fitInto(shown->availableGeometry().size());

    auto button = [this](int id) { return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly); };
    connect(button(1001), &QPushButton::clicked, this, &MainConfigDialog::chooseConfigFile);
    connect(button(1), &QPushButton::clicked, this, [this] { saveConfiguration(1); });
    connect(button(3), &QPushButton::clicked, this, [this] { saveConfiguration(0); });
    connect(button(2), &QPushButton::clicked, this, &MainConfigDialog::confirmQuit);
    connect(button(1304), &QPushButton::clicked, this, &MainConfigDialog::showSettings);
    connect(findChild<QComboBox*>(QStringLiteral("1262"), Qt::FindDirectChildrenOnly), &QComboBox::currentIndexChanged,
            this, &MainConfigDialog::onModeChanged);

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
    dx.text(1002, configPath_);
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

std::string MainConfigDialog::buildLabelText(int takeSnapshot) {
    mainPage_->updateRecord();
    textPage_->updateRecord();
    eventsPage_->updateRecord();
    regionsPage_->updateRecord();
    hookPage_->updateRecord();
    animationPage_->updateRecord();
    desktopPage_->updateRecord();
    shortcutsPage_->updateRecord();
    const LabelRecords records{mainPage_->settings(),      hookPage_->settings(),    textPage_->settings(),
                               eventsPage_->settings(),    regionsPage_->settings(), animationPage_->settings(),
                               shortcutsPage_->settings(), desktopPage_->settings()};
    std::string text = corvid::buildLabelText(moduleMode_, records);
    if (takeSnapshot == 1) {
        settingsSnapshot_ = text;
    }
    return text;
}

std::string MainConfigDialog::buildTaskbarText() {
    taskbarMainPage_->updateRecord();
    taskbarFontPage_->updateRecord();
    taskbarIconPage_->updateRecord();
    taskbarEventsPage_->updateRecord();
    taskbarButtonPage_->updateRecord();
    const TaskbarRecords records{taskbarMainPage_->settings(), taskbarButtonPage_->settings(),
                                 taskbarFontPage_->settings(), taskbarIconPage_->settings(),
                                 taskbarEventsPage_->settings()};
    return corvid::buildTaskbarText(records);
}

void MainConfigDialog::chooseConfigFile() {
    updateFields();
    if (std::optional<QString> chosen = dialogs().chooseFile(this, QString::fromLatin1(kConfigFilter), false)) {
        configPath_ = chosen->toLocal8Bit().toStdString();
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
                              fromLocal(*shown) + QStringLiteral("\nCorrect the path and save again."),
                          QString(), MessageIcon::Warning);
        return;
    }

    std::string labelText;
    std::string generated;
    if (saveLabel_ == 1) {
        labelText = buildLabelText(0);
        generated += labelText;
    }
    if (saveTaskbar_ == 1) {
        generated += buildTaskbarText();
    }
    const SaveResult result = appendToConfigFile(configPath_, generated);
    if (!result.ok) {
        // The window stays open with every setting, and the snapshot still holds the label text
        // last saved, so leaving afterwards asks about the unsaved changes.
        dialogs().message(this, fromLocal(result.error), QString(), MessageIcon::Critical);
        return;
    }
    // The label text counts as saved only once it is in the file.
    if (saveLabel_ == 1) {
        settingsSnapshot_ = labelText;
    }

    if (closeAfterwards == 1) {
        done(QDialog::Accepted);
    } else {
        dialogs().message(this, QStringLiteral("Settings Are Saved In ") + fromLocal(configPath_),
                          QStringLiteral("Saving Complete"), MessageIcon::Information);
    }
}

void MainConfigDialog::showSettings() {
    updateFields();
    ShowSettingsDialog dialog(this);
    std::string settingsText;
    if (saveLabel_ == 1) {
        settingsText = buildLabelText(0);
    }
    if (saveTaskbar_ == 1) {
        settingsText += buildTaskbarText();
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

} // namespace corvid
