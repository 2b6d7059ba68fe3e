/*
 * Turns one SettingKey into the rich text of a tooltip: a heading with caption and page, then what
 * the control writes, then the lines it switches. The pieces are gathered in a list and joined by
 * line breaks at the end, so a piece that does not apply leaves no gap.
 */
#include "app/SettingTips.h"

#include <QStringList>

#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

// Captions, keys and values can hold characters such as "<" or "&", which rich text would read as
// markup.
QString html(const QString& text) {
    return text.toHtmlEscaped();
}

QString keyList(const QStringList& keys) {
    QStringList shown;
    for (const QString& key : keys)
        shown << "<b>" + html(key) + "</b>";
    return shown.join(QStringLiteral(", "));
}

QString pageCaptionOf(const SettingKey& key) {
    return key.tabs != nullptr && key.tab >= 0 ? key.tabs->caption(key.tab) : QString();
}

bool isFlag(const SettingKey& key) {
    return key.kind == FieldKind::Flag || key.kind == FieldKind::Radio;
}

} // namespace

QString pageCaption(const SettingKey& key) {
    return pageCaptionOf(key);
}

QString settingTip(const SettingKey& key) {
    QStringList parts;
    parts << "<b>" + html(key.caption.isEmpty() ? QStringLiteral("This field") : key.caption) + "</b> (" +
                 html(pageCaptionOf(key)) + ")";
    // The name field can have keys too, from lines where it stands as the value, so its prefix is
    // tested before the keys. List lines carry no key and would otherwise end in the last branch.
    if (key.prefix) {
        parts << QStringLiteral("The name put before every key of these lines, as in %1X and %1Font; in lines "
                                "of its own it stands as the value.")
                     .arg(html(key.namePrefix));
        if (!key.keys.isEmpty()) parts << "Key: " + keyList(key.keys);
    } else if (key.listLines) {
        parts << QStringLiteral("Each line of this list is written into the file as it stands.");
    } else if (!key.keys.isEmpty()) {
        parts << (key.keys.size() == 1 ? "Key: " : "Keys: ") + keyList(key.keys);
        if (isFlag(key) && !key.flagLines.isEmpty())
            parts << "Its line: " + html(key.flagLines.join(QStringLiteral(" / ")));
        if (!key.note.isEmpty()) parts << html(key.note);
        if (!isFlag(key))
            parts << (key.defaultValue.isEmpty()
                          ? QStringLiteral("Empty on a fresh page.")
                          : QStringLiteral("A fresh page holds \"%1\".").arg(html(key.defaultValue)));
    } else {
        parts << QStringLiteral("No line is written for this setting itself.");
    }
    if (!key.switched.isEmpty()) parts << "It decides whether these lines are written: " + keyList(key.switched) + ".";
    // Reached only after "No line is written" above: the field left no trace in the written text.
    if (key.keys.isEmpty() && key.switched.isEmpty() && !key.prefix && !key.listLines)
        parts << QStringLiteral("It serves the page only, for instance to build the list entry that the button "
                                "beside it adds.");
    return parts.join(QStringLiteral("<br>"));
}

} // namespace corvid
