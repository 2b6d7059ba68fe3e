#pragma once

#include <QList>
#include <QStringList>

namespace corvid {
class SettingsPage;
}

namespace corvid::test {

// Walks the page's exchange() and lists every fault of its bindings, one line each:
// - a bound control number with no control, or with a control of another kind than the field
//   (Text: one-line edit, Flag: check box, Choice: combo box, MultiLine: multi-line edit,
//   Radio: the first radio button of a group);
// - a control number bound twice;
// - a field control (edit, check box, combo box, first radio button of a group) with no binding,
//   unless `unbound` lists it;
// - a control number used by more than one child of the page.
// Push buttons, static texts, frames, list boxes, tab controls and the radio buttons after the
// first of a group hold no field and need no binding. An empty list means the page is sound.
QStringList checkBindings(SettingsPage& page, const QList<int>& unbound = {});

// Every page of `pages` named after its class and sound in its bindings: otherwise the running
// test fails once with every fault, each naming its page, and the result is false. The radio
// buttons that only choose what a page shows (the "Conf." radios of the Main Settings page, the
// "Modify" radios of the per-state taskbar pages) hold no field and go unbound.
bool expectSoundPages(const QList<SettingsPage*>& pages);

} // namespace corvid::test
