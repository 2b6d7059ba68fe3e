#include "app/PageSets.h"

#include <utility>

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

// Adds the pages, made before, to their tab set in this order with these captions.
void addTabs(PageTabControl& tabs, std::initializer_list<std::pair<SettingsPage*, const char*>> pages) {
    for (const auto& [page, caption] : pages)
        tabs.addPage(page, QString::fromLatin1(caption));
}

} // namespace

// The pages are made in their tab order, all of them before the first is added.
LabelPageSet::LabelPageSet(PageTabControl& tabSet)
    : tabs(tabSet), main(makePage<LabelMainPage>(&tabs)), text(makePage<LabelTextPage>(&tabs)),
      events(makePage<LabelEventsPage>(&tabs)), regions(makePage<LabelRegionsPage>(&tabs)),
      hook(makePage<LabelHookPage>(&tabs)), animation(makePage<LabelAnimationPage>(&tabs)),
      desktop(makePage<DesktopPage>(&tabs)), shortcuts(makePage<ShortcutsPage>(&tabs)),
      reference(makePage<LabelReferencePage>(&tabs)) {
    addTabs(tabs, {{main, "Main Settings"},
                   {text, "Text"},
                   {events, "Events"},
                   {regions, "Regions"},
                   {hook, "Label Hook"},
                   {animation, "Animation"},
                   {desktop, "Desktop"},
                   {shortcuts, "Shortcuts"},
                   {reference, "Misc Settings"}});
    main->setTabControl(&tabs);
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

TaskbarPageSet::TaskbarPageSet(PageTabControl& tabSet)
    : tabs(tabSet), main(makePage<TaskbarMainPage>(&tabs)), button(makePage<TaskbarButtonPage>(&tabs)),
      font(makePage<TaskbarFontPage>(&tabs)), icon(makePage<TaskbarIconPage>(&tabs)),
      events(makePage<TaskbarEventsPage>(&tabs)), reference(makePage<TaskbarReferencePage>(&tabs)) {
    addTabs(tabs, {{main, "Task Main Settings"},
                   {button, "Button"},
                   {font, "Font Settings"},
                   {icon, "Icon Settings"},
                   {events, "Events"},
                   {reference, "Misc Settings"}});
    main->setTabControl(&tabs);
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
