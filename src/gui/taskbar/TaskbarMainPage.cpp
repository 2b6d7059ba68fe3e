#include "taskbar/TaskbarMainPage.h"

#include "taskbar/TaskbarEventSettings.h"
#include "widgets/PageTabControl.h"

namespace corvid {

namespace {

using enum TaskbarMainPage::Control;

using K = ControlKind;
using namespace style;

// The entries of the button-direction list, in the order they are added; the list shows them
// sorted.
std::vector<const char*> buttonDirections() {
    std::vector<const char*> items;
    for (std::string_view direction : kButtonDirections)
        items.push_back(direction.data()); // each entry is a whole literal, so it ends in a NUL
    return items;
}

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Frames and static texts first, so that every control lies above them. Each box has
            // its label to its right, the two removal names theirs above them.
            {-1, K::Static, "X", 77, 9, 8, 8},
            {-1, K::Static, "Y", 77, 26, 8, 8},
            {-1, K::Static, "Width", 197, 10, 22, 8},
            {-1, K::Static, "Height", 197, 26, 24, 8},
            {-1, K::Static, "Left Border", 77, 45, 36, 8},
            {-1, K::Static, "Right Border", 77, 62, 42, 8},
            {-1, K::Static, "Top Border", 197, 44, 38, 8},
            {-1, K::Static, "Bottom Border", 197, 61, 48, 8},
            {-1, K::Static, "Max Button Width", 78, 83, 60, 8},
            {-1, K::Static, "Max Button Height", 78, 99, 62, 8},
            {-1, K::Static, "Button X Spacing", 78, 117, 58, 8},
            {-1, K::Static, "Button Y Spacing", 78, 133, 58, 8},
            {-1, K::Static, "Button Direction", 361, 82, 56, 8},
            {-1, K::Static, "Image Left Edge", 198, 102, 54, 8},
            {-1, K::Static, "Image Right Edge", 198, 118, 58, 8},
            {-1, K::Static, "Image Top Edge", 318, 104, 54, 8},
            {-1, K::Static, "Image Bottom Edge", 318, 120, 62, 8},
            {-1, K::Static, "Saturation Intensity", 56, 154, 66, 8},
            {-1, K::Static, "Hue Color", 56, 170, 34, 8},
            {-1, K::Static, "Hue Intensity", 56, 186, 46, 8},
            {-1, K::Static, "Alpha Transparency", 56, 201, 66, 8},
            {-1, K::GroupBox, "Very Special:", 153, 145, 255, 76},
            {-1, K::Static, "TaskbarName*", 270, 165, 48, 8},
            {-1, K::Static,
             "*Note: The name is only important if you want to set more then ONE\n"
             "Taskbar, otherwise keep this empty\n"
             "Example: A Bottom Bar only with Fonts and a Side Bar with Icons.",
             162, 183, 238, 37},
            {-1, K::Static, "Taskbar Remove:", 17, 241, 58, 8},
            {-1, K::Static, "Window Name", 87, 229, 46, 8},
            {-1, K::Static, "Class Name", 240, 229, 38, 8},

            {X, K::Edit, "", 5, 6, 69, 14},
            {Y, K::Edit, "", 5, 23, 69, 14},
            {Width, K::Edit, "", 125, 7, 69, 14},
            {Height, K::Edit, "", 125, 23, 69, 14},
            {LeftBorder, K::Edit, "", 5, 42, 69, 14, Centered},
            {RightBorder, K::Edit, "", 5, 59, 69, 14, Centered},
            {TopBorder, K::Edit, "", 125, 41, 69, 14, Centered},
            {BottomBorder, K::Edit, "", 125, 58, 69, 14, Centered},
            {StartHidden, K::CheckBox, "Start Hidden", 257, 7, 55, 10},
            {FocusOnEnter, K::CheckBox, "Focus On Enter", 324, 7, 65, 10},
            {LoadInBox, K::CheckBox, "Load In Box", 257, 21, 54, 10},
            {UpdateIntervall, K::CheckBox, "Update Interval", 324, 21, 66, 10},
            {ShowIcon, K::CheckBox, "Show Icon", 257, 35, 50, 10},
            {ShowText, K::CheckBox, "Show Text", 324, 35, 50, 10},
            {ShowTooltip, K::CheckBox, "Show Tooltip", 257, 48, 57, 10},
            {TransparencyMode, K::CheckBox, "Transparency Mode", 324, 48, 79, 10},
            {AlwaysOnTop, K::CheckBox, "Always On Top", 257, 62, 64, 10},
            {NoCreateAtStartup, K::CheckBox, "No Create At Startup", 324, 62, 81, 10},
            {MaxButtonWidth, K::Edit, "", 6, 80, 69, 14},
            {MaxButtonHeight, K::Edit, "", 6, 96, 69, 14},
            {ButtonXSpacing, K::Edit, "", 6, 114, 69, 14},
            {ButtonYSpacing, K::Edit, "", 6, 130, 69, 14},
            {Image, K::Edit, "", 155, 79, 89, 14},
            {ImageButton, K::PushButton, "Image", 246, 79, 50, 14},
            {ButtonDirection, K::ComboList, "", 308, 80, 50, 71, Sorted, 0, buttonDirections()},
            {ImageLeftEdge, K::Edit, "", 154, 99, 41, 14, Digits | Centered},
            {ImageRightEdge, K::Edit, "", 154, 115, 41, 14, Digits | Centered},
            {ImageTopEdge, K::Edit, "", 274, 101, 41, 14, Digits | Centered},
            {ImageBottomEdge, K::Edit, "", 274, 117, 41, 14, Digits | Centered},
            {SaturationIntensity, K::Edit, "", 13, 151, 40, 14, Digits | Centered, 3},
            {HueColor, K::Edit, "", 13, 167, 40, 14, Uppercase | Centered, 6},
            {HueIntensity, K::Edit, "", 13, 183, 40, 14, Digits | Centered, 3},
            {AlphaTransparency, K::Edit, "", 13, 198, 40, 14, None, 3},
            {TaskbarName, K::Edit, "", 161, 162, 105, 14},
            {RemoveWindowName, K::Edit, "", 87, 238, 138, 14},
            {RemoveClassName, K::Edit, "", 240, 238, 138, 14},
            {AddMoreTaskbarRemoveButton, K::PushButton, "Add More TaskbarRemove", 18, 254, 388, 14},
            // No want-return style: Enter does nothing here, Ctrl+Enter starts a new line.
            {RemoveList, K::Edit, "", 15, 271, 391, 42, Multiline | HScroll | VScroll},
        },
        true,
    };
    return dialogTemplate;
}

} // namespace

