#pragma once

#include "label/LabelEventSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Events" page of the label tab set: the actions the label runs on entering and leaving,
// clicks, double clicks, the mouse wheel, dropped files, text changes, moving and resizing. For
// each mouse button a caption-less check box chooses between the click-up and click-down actions
// and the double-click action; the boxes of the other way are disabled but keep their texts.
class LabelEventsPage : public RowPage<LabelEventSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        ChoosePathButton = 1062,
        LeftSingleClick = 1127,
        MiddleSingleClick = 1128,
        RightSingleClick = 1129,
    };

    explicit LabelEventsPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

private:
    void onLeftSingleClick();
    void onMiddleSingleClick();
    void onRightSingleClick();
    void onChoosePath();

    // Enables the click-up and click-down boxes of one button and disables its double-click box
    // when `singleClick` is 1; the other way round otherwise.
    void enableClickWay(int singleClick, RowSets single, RowSets twice);
};

} // namespace corvid
