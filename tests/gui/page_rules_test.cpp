// Every box of every record page keeps the value rule its section states in the core: a box for a
// digits field refuses a typed letter, a capitals box turns it into a capital, a box takes the
// most characters of its field's rule, and a drop list offers the rule's entries, only those
// (nothing typed) where the entries are fixed. A box whose field has no rule takes any text.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/PageSets.h"
#include "desktop/DesktopPage.h"
#include "label/LabelAnimationPage.h"
#include "label/LabelEventsPage.h"
#include "label/LabelHookPage.h"
#include "label/LabelMainPage.h"
#include "label/LabelRegionsPage.h"
#include "label/LabelTextPage.h"
#include "label/ShortcutsPage.h"
#include "support/PageDriver.h"
#include "taskbar/TaskbarButtonPage.h"
#include "taskbar/TaskbarEventsPage.h"
#include "taskbar/TaskbarFontPage.h"
#include "taskbar/TaskbarIconPage.h"
#include "taskbar/TaskbarMainPage.h"
#include "widgets/DataExchange.h"

using namespace corvid;
using namespace corvid::test;

namespace {

// The rule a bound text field of a page's record has in the core, found by the field's address.
using RuleOfField = std::function<std::optional<ValueRule>(const void* field)>;

template <typename Record> RuleOfField rulesOf(const Record& record, std::span<const FieldRule<Record>> rules) {
    return [&record, rules](const void* field) -> std::optional<ValueRule> {
        for (const FieldRule<Record>& each : rules)
            if (&(record.*each.field) == field) return each.rule;
        return std::nullopt;
    };
}

// For a per-state record: the rule of the field in the set of the state it belongs to.
template <typename Record, typename Set> RuleOfField stateRulesOf(const Record& record, const StateRules<Set>& rules) {
    return [&record, rules](const void* field) -> std::optional<ValueRule> {
        for (TaskbarState state : kTaskbarStates)
            for (const FieldRule<Set>& each : rules.rules)
                if (&(record.set(state).*each.field) == field) return rules.of(each.field, state);
        return std::nullopt;
    };
}

// What typing "a" into the empty box leaves in it: nothing in a digits box, "A" in a capitals box.
QString typedInto(QLineEdit* edit) {
    const QString before = edit->text();
    const bool enabled = edit->isEnabled();
    edit->setEnabled(true);
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("a"));
    const QString typed = edit->text();
    edit->setText(before);
    edit->setEnabled(enabled);
    return typed;
}

// Every fault of the page's boxes against their rules, one line each.
QStringList faultsOf(SettingsPage& page, const RuleOfField& ruleOf) {
    QStringList faults;
    DataExchange dx(&page, DataExchange::Direction::Walk);
    page.exchange(dx);
    for (const DataExchange::Binding& binding : dx.bindings()) {
        if (binding.kind != FieldKind::Text && binding.kind != FieldKind::Choice) continue;
        const ValueRule rule = ruleOf(binding.field).value_or(ValueRule{});
        const QString where = QStringLiteral("%1 control %2: ").arg(page.objectName()).arg(binding.id);
        QWidget* control = findDialogControl(&page, binding.id);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            const int most = rule.mostCharacters > 0 ? rule.mostCharacters : 32767;
            if (edit->maxLength() != most)
                faults << where + QStringLiteral("takes %1 characters").arg(edit->maxLength());
            const QString expected = rule.digitsOnly ? QString()
                                     : rule.capitals ? QStringLiteral("A")
                                                     : QStringLiteral("a");
            const QString typed = typedInto(edit);
            if (typed != expected) faults << where + QStringLiteral("typing a leaves \"%1\"").arg(typed);
            if (!rule.entries.empty()) faults << where + QStringLiteral("has entries in its rule but is a box");
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            std::multiset<std::string> shown;
            for (int i = 0; i < combo->count(); ++i)
                shown.insert(combo->itemText(i).toStdString());
            const std::multiset<std::string> entries(rule.entries.begin(), rule.entries.end());
            if (shown != entries) faults << where + QStringLiteral("offers other entries than its rule");
            if (combo->isEditable() == rule.fixedEntries)
                faults << where +
                              (rule.fixedEntries ? QStringLiteral("takes typing") : QStringLiteral("takes no typing"));
        }
    }
    return faults;
}

} // namespace

class PageRulesTest : public QObject {
    Q_OBJECT
private slots:
    void labelPagesKeepTheirSectionsRules() {
        ShownPageSet<LabelPageSet> pages;
        QStringList faults;
        faults << faultsOf(*pages.main, rulesOf<LabelMainSettings>(pages.main->settings(), mainrows::kRules));
        faults << faultsOf(*pages.text, rulesOf<LabelTextSettings>(pages.text->settings(), textrows::kRules));
        faults << faultsOf(*pages.events, rulesOf<LabelEventSettings>(pages.events->settings(), eventrows::kRules));
        faults << faultsOf(*pages.animation,
                           rulesOf<LabelAnimationSettings>(pages.animation->settings(), animationrows::kRules));
        faults << faultsOf(*pages.desktop, rulesOf<DesktopSettings>(pages.desktop->settings(), desktoprows::kRules));
        // The Regions, Label Hook and Shortcuts fields have no rule: their boxes take any text.
        const RuleOfField none = [](const void*) { return std::nullopt; };
        faults << faultsOf(*pages.regions, none) << faultsOf(*pages.hook, none) << faultsOf(*pages.shortcuts, none);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void taskbarPagesKeepTheirSectionsRules() {
        ShownPageSet<TaskbarPageSet> pages;
        QStringList faults;
        faults << faultsOf(*pages.main, rulesOf<TaskbarMainSettings>(pages.main->settings(), taskbarrows::kRules));
        faults << faultsOf(*pages.events,
                           rulesOf<TaskbarEventSettings>(pages.events->settings(), taskbareventrows::kRules));
        // Every state's set of the per-state pages, each by the rules of its state.
        faults << faultsOf(*pages.button, stateRulesOf(pages.button->settings(), buttonimagerows::kStateRules));
        faults << faultsOf(*pages.font, stateRulesOf(pages.font->settings(), fontrows::kStateRules));
        faults << faultsOf(*pages.icon, stateRulesOf(pages.icon->settings(), iconrows::kStateRules));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(PageRulesTest)
#include "page_rules_test.moc"
