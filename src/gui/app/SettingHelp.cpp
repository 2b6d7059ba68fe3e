/*
 * Links the settings in the text that the pages generate to the controls that hold them, for
 * tooltips, for help on the focused control and for the find box. The constructor describes the
 * label and taskbar pages as two sets and notes their fresh values, so it must run before anything
 * is loaded or typed into them. The search for the keys waits until a tooltip, the focus help or
 * the find box first needs it; it runs once, and its result serves all three.
 */
#include "app/SettingHelp.h"

#include <QAction>
#include <QApplication>
#include <QToolTip>

#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "app/PageSets.h"
#include "app/SettingTips.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/PageTabControl.h"
#include "widgets/SettingsPage.h"

namespace corvid {

namespace {

// The mode whose label text holds every section: the keys are worked out from its text.
const ModuleModeRow& everySectionMode() {
    // The first row with all four flags wins; if no row has them all, the start mode is used.
    for (const ModuleModeRow& mode : kModuleModes)
        if (mode.writesModuleHooks && mode.writesShortcuts && mode.writesDesktop && mode.writesDesktopActions)
            return mode;
    return kStartMode;
}

} // namespace

// The window becomes the parent and so deletes this object. The lambdas below hold the page sets
// by reference, so both sets must outlive their use here.
SettingHelp::SettingHelp(MainConfigDialog& window, LabelPageSet& labelPages, TaskbarPageSet& taskbarPages)
    : QObject(&window), window_(window) {
    // Gives the tab of each page in the order of `pages`, not of the tabs: pages standing in tabs
    // 2 and 0 give {2, 0}. A page found in no tab adds no entry, so the indexes match the pages
    // one to one only if each page has its tab.
    const auto tabIndexes = [](PageTabControl& tabs, const auto& pages) {
        std::vector<int> indexes;
        for (SettingsPage* page : pages)
            for (int tab = 0; tab < tabs.count(); ++tab)
                if (tabs.page(tab) == page) indexes.push_back(tab);
        return indexes;
    };
    const auto label = labelPages.recordPages();
    const auto taskbar = taskbarPages.recordPages();
    // The label text as the mode that writes every section writes it.
    KeyedPageSet labelSet{&labelPages.tabs,
                          {label.begin(), label.end()},
                          tabIndexes(labelPages.tabs, label),
                          [&labelPages] { return buildLabelText(everySectionMode().name, labelPages.records()); },
                          QString::fromStdString(labelPages.main->settings().labelName),
                          {}};
    KeyedPageSet taskbarSet{&taskbarPages.tabs,
                            {taskbar.begin(), taskbar.end()},
                            tabIndexes(taskbarPages.tabs, taskbar),
                            [&taskbarPages] { return buildTaskbarText(taskbarPages.records()); },
                            QString::fromStdString(taskbarPrefix(taskbarPages.main->settings())),
                            {}};
    // The sets are copied here, so the fresh values have to be noted in sets_ and not in the two
    // locals.
    sets_ = {labelSet, taskbarSet};
    // What the pages hold now, while they are fresh: the values the tooltips name as a fresh page's.
    for (KeyedPageSet& set : sets_)
        noteFreshValues(set);
    // The tooltips show while the find box is the active window too.
    window.setAttribute(Qt::WA_AlwaysShowToolTips);
    // Installed on the application, it sees the events of every widget, so keys() removes it as
    // soon as the tooltips are set.
    qApp->installEventFilter(this);

    auto* findKey = new QAction(QStringLiteral("Find Setting..."), &window);
    findKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    window.addAction(findKey);
    connect(findKey, &QAction::triggered, this, &SettingHelp::openFind);
}

SettingHelp::~SettingHelp() = default;

const std::vector<SettingKey>& SettingHelp::keys() {
    // The flag is set before the search, so a tooltip event or a call arriving during it does not
    // start a second one.
    if (!found_) {
        found_ = true;
        keys_ = findSettingKeys(sets_);
        for (const SettingKey& key : keys_)
            if (key.control != nullptr) key.control->setToolTip(settingTip(key));
        qApp->removeEventFilter(this);
    }
    return keys_;
}

// The filter runs before the widget gets the event, and the event is passed on, so the very first
// tooltip already shows the text that keys() has just set.
bool SettingHelp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !found_) {
        if (auto* widget = qobject_cast<QWidget*>(watched); widget != nullptr && window_.isAncestorOf(widget)) keys();
    }
    return QObject::eventFilter(watched, event);
}

// The focus may sit on a child inside a setting's control, such as the line edit of a spin box, so
// ancestors match too. The first matching key is shown, below its control; false means that no
// setting has the focus.
bool SettingHelp::explainFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return false;
    for (const SettingKey& key : keys()) {
        if (key.control == nullptr || (key.control != focus && !key.control->isAncestorOf(focus))) continue;
        QToolTip::showText(key.control->mapToGlobal(QPoint(0, key.control->height())), key.control->toolTip(),
                           key.control);
        return true;
    }
    return false;
}

void SettingHelp::openFind() {
    // Built on first use and then kept. If no tooltip has been asked for yet, keys() runs the
    // search here and sets the tooltips as well.
    if (find_ == nullptr) find_ = new FindSettingPopup(window_, keys());
    find_->open();
}

} // namespace corvid
