// The yardstick: a bare Qt program that shows one dialog holding the same controls as the
// program's window, from the census that the window reports (StartupCensus.h): the same kinds,
// places, sizes, text lengths, combo and list entries, hidden and disabled states, and the same
// tab sets and pages, made with plain Qt widgets and nothing else, in the window's font (so that
// both lay out the same texts at the same size; --default-font keeps Qt's default font). It
// reports when it is idle.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cstdio>
#include <cstring>

#include "StartupCensus.h"
#include "StartupReport.h"

namespace {

QStringList entries(int count) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << QStringLiteral("Entry %1").arg(i);
    return items;
}

QWidget* makeControl(QChar kind, const QString& text, int count, QWidget* parent) {
    switch (kind.unicode()) {
    case u'S':
        return new QLabel(text, parent);
    case u'G':
        return new QGroupBox(text, parent);
    case u'E':
        return new QLineEdit(text, parent);
    case u'M': {
        auto* edit = new QPlainTextEdit(parent);
        edit->setPlainText(text);
        return edit;
    }
    case u'C':
    case u'X': {
        auto* combo = new QComboBox(parent);
        combo->setEditable(kind == u'X');
        combo->addItems(entries(count));
        return combo;
    }
    case u'K':
        return new QCheckBox(text, parent);
    case u'R':
        return new QRadioButton(text, parent);
    case u'B':
        return new QPushButton(text, parent);
    case u'L': {
        auto* list = new QListWidget(parent);
        list->addItems(entries(count));
        return list;
    }
    default:
        return nullptr;
    }
}

// Reads one census token after its kind letter: numbers with the separators between them, then
// the h and d flags. Plain character work, so that reading the census costs next to nothing.
struct Token {
    int numbers[7] = {}; // x, y, width, height, length, lines, entries
    bool hidden = false;
    bool disabled = false;
};

Token readToken(const char* text) {
    Token token;
    token.numbers[5] = 1;
    int field = 0;
    int sign = 1;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c >= '0' && *c <= '9') {
            token.numbers[field] = token.numbers[field] * 10 + sign * (*c - '0');
            continue;
        }
        sign = 1;
        switch (*c) {
        case '-':
            sign = -1;
            break;
        case ',':
            field = std::min(field + 1, 3);
            break;
        case ':':
            field = 4;
            break;
        case '.':
            field = 5;
            token.numbers[5] = 0;
            break;
        case '/':
            field = 6;
            break;
        case 'h':
            token.hidden = true;
            break;
        case 'd':
            token.disabled = true;
            break;
        default:
            break;
        }
    }
    return token;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool defaultFont = argc > 2 && std::strcmp(argv[2], "--default-font") == 0;
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <census reported by startup_window> [--default-font]\n", argv[0]);
        return 2;
    }
    QDialog dialog;
    QTabWidget* tabs = nullptr;
    QWidget* container = &dialog;
    int controls = 0;
    for (const QByteArray& word : QByteArray(argv[1]).split(' ')) {
        if (word.isEmpty()) continue;
        const char kind = word.front();
        const Token token = readToken(word.constData() + 1);
        const int* n = token.numbers;
        if (kind == 'D') {
            dialog.resize(n[0], n[1]);
            continue;
        }
        if (kind == 'F') {
            // The same texts in the same font as the window's, unless asked for Qt's default font.
            QFont font;
            if (!defaultFont &&
                font.fromString(QString::fromLatin1(word.mid(1)).replace(QStringLiteral("%20"), QStringLiteral(" "))))
                dialog.setFont(font);
            continue;
        }
        if (kind == 'P') {
            container = new QWidget;
            tabs->addTab(container, startup::sampleText(n[0]));
            continue;
        }
        QWidget* widget = nullptr;
        if (kind == 'T') {
            tabs = new QTabWidget(&dialog);
            widget = tabs;
        } else {
            widget = makeControl(QChar::fromLatin1(kind), startup::sampleText(n[4], n[5]), n[6], container);
        }
        if (widget == nullptr) {
            std::fprintf(stderr, "unreadable census token: %s\n", word.constData());
            return 2;
        }
        widget->setGeometry(n[0], n[1], n[2], n[3]);
        if (token.hidden) widget->hide();
        if (token.disabled) widget->setEnabled(false);
        ++controls;
    }
    dialog.show();
    reportWhenIdle(application, [controls] { return std::pair{controls, QString()}; });
    return application.exec();
}
