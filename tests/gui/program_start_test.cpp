// Starting the program where no display can be opened: one plain sentence and a failure status
// instead of an abort. "--help" and "--version" are answered on the terminal, display or not, and
// "--help" names every key of the window. "--check" and "--list" answer about theme files without a
// display.
#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QShortcut>
#include <QtTest>

#include "app/ConfigToolApp.h"
#include "app/MainConfigDialog.h"
#include "label/LabelSettingsWriter.h"

namespace {

#ifdef Q_OS_WIN
// QT_TESTCASE_BUILDDIR is a string literal, so the compiler joins it with the relative path that
// follows. The tests that start this program check that the file exists first, so an unbuilt
// target gives a clear message instead of a failed start.
const QString kProgram = QStringLiteral(QT_TESTCASE_BUILDDIR "/../../src/QuillCFG.exe");
#else
const QString kProgram = QStringLiteral(QT_TESTCASE_BUILDDIR "/../../src/QuillCFG");
#endif

// What the program writes on the terminal, line by line: on Windows the C library ends each line
// with CR LF there, as every console program's lines end.
QString terminalLines(QString text) {
#ifdef Q_OS_WIN
    // Expects bare LF line ends: text that already had CR LF would come out as CR CR LF.
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
#endif
    return text;
}

// The environment of a session without any display.
QProcessEnvironment withoutDisplay() {
    // Starts from the full environment, so that PATH and the like still reach the program, and
    // takes out only what could lead it to a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run with it set to offscreen would hand it on, and the
    // program could then open its window without a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

} // namespace

// Qt Test runs each slot that has a partner ending in _data once per row of that partner's table.
// Most slots start the built program as a child process and compare its exit status and both
// output streams; the help test instead works in this process, with the window's own objects.
class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    void terminalAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        // Only the first line of the help; the comparison below lets more lines follow it.
        const QString usage =
            QStringLiteral("Usage: QuillCFG [FILE | --check FILE... | --list FILE | --help | --version]\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{"--version"} << 0
                                   << QStringLiteral("QuillCFG (Corvid Config Tool) 1.0\n") << QString();
        // A wrong command line gives status 2, with the message on the error stream and nothing on
        // standard output.
        QTest::newRow("unknown option") << QStringList{"--open", "x.rc"} << 2 << QString()
                                        << QStringLiteral("QuillCFG: unknown option '--open'\n"
                                                          "Try 'QuillCFG --help' for more information.\n");
        QTest::newRow("two files") << QStringList{"a.rc", "b.rc"} << 2 << QString()
                                   << QStringLiteral("QuillCFG: name one configuration file only\n"
                                                     "Try 'QuillCFG --help' for more information.\n");
    }

