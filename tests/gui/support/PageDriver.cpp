/*
 * Acts on the controls of a page or dialog through simulated mouse and key events, and reads back
 * what they show. The functions that take a control number get their widget from find(), which
 * does not return without one, so no caller checks for null. The checks made with QtTest macros
 * leave only the helper they stand in; the calling test runs on after a failure.
 */
#include "support/PageDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace corvid::test {

// qFatal() ends the whole test program, not just the running test, which is what lets find()
// promise a widget.
void missingControl(const QWidget& dialog, int id) {
    qFatal("control %d of %s is missing or of another kind", id, dialog.metaObject()->className());
}

void click(QWidget& dialog, int id) {
    auto* button = find<QAbstractButton>(dialog, id);
    // A check box reacts only on its indicator and label, so the middle of a wide one with a short
    // text would miss. Four pixels from the left edge at half height lands on the indicator.
    const bool box = button->isCheckable();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
                      box ? QPoint(4, button->height() / 2) : button->rect().center());
}

void typeInto(QWidget& dialog, int id, const QString& typed) {
    auto* edit = find<QLineEdit>(dialog, id);
    edit->setFocus();
    // End, then Shift+Home, selects the whole line wherever the cursor was. Real key events make
    // the edit send the signals of user input, which setText() would not do in full.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, typed);
}

void typeAtEndOfList(QWidget& dialog, int id, const QString& typed) {
    auto* box = find<QPlainTextEdit>(dialog, id);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    // "a\nb" types a, Enter, b. A leading "\n" yields an empty first piece, so Enter comes first.
    const QStringList lines = typed.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(box, lines[i]);
    }
}

void choose(QWidget& dialog, int id, const QString& entry) {
    auto* combo = find<QComboBox>(dialog, id);
    const int target = combo->findText(entry);
    // Leaves the function when the entry is missing. Otherwise the loop below would aim for index
    // -1, which the arrow keys never reach.
    QVERIFY2(target >= 0, qPrintable(entry));
    while (combo->currentIndex() != target)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

QString textOf(const QWidget& dialog, int id) {
    return find<QLineEdit>(dialog, id)->text();
}

bool enabled(const QWidget& dialog, int id) {
    return find(dialog, id)->isEnabled();
}

bool checked(const QWidget& dialog, int id) {
    return find<QAbstractButton>(dialog, id)->isChecked();
}

void expectEnabled(const QWidget& dialog, const IdList& ids, bool expected, const char* when) {
    for (int id : ids) {
        // QFAIL returns at once, so a call reports the first control in the order of `ids` that
        // differs.
        if (enabled(dialog, id) != expected)
            QFAIL(qPrintable(QStringLiteral("%1: control %2 of %3 should be %4")
                                 .arg(when)
                                 .arg(id)
                                 .arg(dialog.objectName(), expected ? "enabled" : "disabled")));
    }
}

QStringList pageState(const QWidget& page) {
    QStringList state;
    for (QWidget* widget : page.findChildren<QWidget*>()) {
        bool numbered = false;
        widget->objectName().toInt(&numbered);
        if (!numbered) continue;
        QString shown;
        // At most one of these casts succeeds. Other controls, such as labels, leave the text
        // empty, and a plain push button shows "[ ]".
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown = edit->text();
        if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) shown = box->toPlainText();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) shown = combo->currentText();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->isChecked() ? "[x]" : "[ ]";
        // One arg() call fills all four places in a single pass, so a "%1" inside a control's text
        // stays as it is. isHidden() looks at the control's own state, so a page that was never
        // shown does not make its controls "hidden".
        state << QStringLiteral("%1 %2 %3 %4")
                     .arg(widget->objectName(), shown, widget->isEnabled() ? "enabled" : "disabled",
                          widget->isHidden() ? "hidden" : "shown");
    }
    return state;
}

std::string fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll().toStdString();
}

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    // Opened without the Text flag, so line ends are written exactly as given on every platform.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

} // namespace corvid::test
