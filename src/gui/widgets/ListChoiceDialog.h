#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListView;
class QPushButton;
class QSortFilterProxyModel;
class QStringListModel;

namespace corvid {

// A small dialog that offers a list of entries to choose one from: a text above the list, a
// filter box, the list, "OK" and "Cancel". Text typed into the filter box narrows the list to the
// entries that hold it, whatever the letter case, and chooses the first of them; the Up and Down
// keys there move through the list. The first entry starts chosen; a double click or Enter takes
// the chosen entry, Escape cancels. It stays quick with tens of thousands of entries.
class ListChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // The control numbers of the list and of the filter box.
    static constexpr int kList = 1401;
    static constexpr int kFilter = 1405;

    ListChoiceDialog(const QString& title, const QString& text, const QStringList& items, QWidget* parent = nullptr);

    // The entry chosen, counted from 0 among all the entries; -1 when none is.
    int chosen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter(const QString& text);

    QStringListModel* entries_;
    QSortFilterProxyModel* shown_;
    QLineEdit* filter_;
    QListView* list_;
    QPushButton* ok_;
};

} // namespace corvid
