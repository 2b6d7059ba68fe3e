// Texts and file names between the widgets and the file. The records hold texts in the local code
// page, as the modules read them; a character that code page cannot hold is never changed behind
// the user's back: the save and the preview name the field that holds it, and the choosers refuse
// such a name. The code page is played here by Latin-1 (on Linux the local encoding is UTF-8, which
// holds everything). File names are not record texts and keep every character.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <string>

#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"
#include "widgets/LocalText.h"
#include "widgets/PageTabControl.h"
#include "widgets/SettingsPage.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::ScriptedDialogService;
using corvid::test::writeFile;
using W = corvid::MainConfigDialog;

class CodePageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    template <typename Widget = QWidget> Widget* control(int id) const { return s->control<Widget>(id); }
    SettingsPage* page(const char* name) const { return &s->page(QLatin1String(name)); }
    void click(int id) { s->click(id); }
    QString path(const char* name) const { return s->path(QLatin1String(name)); }
    const ScriptedDialogService::Shown& lastShown() const { return s->lastShown(); }

private slots:
    void init() {
        useCodePageForTests(QStringConverter::Latin1);
        s = std::make_unique<test::WindowSession>();
    }

    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
        useCodePageForTests(std::nullopt);
    }

    void fieldOutsideTheCodePage_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("button");
        QTest::newRow("label name, Save And Close")
            << "Quill"
            << "LabelMainPage" << int(test::LabelMainControls::LabelName) << "Main Settings" << int(W::SaveAndClose);
        QTest::newRow("label name, Save And Add More")
            << "Quill"
            << "LabelMainPage" << int(test::LabelMainControls::LabelName) << "Main Settings" << int(W::SaveAndAddMore);
        QTest::newRow("label name, Show Settings")
            << "Quill"
            << "LabelMainPage" << int(test::LabelMainControls::LabelName) << "Main Settings" << int(W::ShowSettings);
        QTest::newRow("taskbar image, Save And Close")
            << "Strand"
            << "TaskbarMainPage" << int(test::TaskMainControls::Image) << "Task Main Settings" << int(W::SaveAndClose);
    }

    // Nothing is written or shown: the message names the field, its page, the code page and the
    // characters; the page is brought forward with the field focused, and the field keeps them.
    void fieldOutsideTheCodePage() {
        QFETCH(QString, mode);
        QFETCH(QString, pageName);
        QFETCH(int, field);
        QFETCH(QString, tab);
        QFETCH(int, button);
        writeFile(path("a.rc"), "old");
        QTest::keyClicks(control(W::ConfigPath), path("a.rc"));
        s->selectMode(mode);
        SettingsPage* settings = page(pageName.toLatin1().constData());
        auto* box = settings->control<QLineEdit>(field);
        // Another page in front, so that the message must bring this one forward.
        auto* tabs = qobject_cast<PageTabControl*>(settings->parentWidget());
        QVERIFY(tabs != nullptr);
        tabs->selectTab(tabs->count() - 1);
        box->setText(QStringLiteral("Ωmega café ☃Ω"));

        s->service.queueMessage();
        click(button);
        QCOMPARE(lastShown().kind, ScriptedDialogService::Kind::Message);
        const QString expected = QStringLiteral("The field \"%1\" on the page \"%2\" holds characters that the local "
                                                "code page (ISO-8859-1) cannot hold: Ω☃\n")
                                     .arg(box->accessibleName(), tab);
        QVERIFY2(lastShown().text.startsWith(expected), qPrintable(lastShown().text));
        QVERIFY(!box->accessibleName().isEmpty());
        QVERIFY2(lastShown().text.endsWith(button == W::ShowSettings
                                               ? "Change the text to see the settings."
                                               : "Nothing was saved; change the text and save again."),
                 qPrintable(lastShown().text));
        QCOMPARE(fileBytes(path("a.rc")), std::string("old"));
        QVERIFY(s->window->modal.isEmpty());
        QVERIFY(s->window->isVisible());
        QCOMPARE(tabs->page(tabs->currentIndex()), settings);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("Ωmega café ☃Ω"));
    }

    // A text the code page holds is written in it, byte for byte.
    void textInsideTheCodePage() {
        writeFile(path("a.rc"), "");
        QTest::keyClicks(control(W::ConfigPath), path("a.rc"));
        click(W::SaveTaskbar); // the label only
        page("LabelMainPage")->control<QLineEdit>(test::LabelMainControls::LabelName)->insert(QStringLiteral("Café"));
        click(W::SaveAndClose);
        LabelRecords records;
        records.main.labelName = "LabelCaf\xE9";
        QCOMPARE(fileBytes(path("a.rc")), buildLabelText("Quill", records));
        QVERIFY(!s->window->isVisible());
    }

    // Pages read their controls and show their records again and again (a chooser, a mode change);
    // a field whose characters the record cannot hold keeps showing them, for the save to find.
    void controlKeepsWhatTheRecordCannotHold() {
        SettingsPage* main = page("LabelMainPage");
        auto* name = main->control<QLineEdit>(test::LabelMainControls::LabelName);
        name->setText(QStringLiteral("Ω1"));
        main->updateRecord();
        main->updateControls();
        s->selectMode("QuillLight");
        s->selectMode("Quill");
        QCOMPARE(name->text(), QStringLiteral("Ω1"));
        // Once the record holds another text, the control shows that one.
        name->clear();
        main->updateRecord();
        main->updateControls();
        QCOMPARE(name->text(), QString());
    }

    // A chosen file, font or folder whose name the code page cannot hold would name another one in
    // the file: it is refused with a message, and the field keeps what it had.
    void choosersRefuseNamesOutsideTheCodePage() {
        SettingsPage* main = page("LabelMainPage");
        auto* image = main->control<QLineEdit>(test::LabelMainControls::Image);
        image->setText(QStringLiteral("before.bmp"));
        s->service.queueFile(QStringLiteral("/pictures/sun-☀.bmp"));
        s->service.queueMessage();
        QTest::mouseClick(main->control(test::LabelMainControls::ImageButton), Qt::LeftButton);
        QCOMPARE(lastShown().kind, ScriptedDialogService::Kind::Message);
        QCOMPARE(lastShown().text, QStringLiteral("The file \"sun-☀.bmp\" holds characters that the local code page "
                                                  "(ISO-8859-1) cannot hold: ☀\nThe modules read the configuration "
                                                  "file in this code page and could not find it under that name. "
                                                  "Choose another, or rename it first."));
        QCOMPARE(image->text(), QStringLiteral("before.bmp"));

        s->service.queueFile(QStringLiteral("/pictures/été.bmp"));
        QTest::mouseClick(main->control(test::LabelMainControls::ImageButton), Qt::LeftButton);
        QCOMPARE(image->text(), QStringLiteral("été.bmp"));
    }

    // The configuration file's name is no record text: every character of it is kept.
    void fileNameKeepsEveryCharacter() {
        useCodePageForTests(std::nullopt);
        const QString name = s->dir.filePath(QStringLiteral("café-Ω.rc"));
        writeFile(name, "old\n");
        control<QLineEdit>(W::ConfigPath)->insert(name);
        click(W::SaveTaskbar);
        click(W::SaveAndClose);
        QVERIFY(!s->window->isVisible());
        QCOMPARE(QDir(s->dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("café-Ω.rc")});
        QCOMPARE(fileBytes(name), "old\r\n" + buildLabelText("Quill", LabelRecords{}));
    }
};

QTEST_MAIN(CodePageTest)
#include "code_page_test.moc"
