// What the program says at start-up about the copies that interrupted saves left: one message
// telling what was put back and what was set aside and why, and an offer to remove the copies of
// files that were deleted or replaced.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/ConfigToolApp.h"
#include "support/ScriptedDialogService.h"

using namespace corvid;
using corvid::test::ScriptedDialogService;

class LeftCopiesReportTest : public QObject {
    Q_OBJECT

#ifdef Q_OS_WIN
    static constexpr const char* kCacheVariable = "LOCALAPPDATA";
#else
    static constexpr const char* kCacheVariable = "XDG_CACHE_HOME";
#endif
    std::unique_ptr<QTemporaryDir> cache;
    QByteArray previousCache;

    // A copy in the cache folder, as the restore left it.
    std::string copyNamed(const QString& name) {
        QDir(cache->path()).mkpath(QStringLiteral("QuillCFG"));
        const QString path = QDir::toNativeSeparators(cache->path() + "/QuillCFG/" + name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write("copy");
        return path.toUtf8().toStdString();
    }

private slots:
    void init() {
        previousCache = qgetenv(kCacheVariable);
        cache = std::make_unique<QTemporaryDir>();
        QVERIFY(cache->isValid());
        qputenv(kCacheVariable, QDir::toNativeSeparators(cache->path()).toLocal8Bit());
    }

    void cleanup() {
        qputenv(kCacheVariable, previousCache);
        cache.reset();
    }

    void nothingLeftSaysNothing() {
        ScriptedDialogService script;
        test::DialogServiceInstaller installer(script);
        reportLeftCopies(nullptr, {});
        QVERIFY(script.shown().isEmpty());
    }

    void putBackIsTold() {
        ScriptedDialogService script;
        test::DialogServiceInstaller installer(script);
        script.queueMessage();
        reportLeftCopies(nullptr, {LeftCopy{LeftCopyState::PutBack, "/c/copy-1.copy", "/home/me/theme.rc", {}}});
        QCOMPARE(script.shown().size(), 1);
        const auto& shown = script.shown().last();
        QCOMPARE(shown.kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(shown.icon, MessageIcon::Information);
        QVERIFY2(shown.text.contains("\"/home/me/theme.rc\"") && shown.text.contains("have been put back"),
                 qPrintable(shown.text));
    }

    // Copies set aside are told with their place and reason; those of deleted or replaced files can
    // be removed from the same message, the others stay.
    void setAsideCopiesAreToldAndOrphansRemovable_data() {
        QTest::addColumn<bool>("remove");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }
    void setAsideCopiesAreToldAndOrphansRemovable() {
        QFETCH(bool, remove);
        const std::string changed = copyNamed("copy-1-5.kept");
        const std::string gone = copyNamed("copy-2-6.kept");
        ScriptedDialogService script;
        test::DialogServiceInstaller installer(script);
        script.queueAnswer(remove);
        reportLeftCopies(nullptr, {LeftCopy{LeftCopyState::PutBack, "/c/copy-0.copy", "/home/me/a.rc", {}},
                                   LeftCopy{LeftCopyState::FileChanged, changed, "/home/me/b.rc", {}},
                                   LeftCopy{LeftCopyState::FileGone, gone, "/home/me/c.rc", {}}});
        QCOMPARE(script.shown().size(), 1);
        const auto& shown = script.shown().last();
        QCOMPARE(shown.kind, ScriptedDialogService::Kind::Question);
        QCOMPARE(shown.icon, MessageIcon::Warning);
        for (const std::string& part :
             {std::string("\"/home/me/a.rc\""), std::string("\"/home/me/b.rc\""), std::string("changed since"),
              "\"" + changed + "\"", "\"" + gone + "\"", std::string("deleted or replaced")})
            QVERIFY2(shown.text.contains(QString::fromStdString(part)), qPrintable(shown.text));
        QVERIFY(shown.text.endsWith("Remove the copy of the file that was deleted or replaced?"));
        QVERIFY(QFile::exists(QString::fromStdString(changed)));
        QCOMPARE(QFile::exists(QString::fromStdString(gone)), !remove);
    }
};

QTEST_MAIN(LeftCopiesReportTest)
#include "left_copies_report_test.moc"
