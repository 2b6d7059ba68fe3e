// A long scripted session with the program's window, to see whether it keeps memory it should let
// go. Random actions, as a user would do them over many minutes: text typed into fields, boxes
// ticked, entries and tabs and modes chosen, buttons pressed (choosers answered by a script),
// "Show Settings", "Save And Add More" into a file that is emptied now and then, "Load...". The
// memory (resident set, and the heap bytes in use) is printed at the start, every so many actions
// and at the end.
//
// With --real-dialogs 1 the program's own dialogs (file, colour and font choosers, message boxes,
// the folder picker) are shown and closed again at once instead of answered by the script, to see
// what they keep once they are gone.
//
// session_memory [--actions N] [--seed S] [--every N] [--real-dialogs 1]; run with
// QT_QPA_PLATFORM=offscreen, or on a display.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>

#include "app/MainConfigDialog.h"
#include "widgets/DialogService.h"

using namespace corvid;

namespace {

std::mt19937 random_;

int below(int n) {
    return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_);
}

QString randomText() {
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789 ._-!$");
    QString text;
    for (int i = below(24); i > 0; --i)
        text += letters[below(int(letters.size()))];
    return text;
}

// Answers every dialog at once, as a user would, without showing one.
class AnsweringService : public DialogService {
public:
    explicit AnsweringService(QString folder) : folder_(std::move(folder)) {}

    std::optional<QColor> chooseColor(QWidget*) override { return QColor(below(256), below(256), below(256)); }
    std::optional<FontChoice> chooseFont(QWidget*) override {
        FontChoice font;
        font.family = below(2) ? QStringLiteral("Arial") : QStringLiteral("Verdana");
        font.pointSizeTenths = 60 + below(200);
        font.weight = below(2) ? 400 : 700;
        return font;
    }
    std::optional<QString> chooseFile(QWidget*, const QString&, bool) override {
        if (below(4) == 0) return std::nullopt;
        return folder_ + QStringLiteral("/picked%1.bmp").arg(below(50));
    }
    std::optional<QString> chooseFolder(QWidget*, const QString&, const QString&, const QString&) override {
        return folder_;
    }
    void message(QWidget*, const QString&, const QString&, MessageIcon) override { ++messages; }
    bool ask(QWidget*, const QString&, const QString& title, MessageIcon) override {
        // The window stays open for the whole session.
        if (title == QStringLiteral("Really Quit?")) return false;
        return below(2) == 0;
    }
    std::optional<int> chooseFromList(QWidget*, const QString&, const QString&, const QStringList& items) override {
        if (items.isEmpty() || below(4) == 0) return std::nullopt;
        return below(int(items.size()));
    }
    std::unique_ptr<ProgressMessage> progress(QWidget*, const QString&, const QString&) override {
        struct GoOn : ProgressMessage {
            bool keepGoing() override { return true; }
        };
        return std::make_unique<GoOn>();
    }

    long messages = 0;

private:
    QString folder_;
};

// The window, with its modal dialogs (preview, About box) shown and closed again at once.
class SessionWindow : public MainConfigDialog {
protected:
    int runModal(QDialog& dialog) override {
        dialog.show();
        QCoreApplication::processEvents();
        dialog.hide();
        return QDialog::Rejected;
    }
};

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

void report(const char* when, long actions) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%-8s %8ld actions: resident %7ld KB (peak %7ld KB), heap in use %7zu KB\n", when, actions,
                statusKb("VmRSS:"), statusKb("VmHWM:"), heap.uordblks >> 10);
    std::fflush(stdout);
}

template <typename W> QList<W*> usable(QWidget& window) {
    QList<W*> found;
    for (W* widget : window.findChildren<W*>())
        if (widget->isVisibleTo(&window) && widget->isEnabled()) found << widget;
    return found;
}

