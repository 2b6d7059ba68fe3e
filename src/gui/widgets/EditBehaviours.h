#pragma once

#include <QString>
#include <QStringList>

#include "widgets/DialogTemplate.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

// How the controls that dialog templates make behave beyond what their classes do by themselves:
// the edit-box styles, the length limit of a multi-line box, sorted lists.
namespace corvid {

// A capitals box: typed text becomes capitals as it is typed.
void acceptCapitals(QLineEdit* edit);
// A digits box refuses typed characters other than digits.
void acceptDigitsOnly(QLineEdit* edit);
// A one-line box never holds a line break: line breaks in pasted text or in text put in by the
// program become single spaces; in a capitals box every letter also becomes a capital.
void keepOneLine(QLineEdit* edit, bool uppercase);
// A multi-line box that ignores pasted or dropped data without text.
QPlainTextEdit* newMultiLineEdit(QWidget* parent);
// A multi-line box cuts what the user types or pastes beyond `limit`; text put in by the program
// is never cut.
void keepLimit(QPlainTextEdit* edit, int limit);
// A multi-line box without the want-return style: Enter starts no new line; Ctrl+Enter does.
void ignoreReturn(QPlainTextEdit* edit);
// Plain texts case-insensitively, like the platform's sorted lists.
bool sortsBefore(const QString& a, const QString& b);
// A sorted list box keeps every entry the program adds at its sorted place.
void keepSorted(QListWidget* list);
// The entries of a combo or list row, sorted where the row says so.
QStringList templateItems(const ControlSpec& row);

} // namespace corvid
