#pragma once

#include <QDialog>
#include <QStringList>

namespace corvid {

// A small dialog that offers a list of entries to choose one from: a text above the list, the
// list, "OK" and "Cancel". The first entry starts chosen; a double click or Enter takes the chosen
// entry, Escape cancels.
class ListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // The control number of the list.
    static constexpr int kList = 1401;

    ListChoiceDialog(const QString& title, const QString& text, const QStringList& items, QWidget* parent = nullptr);

    // The entry chosen, counted from 0; -1 when none is.
    int chosen() const;
};

} // namespace corvid
