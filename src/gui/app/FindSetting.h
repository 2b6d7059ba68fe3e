#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "app/SettingKeys.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace corvid {

class MainConfigDialog;

// Whether `key` matches what the user typed into the find box: a key as its tooltip names it (a
// hook key with its star, or without it), part of a key, a key with the default label or taskbar
// name before it as in the file, a flag's own line, or words of the control's caption.
bool matchesSetting(const SettingKey& key, const QString& typed);

// The find box (Ctrl+F): a line to type into and the matching controls, each with its page, its
// caption and its keys. Choosing one shows its page and puts the focus on it, briefly marked;
// a page the module mode does not use is not shown, and a line below the list says why.
class FindSettingPopup : public QDialog {
    Q_OBJECT
public:
    FindSettingPopup(MainConfigDialog& window, const std::vector<SettingKey>& keys);

    // Shows the box over the window's top row with the typed text selected.
    void open();
    QString note() const;

    // Goes to the setting of the match in row `row`; false when its page cannot be shown now.
    bool choose(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    MainConfigDialog& window_;
    const std::vector<SettingKey>& keys_;
    QLineEdit* typed_;
    QListWidget* matches_;
    QLabel* note_;
};

// Marks `control` for a moment, so that the eye finds it on its page.
void markBriefly(QWidget* control);

} // namespace corvid
