#include "widgets/ListChoiceDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "widgets/DialogTemplate.h"

namespace corvid {

namespace {

using K = ControlKind;
using namespace style;

const DialogTemplate& choiceTemplate() {
    static const DialogTemplate dialogTemplate{
        260,
        170,
        {
            {-1, K::Static, "", 7, 7, 246, 26},
            {ListChoiceDialog::kList, K::ListBox, "", 7, 36, 246, 106, VScroll | HScroll},
            {1, K::PushButton, "OK", 149, 149, 50, 14},
            {2, K::PushButton, "Cancel", 203, 149, 50, 14},
        },
    };
    return dialogTemplate;
}

} // namespace

ListChoiceDialog::ListChoiceDialog(const QString& title, const QString& text, const QStringList& items, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    buildDialog(this, choiceTemplate());
    findChild<QLabel*>()->setText(text);
    auto* list = findChild<QListWidget*>(QString::number(kList));
    // A file of many thousand labels: the list lays its entries out a batch at a time while it
    // already shows and answers, instead of measuring every one of them first.
    list->setLayoutMode(QListView::Batched);
    list->addItems(items);
    list->setAccessibleName(text);
    if (!items.isEmpty()) list->setCurrentRow(0);
    auto* ok = findChild<QPushButton*>(QStringLiteral("1"));
    ok->setDefault(true);
    ok->setEnabled(!items.isEmpty());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(findChild<QPushButton*>(QStringLiteral("2")), &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, this, &QDialog::accept);
    list->setFocus();
}

int ListChoiceDialog::chosen() const {
    return findChild<QListWidget*>(QString::number(kList))->currentRow();
}

} // namespace corvid
