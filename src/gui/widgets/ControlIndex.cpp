#include "widgets/ControlIndex.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace corvid {

namespace {

// The numbered controls of each dialog built here, by number, so that looking a control up does
// not walk the dialog's children (pages look their controls up for every field they show or
// read). An entry only answers while its control is still a child of the dialog under the same
// name; otherwise, and for numbers it does not hold, the children are searched as before.
struct IndexedControl {
    QPointer<QWidget> widget;
    QString name;
};
using ControlIndex = QHash<int, IndexedControl>;

QHash<const QWidget*, ControlIndex>& controlIndexes() {
    static QHash<const QWidget*, ControlIndex> indexes;
    return indexes;
}

} // namespace

void indexControls(QWidget* dialog) {
    ControlIndex index;
    QList<int> shared;
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget) continue;
        const QString name = widget->objectName();
        bool numbered = false;
        const int id = name.toInt(&numbered);
        if (!numbered || name != QString::number(id)) continue;
        if (index.contains(id))
            shared << id;
        else
            index.insert(id, {widget, name});
    }
    for (int id : shared)
        index.remove(id);
    QHash<const QWidget*, ControlIndex>& indexes = controlIndexes();
    if (!indexes.contains(dialog))
        QObject::connect(dialog, &QObject::destroyed, [dialog] { controlIndexes().remove(dialog); });
    indexes.insert(dialog, index);
}

QWidget* indexedControl(const QWidget* dialog, int id) {
    const QHash<const QWidget*, ControlIndex>& indexes = controlIndexes();
    const auto index = indexes.constFind(dialog);
    if (index == indexes.cend()) return nullptr;
    const auto entry = index->constFind(id);
    if (entry == index->cend()) return nullptr;
    QWidget* widget = entry->widget.data();
    if (!widget || widget->parent() != dialog || widget->objectName() != entry->name) return nullptr;
    return widget;
}

} // namespace corvid
