#include "widgets/ListChoiceDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include "widgets/DialogTemplate.h"

namespace corvid {

namespace {

using K = ControlKind;
using namespace style;

// The list, under the filter box, in dialog units; it is made apart from the template because it
// shows the entries through the filter.
constexpr int kListX = 7, kListY = 52, kListWidth = 246, kListHeight = 110;

const DialogTemplate& choiceTemplate() {
    static const DialogTemplate dialogTemplate{
        260,
        190,
        {
            {-1, K::Static, "", 7, 7, 246, 26},
            {-1, K::Static, "&Filter:", 7, 38, 0, 0},
            {ListChoiceDialog::kFilter, K::Edit, "", 36, 36, 217, 12, None, 0, {}, "Filter"},
            {1, K::PushButton, "OK", 149, 169, 50, 14},
            {2, K::PushButton, "Cancel", 203, 169, 50, 14},
        },
    };
    return dialogTemplate;
}

// The entries that hold the filter's text, whatever the letter case; every entry while it is empty.
class EntryFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setNeedle(const QString& needle) {
        // Qt 6.4 has no begin/endFilterChange yet.
        needle_ = needle;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (needle_.isEmpty()) return true;
        return sourceModel()->index(row, 0, parent).data().toString().contains(needle_, Qt::CaseInsensitive);
    }

private:
    QString needle_;
};

} // namespace

ListChoiceDialog::ListChoiceDialog(const QString& title, const QString& text, const QStringList& items, QWidget* parent)
    : QDialog(parent), entries_(new QStringListModel(items, this)), shown_(new EntryFilter(this)) {
    setWindowTitle(title);
    buildDialog(this, choiceTemplate());
    const QList<QLabel*> captions = findChildren<QLabel*>();
    captions[0]->setText(text);
    filter_ = findChild<QLineEdit*>(QString::number(kFilter));
    captions[1]->setBuddy(filter_);

    shown_->setDynamicSortFilter(false);
    shown_->setSourceModel(entries_);
    list_ = new QListView(this);
    list_->setObjectName(QString::number(kList));
    const DialogUnits units(font());
    list_->setGeometry(units.toPixelsX(kListX), units.toPixelsY(kListY), units.toPixelsX(kListWidth),
                       units.toPixelsY(kListHeight));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A file of many thousand labels: every entry is one line of the same height, so the list
    // needs not measure each of them, and lays them out a batch at a time while it already shows.
    list_->setUniformItemSizes(true);
    list_->setLayoutMode(QListView::Batched);
    list_->setModel(shown_);
    list_->setAccessibleName(text);
    // In the tab order after the filter box, before the buttons.
    setTabOrder(filter_, list_);
    setTabOrder(list_, findChild<QPushButton*>(QStringLiteral("1")));

    ok_ = findChild<QPushButton*>(QStringLiteral("1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(findChild<QPushButton*>(QStringLiteral("2")), &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListView::activated, this, &QDialog::accept);
    connect(filter_, &QLineEdit::textChanged, this, &ListChoiceDialog::applyFilter);
    filter_->installEventFilter(this);
    applyFilter(QString());
    filter_->setFocus();
}

void ListChoiceDialog::applyFilter(const QString& text) {
    static_cast<EntryFilter*>(shown_)->setNeedle(text);
    const QModelIndex first = shown_->index(0, 0);
    list_->setCurrentIndex(first);
    if (first.isValid()) list_->scrollTo(first);
    ok_->setEnabled(first.isValid());
}

bool ListChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    // The keys that move through a list move through it from the filter box too.
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(list_, event);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ListChoiceDialog::chosen() const {
    const QModelIndex current = list_->currentIndex();
    return current.isValid() ? shown_->mapToSource(current).row() : -1;
}

} // namespace corvid
