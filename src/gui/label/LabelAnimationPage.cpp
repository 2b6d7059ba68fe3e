#include "label/LabelAnimationPage.h"

namespace corvid {

namespace {

using enum LabelAnimationPage::Control;

using K = ControlKind;
using namespace style;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them.
            {-1, K::Static, "FrameLoops", 86, 192, 54, 9},
            {-1, K::Static, "Frame Width ", 131, 105, 41, 9},
            {-1, K::Static, "Frame Height", 131, 122, 42, 9},
            {-1, K::Static, "Frame Count ", 131, 138, 45, 9},
            {-1, K::Static, "Frame Delay ", 132, 208, 44, 9},
            {-1, K::Static, "HoverFrameLoops", 277, 192, 71, 9},
            {-1, K::Static, "Hover Frame Width ", 322, 105, 77, 9},
            {-1, K::Static, "Hover Frame Height", 322, 122, 73, 9},
            {-1, K::Static, "Hover Frame Count ", 322, 138, 74, 9},
            {-1, K::GroupBox, "Required Settings For Animation", 15, 70, 391, 91},
            {-1, K::Static,
             "Important:\nFor an Animation, you also HAVE to set an \"Normal Image\", otherwise it could crash, or do "
             "not work",
             32, 31, 350, 26},
            {-1, K::Static,
             "Attention: Special Format!\nThe Hover Image MUST contain all animation frames (all same width and "
             "height) in a row (left to right).",
             32, 240, 350, 20},
            {-1, K::Static,
             "This (Hover)FrameCount*(Hover)FrameWidth must be indentical to the (label-name)HoverFrames file width. "
             "In any other case your animation will look kinda weird.\nExample:\nA animation frames file with 5 "
             "frames with a size of 32x32 must have the size 160x32.",
             32, 266, 350, 23},

            {ImageFrame, K::Edit, "", 23, 87, 106, 13},
            {FrameImageButton, K::PushButton, "Frame Image", 131, 87, 70, 14},
            {FrameWidth, K::Edit, "", 23, 104, 106, 13, Centered, 3},
            {FrameHeight, K::Edit, "", 23, 120, 106, 13, Centered, 3},
            {FrameCount, K::Edit, "", 23, 136, 106, 13, Centered | Digits, 3},
            {HoverImageFrame, K::Edit, "", 213, 87, 106, 13},
            {HoverFramesImageButton, K::PushButton, "Hover Frames Image", 321, 87, 70, 14},
            {HoverFrameWidth, K::Edit, "", 213, 104, 106, 13, Centered, 3},
            {HoverFrameHeight, K::Edit, "", 213, 120, 106, 13, Centered, 3},
            {HoverFrameCount, K::Edit, "", 213, 136, 106, 13, Centered | Digits, 3},
            {FrameLoops, K::Edit, "", 23, 189, 60, 13, Centered | Digits, 2},
            {FrameDelay, K::Edit, "", 23, 206, 106, 13, None, 2},
            {HoverFrameLoops, K::Edit, "", 213, 189, 60, 13, Centered | Digits, 2},
        },
    };
    return dialogTemplate;
}

} // namespace

LabelAnimationPage::LabelAnimationPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    fileButton(FrameImageButton, settings_.imageFrame, kImageFilter, FileStore::FileName);
    fileButton(HoverFramesImageButton, settings_.hoverImageFrame, kImageFilter, FileStore::FileName);
}

void LabelAnimationPage::exchange(DataExchange& dx) {
    LabelAnimationSettings& s = settings_;
    dx.text(FrameCount, s.frameCount);
    dx.text(FrameDelay, s.frameDelay);
    dx.text(FrameHeight, s.frameHeight);
    dx.text(FrameLoops, s.frameLoops);
    dx.text(FrameWidth, s.frameWidth);
    dx.text(HoverFrameCount, s.hoverFrameCount);
    dx.text(HoverFrameHeight, s.hoverFrameHeight);
    dx.text(HoverFrameLoops, s.hoverFrameLoops);
    dx.text(HoverFrameWidth, s.hoverFrameWidth);
    dx.text(ImageFrame, s.imageFrame);
    dx.text(HoverImageFrame, s.hoverImageFrame);
}

} // namespace corvid
