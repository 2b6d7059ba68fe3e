#pragma once

#include "label/LabelEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the label tab set: the actions the label runs on entering and leaving,
// clicks, double clicks, the mouse wheel, dropped files, text changes, moving and resizing. For
// each mouse button a caption-less check box chooses between the click-up and click-down actions
// and the double-click action; the boxes of the other way are disabled but keep their texts.
class LabelEventsPage : public RecordPage<LabelEventSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        OnLeave = 1003,
        DropFolder = 1004,
        OnLeftClick = 1005,
        OnLeftDoubleClick = 1006,
        OnMiddleClick = 1007,
        OnMiddleDoubleClick = 1008,
        OnRightClick = 1009,
        OnRightDoubleClick = 1010,
        OnTextChange = 1011,
        OnWheelDown = 1012,
        OnWheelUp = 1013,
        OnResize = 1014,
        OnMove = 1015,
        OnEnter = 1060,
        DropAction = 1061,
        ChoosePathButton = 1062,
        LeftSingleClick = 1127,
        MiddleSingleClick = 1128,
        RightSingleClick = 1129,
        OnLeftClickDown = 1166,
        OnMiddleClickDown = 1167,
        OnRightClickDown = 1168,
    };

    explicit LabelEventsPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
    void refreshEnabling() override;

private:
    void onLeftSingleClick();
    void onMiddleSingleClick();
    void onRightSingleClick();
    void onChoosePath();

    // Enables the click-up and click-down boxes of one button and disables its double-click box
    // when `singleClick` is 1; the other way round otherwise.
    void enableClickWay(int singleClick, Control clickUp, Control clickDown, Control doubleClick);
};

} // namespace corvid
