#pragma once

// The census of a window's controls that the bare dialog is built from, so that both programs
// hold the same controls: one token per container or control, separated by spaces.
//
//   D<w>,<h>                       the dialog's size in pixels (first token)
//   F<font>                        the font of the dialog's controls, QFont::toString() with
//                                  every space written as %20
//   T<x>,<y>,<w>,<h>[h]            a tab set of the dialog; h = hidden
//   P<caption length>              a new page of the last tab set; the controls after it are its own
//   <kind><x>,<y>,<w>,<h>:<length>[.<lines>][/<entries>][h][d]
//                                  a control of the dialog, or of the last page
//
// Kinds: S static text, G group box, E edit, M multi-line edit, C drop-down list, X drop-down box
// with an edit part, K check box, R radio button, B push button, L list box. <length> is the
// length of its caption or text, <lines> the number of lines of a multi-line text, <entries> the
// number of entries of a combo or list; h = hidden, d = disabled.

#include <QString>
#include <algorithm>

namespace startup {

// A text of `length` characters in `lines` lines, made of ordinary words.
inline QString sampleText(int length, int lines = 1) {
    static const QString words =
        QStringLiteral("Use Label Text Color Image Font Shadow Border Frame Settings Click Region Event Name Path ");
    QString text;
    text.reserve(length);
    const int perLine = std::max(1, length / std::max(1, lines));
    int breaks = 0;
    for (int i = 0; i < length; ++i) {
        if (i > 0 && i % perLine == 0 && breaks < lines - 1) {
            text += u'\n';
            ++breaks;
        } else {
            text += words[i % words.size()];
        }
    }
    return text;
}

} // namespace startup
