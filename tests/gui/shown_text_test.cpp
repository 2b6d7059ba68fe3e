// Lines and names from the file as messages and lists show them: a hundred characters at most,
// marked as cut, never half a character.
#include <QtTest>
#include <string>

#include "widgets/LocalText.h"
#include "widgets/ShownText.h"

using namespace corvid;

class ShownTextTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useCodePageForTests(std::nullopt); }

    void shortLinesShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("a hundred") << QString(100, u'x');
    }
    void shortLinesShowWhole() {
        QFETCH(QString, text);
        QCOMPARE(shownLine(text), text);
    }

    void longLinesAreCutAndMarked() {
        QCOMPARE(shownLine(QString(101, u'x')), QString(100, u'x') + QChar(0x2026));
        QCOMPARE(shownLine(std::string(10'000'000, 'y')), QString(100, u'y') + QChar(0x2026));
    }

    // A character outside the basic plane (two UTF-16 units) across the cut is left out whole.
    void noHalfCharacter() {
        const QString clef = QString::fromUcs4(U"\U0001D11E");
        const QString text = QString(99, u'a') + clef + QStringLiteral("tail");
        QCOMPARE(shownLine(text), QString(99, u'a') + QChar(0x2026));
    }

    // In a local code page of several bytes a character, only the beginning is converted, and the
    // cut still falls between characters.
    void multiByteCodePage() {
        useCodePageForTests(QStringConverter::Utf8);
        std::string line;
        for (int i = 0; i < 5000; ++i)
            line += "\xc3\xa9"; // é
        QCOMPARE(shownLine(line), QString(100, QChar(0xe9)) + QChar(0x2026));
    }
};

QTEST_MAIN(ShownTextTest)
#include "shown_text_test.moc"
