#include "app/PageSets.h"

#include <array>
#include <cstddef>

#include "desktop/DesktopPage.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelEventsPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/LabelTextPage.h"
#include "label/ShortcutsPage.h"
#include "reference/LabelReferencePage.h"
#include "reference/TaskbarReferencePage.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

// A tab of a tab set: how its page is made and its caption, in which the letter after "&" is the
// tab's access key (Alt and the letter).
struct Tab {
    SettingsPage* (*make)(QWidget* parent);
    const char* caption;
};

template <typename Page> SettingsPage* made(QWidget* parent) {
    return makePage<Page>(parent);
}

// The label tabs in their order. Their keys, M T E G H N D O I, are shared with none of the
// window's own controls, which are in sight with them.
constexpr Tab kLabelTabs[] = {
    {made<LabelMainPage>, "&Main Settings"},
    {made<LabelTextPage>, "&Text"},
    {made<LabelEventsPage>, "&Events"},
    {made<LabelRegionsPage>, "Re&gions"},
    {made<LabelHookPage>, "Label &Hook"},
    {made<LabelAnimationPage>, "A&nimation"},
    {made<DesktopPage>, "&Desktop"},
    {made<ShortcutsPage>, "Sh&ortcuts"},
    {made<LabelReferencePage>, "M&isc Settings"},
};

// The taskbar tabs in their order, keyed M U O I E T.
constexpr Tab kTaskbarTabs[] = {
    {made<TaskbarMainPage>, "Task &Main Settings"}, {made<TaskbarButtonPage>, "B&utton"},
    {made<TaskbarFontPage>, "F&ont Settings"},      {made<TaskbarIconPage>, "&Icon Settings"},
    {made<TaskbarEventsPage>, "&Events"},           {made<TaskbarReferencePage>, "Misc Se&ttings"},
};

// Makes the pages of a tab set in their tab order, all of them before the first is added, then adds
// them with their captions.
template <std::size_t N> std::array<SettingsPage*, N> addTabs(PageTabControl& tabs, const Tab (&table)[N]) {
    std::array<SettingsPage*, N> pages{};
    for (std::size_t tab = 0; tab < N; ++tab)
        pages[tab] = table[tab].make(&tabs);
    for (std::size_t tab = 0; tab < N; ++tab)
        tabs.addPage(pages[tab], QString::fromLatin1(table[tab].caption));
    return pages;
}

// The page of class `Page` among the pages of a tab set; a tab set without one is a fault of its
// table.
template <typename Page, std::size_t N> Page* pageOf(const std::array<SettingsPage*, N>& pages) {
    for (SettingsPage* page : pages)
        if (auto* found = qobject_cast<Page*>(page)) return found;
    qFatal("the tab set has no page %s", Page::staticMetaObject.className());
}

} // namespace

LabelPageSet::LabelPageSet(PageTabControl& tabSet) : LabelPageSet(tabSet, addTabs(tabSet, kLabelTabs)) {}

LabelPageSet::LabelPageSet(PageTabControl& tabSet, const std::array<SettingsPage*, kTabs>& pages)
    : tabs(tabSet), main(pageOf<LabelMainPage>(pages)), text(pageOf<LabelTextPage>(pages)),
      events(pageOf<LabelEventsPage>(pages)), regions(pageOf<LabelRegionsPage>(pages)),
      hook(pageOf<LabelHookPage>(pages)), animation(pageOf<LabelAnimationPage>(pages)),
      desktop(pageOf<DesktopPage>(pages)), shortcuts(pageOf<ShortcutsPage>(pages)),
      reference(pageOf<LabelReferencePage>(pages)) {
    main->setTabControl(&tabs, {text, events, regions, hook});
    regions->setMainPage(main);
    shortcuts->setMainPage(main);
    hook->setMainPage(main);
    main->setAnimationPage(animation);
    main->setTextPage(text);
}

std::array<SettingsPage*, 8> LabelPageSet::recordPages() const {
    return {main, text, events, regions, hook, animation, desktop, shortcuts};
}

LabelRecords LabelPageSet::readRecords() const {
    for (SettingsPage* page : recordPages())
        page->updateRecord();
    return records();
}

LabelRecords LabelPageSet::records() const {
    return LabelRecords{main->settings(),    hook->settings(),      text->settings(),      events->settings(),
                        regions->settings(), animation->settings(), shortcuts->settings(), desktop->settings()};
}

void LabelPageSet::showRecords(const LabelRecords& records) {
    main->settings() = records.main;
    hook->settings() = records.hook;
    text->settings() = records.text;
    events->settings() = records.events;
    regions->settings() = records.regions;
    animation->settings() = records.animation;
    shortcuts->settings() = records.shortcuts;
    desktop->settings() = records.desktop;
    // The pages that switch controls of other pages come after those pages: the Main Settings page
    // switches the Text and Animation pages, the Label Hook page the Main Settings page. The
    // Desktop page follows the mode just set rather than its opening state.
    const std::initializer_list<SettingsPage*> pages{text, events, regions, animation, shortcuts, desktop, main, hook};
    for (SettingsPage* page : pages) {
        if (page != desktop) page->restoreOpeningState();
        page->updateControls();
    }
    for (SettingsPage* page : pages)
        page->refreshEnabling();
}

TaskbarPageSet::TaskbarPageSet(PageTabControl& tabSet) : TaskbarPageSet(tabSet, addTabs(tabSet, kTaskbarTabs)) {}

TaskbarPageSet::TaskbarPageSet(PageTabControl& tabSet, const std::array<SettingsPage*, kTabs>& pages)
    : tabs(tabSet), main(pageOf<TaskbarMainPage>(pages)), button(pageOf<TaskbarButtonPage>(pages)),
      font(pageOf<TaskbarFontPage>(pages)), icon(pageOf<TaskbarIconPage>(pages)),
      events(pageOf<TaskbarEventsPage>(pages)), reference(pageOf<TaskbarReferencePage>(pages)) {
    main->setTabControl(&tabs, font, icon);
}

std::array<SettingsPage*, 5> TaskbarPageSet::recordPages() const {
    return {main, button, font, icon, events};
}

TaskbarRecords TaskbarPageSet::readRecords() const {
    // The writer's order: the main settings, then fonts, icons, events and the button images.
    for (SettingsPage* page : std::initializer_list<SettingsPage*>{main, font, icon, events, button})
        page->updateRecord();
    return records();
}

TaskbarRecords TaskbarPageSet::records() const {
    return TaskbarRecords{main->settings(), button->settings(), font->settings(), icon->settings(), events->settings()};
}

void TaskbarPageSet::showRecords(const TaskbarRecords& records) {
    main->settings() = records.main;
    button->settings() = records.images;
    font->settings() = records.fonts;
    icon->settings() = records.icons;
    events->settings() = records.events;
    for (SettingsPage* page : recordPages()) {
        page->restoreOpeningState();
        page->updateControls();
        page->refreshEnabling();
    }
    tabs.selectTab(0);
}

} // namespace corvid
