#pragma once

#include <array>
#include <cstddef>

#include "label/LabelSettingsWriter.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid {

class DesktopPage;
class LabelAnimationPage;
class LabelEventsPage;
class LabelHookPage;
class LabelMainPage;
class LabelReferencePage;
class LabelRegionsPage;
class LabelTextPage;
class PageTabControl;
class SettingsPage;
class ShortcutsPage;
class TaskbarButtonPage;
class TaskbarEventsPage;
class TaskbarFontPage;
class TaskbarIconPage;
class TaskbarMainPage;
class TaskbarReferencePage;

// The label pages of one tab set: made once in their tab order as children of the tab set, added
// to it with their captions and access keys and linked to the pages they consult, all from one
// table of the set's tabs. The pages belong to the tab set.
class LabelPageSet {
public:
    static constexpr std::size_t kTabs = 9;

    explicit LabelPageSet(PageTabControl& tabs);

    // The records of the pages as they show them now: each page copies its controls into its
    // record first, in the writer's order (the tab order).
    LabelRecords readRecords() const;
    // The records as they stand, the controls not read.
    LabelRecords records() const;
    // Replaces every record and shows it: each page back in its opening state with the new record
    // in its controls, then the switches run in an order a user can set them in, so that every
    // page looks as if filled by hand. The Desktop page keeps the state the module mode gave it.
    void showRecords(const LabelRecords& records);

    // The pages that hold a record, in the writer's order.
    std::array<SettingsPage*, 8> recordPages() const;

    PageTabControl& tabs;
    LabelMainPage* const main;
    LabelTextPage* const text;
    LabelEventsPage* const events;
    LabelRegionsPage* const regions;
    LabelHookPage* const hook;
    LabelAnimationPage* const animation;
    DesktopPage* const desktop;
    ShortcutsPage* const shortcuts;
    LabelReferencePage* const reference;

private:
    LabelPageSet(PageTabControl& tabs, const std::array<SettingsPage*, kTabs>& pages);
};

// The taskbar pages of one tab set, made, added and linked like the label pages.
class TaskbarPageSet {
public:
    static constexpr std::size_t kTabs = 6;

    explicit TaskbarPageSet(PageTabControl& tabs);

    // The records of the pages as they show them now, each page read in the writer's order.
    TaskbarRecords readRecords() const;
    // The records as they stand, the controls not read.
    TaskbarRecords records() const;
    // Replaces every record and shows it, each page as if filled by hand; the first tab is shown.
    void showRecords(const TaskbarRecords& records);

    // The pages that hold a record, in tab order.
    std::array<SettingsPage*, 5> recordPages() const;

    PageTabControl& tabs;
    TaskbarMainPage* const main;
    TaskbarButtonPage* const button;
    TaskbarFontPage* const font;
    TaskbarIconPage* const icon;
    TaskbarEventsPage* const events;
    TaskbarReferencePage* const reference;

private:
    TaskbarPageSet(PageTabControl& tabs, const std::array<SettingsPage*, kTabs>& pages);
};

} // namespace corvid
