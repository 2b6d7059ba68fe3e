// Loading a block into the window and saving it back: with no change the file keeps its bytes and
// nothing is asked, for random blocks of every mode; a value typed into a drop list in another
// letter case comes back as typed; a taskbar whose name stands in the file is appended only after
// a question. Through the window, with every dialog scripted.
#include <QComboBox>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "../core/reader/RecordGenerator.h"
#include "ModuleMode.h"
#include "app/MainConfigDialog.h"
#include "label/LabelMainPage.h"
#include "label/LabelSettingsWriter.h"
#include "label/LabelTextPage.h"
#include "reader/ConfigBlocks.h"
#include "reader/LabelFileReader.h"
#include "reader/LoadedBlocks.h"
#include "reader/TaskbarFileReader.h"
#include "support/PageControls.h"
#include "support/PageDriver.h"
#include "support/ScriptedDialogService.h"
#include "support/WindowSession.h"
#include "taskbar/TaskbarMainPage.h"
#include "taskbar/TaskbarSettingsWriter.h"

using namespace corvid;
using corvid::test::fileBytes;
using corvid::test::writeFile;
using W = MainConfigDialog;

namespace {

// The number of random files; CORVID_SAVE_BACK_CASES raises (or lowers) it.
int caseCount(int usual) {
    const int n = qEnvironmentVariableIntValue("CORVID_SAVE_BACK_CASES");
    return n > 0 ? n : usual;
}

// The first label or taskbar of `text` as Load reads it: listed with the file's blocks, then read.
std::optional<LabelReadResult> firstLabel(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text))
        if (block.kind == ConfigBlockKind::Label) return readLabelBlock(text, block);
    return std::nullopt;
}

std::optional<TaskbarReadResult> firstTaskbar(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text))
        if (block.kind == ConfigBlockKind::Taskbar) return readTaskbarBlock(text, block);
    return std::nullopt;
}

} // namespace

class SaveBackTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowSession> s;

    SettingsPage& page(const char* name) const { return s->page(QLatin1String(name)); }

    // Loads the first block of `file` into a fresh window, with `messages` notes acknowledged.
    void load(const QString& file, int messages = 0) {
        s->freshWindow();
        test::typeInto(*s->window, W::ConfigPath, file);
        s->service.queueChoice(0);
        for (int k = 0; k < messages; ++k)
            s->service.queueMessage();
        s->click(W::Load);
    }

