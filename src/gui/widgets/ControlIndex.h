#pragma once

class QWidget;

namespace corvid {

// The numbered controls of each dialog built from a template, by number, so that looking a
// control up does not walk the dialog's children (pages look their controls up for every field
// they show or read).

// Indexes the dialog's numbered children. A number that two children share is left out, so that
// the search decides between them as it always has.
void indexControls(QWidget* dialog);

// The indexed control of this number, while it is still a child of the dialog under the same
// name; nullptr otherwise and for numbers the index does not hold.
QWidget* indexedControl(const QWidget* dialog, int id);

} // namespace corvid
