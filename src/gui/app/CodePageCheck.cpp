/*
 * Looks through the usable pages for the first field whose text the local code page cannot hold,
 * and words that finding as one sentence for the user.
 */
#include "app/CodePageCheck.h"

#include <QTabBar>

#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"

namespace corvid {

std::optional<UnwritableField> firstUnwritableField(PageTabControl& tabs) {
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (!tabs.isTabUsable(tab)) continue;
        if (std::optional<FieldOutsideCodePage> field = fieldOutsideCodePage(tabs.page(tab)))
            return UnwritableField{&tabs, tab, *field};
    }
    return std::nullopt;
}

QString unwritableFieldText(const UnwritableField& found) {
    QString caption = found.field.control->accessibleName();
    // A control without an accessible name is called by its number, so id 1002 gives "1002".
    if (caption.isEmpty()) caption = QString::number(found.field.id);
    return QStringLiteral("The field \"%1\" on the page \"%2\" holds characters that the local code page (%3) cannot "
                          "hold: %4")
        .arg(caption, found.tabs->caption(found.tab), codePageName(), found.field.characters);
}

} // namespace corvid