private slots:
    void init() { s = std::make_unique<test::WindowSession>(); }
    void cleanup() {
        QVERIFY(s->finish());
        s.reset();
    }

    // Random labels in every mode and random taskbars, among lines of the user's, each file once
    // with and once without a line end after its last line.
    void randomBlocksComeBackUnchanged() {
        corvid::testing::RecordGenerator generator(0x5A7EBAC4);
        const QString file = s->path(QStringLiteral("random.rc"));
        const int cases = caseCount(300);
        for (int i = 0; i < cases; ++i) {
            std::string block;
            int messages = 0;
            if (i % 3 == 2) {
                block = buildTaskbarText(generator.taskbarRecords());
            } else {
                const std::string_view mode = kModuleModes[std::size_t(i) % kModuleModes.size()].name;
                block = buildLabelText(mode, generator.labelRecords());
                const std::optional<LabelReadResult> read = firstLabel(block);
                QVERIFY(read);
                // A label only the taskbar mode writes so is shown in a label mode, which is said.
                messages = labelModeFor(*read) != read->mode ? 1 : 0;
            }
            std::string contents = "; mine\r\n" + block + (i % 2 == 0 ? "; end\r\n" : "; end");
            writeFile(file, contents);
            load(file, messages);
            s->click(W::SaveAndClose);
            QVERIFY2(s->closed(), qPrintable(QStringLiteral("case %1").arg(i)));
            if (fileBytes(file) != contents) {
                QFAIL(qPrintable(QStringLiteral("case %1:\n").arg(i) + test::lineDiff(fileBytes(file), contents)));
            }
            QVERIFY2(s->askedQuestions() == 0, qPrintable(QStringLiteral("case %1").arg(i)));
        }
    }

    // A value typed into a drop list in another letter case than its entry is saved as typed,
    // loaded as it stands and saved back unchanged; another field changed changes its own line.
    void typedChoiceKeepsItsLetterCase() {
        LabelRecords records;
        records.main.labelName = "Sun";
        records.text.text = "Hi";
        records.main.normalBorderMethod = "Etched";
        const std::string label = buildLabelText(kModeQuill, records);
        const QString file = s->path(QStringLiteral("case.rc"));
        writeFile(file, label);
        load(file);
        QVERIFY(label.find("SunBorderMethod Etched .none .none\r\n") != std::string::npos);
        QComboBox* border = test::find<QComboBox>(page("LabelMainPage"), test::LabelMainControls::NormalBorderMethod);
        QVERIFY(border->isEditable());
        QCOMPARE(border->currentText(), QStringLiteral("Etched"));
        s->click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), label);

        load(file);
        test::typeInto(page("LabelTextPage"), test::TextControls::Text, QStringLiteral("Ho"));
        s->click(W::SaveAndClose);
        COMPARE_BYTES(fileBytes(file), test::withLine(label, "SunText \"Hi\"", "SunText \"Ho\""));
    }

    // Blocks damaged by hand (a missing heading, a missing ghosting or configuration-file line):
    // loaded, one field changed and saved three times in a row, the second and third saves write
    // what the first wrote, which differs from the file loaded in that field's line only; loaded
    // anew and saved unchanged, the file stays as it is.
    void damagedBlocksDoNotGrow() {
        TaskbarRecords taskbar;
        taskbar.main.taskbarName = "Bar";
        LabelRecords ghosted;
        ghosted.main.labelName = "Sun";
        ghosted.main.ghosted = 1;
        ghosted.text.text = "Hi";
        LabelRecords desktop;
        desktop.main.labelName = "Sun";
        desktop.desktop.setDesktop = 1;
        struct Case {
            const char* what;
            std::string block;
            std::string line; // the line taken out
            bool isLabel;
        };
        const Case cases[] = {
            {"a taskbar without its image heading", buildTaskbarText(taskbar),
             "; --------------Taskbar Image Settings--------------", false},
            {"a label without its ghosting line", buildLabelText(kModeQuill, ghosted), "SunGhosted", true},
            {"a desktop section without its configuration file", buildLabelText(kModeMural, desktop),
             "ConfigFile \"$themedir$desktop.rc\"", true},
        };
        const QString file = s->path(QStringLiteral("damaged.rc"));
        for (const Case& c : cases) {
            std::string damaged = "; mine\r\n" + c.block;
            const std::size_t at = damaged.find(c.line + "\r\n");
            QVERIFY2(at != std::string::npos, c.what);
            damaged.erase(at, c.line.size() + 2);
            writeFile(file, damaged);
            int messages = 0;
            if (c.isLabel) {
                const std::optional<LabelReadResult> read = firstLabel(damaged);
                QVERIFY2(read, c.what);
                messages = labelModeFor(*read) != read->mode || !read->keptLines.empty() ? 1 : 0;
            } else {
                const std::optional<TaskbarReadResult> read = firstTaskbar(damaged);
                QVERIFY2(read, c.what);
                messages = read->keptLines.empty() ? 0 : 1;
            }
            load(file, messages);
            if (c.isLabel) {
                test::typeInto(page("LabelMainPage"), test::LabelMainControls::X, QStringLiteral("7"));
            } else {
                test::typeInto(page("TaskbarMainPage"), test::TaskMainControls::Height, QStringLiteral("40"));
            }
            s->click(W::SaveAndClose);
            const std::string first = fileBytes(file);
            const std::string expected = c.isLabel ? test::withLine(damaged, "SunX \"\"", "SunX \"7\"")
                                                   : test::withLine(damaged, "BarHeight 32", "BarHeight 40");
            QVERIFY2(first == expected,
                     qPrintable(QString::fromLatin1(c.what) + u'\n' + test::lineDiff(first, expected)));
            for (int save = 0; save < 2; ++save) {
                s->click(W::SaveAndClose);
                QVERIFY2(fileBytes(file) == first, c.what);
            }
            load(file, messages);
            s->click(W::SaveAndClose);
            QVERIFY2(fileBytes(file) == first, c.what);
            QVERIFY2(s->askedQuestions() == 0, c.what);
        }
    }

    // Appending a taskbar whose name stands in the file asks first, naming the block's lines as the
    // Load list does; declined, nothing is saved. Each later save that adds it again asks again.
    void taskbarNameInUseIsAskedAbout() {
        TaskbarRecords records;
        records.main.taskbarName = "Bar";
        const std::string bar = buildTaskbarText(records);
        const QString file = s->path(QStringLiteral("bar.rc"));
        writeFile(file, "; mine\r\n" + bar);

        s->showTaskbarPages();
        test::typeInto(page("TaskbarMainPage"), test::TaskMainControls::TaskbarName, QStringLiteral("Bar"));
        test::typeInto(*s->window, W::ConfigPath, file);
        if (test::checked(*s->window, W::SaveLabel)) s->click(W::SaveLabel);
        s->service.queueAnswer(false);
        s->click(W::SaveAndAddMore);
        QCOMPARE(s->lastShown().title, QStringLiteral("Taskbar Name In Use"));
        const QString lines = QStringLiteral("lines 2 to %1").arg(1 + std::count(bar.begin(), bar.end(), '\n'));
        QVERIFY2(s->lastShown().text.contains("\"Bar\" already stands in " + lines + " of"),
                 qPrintable(s->lastShown().text));
        COMPARE_BYTES(fileBytes(file), "; mine\r\n" + bar);

        s->service.queueAnswer(true);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        COMPARE_BYTES(fileBytes(file), "; mine\r\n" + bar + bar);
        s->service.queueAnswer(true);
        s->service.queueMessage();
        s->click(W::SaveAndAddMore);
        QVERIFY2(s->lastShown().text == QStringLiteral("Settings Are Saved In ") + file,
                 qPrintable(s->lastShown().text));
        COMPARE_BYTES(fileBytes(file), "; mine\r\n" + bar + bar + bar);
        QCOMPARE(s->askedQuestions(), 3);
    }
};

QTEST_MAIN(SaveBackTest)
#include "save_back_test.moc"
