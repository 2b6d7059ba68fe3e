#include "app/WindowMnemonics.h"

#include <QAbstractButton>
#include <QLabel>

#include "app/MainConfigDialog.h"
#include "widgets/DialogTemplate.h"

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
}

} // namespace corvid
