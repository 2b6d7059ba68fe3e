#pragma once

#include <string>

#include "label/LabelRegionSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

class LabelMainPage;

// The "Regions" page of the label tab set: a rectangle and a bang action for each mouse button,
// and the list of click-region lines built from them. "Use Label Regions" switches the inputs.
class LabelRegionsPage : public RowPage<LabelRegionSettings> {
    Q_OBJECT
public:
    // The controls its handlers use, by their control numbers; the table of rows holds the others.
    enum Control : int {
        AddLeftClickRegionsToUseButton = 1055,
        AddRightClickRegionsToUseButton = 1056,
        AddMiddleClickRegionsToUseButton = 1057,
        UseLabelRegions = 1058,
        RegionList = 1123,
    };

    explicit LabelRegionsPage(QWidget* parent = nullptr);

    void refreshEnabling() override;

    // The Main Settings page, read for the label name; not owned.
    void setMainPage(LabelMainPage* mainPage) { mainPage_ = mainPage; }

    // One region line for `button`, with the label name the Main Settings page shows now. Both
    // pages first take what their controls show.
    std::string buildRegionLine(RegionButton button);

private:
    // The three add buttons: append the button's region line to the list.
    void addRegionLine(RegionButton button);
    void onUseLabelRegions();

    LabelMainPage* mainPage_ = nullptr;
};

} // namespace corvid
