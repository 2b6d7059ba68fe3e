#pragma once

#include <QString>
#include <optional>

#include "widgets/DataExchange.h"

namespace corvid {

class PageTabControl;

// A field of a usable page that holds characters the local code page cannot hold, so that saving
// would write them changed.
struct UnwritableField {
    PageTabControl* tabs = nullptr;
    int tab = 0;
    FieldOutsideCodePage field;
};

// The first such field of the usable pages of `tabs`, in tab order; a page the module mode leaves
// out writes nothing and is not looked at.
std::optional<UnwritableField> firstUnwritableField(PageTabControl& tabs);

// "The field "X" on the page "Y" holds characters that the local code page (Z) cannot hold: ...",
// one sentence, for a message or the lines view.
QString unwritableFieldText(const UnwritableField& found);

} // namespace corvid
