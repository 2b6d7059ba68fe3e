#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "widgets/DataExchange.h"

class QWidget;

namespace corvid {

class PageTabControl;
class SettingsPage;

// What one bound control of a page puts into the configuration text, worked out from the writer
// itself: each field of the page records is moved off its value and the lines that change tell
// the keys. Nothing here is a list of keys kept by hand, so a key added to a writer and bound on a
// page is found without further work.
struct SettingKey {
    SettingsPage* page = nullptr;
    PageTabControl* tabs = nullptr;
    int tab = -1;
    int id = 0;
    QWidget* control = nullptr;
    FieldKind kind = FieldKind::Text;
    QString caption;        // the control's caption, as its page's row gives it
    QString note;           // what the field does beyond its key, attached to the field by its page
    QStringList keys;       // the keys of the lines that carry its value, or of its flag's own line
    QStringList flagLines;  // a flag: its own lines as written for the default label or taskbar name
    QStringList switched;   // a flag: the keys of other fields' lines it lets be written or not
    bool prefix = false;    // its value stands before the keys of the label's or taskbar's lines
    bool listLines = false; // its lines are written as they stand, one entry of a list each
    QString defaultValue;   // what a fresh page holds
    QString namePrefix;     // the label's or taskbar's name as a fresh page writes it before the keys
};

// One tab set's pages with a record, and the writer that makes their text from the records as the
// pages hold them (without reading the controls first).
struct KeyedPageSet {
    PageTabControl* tabs = nullptr;
    std::vector<SettingsPage*> pages;
    // The tab index of each page of `pages`.
    std::vector<int> tabIndexes;
    std::function<std::string()> writeText;
    // The prefix the writer puts before the keys while the name field holds its default.
    QString defaultPrefix;
    // What each bound field held while the pages were fresh, by the field's address.
    std::map<const void*, QString> freshValues;
};

// Notes what every bound field of `set` holds now, as the values of a fresh page.
void noteFreshValues(KeyedPageSet& set);

// Works out every bound control's keys. The page records are put back as they were afterwards.
std::vector<SettingKey> findSettingKeys(const std::vector<KeyedPageSet>& sets);

} // namespace corvid
