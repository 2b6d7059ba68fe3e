// Starts the program's main window exactly as the program does, and reports when it is idle,
// with the census of its controls that the bare dialog is built from.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "StartupCensus.h"
#include "StartupReport.h"
#include "app/MainConfigDialog.h"
#include "widgets/PageTabControl.h"

namespace {

QString geometry(const QWidget* widget) {
    const QRect r = widget->geometry();
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// One control's token, or nothing for a widget that is no control (a thin border, a tab row).
QString controlToken(const QWidget* widget, int& controls) {
    QChar kind;
    qsizetype length = 0;
    qsizetype lines = 1;
    int entries = -1;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        kind = combo->isEditable() ? u'X' : u'C';
        entries = combo->count();
        length = combo->currentText().size();
    } else if (const auto* multi = qobject_cast<const QPlainTextEdit*>(widget)) {
        kind = u'M';
        const QString text = multi->toPlainText();
        length = text.size();
        lines = text.count(u'\n') + 1;
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        kind = u'E';
        length = edit->text().size();
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        kind = u'L';
        entries = list->count();
    } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
        kind = u'K';
        length = check->text().size();
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        kind = u'R';
        length = radio->text().size();
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        kind = u'B';
        length = button->text().size();
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        kind = u'G';
        length = group->title().size();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        kind = u'S';
        length = label->text().size();
        lines = label->text().count(u'\n') + 1;
    } else {
        return {};
    }
    ++controls;
    QString token = kind + geometry(widget) + u':' + QString::number(length);
    if (lines > 1) token += u'.' + QString::number(lines);
    if (entries >= 0) token += u'/' + QString::number(entries);
    if (widget->isHidden()) token += u'h';
    if (!widget->isEnabled()) token += u'd';
    return token;
}

// The controls among the children of `container`, and among those of the plain holders in
// between (the content of a scroll area); the tab sets met are collected in `tabSets`.
void controlsOf(const QWidget* container, QStringList& tokens, int& controls,
                QList<const corvid::PageTabControl*>& tabSets) {
    for (const QObject* child : container->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) continue;
        if (const auto* tabs = qobject_cast<const corvid::PageTabControl*>(widget)) {
            tabSets << tabs;
            continue;
        }
        const QString token = controlToken(widget, controls);
        if (!token.isEmpty())
            tokens << token;
        else
            controlsOf(widget, tokens, controls, tabSets);
    }
}

// The controls of `container`, then its tab sets with their pages.
void census(const QWidget* container, QStringList& tokens, int& controls) {
    QList<const corvid::PageTabControl*> tabSets;
    controlsOf(container, tokens, controls, tabSets);
    for (const corvid::PageTabControl* tabs : tabSets) {
        ++controls;
        tokens << u'T' + geometry(tabs) + (tabs->isHidden() ? QStringLiteral("h") : QString());
        for (int i = 0; i < tabs->count(); ++i) {
            tokens << u'P' + QString::number(tabs->tabBar()->tabText(i).size());
            census(tabs->page(i), tokens, controls);
        }
    }
}

// Every widget of the window, one line each, with what decides how it looks and behaves: class,
// name, geometry, states, texts, fonts and the settings the template gives. Two builds of the
// window that print the same lines have laid out and set up their controls the same way.
void layoutLines(const QWidget* widget, const QString& path, QStringList& lines) {
    const QRect r = widget->geometry();
    QString line = path + u' ' + QString::fromLatin1(widget->metaObject()->className()) + u' ' +
                   QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) +
                   (widget->isHidden() ? QStringLiteral(" hidden") : QString()) +
                   (widget->isEnabled() ? QString() : QStringLiteral(" disabled")) + u' ' + widget->font().key() +
                   QStringLiteral(" min=%1x%2 max=%3x%4")
                       .arg(widget->minimumWidth())
                       .arg(widget->minimumHeight())
                       .arg(widget->maximumWidth())
                       .arg(widget->maximumHeight()) +
                   QStringLiteral(" focus=%1").arg(int(widget->focusPolicy())) + u' ' + widget->accessibleName();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        line += QStringLiteral(" items=%1 current=%2 visibleItems=%3 editable=%4 [%5]")
                    .arg(combo->count())
                    .arg(combo->currentIndex())
                    .arg(combo->maxVisibleItems())
                    .arg(combo->isEditable())
                    .arg(combo->currentText());
        for (int i = 0; i < combo->count(); ++i)
            line += u'|' + combo->itemText(i);
    } else if (const auto* multi = qobject_cast<const QPlainTextEdit*>(widget)) {
        line += QStringLiteral(" readOnly=%1 wrap=%2 cursor=%3 modified=%4 undo=%5 text=%6")
                    .arg(multi->isReadOnly())
                    .arg(int(multi->lineWrapMode()))
                    .arg(multi->textCursor().position())
                    .arg(multi->document()->isModified())
                    .arg(multi->document()->isUndoAvailable())
                    .arg(QString::number(qHash(multi->toPlainText()), 16));
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        line += QStringLiteral(" readOnly=%1 max=%2 align=%3 cursor=%4 modified=%5 undo=%6 [%7]")
                    .arg(edit->isReadOnly())
                    .arg(edit->maxLength())
                    .arg(int(edit->alignment()))
                    .arg(edit->cursorPosition())
                    .arg(edit->isModified())
                    .arg(edit->isUndoAvailable())
                    .arg(edit->text());
    } else if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        line += QStringLiteral(" items=%1").arg(list->count());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        line += QStringLiteral(" checked=%1 [%2]").arg(button->isChecked()).arg(button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        line += QStringLiteral(" [%1]").arg(group->title());
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        line += QStringLiteral(" wrap=%1 align=%2 [%3]")
                    .arg(label->wordWrap())
                    .arg(int(label->alignment()))
                    .arg(label->text());
    } else if (const auto* tabs = qobject_cast<const corvid::PageTabControl*>(widget)) {
        line += QStringLiteral(" current=%1").arg(tabs->currentIndex());
        for (int i = 0; i < tabs->count(); ++i)
            line += QStringLiteral("|%1:%2").arg(tabs->tabBar()->tabText(i)).arg(tabs->isTabUsable(i));
    }
    lines << line;
    int index = 0;
    for (const QObject* child : widget->children()) {
        if (const auto* childWidget = qobject_cast<const QWidget*>(child)) {
            const QString name =
                childWidget->objectName().isEmpty() ? QString::number(index) : childWidget->objectName();
            layoutLines(childWidget, path + u'/' + name, lines);
        }
        ++index;
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    corvid::MainConfigDialog window;
    window.show();

    // --layout prints every widget of the window instead of the start-up report.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--layout")) {
        QTimer::singleShot(0, &application, [&application, &window] {
            QStringList lines;
            layoutLines(&window, QStringLiteral("window"), lines);
            std::printf("%s\n", qPrintable(lines.join(u'\n')));
            application.quit();
        });
        return application.exec();
    }

    // Taken once the window is idle, so that it sees the controls as the user first sees them.
    reportWhenIdle(application, [&window] {
        QStringList tokens{QStringLiteral("D%1,%2").arg(window.width()).arg(window.height()),
                           u'F' + window.font().toString().replace(u' ', QStringLiteral("%20"))};
        int controls = 0;
        census(&window, tokens, controls);
        return std::pair{controls, tokens.join(u' ')};
    });
    return application.exec();
}
