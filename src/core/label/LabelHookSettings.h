#pragma once

#include <string>
#include <string_view>

#include "label/LabelMainSettings.h"

namespace corvid {

// The record behind the "Label Hook" page: modules, sliders and labels hosted by this label, and
// whether the label itself is hooked into a box or another label. Flags hold 0 or 1.
struct LabelHookSettings {
    int hookClockWork = 0;
    int hookLsxCommand = 0;
    std::string labelToHook;
    std::string sliderBackground;
    std::string sliderCaption;
    std::string sliderFlags = "0I";
    std::string sliderHandle;
    std::string sliderOffset = "1";
    std::string sliderOptions = "0";
    std::string sliderMode = "WINAMP";
    std::string sliderY;
    std::string sliderX;
    int hookRainmeter = 0;
    int hookTaskbar = 0;
    int hookTasks = 0;
    int hookVTray = 0;
    int hookPrism = 0;
    int hookIntoBox = 0;
    std::string hookedLabels;
    int hookRabitVWM = 0;

    bool operator==(const LabelHookSettings&) const = default;
};

// The fixed lines of the module-hooks block and the key of its hook lines, which carry "*" and the
// label name before it.
inline constexpr std::string_view kUseTextEditLine = "QuillUseTextEdit";
inline constexpr std::string_view kModulesHookHeading = ";Modules Hook";
inline constexpr std::string_view kModuleHookKey = "ModuleHook ";
// The line that declares the label to the module, after the hooks: this key and the label name.
inline constexpr std::string_view kLabelDeclarationKey = "*Label ";

// A module the label hosts: the bang of its hook line and the flag that writes it.
struct HookRow {
    std::string_view bang;
    int LabelHookSettings::*flag;
};

// The hook lines in the order they are written: the VWM hook comes before the Prism hook.
inline constexpr HookRow kHookRows[] = {
    {"!ClockWorkHook", &LabelHookSettings::hookClockWork},      {"!CommandBoxHook", &LabelHookSettings::hookLsxCommand},
    {"!RainmeterLsBoxHook", &LabelHookSettings::hookRainmeter}, {"!TaskbarBoxHook", &LabelHookSettings::hookTaskbar},
    {"!TasksBoxHook", &LabelHookSettings::hookTasks},           {"!vTrayHook", &LabelHookSettings::hookVTray},
    {"!VWMLoadBoxHook", &LabelHookSettings::hookRabitVWM},      {"!PrismLsBoxHook", &LabelHookSettings::hookPrism},
};

// Appends the module-hooks block that opens the label text. Nothing is appended when the label is
// ghosted or the mode table writes no hooks for `mode` (only "Quill", "QuillLight" and
// "QuillLight+Mural" do; compared exactly).
void appendModuleHooks(std::string& text, std::string_view mode, const LabelHookSettings& settings,
                       const LabelMainSettings& main);

// The line that "Add LSSlider To Use" adds to `hookedLabels`, CR LF included.
std::string makeSliderHookLine(const LabelHookSettings& settings, std::string_view labelName);

// The line that "Add Label To Use" adds to `hookedLabels`, CR LF included.
std::string makeLabelHookLine(const LabelHookSettings& settings, std::string_view labelName);

} // namespace corvid