void act(SessionWindow& window, const QString& file) {
    switch (below(21)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: {
        const QList<QLineEdit*> edits = usable<QLineEdit>(window);
        if (edits.isEmpty()) break;
        QLineEdit* edit = edits[below(int(edits.size()))];
        // The path box keeps naming the session's file.
        if (edit->objectName() == QStringLiteral("1002")) break;
        // Typed key by key, as a user types, or set at once, as a paste.
        if (below(2) == 0) {
            edit->setFocus();
            QTest::keyClicks(edit, randomText());
            if (below(4) == 0) QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        } else {
            edit->setText(randomText());
        }
        emit edit->editingFinished();
        break;
    }
    case 19: {
        const QList<QPlainTextEdit*> boxes = usable<QPlainTextEdit>(window);
        if (boxes.isEmpty()) break;
        QPlainTextEdit* box = boxes[below(int(boxes.size()))];
        box->setFocus();
        QTest::keyClicks(box, randomText());
        if (below(3) == 0) QTest::keyClick(box, Qt::Key_Return);
        break;
    }
    case 6:
    case 7:
    case 8: {
        const QList<QAbstractButton*> boxes = usable<QAbstractButton>(window);
        QList<QAbstractButton*> checkable;
        for (QAbstractButton* box : boxes)
            if (box->isCheckable()) checkable << box;
        if (!checkable.isEmpty()) checkable[below(int(checkable.size()))]->click();
        break;
    }
    case 9:
    case 10: {
        const QList<QComboBox*> combos = usable<QComboBox>(window);
        if (combos.isEmpty()) break;
        QComboBox* combo = combos[below(int(combos.size()))];
        if (combo->count() > 0) combo->setCurrentIndex(below(combo->count()));
        break;
    }
    case 11:
    case 12: {
        const QList<QTabBar*> bars = usable<QTabBar>(window);
        if (bars.isEmpty()) break;
        QTabBar* bar = bars[below(int(bars.size()))];
        if (bar->count() > 0) bar->setCurrentIndex(below(bar->count()));
        break;
    }
    case 13:
    case 14: {
        // A button of a page: choosers, list editing.
        QList<QPushButton*> buttons;
        for (QPushButton* button : usable<QPushButton>(window)) {
            const QString id = button->objectName();
            if (id != QStringLiteral("1") && id != QStringLiteral("2") && id != QStringLiteral("3") &&
                id != QStringLiteral("1304") && id != QStringLiteral("1307"))
                buttons << button;
        }
        if (!buttons.isEmpty()) buttons[below(int(buttons.size()))]->click();
        break;
    }
    case 15:
        if (auto* show = window.findChild<QPushButton*>(QStringLiteral("1304"))) show->click();
        break;
    case 16:
    case 17:
        if (auto* save = window.findChild<QPushButton*>(QStringLiteral("3"))) save->click();
        break;
    case 18:
        if (auto* load = window.findChild<QPushButton*>(QStringLiteral("1307"))) load->click();
        break;
    default:
        // Emptied now and then, as a user starts a new file.
        std::ofstream(file.toStdString(), std::ios::trunc);
        break;
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    long actions = 20000;
    long every = 2000;
    unsigned seed = 1;
    bool realDialogs = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--real-dialogs") == 0) realDialogs = std::atol(argv[i + 1]) != 0;
        if (std::strcmp(argv[i], "--actions") == 0) actions = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--every") == 0) every = std::atol(argv[i + 1]);
        if (std::strcmp(argv[i], "--seed") == 0) seed = unsigned(std::atol(argv[i + 1]));
    }
    random_.seed(seed);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QTemporaryDir folder;
    AnsweringService service(folder.path());
    // The real dialogs are closed (cancelled, answered No) as soon as they show.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        }
    });
    if (realDialogs) {
        closer.start(20);
    } else {
        setDialogService(&service);
    }
    const QString file = folder.filePath(QStringLiteral("session.rc"));
    std::ofstream(file.toStdString(), std::ios::trunc);

    {
        SessionWindow window;
        window.show();
        QCoreApplication::processEvents();
        if (auto* path = window.findChild<QLineEdit*>(QStringLiteral("1002"))) path->setText(file);
        // A first round that every kind of action has run in, so that what is made once is made.
        for (long k = 0; k < every; ++k)
            act(window, file);
        report("start", every);
        for (long k = 1; k <= actions; ++k) {
            act(window, file);
            if (k % every == 0) report("during", every + k);
        }
        report("end", every + actions);
        malloc_trim(0);
        report("trimmed", every + actions);
        std::printf("messages answered: %ld\n", service.messages);
    }
    setDialogService(nullptr);
    return 0;
}
