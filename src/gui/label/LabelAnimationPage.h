#pragma once

#include "label/LabelAnimationSettings.h"
#include "widgets/SettingsPage.h"

namespace corvid {

// The "Animation" page: the normal and the hover frame strip of an animated label image.
class LabelAnimationPage : public RecordPage<LabelAnimationSettings> {
    Q_OBJECT
public:
    // The page's controls, by their control numbers.
    enum Control : int {
        FrameLoops = 1014,
        ImageFrame = 1015,
        FrameImageButton = 1016,
        FrameWidth = 1017,
        FrameHeight = 1018,
        FrameCount = 1019,
        FrameDelay = 1020,
        HoverImageFrame = 1021,
        HoverFramesImageButton = 1022,
        HoverFrameLoops = 1026,
        HoverFrameWidth = 1027,
        HoverFrameHeight = 1028,
        HoverFrameCount = 1029,
    };

    explicit LabelAnimationPage(QWidget* parent = nullptr);

    void exchange(DataExchange& dx) override;
};

} // namespace corvid
