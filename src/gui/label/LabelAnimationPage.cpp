/*
 * Describes the inputs for a label's normal and hover animation frames and binds each one to a
 * field of LabelAnimationSettings. Nearly all of it is data: kTable holds the rows, and the
 * constructor hands them to RowPage, which works from the table. Each image has an edit box and a
 * chooser button on the same field, so a typed path and a chosen one end up in one place. The page
 * reacts to no control itself; the Main Settings page switches the hover controls from outside.
 */
#include "label/LabelAnimationPage.h"

namespace corvid {

namespace {

using enum LabelAnimationPage::Control;
using A = LabelAnimationSettings;
using R = Rows<A>;
using namespace style;

// A row per control in tab order; digits and most characters come from the section's rules.
const RowTable<A> kTable{
    422,
    319,
    false,
    animationrows::kRules,
    {
        R::frame("Required Settings For Animation", {15, 70, 391, 91}),
        R::text("Important:\nFor an Animation, you also HAVE to set an \"Normal Image\", otherwise it could crash, or "
                "do not work",
                {32, 31, 350, 26}),
        R::text("Attention: Special Format!\nThe Hover Image MUST contain all animation frames (all same width and "
                "height) in a row (left to right).",
                {32, 240, 350, 20}),
        R::text("This (Hover)FrameCount*(Hover)FrameWidth must be indentical to the (label-name)HoverFrames file "
                "width. In any other case your animation will look kinda weird.\nExample:\nA animation frames file "
                "with 5 frames with a size of 32x32 must have the size 160x32.",
                {32, 266, 350, 23}),

        R::edit(1015, nullptr, {23, 87, 106, 13}, &A::imageFrame),
        R::imageChooser(1016, "Frame Image", {131, 87, 70, 14}, &A::imageFrame),
        R::edit(1017, "Frame Width ", {23, 104, 106, 13}, &A::frameWidth).captionAt({131, 105, 41, 9}).with(Centered),
        R::edit(1018, "Frame Height", {23, 120, 106, 13}, &A::frameHeight).captionAt({131, 122, 42, 9}).with(Centered),
        R::edit(1019, "Frame Count ", {23, 136, 106, 13}, &A::frameCount).captionAt({131, 138, 45, 9}).with(Centered),
        R::edit(HoverImageFrame, nullptr, {213, 87, 106, 13}, &A::hoverImageFrame),
        R::imageChooser(HoverFramesImageButton, "Hover Frames Image", {321, 87, 70, 14}, &A::hoverImageFrame),
        R::edit(HoverFrameWidth, "Hover Frame Width ", {213, 104, 106, 13}, &A::hoverFrameWidth)
            .captionAt({322, 105, 77, 9})
            .with(Centered),
        R::edit(HoverFrameHeight, "Hover Frame Height", {213, 120, 106, 13}, &A::hoverFrameHeight)
            .captionAt({322, 122, 73, 9})
            .with(Centered),
        R::edit(HoverFrameCount, "Hover Frame Count ", {213, 136, 106, 13}, &A::hoverFrameCount)
            .captionAt({322, 138, 74, 9})
            .with(Centered),
        R::edit(1014, "FrameLoops", {23, 189, 60, 13}, &A::frameLoops).captionAt({86, 192, 54, 9}).with(Centered),
        R::edit(1020, "Frame Delay ", {23, 206, 106, 13}, &A::frameDelay).captionAt({132, 208, 44, 9}),
        R::edit(HoverFrameLoops, "HoverFrameLoops", {213, 189, 60, 13}, &A::hoverFrameLoops)
            .captionAt({277, 192, 71, 9})
            .with(Centered),
    },
};

} // namespace

// No handler is registered because no field here decides whether another control is usable. The
// hover controls are switched by LabelMainPage::onGhosted, which goes through the list
// kAnimationHoverControls in LabelMainPage.cpp. A new hover control therefore needs a name in
// Control and an entry in that list, or it stays usable on a ghosted label.
LabelAnimationPage::LabelAnimationPage(QWidget* parent) : RowPage(kTable, parent) {}

} // namespace corvid
