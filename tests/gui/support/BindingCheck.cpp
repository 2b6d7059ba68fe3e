/*
 * Compares two views of a settings page: the numbered widgets it holds, and the fields its
 * exchange() binds when run in the Walk direction. checkBindings() gathers both, brings each side
 * down to a FieldKind and returns the mismatches as text, without failing a test itself.
 * expectSoundPages() runs it over a list of pages, gives it the exceptions for each page's class
 * and turns everything found into a single test failure.
 */
#include "support/BindingCheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include "label/LabelMainPage.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "widgets/SettingsPage.h"

namespace corvid::test {

namespace {

// The field controls of a page, named by its class, that hold no field on purpose: the first
// radio button of each group that only chooses what the page shows.
QList<int> unboundOf(const QString& className) {
    // The keys are class names without a namespace, in the form expectSoundPages() cuts them to. A
    // renamed page class needs its key changed here too, or its exception no longer applies.
    static const QMap<QString, QList<int>> unbound{
        {QStringLiteral("LabelMainPage"), {LabelMainPage::NormalConf}},
        {QStringLiteral("TaskbarButtonPage"), {TaskbarButtonPage::ModifyNormal}},
        {QStringLiteral("TaskbarIconPage"), {TaskbarIconPage::ModifyNormal}},
        {QStringLiteral("TaskbarFontPage"), {TaskbarFontPage::ModifyNormal}},
    };
    // A class that is not listed gets an empty list, so all its field controls need a binding.
    return unbound.value(className);
}

QString fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Text:
        return QStringLiteral("text");
    case FieldKind::Flag:
        return QStringLiteral("flag");
    case FieldKind::Choice:
        return QStringLiteral("choice");
    case FieldKind::MultiLine:
        return QStringLiteral("multi-line text");
    case FieldKind::Radio:
        return QStringLiteral("radio group");
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new kind has no case.
    return {};
}

// A radio button in no group stands alone and counts as first. In a group, the first is the button
// that was added to it first.
bool isFirstRadio(const QWidget* widget) {
    auto* radio = qobject_cast<const QRadioButton*>(widget);
    if (!radio) return false;
    const QButtonGroup* group = radio->group();
    return !group || group->buttons().value(0) == radio;
}

// The field kind a control holds, or nothing for controls that hold no field.
std::optional<FieldKind> kindOf(const QWidget* widget) {
    // qobject_cast also accepts subclasses, so a page's own kind of line edit still counts as
    // text.
    if (qobject_cast<const QLineEdit*>(widget)) return FieldKind::Text;
    if (qobject_cast<const QPlainTextEdit*>(widget)) return FieldKind::MultiLine;
    if (qobject_cast<const QCheckBox*>(widget)) return FieldKind::Flag;
    if (qobject_cast<const QComboBox*>(widget)) return FieldKind::Choice;
    if (isFirstRadio(widget)) return FieldKind::Radio;
    return std::nullopt;
}

} // namespace

QStringList checkBindings(SettingsPage& page, const QList<int>& unbound) {
    QStringList problems;

    // Controls by number; a number used twice is a fault of its own.
    QMap<int, QList<QWidget*>> controls;
    // The search goes down through nested containers. Children whose object name is not a number,
    // such as the inner parts Qt gives its widgets, are passed over.
    for (QWidget* child : page.findChildren<QWidget*>()) {
        bool numbered = false;
        const int id = child->objectName().toInt(&numbered);
        if (numbered) controls[id] << child;
    }
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        if (it.value().size() > 1)
            problems << QStringLiteral("control %1 is used by %2 children").arg(it.key()).arg(it.value().size());

    // exchange() has to run before bindings() is read, since the walk over the page is what fills
    // that list.
    DataExchange dx(&page, DataExchange::Direction::Walk);
    page.exchange(dx);

    QSet<int> bound;
    for (const DataExchange::Binding& binding : dx.bindings()) {
        const QString kind = fieldKindName(binding.kind);
        // A second binding is reported but still checked below, so its kind is compared with the
        // control as well.
        if (bound.contains(binding.id)) problems << QStringLiteral("control %1 is bound twice").arg(binding.id);
        bound.insert(binding.id);
        const QList<QWidget*> found = controls.value(binding.id);
        if (found.isEmpty()) {
            problems << QStringLiteral("control %1 is bound as %2 but the page has no such control")
                            .arg(binding.id)
                            .arg(kind);
            // Without a control there is no kind to compare, and first() must not be called on an
            // empty list.
            continue;
        }
        const std::optional<FieldKind> actual = kindOf(found.first());
        // An empty optional equals no kind, so a control that holds no field is reported too, by
        // its class name: a text binding on a QLabel gives "is a QLabel".
        if (actual != binding.kind)
            problems << QStringLiteral("control %1 is bound as %2 but is a %3")
                            .arg(binding.id)
                            .arg(kind, actual ? fieldKindName(*actual)
                                              : QString::fromLatin1(found.first()->metaObject()->className()));
    }

    // The opposite direction: controls that no binding reached. Entries are made only by appending
    // a widget, so first() is valid here.
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        const std::optional<FieldKind> kind = kindOf(it.value().first());
        if (kind && !bound.contains(it.key()) && !unbound.contains(it.key()))
            problems << QStringLiteral("control %1 (%2) has no field").arg(it.key()).arg(fieldKindName(*kind));
    }
    return problems;
}

bool expectSoundPages(const QList<SettingsPage*>& pages) {
    QStringList faults;
    for (SettingsPage* page : pages) {
        // The class name without the namespace.
        QString className = QString::fromLatin1(page->metaObject()->className());
        // For "corvid::LabelMainPage" the last colon is at 7, so the name is taken from 8 on.
        // Without a colon lastIndexOf() gives -1 and the whole name stays.
        className = className.mid(className.lastIndexOf(u':') + 1);
        if (page->objectName() != className)
            faults << QStringLiteral("%1 is named \"%2\"").arg(className, page->objectName());
        for (const QString& fault : checkBindings(*page, unboundOf(className)))
            faults << className + QStringLiteral(": ") + fault;
    }
    // qFail() records the failure but does not leave the caller's test function, so the result
    // tells the test whether to go on.
    if (!faults.isEmpty()) QTest::qFail(qPrintable(faults.join(u'\n')), __FILE__, __LINE__);
    return faults.isEmpty();
}

} // namespace corvid::test
