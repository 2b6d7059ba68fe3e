#pragma once

#include <QObject>
#include <vector>

#include "app/FindSetting.h"
#include "app/SettingKeys.h"
#include "app/SettingTips.h"

namespace corvid {

class LabelPageSet;
class MainConfigDialog;
class TaskbarPageSet;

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

} // namespace corvid
