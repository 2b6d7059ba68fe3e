#include "app/WindowMnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabBar>

#include "app/MainConfigDialog.h"
#include "widgets/DialogTemplate.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

struct KeyedCaption {
    const char* caption;
    const char* keyed;
};

// The window's own controls: F R L S A C B K W V. "Undo Save" has no letter left; the context
// menu and the message that reports a save offer it too.
constexpr struct {
    int id;
    const char* keyed;
} kWindowKeys[] = {
    {MainConfigDialog::Search, "Sea&rch"},
    {MainConfigDialog::Load, "&Load..."},
    {MainConfigDialog::SaveAndClose, "&Save And Close"},
    {MainConfigDialog::SaveAndAddMore, "Save And &Add More"},
    {MainConfigDialog::Cancel, "&Cancel"},
    {MainConfigDialog::SaveLabel, "Show/Save La&bel"},
    {MainConfigDialog::SaveTaskbar, "Show/Save Tas&kbar"},
    {MainConfigDialog::ShowSettings, "Sho&w Settings"},
    {MainConfigDialog::ShowLines, "Lines &View..."},
};

// The caption of the path box, whose key puts the focus into the box.
constexpr KeyedCaption kPathCaption{"Save Config File", "Save Config &File"};

// The label tabs: M T E G H N D O I.
constexpr KeyedCaption kLabelTabKeys[] = {
    {"Main Settings", "&Main Settings"},
    {"Text", "&Text"},
    {"Events", "&Events"},
    {"Regions", "Re&gions"},
    {"Label Hook", "Label &Hook"},
    {"Animation", "A&nimation"},
    {"Desktop", "&Desktop"},
    {"Shortcuts", "Sh&ortcuts"},
    {"Misc Settings", "M&isc Settings"},
};

// The taskbar tabs: M U O I E T.
constexpr KeyedCaption kTaskbarTabKeys[] = {
    {"Task Main Settings", "Task &Main Settings"}, {"Button", "B&utton"}, {"Font Settings", "F&ont Settings"},
    {"Icon Settings", "&Icon Settings"},           {"Events", "&Events"}, {"Misc Settings", "Misc Se&ttings"},
};

template <std::size_t N> void keyTabs(PageTabControl* tabs, const KeyedCaption (&keys)[N]) {
    if (tabs == nullptr) return;
    QTabBar* bar = tabs->tabBar();
    for (int tab = 0; tab < bar->count(); ++tab)
        for (const KeyedCaption& key : keys)
            if (bar->tabText(tab) == QLatin1String(key.caption)) bar->setTabText(tab, QLatin1String(key.keyed));
}

} // namespace

void giveAccessKeys(MainConfigDialog& window) {
    for (const auto& key : kWindowKeys)
        if (auto* button = qobject_cast<QAbstractButton*>(findDialogControl(&window, key.id)))
            button->setText(QLatin1String(key.keyed));
    for (QLabel* label : window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() != QLatin1String(kPathCaption.caption)) continue;
        label->setText(QLatin1String(kPathCaption.keyed));
        label->setBuddy(findDialogControl(&window, MainConfigDialog::ConfigPath));
        break;
    }
    keyTabs(window.labelTabs(), kLabelTabKeys);
    keyTabs(window.taskbarTabs(), kTaskbarTabKeys);
}

QChar accessKeyOf(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size(); at = caption.indexOf(u'&', at + 2)) {
        if (caption[at + 1] != u'&') return caption[at + 1].toUpper();
    }
    return QChar();
}

} // namespace corvid
