// Starting the program where no display can be opened: one plain sentence and a failure status
// instead of an abort.
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void noDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display named") << QString();
        QTest::newRow("a display nobody serves") << QStringLiteral(":4242");
    }

    void noDisplay() {
        QFETCH(QString, display);
        const QString program = QStringLiteral(QT_TESTCASE_BUILDDIR "/../../src/QuillCFG");
        QVERIFY2(QFileInfo::exists(program), "build the QuillCFG target first");

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, {});
        QVERIFY(process.waitForFinished(30000));

        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(errors.contains("QuillCFG cannot start because no graphical display could be opened; run it on a "
                                 "desktop, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.\n"),
                 qPrintable(errors));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
