#pragma once

#include "label/LabelAnimationSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Animation" page: the normal and the hover frame strip of an animated label image.
class LabelAnimationPage : public RowPage<LabelAnimationSettings> {
    Q_OBJECT
public:
    // The hover strip's controls, which follow "Ghosted Image" of the Main Settings page; the table
    // of rows holds the others.
    enum Control : int {
        HoverImageFrame = 1021,
        HoverFramesImageButton = 1022,
        HoverFrameLoops = 1026,
        HoverFrameWidth = 1027,
        HoverFrameHeight = 1028,
        HoverFrameCount = 1029,
    };

    explicit LabelAnimationPage(QWidget* parent = nullptr);
};

} // namespace corvid
