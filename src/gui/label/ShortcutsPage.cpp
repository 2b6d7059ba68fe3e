#include "label/ShortcutsPage.h"

#include <QPlainTextEdit>

#include "label/LabelMainPage.h"

namespace corvid {

namespace {

using enum ShortcutsPage::Control;

using K = ControlKind;
using namespace style;

const DialogTemplate& pageTemplate() {
    static const DialogTemplate dialogTemplate{
        422,
        319,
        {
            // Static texts first, so that every control lies above them.
            {-1, K::Static, "Already Added Shortcuts", 18, 193, 79, 8},
            {-1, K::Static, "Shortcut2 Caption", 117, 35, 58, 8},
            {-1, K::Static, "X Position", 117, 53, 32, 8},
            {-1, K::Static, "Y Position", 117, 72, 32, 8},
            {-1, K::Static, "Shortcut Group", 321, 35, 49, 8},
            {-1, K::Static, "Shortcut Flags*", 321, 52, 49, 8},
            {-1, K::Static, "Leftclick Action(s)", 330, 95, 57, 8},
            {-1, K::Static, "Rightclick Action(s)", 330, 114, 62, 8},
            {-1, K::Static, "Middleclick Action(s)", 330, 133, 66, 8},

            // The controls in their tab order; everything but the switch and the list starts
            // inactive, as "Use Shortcut2 Emulation" starts clear.
            {UseShortcut2, K::CheckBox, "Use Shortcut2 Emulation", 8, 8, 94, 10},
            {Caption, K::Edit, "", 8, 32, 104, 14, Disabled},
            {XPosition, K::Edit, "", 7, 50, 104, 14, Centered | Disabled},
            {XRelative, K::CheckBox, "X Relative To Pre-Shortcut", 155, 52, 101, 10, Disabled},
            {YPosition, K::Edit, "", 8, 69, 104, 14, Centered | Disabled},
            {YRelative, K::CheckBox, "Y Relative To Pre-Shortcut", 155, 71, 101, 10, Disabled},
            {NormalImage, K::Edit, "", 8, 92, 104, 14, Disabled},
            {NormalImageButton, K::PushButton, "Normal Image", 115, 92, 61, 14, Disabled},
            {HoverImage, K::Edit, "", 8, 111, 104, 14, Disabled},
            {HoverImageButton, K::PushButton, "Hover Image", 115, 111, 61, 14, Disabled},
            {PressedImage, K::Edit, "", 8, 130, 104, 14, Disabled},
            {PressedImageButton, K::PushButton, "Pressed Image", 115, 130, 61, 14, Disabled},
            {LeftClickAction, K::Edit, "", 197, 92, 129, 14, Disabled},
            {RightClickAction, K::Edit, "", 197, 111, 129, 14, Disabled},
            {MiddleClickAction, K::Edit, "", 197, 130, 129, 14, Disabled},
            {Group, K::Edit, "", 276, 32, 40, 14, Centered | Disabled},
            {Flags, K::Edit, "", 276, 49, 40, 14, Centered | Disabled},
            {AddShortcutToUseButton, K::PushButton, "Add Shortcut To Use", 9, 170, 404, 14, Disabled},
            {HookIntoLabel, K::CheckBox, "Hook Shortcut Into This Label", 276, 71, 111, 10, Disabled},
            {ShortcutList, K::Edit, "", 10, 209, 400, 104, Multiline | HScroll | VScroll | WantReturn},
            {HoverSound, K::Edit, "", 8, 152, 104, 14, Disabled},
            {PressedSound, K::Edit, "", 198, 152, 104, 14, Disabled},
            {HoverSoundButton, K::PushButton, "Hover Sound", 115, 152, 61, 14, Disabled},
            {PressedSoundButton, K::PushButton, "Pressed Sound", 305, 152, 61, 14, Disabled},
            {ConfigFileButton, K::PushButton, "Config File (only if flag \"S\" is set)", 276, 11, 130, 14, Disabled},
            {ShortcutConfigFile, K::Edit, "", 155, 11, 119, 14, Disabled},
        },
    };
    return dialogTemplate;
}

} // namespace

ShortcutsPage::ShortcutsPage(QWidget* parent) : RecordPage(pageTemplate(), parent) {
    attachNote(control(UseShortcut2), "Turns on the Shortcut2 emulation; its shortcut flags (H, T, O, A, M, S) are "
                                      "listed under Misc Settings.");
    attachNote(control(ShortcutConfigFile),
               "The file the shortcut positions are saved in; the shortcut flag S (Save Position) needs it.");
    onClick(UseShortcut2, &ShortcutsPage::onUseShortcut2);
    fileButton(NormalImageButton, settings_.normalImage, kImageFilter, FileStore::FileName);
    fileButton(HoverImageButton, settings_.hoverImage, kImageFilter, FileStore::FileName);
    fileButton(PressedImageButton, settings_.pressedImage, kImageFilter, FileStore::FileName);
    fileButton(HoverSoundButton, settings_.hoverSound, kSoundFilter, FileStore::FileName);
    fileButton(PressedSoundButton, settings_.pressedSound, kSoundFilter, FileStore::FileName);
    fileButton(ConfigFileButton, settings_.shortcutConfigFile, kConfigFilter, FileStore::FullPath);
    onClick(AddShortcutToUseButton, &ShortcutsPage::onAddShortcut);
}

void ShortcutsPage::exchange(DataExchange& dx) {
    ShortcutSettings& s = settings_;
    dx.text(LeftClickAction, s.leftClickAction);
    dx.text(MiddleClickAction, s.middleClickAction);
    dx.text(RightClickAction, s.rightClickAction);
    dx.text(Caption, s.caption);
    dx.text(HoverImage, s.hoverImage);
    dx.text(NormalImage, s.normalImage);
    dx.text(PressedImage, s.pressedImage);
    dx.flag(XRelative, s.xRelative);
    dx.flag(YRelative, s.yRelative);
    dx.text(XPosition, s.xPosition);
    dx.text(YPosition, s.yPosition);
    dx.text(Flags, s.flags);
    dx.text(Group, s.group);
    dx.flag(HookIntoLabel, s.hookIntoLabel);
    dx.flag(UseShortcut2, s.useShortcut2);
    dx.multiLine(ShortcutList, s.shortcutList);
    dx.text(HoverSound, s.hoverSound);
    dx.text(PressedSound, s.pressedSound);
    dx.text(ShortcutConfigFile, s.shortcutConfigFile);
}

std::string ShortcutsPage::buildShortcutLine() {
    updateRecord();
    // The label name as the Main Settings page shows it at this moment.
    std::string labelName = LabelMainSettings{}.labelName;
    if (mainPage_) {
        mainPage_->updateRecord();
        labelName = mainPage_->settings().labelName;
    }
    return corvid::buildShortcutLine(settings_, labelName);
}

void ShortcutsPage::onAddShortcut() {
    const std::string line = buildShortcutLine();
    appendListLine(ShortcutList, settings_.shortcutList, line);
}

void ShortcutsPage::onUseShortcut2() {
    updateRecord();
    enableControls({Caption,
                    XPosition,
                    XRelative,
                    YPosition,
                    YRelative,
                    NormalImage,
                    NormalImageButton,
                    HoverImage,
                    HoverImageButton,
                    PressedImage,
                    PressedImageButton,
                    LeftClickAction,
                    RightClickAction,
                    MiddleClickAction,
                    Group,
                    Flags,
                    AddShortcutToUseButton,
                    HookIntoLabel,
                    ShortcutList,
                    HoverSound,
                    PressedSound,
                    HoverSoundButton,
                    PressedSoundButton,
                    ConfigFileButton,
                    ShortcutConfigFile},
                   settings_.useShortcut2 == 1);
}

void ShortcutsPage::refreshEnabling() {
    if (settings_.useShortcut2 != ShortcutSettings{}.useShortcut2) onUseShortcut2();
}

} // namespace corvid
