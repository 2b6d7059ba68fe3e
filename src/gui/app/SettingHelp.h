#pragma once

#include <QDialog>
#include <QString>
#include <vector>

#include "app/SettingKeys.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace corvid {

class LabelPageSet;
class MainConfigDialog;
class TaskbarPageSet;

// The text that tells what a bound control writes: its configuration key, what the setting does,
// and when no line is written for it.
QString settingTip(const SettingKey& key);

// Whether `key` matches what the user typed into the find box: a key, part of a key, a key with
// the default label or taskbar name before it as in the file, or words of the control's caption.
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
    QLineEdit* typed() const { return typed_; }
    QListWidget* matches() const { return matches_; }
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

// What the window tells about its settings: every bound control's tooltip, F1 on a control, and
// the find box. Made once with the pages.
class SettingHelp : public QObject {
    Q_OBJECT
public:
    SettingHelp(MainConfigDialog& window, LabelPageSet& labelPages, TaskbarPageSet& taskbarPages);
    ~SettingHelp() override;

    // F1: shows the tooltip of the control with the focus; false when the focus is on no bound
    // control of a page (the window then shows its About box).
    bool explainFocus();
    // Ctrl+F.
    void openFind();

    // Every bound control with its keys; the first call works them out and sets the tooltips.
    const std::vector<SettingKey>& keys();
    FindSettingPopup* findPopup() const { return find_; }

protected:
    // The first tooltip asked for in the window works the keys out, so that the window opens
    // without that work.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainConfigDialog& window_;
    std::vector<KeyedPageSet> sets_;
    bool found_ = false;
    std::vector<SettingKey> keys_;
    FindSettingPopup* find_ = nullptr;
};

// Marks `control` for a moment, so that the eye finds it on its page.
void markBriefly(QWidget* control);

} // namespace corvid
