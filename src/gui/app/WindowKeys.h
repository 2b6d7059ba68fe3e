#pragma once

class QDialog;
class QKeyEvent;

namespace corvid {

// Takes the default-button role from every push button of `dialog`, so that Enter presses no
// button unless a push button itself has the focus.
void clearDefaultButtons(QDialog& dialog);

// Enter and Return on a dialog of this program: a push button that has the focus is pressed,
// anywhere else the key does nothing. Returns true when the key was one of the two (and is
// therefore dealt with).
bool pressFocusedButtonOnEnter(QDialog& dialog, QKeyEvent& event);

} // namespace corvid
