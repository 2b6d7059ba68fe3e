/*
 * Stands in for the program's dialogs in GUI tests by playing back prepared answers. The queue
 * methods append to one first-in, first-out script, so a test queues, in the order the dialogs
 * will come, before the action that opens them. Each dialog method records what was shown, then
 * takes the front answer and turns it into its return value. A dialog without a fitting answer
 * notes a fault and returns as if cancelled, declined or closed; verify() or the destructor fails
 * the test for it later.
 */
#include "support/ScriptedDialogService.h"

#include <QTest>

namespace corvid::test {

// The names are bare nouns because the fault texts put "a" in front of them. There is no default
// label, so a compiler with switch warnings on can point out a kind added without a name.
QString kindName(ScriptedDialogService::Kind kind) {
    switch (kind) {
    case ScriptedDialogService::Kind::Color:
        return QStringLiteral("colour chooser");
    case ScriptedDialogService::Kind::Font:
        return QStringLiteral("font chooser");
    case ScriptedDialogService::Kind::File:
        return QStringLiteral("file chooser");
    case ScriptedDialogService::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedDialogService::Kind::Question:
        return QStringLiteral("question");
    case ScriptedDialogService::Kind::Folder:
        return QStringLiteral("folder picker");
    case ScriptedDialogService::Kind::List:
        return QStringLiteral("list chooser");
    case ScriptedDialogService::Kind::Progress:
        return QStringLiteral("progress message");
    }
    return {};
}

ScriptedDialogService::~ScriptedDialogService() {
    // A test that has already failed has left its script half-used; one failure says enough.
    if (!QTest::currentTestFailed()) verify();
}

void ScriptedDialogService::queueColor(const QColor& color) {
    Answer answer(Kind::Color);
    answer.color = color;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueFont(const FontChoice& font) {
    Answer answer(Kind::Font);
    answer.font = font;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueFile(const QString& path) {
    Answer answer(Kind::File);
    answer.path = path;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueFolder(const QString& path) {
    Answer answer(Kind::Folder);
    answer.path = path;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueChoice(int index) {
    Answer answer(Kind::List);
    answer.index = index;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueProgress(int goOn, std::function<void(int)> onAsked) {
    Answer answer(Kind::Progress);
    answer.index = goOn;
    answer.onAsked = std::move(onAsked);
    answers_.push_back(answer);
}

namespace {

// A progress message that answers from its script: go on so many times, then cancelled.
class ScriptedProgress : public ProgressMessage {
public:
    ScriptedProgress(int goOn, std::function<void(int)> onAsked) : goOn_(goOn), onAsked_(std::move(onAsked)) {}

    // The callback runs before the verdict, also on the asking that cancels. With goOn_ 2 the
    // first and second asking return true and the third false, after onAsked_ has seen 1, 2 and 3;
    // with 0 the first asking already cancels.
    bool keepGoing() override {
        ++asked_;
        if (onAsked_) onAsked_(asked_);
        return goOn_ < 0 || asked_ <= goOn_;
    }

private:
    int goOn_;
    std::function<void(int)> onAsked_;
    int asked_ = 0;
};

} // namespace

std::unique_ptr<ProgressMessage> ScriptedDialogService::progress(QWidget*, const QString& text, const QString& title) {
    shown_ << Shown{Kind::Progress, text, title, MessageIcon::None, false};
    const std::optional<Answer> answer = take(Kind::Progress);
    // Without an answer the wait is stopped at once, so that a faulty test does not hang.
    if (!answer) return std::make_unique<ScriptedProgress>(0, nullptr);
    return std::make_unique<ScriptedProgress>(answer->index, answer->onAsked);
}

// The kind given here is a filler: take() looks at `cancel` first and accepts the answer for
// whichever chooser comes next. A question, message box or progress message that meets it is a
// fault.
void ScriptedDialogService::queueCancel() {
    Answer answer(Kind::Color);
    answer.cancel = true;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueAnswer(bool yes) {
    Answer answer(Kind::Question);
    answer.yes = yes;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueEnter() {
    Answer answer(Kind::Question);
    answer.enter = true;
    answers_.push_back(answer);
}

void ScriptedDialogService::queueMessage() {
    answers_.push_back(Answer(Kind::Message));
}

// `yes` is borrowed to mean the second button. messageOffering() reads it, while message() ignores
// what the answer holds.
void ScriptedDialogService::queueMessageButton() {
    Answer answer(Kind::Message);
    answer.yes = true;
    answers_.push_back(answer);
}

// The faults come first, then one line per answer still queued; verify() relies on that order to
// cut off the part about unused answers.
QStringList ScriptedDialogService::problems() const {
    QStringList all = faults_;
    for (const Answer& answer : answers_)
        all << QStringLiteral("an answer for a %1 was never used")
                   .arg(answer.cancel ? QStringLiteral("cancelled chooser") : kindName(answer.kind));
    return all;
}

QStringList ScriptedDialogService::takeProblems() {
    const QStringList all = problems();
    faults_.clear();
    answers_.clear();
    // reported_ counts into faults_, so it goes back to 0 with it. Left at 2, it would make
    // verify() skip the first two faults noted afterwards.
    reported_ = 0;
    unusedReported_ = false;
    return all;
}

// Can be called again, as the destructor does after a test's own call. A fault already reported no
// longer counts against the result, but answers still queued keep it false even after their one
// report.
bool ScriptedDialogService::verify() {
    bool fine = true;
    for (; reported_ < faults_.size(); ++reported_) {
        QTest::qFail(qPrintable(faults_[reported_]), __FILE__, __LINE__);
        fine = false;
    }
    if (!answers_.empty()) {
        fine = false;
        if (!unusedReported_) {
            QTest::qFail(qPrintable(problems().mid(faults_.size()).join(QStringLiteral("; "))), __FILE__, __LINE__);
            unusedReported_ = true;
        }
    }
    return fine;
}

std::optional<ScriptedDialogService::Answer> ScriptedDialogService::take(Kind kind) {
    if (answers_.empty()) {
        faults_ << QStringLiteral("a %1 was shown with no answer queued").arg(kindName(kind));
        return std::nullopt;
    }
    // The answer leaves the queue before its kind is checked, so a mismatch uses it up. With a
    // font and then a question queued, a message box followed by a question gives one fault, and
    // the question still gets its answer.
    Answer answer = answers_.front();
    answers_.pop_front();
    const bool chooser =
        kind == Kind::Color || kind == Kind::Font || kind == Kind::File || kind == Kind::Folder || kind == Kind::List;
    // A cancelling answer fits any chooser, whatever its own kind; another answer has to match the
    // kind exactly.
    if (answer.cancel ? !chooser : answer.kind != kind) {
        faults_ << QStringLiteral("a %1 was shown, but the answer queued was for a %2")
                       .arg(kindName(kind),
                            answer.cancel ? QStringLiteral("cancelled chooser") : kindName(answer.kind));
        return std::nullopt;
    }
    return answer;
}

std::optional<QColor> ScriptedDialogService::chooseColor(QWidget*) {
    shown_ << Shown{Kind::Color, {}, {}, MessageIcon::None, false};
    const std::optional<Answer> answer = take(Kind::Color);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->color;
}

std::optional<FontChoice> ScriptedDialogService::chooseFont(QWidget*) {
    shown_ << Shown{Kind::Font, {}, {}, MessageIcon::None, false};
    const std::optional<Answer> answer = take(Kind::Font);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->font;
}

std::optional<QString> ScriptedDialogService::chooseFile(QWidget*, const QString& filter, bool mustExist) {
    shown_ << Shown{Kind::File, filter, {}, MessageIcon::None, mustExist};
    const std::optional<Answer> answer = take(Kind::File);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->path;
}

std::optional<QString> ScriptedDialogService::chooseFolder(QWidget*, const QString& caption, const QString& instruction,
                                                           const QString&) {
    shown_ << Shown{Kind::Folder, instruction, caption, MessageIcon::None, false};
    const std::optional<Answer> answer = take(Kind::Folder);
    if (!answer || answer->cancel) return std::nullopt;
    return answer->path;
}

void ScriptedDialogService::message(QWidget*, const QString& text, const QString& title, MessageIcon icon) {
    shown_ << Shown{Kind::Message, text, title, icon, false};
    take(Kind::Message);
}

bool ScriptedDialogService::messageOffering(QWidget*, const QString& text, const QString& title, MessageIcon icon,
                                            const QString& button) {
    shown_ << Shown{Kind::Message, text, title, icon, false, {}, button};
    const std::optional<Answer> answer = take(Kind::Message);
    // An empty caption means a box without a second button, so even queueMessageButton() then
    // yields false, the result for OK.
    return answer && answer->yes && !button.isEmpty();
}

bool ScriptedDialogService::ask(QWidget*, const QString& text, const QString& title, MessageIcon icon) {
    return question(text, title, icon, false);
}

bool ScriptedDialogService::askDefaultNo(QWidget*, const QString& text, const QString& title, MessageIcon icon) {
    return question(text, title, icon, true);
}

bool ScriptedDialogService::question(const QString& text, const QString& title, MessageIcon icon, bool defaultNo) {
    shown_ << Shown{Kind::Question, text, title, icon, false, {}, {}, defaultNo};
    const std::optional<Answer> answer = take(Kind::Question);
    // Enter presses the default button: Yes for ask(), giving true, and No for askDefaultNo(),
    // giving false.
    if (answer && answer->enter) return !defaultNo;
    return answer && answer->yes;
}

std::optional<int> ScriptedDialogService::chooseFromList(QWidget*, const QString& title, const QString& text,
                                                         const QStringList& items) {
    shown_ << Shown{Kind::List, text, title, MessageIcon::None, false, items};
    const std::optional<Answer> answer = take(Kind::List);
    if (!answer || answer->cancel) return std::nullopt;
    // The index can be checked only here, where the entries are known. With three entries 0 to 2
    // pass; 3 or a negative one is a fault, and the caller sees a cancel.
    if (answer->index < 0 || answer->index >= items.size()) {
        faults_ << QStringLiteral("the list chooser offered %1 entries, but entry %2 was queued")
                       .arg(items.size())
                       .arg(answer->index);
        return std::nullopt;
    }
    return answer->index;
}

// The service in use is remembered in the initialiser, before the body replaces it; the other way
// round this object would remember its own service. Neither service is owned, so both must outlive
// this object, and nested installers must end in reverse order.
DialogServiceInstaller::DialogServiceInstaller(DialogService& service) : previous_(&dialogs()) {
    setDialogService(&service);
}

DialogServiceInstaller::~DialogServiceInstaller() {
    setDialogService(previous_);
}

} // namespace corvid::test