    void terminalAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QVERIFY2(QFileInfo::exists(kProgram), "build the QuillCFG target first");
        QProcess process;
        process.setProcessEnvironment(withoutDisplay()); // no window is opened
        process.start(kProgram, arguments);
        QVERIFY(process.waitForFinished(30000));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), status);
        const QString shown = QString::fromLocal8Bit(process.readAllStandardOutput());
        // Every text starts with an empty one, so the prefix test alone would pass for a row that
        // expects no output. The second condition makes such a row demand that nothing at all is
        // shown.
        QVERIFY2(shown.startsWith(terminalLines(output)) && (output.isEmpty() == shown.isEmpty()), qPrintable(shown));
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), terminalLines(errors));
    }

    // Every key the window answers to is in the help, as the help writes keys, and so are the
    // lines view, Undo Save and what Escape does.
    void helpNamesEveryKeyOfTheWindow() {
        const QString help = QString::fromStdString(corvid::answerCommandLine("QuillCFG", {"--help"}).output);
        corvid::MainConfigDialog window;
        QList<QKeySequence> keys;
        // An action can have several key sequences or none, and all of them are collected.
        // Shortcuts that belong to no action are gathered separately below.
        for (QAction* action : window.findChildren<QAction*>())
            keys << action->shortcuts();
        for (QShortcut* shortcut : window.findChildren<QShortcut*>())
            keys << shortcut->key();
        // Without this, a window in which no keys were found would pass, as the loop below would
        // have nothing to check.
        QVERIFY(keys.size() >= 10);
        for (const QKeySequence& key : keys) {
            // The portable form does not change with the platform or the user's language.
            QString written = key.toString(QKeySequence::PortableText);
            // The order matters: replacing plain Backtab first would turn "Shift+Backtab" into
            // "Shift+Shift+Tab".
            written.replace(QStringLiteral("Shift+Backtab"), QStringLiteral("Shift+Tab"))
                .replace(QStringLiteral("Backtab"), QStringLiteral("Shift+Tab"))
                .replace(QStringLiteral("PgDown"), QStringLiteral("PgDn"));
            QVERIFY2(help.contains(written), qPrintable(written));
        }
        for (const char* named : {"Lines View", "Undo Save", "Escape", "Alt+", "Enter"})
            QVERIFY2(help.contains(QLatin1String(named)), named);
    }

    // The exit status tells whether any file has a warning (1) or could not be read (2); the files
    // that can be read are checked all the same.
    void checkAnswers_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("errors");
        // The line number depends on the order in which buildLabelText writes the settings, so a
        // change there can move it.
        const QString warned = QStringLiteral("warned.rc:8: warning: did you mean \"ClockFontHeight\"?\n");
        QTest::newRow("no warning") << QStringList{"clean.rc"} << 0 << QString() << QString();
        QTest::newRow("a warning") << QStringList{"clean.rc", "warned.rc"} << 1 << warned << QString();
        // The missing file comes first, so the expected warning shows that checking goes on after
        // it, and status 2 wins over the 1 of a warning.
        QTest::newRow("a file not there") << QStringList{"missing.rc", "warned.rc", "clean.rc"} << 2 << warned
                                          << QStringLiteral("QuillCFG: missing.rc: No such file or directory\n");
        // The dot is the temporary folder, which the test makes the program's working directory.
        QTest::newRow("a folder") << QStringList{"."} << 2 << QString()
                                  << QStringLiteral("QuillCFG: .: is a folder, not a file\n");
        QTest::newRow("no file named") << QStringList{} << 2 << QString()
                                       << QStringLiteral("QuillCFG: --check needs the theme files to check\n"
                                                         "Try 'QuillCFG --help' for more information.\n");
    }

    void checkAnswers() {
        QFETCH(QStringList, files);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, errors);
        QVERIFY2(QFileInfo::exists(kProgram), "build the QuillCFG target first");
        // Deleted with its contents when the function returns, so it has to outlive both runs of
        // the program.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        corvid::LabelRecords label;
        label.main.labelName = "Clock";
        label.main.x = "1";
        label.main.y = "2";
        label.text.fontHeight = "12";
        const std::string clean = corvid::buildLabelText("Strand", label);
        std::string warned = clean;
        // Swaps two letters to make an unknown key. 15 is the length of "ClockFontHeight", the
        // label's name (5) plus "FontHeight" (10). If the writer no longer wrote that key, find
        // would return npos and replace would throw.
        warned.replace(warned.find("ClockFontHeight"), 15, "ClockFontHieght");
        for (const auto& [name, text] : {std::pair{"clean.rc", clean}, std::pair{"warned.rc", warned}}) {
            // The file object ends with each pass of the loop, which flushes and closes the file
            // before the program reads it.
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.data(), qint64(text.size()));
        }
        QProcess process;
        process.setProcessEnvironment(withoutDisplay());
        // Lets the rows use bare file names, so the messages hold no temporary path.
        process.setWorkingDirectory(folder.path());
        process.start(kProgram, QStringList{"--check"} + files);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), terminalLines(output));
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), terminalLines(errors));
        QCOMPARE(process.exitCode(), status);

        // The finished process object is used again and keeps its environment and working
        // directory. Listing succeeds with status 0 although the file has a misspelt key.
        process.start(kProgram, {"--list", "warned.rc"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()), terminalLines("label\tClock\t1\t13\n"));
    }

    void noDisplay_data() {
        QTest::addColumn<QString>("display");
        QTest::newRow("no display named") << QString();
        QTest::newRow("a display nobody serves") << QStringLiteral(":4242");
    }

    void noDisplay() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
        // Ends the function here, so nothing below runs on such a platform. macOS is named
        // separately because Qt counts it as Unix too.
        QSKIP("this platform always has its own display");
#endif
        QFETCH(QString, display);
        QVERIFY2(QFileInfo::exists(kProgram), "build the QuillCFG target first");

        QProcessEnvironment environment = withoutDisplay();
        // For the first row DISPLAY stays unset, which is not the same as being set to an empty
        // value.
        if (!display.isEmpty()) {
            environment.insert(QStringLiteral("DISPLAY"), display);
        }
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(kProgram, {});
        QVERIFY(process.waitForFinished(30000));

        // An abort, Qt's usual end when no platform plugin can start, would show as CrashExit
        // here.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        // Looks for the sentence anywhere, since Qt or its platform plugin may write messages of
        // their own to the same stream.
        QVERIFY2(errors.contains("QuillCFG cannot start because no graphical display could be opened; run it on a "
                                 "desktop, under xvfb-run, or with QT_QPA_PLATFORM=offscreen.\n"),
                 qPrintable(errors));
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
    }
};

QTEST_MAIN(ProgramStartTest)
#include "program_start_test.moc"