TaskbarMainPage::TaskbarMainPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    fileButton(ImageButton, settings_.image, kImageFilter, FileStore::FileName);
    onClick(ShowIcon, &TaskbarMainPage::onShowIcon);
    onClick(ShowText, &TaskbarMainPage::onShowText);
    onClick(AddMoreTaskbarRemoveButton, &TaskbarMainPage::onAddMoreTaskbarRemove);
}

void TaskbarMainPage::exchange(DataExchange& dx) {
    TaskbarMainSettings& s = settings_;
    dx.choice(ButtonDirection, s.buttonDirection);
    dx.flag(AlwaysOnTop, s.alwaysOnTop);
    dx.text(BottomBorder, s.bottomBorder);
    dx.text(ButtonXSpacing, s.buttonXSpacing);
    dx.text(ButtonYSpacing, s.buttonYSpacing);
    dx.flag(FocusOnEnter, s.focusOnEnter);
    dx.text(Height, s.height);
    dx.text(HueIntensity, s.hueIntensity);
    dx.text(Image, s.image);
    dx.text(ImageBottomEdge, s.imageBottomEdge);
    dx.text(ImageLeftEdge, s.imageLeftEdge);
    dx.text(ImageRightEdge, s.imageRightEdge);
    dx.text(ImageTopEdge, s.imageTopEdge);
    dx.text(LeftBorder, s.leftBorder);
    dx.flag(LoadInBox, s.loadInBox);
    dx.text(MaxButtonHeight, s.maxButtonHeight);
    dx.text(MaxButtonWidth, s.maxButtonWidth);
    dx.text(RemoveClassName, s.removeClassName);
    dx.text(RemoveWindowName, s.removeWindowName);
    dx.text(RightBorder, s.rightBorder);
    dx.text(SaturationIntensity, s.saturationIntensity);
    dx.flag(ShowIcon, s.showIcon);
    dx.multiLine(RemoveList, s.removeList);
    dx.flag(ShowText, s.showText);
    dx.flag(ShowTooltip, s.showTooltip);
    dx.text(HueColor, s.hueColor);
    dx.flag(StartHidden, s.startHidden);
    dx.text(TopBorder, s.topBorder);
    dx.flag(TransparencyMode, s.transparencyMode);
    dx.flag(UpdateIntervall, s.updateIntervall);
    dx.text(Width, s.width);
    dx.text(X, s.x);
    dx.text(Y, s.y);
    dx.text(AlphaTransparency, s.alphaTransparency);
    dx.text(TaskbarName, s.taskbarName);
    dx.flag(NoCreateAtStartup, s.noCreateAtStartup);
}

void TaskbarMainPage::onShowIcon() {
    updateRecord();
    if (tabControl_) tabControl_->enableTab(kIconSettingsTab, settings_.showIcon != 0);
}

void TaskbarMainPage::onShowText() {
    updateRecord();
    if (tabControl_) tabControl_->enableTab(kFontSettingsTab, settings_.showText != 0);
}

void TaskbarMainPage::onAddMoreTaskbarRemove() {
    updateRecord();
    TaskbarMainSettings& s = settings_;
    appendListLine(RemoveList, s.removeList, buildRemoveLine(s.taskbarName, s.removeWindowName, s.removeClassName));
}

// The tabs these boxes switch keep what they showed before: both steps run whatever the record says.
void TaskbarMainPage::refreshEnabling() {
    onShowIcon();
    onShowText();
}

} // namespace corvid
