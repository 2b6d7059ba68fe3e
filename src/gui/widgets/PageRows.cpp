/*
 * Turns the rows of a page's table into template controls and keeps help notes on the finished
 * widgets. The templates in the header call the first three functions while building a page; the
 * two note functions share one dynamic property.
 */
#include "widgets/PageRows.h"

#include <QVariant>
#include <QWidget>
#include <array>

namespace corvid {

namespace {

constexpr const char* kNoteProperty = "corvidFieldNote";

} // namespace

ControlKind controlKind(RowKind kind) {
    using K = ControlKind;
    // In the order of RowKind.
    constexpr std::array<ControlKind, 13> kinds{
        K::Edit,       K::Edit,       K::ComboList,  K::ComboEdit,  K::CheckBox, K::RadioButton, K::PushButton,
        K::PushButton, K::PushButton, K::PushButton, K::PushButton, K::GroupBox, K::Static};
    // The kind's number is the index, unchecked: Radio is 5 and gives RadioButton, so a new
    // RowKind needs its entry at the same position.
    return kinds[static_cast<std::size_t>(kind)];
}

bool ownCaption(RowKind kind) {
    switch (kind) {
    case RowKind::Edit:
    case RowKind::MultiLine:
    case RowKind::DropDown:
    case RowKind::DropEdit:
        return false;
    // A kind not listed above counts as carrying its own caption, so pageTemplate makes no static
    // text for it.
    default:
        return true;
    }
}

ControlSpec ruledControl(int id, ControlKind kind, const char* text, Place at, unsigned styles, const ValueRule& rule,
                         const std::vector<const char*>& items, const char* accessibleName) {
    ControlSpec made{id, kind, text, at.x, at.y, at.width, at.height, styles};
    // The rule only adds styles; those the row set itself stay.
    if (rule.digitsOnly) made.styles |= style::Digits;
    if (rule.capitals) made.styles |= style::Uppercase;
    made.limit = rule.mostCharacters;
    made.items = items;
    // The row's own entries come first, the rule's after them.
    for (std::string_view entry : rule.entries)
        made.items.push_back(entry.data()); // each entry is a whole literal, so it ends in a NUL
    made.accessibleName = accessibleName;
    return made;
}

void attachNote(QWidget* control, const char* note) {
    if (control != nullptr && note != nullptr) control->setProperty(kNoteProperty, QString::fromUtf8(note));
}

QString attachedNote(const QWidget* control) {
    // Without a note the property is an invalid QVariant, which gives an empty string.
    return control != nullptr ? control->property(kNoteProperty).toString() : QString();
}

} // namespace corvid
