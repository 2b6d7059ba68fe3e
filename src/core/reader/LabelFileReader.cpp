#include "reader/LabelFileReader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "ModuleMode.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

namespace {

using blockscan::bare;
using blockscan::bracketed;
using blockscan::flag;
using blockscan::Form;
using blockscan::KeyRow;
using blockscan::Layout;
using blockscan::quoted;
using blockscan::readBy;
using blockscan::Role;
using blockscan::rowOf;
using blockscan::ScannedLine;

// The parts of the label text in the writer's order. The loop count and the frame delay may stand
// without the animation heading, so they form a part of their own; the four empty lines that close
// the label come last.
enum Section : int { Hooks, Main, Text, Events, Regions, Animation, AnimationTail, Shortcut, Desktop, Closing };

constexpr int ordinalOf(int section, int slot) {
    return section * blockscan::kSectionStride + slot;
}

constexpr std::string_view kHeadings[] = {
    {},
    "; ----------------Label Main Settings----------------",
    "; ----------------Label Text Settings----------------",
    "; ----------------Label Event Settings----------------",
    "; ----------------Region Settings----------------",
    "; ----------------Animation Settings----------------",
    {},
    "; ----------------Shortcut Settings----------------",
    "; ----------------Desktop Settings----------------",
};

// The section whose heading `text` is, or -1.
int headingSection(std::string_view text) {
    if (!text.starts_with("; ----------------")) return -1;
    for (int s = Main; s <= Desktop; ++s)
        if (!kHeadings[s].empty() && text == kHeadings[s]) return s;
    return -1;
}

// ---- The module hooks -------------------------------------------------------------------------

constexpr std::string_view kUseTextEdit = "QuillUseTextEdit";
constexpr std::string_view kModulesHook = ";Modules Hook";
constexpr std::string_view kHookKey = "ModuleHook ";
constexpr std::string_view kLabelDeclaration = "*Label ";

// Places of the hook lines in their block; the bang lines take the eight places from kFirstBang.
enum HookSlot : int {
    kFirstEmpty = 1,
    kUseTextEditSlot = 2,
    kSecondEmpty = 3,
    kModulesHookSlot = 4,
    kFirstBang = 5,
    kHookedLabelsSlot = 13,
    kLabelLineSlot = 14,
};

struct HookRow {
    std::string_view bang;
    int LabelHookSettings::*flag;
};

// In the writer's order: the VWM hook comes before the Prism hook.
constexpr HookRow kHookRows[] = {
    {"!ClockWorkHook", &LabelHookSettings::hookClockWork},      {"!CommandBoxHook", &LabelHookSettings::hookLsxCommand},
    {"!RainmeterLsBoxHook", &LabelHookSettings::hookRainmeter}, {"!TaskbarBoxHook", &LabelHookSettings::hookTaskbar},
    {"!TasksBoxHook", &LabelHookSettings::hookTasks},           {"!vTrayHook", &LabelHookSettings::hookVTray},
    {"!VWMLoadBoxHook", &LabelHookSettings::hookRabitVWM},      {"!PrismLsBoxHook", &LabelHookSettings::hookPrism},
};

// Whether `text` is "*", the label name, "ModuleHook " and `bang`.
bool isHookLine(std::string_view text, std::string_view name, std::string_view bang) {
    return text.size() == 1 + name.size() + kHookKey.size() + bang.size() && text[0] == '*' &&
           text.substr(1, name.size()) == name && text.substr(1 + name.size(), kHookKey.size()) == kHookKey &&
           text.ends_with(bang);
}

// ---- Readers for lines that carry more than one field -----------------------------------------

bool noneOnly(const std::string_view (&parts)[3]) {
    return parts[0] == ".none" && parts[1] == ".none" && parts[2] == ".none";
}
bool notAllNone(const std::string_view (&parts)[3]) {
    return !noneOnly(parts);
}
bool anyCut(const std::string_view (&)[3]) {
    return true;
}

// Three bare values into three fields; `paint` becomes 1 when given.
bool readTriple(std::string_view value, std::string& a, std::string& b, std::string& c,
                bool (*accept)(const std::string_view (&)[3]), int* paint = nullptr) {
    std::string_view parts[3];
    if (!blockscan::cutInThree(value, " ", parts, accept)) return false;
    a = parts[0];
    b = parts[1];
    c = parts[2];
    if (paint != nullptr) *paint = 1;
    return true;
}

using M = LabelMainSettings;

bool readBorderMethods(M& m, std::string_view v) {
    // The line is written only while one of the three methods is not ".none".
    return readTriple(v, m.normalBorderMethod, m.hoverBorderMethod, m.pressedBorderMethod, notAllNone);
}
bool readNormalColors(M& m, std::string_view v) {
    return readTriple(v, m.normalBgColor, m.normalLightBorderColor, m.normalDarkBorderColor, anyCut, &m.paintNormal);
}
bool readHoverColors(M& m, std::string_view v) {
    return readTriple(v, m.hoverBgColor, m.hoverLightBorderColor, m.hoverDarkBorderColor, anyCut, &m.paintHover);
}
bool readPressedColors(M& m, std::string_view v) {
    return readTriple(v, m.pressedBgColor, m.pressedLightBorderColor, m.pressedDarkBorderColor, anyCut,
                      &m.paintPressed);
}
bool readSnapTo(M& m, std::string_view v) {
    const std::size_t blank = v.find(' ');
    if (blank == std::string_view::npos) return false;
    m.snapLabel = 1;
    m.snapDistance = v.substr(0, blank);
    m.snapTo = v.substr(blank + 1);
    return true;
}

// The "Label Main Settings" section, in the writer's order. "OverblendStyle " stands twice: after
// the image lines and after the painted-colour lines.
constexpr KeyRow<M> kMainRows[] = {
    quoted("AddToGroup ", &M::addToGroup),
    quoted("X ", &M::x),
    quoted("Y ", &M::y),
    quoted("Width ", &M::width),
    quoted("Height ", &M::height),
    quoted("AutoWidthMode ", &M::autoWidthMode),
    quoted("AutoHeightMode ", &M::autoHeightMode),
    quoted("AutoMaxHeight ", &M::autoMaxHeight),
    quoted("AutoMaxWidth ", &M::autoMaxWidth),
    readBy("BorderMethod ", Form::Bare, readBorderMethods),
    quoted("Image ", &M::image),
    quoted("HoverImage ", &M::hoverImage),
    quoted("PressedImage ", &M::pressedImage),
    quoted("OverblendStyle ", &M::overblendStyle),
    quoted("ImageMode ", &M::imageMode),
    quoted("ImageBottomEdge ", &M::imageBottomEdge),
    quoted("ImageLeftEdge ", &M::imageLeftEdge),
    quoted("ImageRightEdge ", &M::imageRightEdge),
    quoted("ImageTopEdge ", &M::imageTopEdge),
    readBy("SolidPaintingColors ", Form::Bare, readNormalColors),
    readBy("SolidPaintingHoverColors ", Form::Bare, readHoverColors),
    readBy("SolidPaintingPressedColors ", Form::Bare, readPressedColors),
    quoted("OverblendStyle ", &M::overblendStyle),
    bare("SolidPaintingBevelSize ", &M::bevelSize),
    quoted("HueColor ", &M::hueColor),
    quoted("HueIntensity ", &M::hueIntensity),
    quoted("SaturationIntensity ", &M::saturationIntensity),
    quoted("TransparencyMode ", &M::transparencyMode),
    quoted("AlphaTransparency ", &M::alphaTransparency),
    flag("Moveable ", &M::moveable),
    quoted("MoveButton ", &M::moveButton),
    quoted("MoveModifierKey ", &M::moveModifierKey),
    readBy("SnapTo ", Form::Bare, readSnapTo),
    flag("AlwaysOnTop", &M::alwaysOnTop),
    flag("AlphaMap", &M::alphaMap),
    flag("AlphaFade", &M::alphaFade),
    flag("DropShadow", &M::dropShadow),
    flag("FocusOnEnter", &M::focusOnEnter),
    flag("Ghosted", &M::ghosted),
    flag("StartHidden", &M::startHidden),
    bare("Cursor ", &M::cursor),
};

constexpr int kImageRow = rowOf(kMainRows, "Image ");
constexpr int kImageOverblendRow = rowOf(kMainRows, "OverblendStyle ");
constexpr int kPaintedOverblendRow = rowOf(kMainRows, "OverblendStyle ", 1);
constexpr int kNormalColorsRow = rowOf(kMainRows, "SolidPaintingColors ");
constexpr int kHoverColorsRow = rowOf(kMainRows, "SolidPaintingHoverColors ");
constexpr int kPressedColorsRow = rowOf(kMainRows, "SolidPaintingPressedColors ");
constexpr int kBevelSizeRow = rowOf(kMainRows, "SolidPaintingBevelSize ");
constexpr int kTransparencyModeRow = rowOf(kMainRows, "TransparencyMode ");
constexpr int kAlphaTransparencyRow = rowOf(kMainRows, "AlphaTransparency ");
constexpr int kMoveableRow = rowOf(kMainRows, "Moveable ");
constexpr int kAlphaMapRow = rowOf(kMainRows, "AlphaMap");
constexpr int kAlphaFadeRow = rowOf(kMainRows, "AlphaFade");
static_assert(kPaintedOverblendRow > kPressedColorsRow && kImageOverblendRow < kNormalColorsRow);

using T = LabelTextSettings;

bool readHrefHover(T& t, std::string_view v) {
    // The markup before and after the link, joined by a semicolon; a lone semicolon is never written.
    const std::size_t semicolon = v.find(';');
    if (semicolon == std::string_view::npos || v.size() == 1) return false;
    t.hrefHoverPre = v.substr(0, semicolon);
    t.hrefHoverPost = v.substr(semicolon + 1);
    return true;
}
bool readFontSmoothing(T& t, std::string_view v) {
    if (v != "FALSE") return false;
    t.fontSmoothing = 0;
    return true;
}

constexpr KeyRow<T> kTextRows[] = {
    flag("NoEscapeSequence", &T::noEscapeSequence),
    quoted("Text ", &T::text),
    readBy("HrefHoverConfig ", Form::Quoted, readHrefHover),
    quoted("Font ", &T::font),
    quoted("FontColor ", &T::fontColor),
    quoted("FontHeight ", &T::fontHeight),
    quoted("Align ", &T::align),
    quoted("VertAlign ", &T::vertAlign),
    quoted("TopBorder ", &T::topBorder),
    quoted("BottomBorder ", &T::bottomBorder),
    quoted("LeftBorder ", &T::leftBorder),
    quoted("RightBorder ", &T::rightBorder),
    bracketed("Scroll ", &T::scroll),
    quoted("ScrollInterval ", &T::scrollInterval),
    quoted("ScrollPad ", &T::scrollPad),
    quoted("ScrollSpeed ", &T::scrollSpeed),
    flag("BalloonToolTip", &T::balloonToolTip),
    quoted("Tooltip ", &T::tooltip),
    quoted("TooltipMaxWidth ", &T::tooltipMaxWidth),
    quoted("UpdateIntervall ", &T::updateInterval),
    flag("FontBold ", &T::fontBold),
    flag("AutoLineBreak", &T::autoLineBreak),
    bare("NewLineSpace ", &T::newLineSpace),
    flag("FontItalic", &T::fontItalic),
    flag("FontShadow", &T::fontShadow),
    quoted("FontShadowX ", &T::fontShadowX),
    quoted("FontShadowY ", &T::fontShadowY),
    quoted("FontShadowColor ", &T::fontShadowColor),
    readBy("FontSmoothing ", Form::Bare, readFontSmoothing),
    flag("FontUnderline", &T::fontUnderline),
    flag("UpdateAlways", &T::updateAlways),
    flag("UseFahrenheit ", &T::useFahrenheit),
};

using E = LabelEventSettings;

bool readDrop(E& e, std::string_view v) {
    if (v == "delete files") {
        e.dropAction = v;
        return true;
    }
    // The action, a blank and the folder between double quotes; the folder is never empty and the
    // action never "delete files" (that form stands above).
    if (v.size() < 4 || v.back() != '"') return false;
    for (std::size_t p = v.find(" \""); p != std::string_view::npos; p = v.find(" \"", p + 1)) {
        if (p + 3 >= v.size()) break;
        const std::string_view action = v.substr(0, p);
        const std::string_view folder = v.substr(p + 2, v.size() - p - 3);
        if (action == "delete files") continue;
        e.dropAction = action;
        e.dropFolder = folder;
        return true;
    }
    return false;
}

// A click action also tells which way its button is configured: single clicks or a double click.
template <std::string E::*Action, int E::*SingleClick, int Single> bool readClick(E& e, std::string_view v) {
    e.*Action = v;
    e.*SingleClick = Single;
    return true;
}

constexpr KeyRow<E> kEventRows[] = {
    readBy("OnDrop ", Form::Bare, readDrop),
    bare("OnEnter ", &E::onEnter),
    bare("OnLeave ", &E::onLeave),
    readBy("OnLeftClick ", Form::Bare, readClick<&E::onLeftClick, &E::leftSingleClick, 1>),
    readBy("OnLeftClickDown ", Form::Bare, readClick<&E::onLeftClickDown, &E::leftSingleClick, 1>),
    readBy("OnLeftDoubleClick ", Form::Bare, readClick<&E::onLeftDoubleClick, &E::leftSingleClick, 0>),
    readBy("OnMiddleClick ", Form::Bare, readClick<&E::onMiddleClick, &E::middleSingleClick, 1>),
    readBy("OnMiddleClickDown ", Form::Bare, readClick<&E::onMiddleClickDown, &E::middleSingleClick, 1>),
    readBy("OnMiddleDoubleClick ", Form::Bare, readClick<&E::onMiddleDoubleClick, &E::middleSingleClick, 0>),
    readBy("OnRightClick ", Form::Bare, readClick<&E::onRightClick, &E::rightSingleClick, 1>),
    readBy("OnRightClickDown ", Form::Bare, readClick<&E::onRightClickDown, &E::rightSingleClick, 1>),
    readBy("OnRightDoubleClick ", Form::Bare, readClick<&E::onRightDoubleClick, &E::rightSingleClick, 0>),
    bare("OnResize ", &E::onResize),
    bare("OnMove ", &E::onMove),
    bare("OnTextChange ", &E::onTextChange),
    bare("OnWheelDown ", &E::onWheelDown),
    bare("OnWheelUp ", &E::onWheelUp),
};

using A = LabelAnimationSettings;

constexpr KeyRow<A> kAnimationRows[] = {
    quoted("ImageFrame ", &A::imageFrame),
    quoted("FrameCount ", &A::frameCount),
    quoted("FrameHeight ", &A::frameHeight),
    quoted("FrameWidth ", &A::frameWidth),
    quoted("HoverImageFrame ", &A::hoverImageFrame),
    quoted("HoverFrameCount ", &A::hoverFrameCount),
    quoted("HoverFrameHeight ", &A::hoverFrameHeight),
    quoted("HoverFrameWidth ", &A::hoverFrameWidth),
    quoted("HoverFrameLoops ", &A::hoverFrameLoops),
};

// Written whether or not the animation heading is.
constexpr KeyRow<A> kAnimationTailRows[] = {
    quoted("FrameLoops ", &A::frameLoops),
    quoted("FrameDeley ", &A::frameDelay),
};

// The shortcut section: its fixed lines, then the shortcut list.
enum ShortcutSlot : int { kUseShortcut2Slot = 1, kConfigFileSlot = 2, kFirstNoticeSlot = 3, kShortcutListSlot = 8 };
constexpr std::string_view kUseShortcut2 = "QuillUseShortcut2";
constexpr std::string_view kConfigFileKey = "ShortcutConfigFile \" ";
constexpr int kRegionListSlot = 1;

// The five comment lines after the "ShortcutConfigFile" line, which name the file.
std::array<std::string, 5> configFileNotice(std::string_view path) {
    const std::string rule = "; -------------------------------------------";
    return {"; ---------------- IMPORTNAT ----------------", rule,
            "; ----- Please copy the shortcuts into " + std::string(path) +
                " that it works as you want it to work -----",
            rule, rule};
}

using D = DesktopSettings;

// Lines of the desktop section whose fixed word stands for a flag: `on` gives 1, `off` gives 0.
bool readWord(int& flag, std::string_view value, std::string_view on, std::string_view off) {
    if (value == on)
        flag = 1;
    else if (value == off)
        flag = 0;
    else
        return false;
    return true;
}
bool readAutoCreate(D& d, std::string_view v) {
    return readWord(d.autoCreate, v, "True", "False");
}
// "Moveable FALSE" and "RememberPosition FALSE" are written only for a cleared flag.
bool readMoveable(D& d, std::string_view v) {
    if (v != "FALSE") return false;
    d.moveable = 0;
    return true;
}
bool readRememberPosition(D& d, std::string_view v) {
    if (v != "FALSE") return false;
    d.rememberPosition = 0;
    return true;
}
bool readLeftDoubleClick(D& d, std::string_view v) {
    return readWord(d.onLeftDoubleClickOpen, v, ".open", ".none");
}
bool readMiddleDoubleClick(D& d, std::string_view v) {
    return readWord(d.onMiddleDoubleClickOpen, v, ".open", ".none");
}
bool readRightDoubleClick(D& d, std::string_view v) {
    return readWord(d.onRightDoubleClickOpen, v, ".open", ".none");
}
// "include " repeats the configuration file of the line before it; it fills nothing of its own.
bool readInclude(D&, std::string_view) {
    return true;
}
bool notAllMagenta(const std::string_view (&parts)[3]) {
    return parts[0] != "FF00FF" || parts[1] != "FF00FF" || parts[2] != "FF00FF";
}
// The three colours, each between double quotes, separated by single blanks.
bool readBackground(D& d, std::string_view v) {
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return false;
    std::string_view parts[3];
    if (!blockscan::cutInThree(v.substr(1, v.size() - 2), "\" \"", parts, notAllMagenta)) return false;
    d.background = parts[0];
    d.backgroundBorderLight = parts[1];
    d.backgroundBorderDark = parts[2];
    return true;
}

constexpr KeyRow<D> kDesktopRows[] = {
    quoted("ConfigFile ", &D::configFile),
    readBy("include ", Form::Quoted, readInclude),
    readBy("AutoCreate ", Form::Bare, readAutoCreate),
    readBy("Moveable ", Form::Bare, readMoveable),
    readBy("RememberPosition ", Form::Bare, readRememberPosition),
    quoted("X ", &D::x),
    quoted("Y ", &D::y),
    quoted("ItemHeight ", &D::itemHeight),
    quoted("ItemWidth ", &D::itemWidth),
    quoted("XSpacing ", &D::xSpacing),
    quoted("YSpacing ", &D::ySpacing),
    quoted("Direction ", &D::direction),
    quoted("WrapCount ", &D::wrapCount),
    quoted("WrapDirection ", &D::wrapDirection),
    quoted("IconSize ", &D::iconSize),
    quoted("AlphaTransparency ", &D::alphaTransparency),
    flag("StartHidden", &D::startHidden),
    flag("EasyFocus", &D::easyFocus),
    bare("OnLeftClick ", &D::onLeftClick),
    bare("OnMiddleClick ", &D::onMiddleClick),
    bare("OnRightClick ", &D::onRightClick),
    readBy("OnLeftDoubleClick ", Form::Bare, readLeftDoubleClick),
    readBy("OnMiddleDoubleClick ", Form::Bare, readMiddleDoubleClick),
    readBy("OnRightDoubleClick ", Form::Bare, readRightDoubleClick),
    quoted("TextPosition ", &D::textPosition),
    quoted("Font ", &D::font),
    quoted("FontHeight ", &D::fontHeight),
    flag("FontShadow", &D::fontShadow),
    quoted("FontShadowX ", &D::fontShadowX),
    quoted("FontShadowY ", &D::fontShadowY),
    quoted("FontShadowColor ", &D::fontShadowColor),
    flag("FontUnderline", &D::fontUnderline),
    flag("FontBold", &D::fontBold),
    flag("FontItalic", &D::fontItalic),
    quoted("TextSpacing ", &D::textSpacing),
    quoted("SaturationIntensity ", &D::saturationIntensity),
    quoted("HueIntensity ", &D::hueIntensity),
    quoted("HueColor ", &D::hueColor),
    quoted("FontColor ", &D::fontColor),
    readBy("Background ", Form::Bare, readBackground),
    quoted("Cursor ", &D::cursor),
};

// The desktop's single-click and double-click lines, written in the "Quill" mode only and then always.
constexpr int kDesktopMouseRows[] = {rowOf(kDesktopRows, "OnLeftClick "), rowOf(kDesktopRows, "OnRightDoubleClick ")};

// ---- Scanning ---------------------------------------------------------------------------------

// Whether `text` is the label's loop-count or frame-delay line, which may open the animation part.
bool isAnimationTail(std::string_view text, std::string_view name) {
    std::string_view value;
    return text.starts_with(name) && blockscan::findRow(kAnimationTailRows, text.substr(name.size()), value) >= 0;
}

// The row of `rest` in the keyed section `section`, or -1.
int findLabelRow(int section, std::string_view rest, std::string_view& value) {
    switch (section) {
    case Main:
        return blockscan::findRow(kMainRows, rest, value);
    case Text:
        return blockscan::findRow(kTextRows, rest, value);
    case Events:
        return blockscan::findRow(kEventRows, rest, value);
    case Animation:
        return blockscan::findRow(kAnimationRows, rest, value);
    case AnimationTail:
        return blockscan::findRow(kAnimationTailRows, rest, value);
    case Desktop:
        return blockscan::findRow(kDesktopRows, rest, value);
    default:
        return -1;
    }
}

// Whether lines[i] is `name`, `key` and a quoted value.
bool isQuotedKeyLine(const std::vector<ConfigLine>& lines, std::size_t i, std::size_t bound, std::string_view name,
                     std::string_view key) {
    std::string_view value;
    return i < bound && lines[i].text.starts_with(name) &&
           blockscan::matchKey(lines[i].text.substr(name.size()), key, Form::Quoted, value);
}

// The label name, found from the lines that follow the main heading: the X and Y lines, which are
// always written (after "AddToGroup " when that is), start with the name and differ first where
// their keys begin, so their longest common start is the name. The Width and Height lines after
// them confirm it; without them the X and Y lines alone do.
std::optional<std::string_view> labelNameAt(const std::vector<ConfigLine>& lines, std::size_t mainHeading,
                                            std::size_t bound) {
    for (const bool strict : {true, false}) {
        for (const std::size_t skip : {0, 1}) {
            const std::size_t ix = mainHeading + 1 + skip;
            if (ix + 1 >= bound) continue;
            const std::string_view lx = lines[ix].text;
            const std::string_view ly = lines[ix + 1].text;
            const auto differ = std::mismatch(lx.begin(), lx.end(), ly.begin(), ly.end()).first;
            const std::string_view name = lx.substr(0, static_cast<std::size_t>(differ - lx.begin()));
            if (!isQuotedKeyLine(lines, ix, bound, name, "X ") || !isQuotedKeyLine(lines, ix + 1, bound, name, "Y "))
                continue;
            if (strict && skip == 1 && !isQuotedKeyLine(lines, mainHeading + 1, bound, name, "AddToGroup ")) continue;
            if (strict && (!isQuotedKeyLine(lines, ix + 2, bound, name, "Width ") ||
                           !isQuotedKeyLine(lines, ix + 3, bound, name, "Height ")))
                continue;
            return name;
        }
    }
    return std::nullopt;
}

class LabelScan {
public:
    LabelScan(const std::vector<ConfigLine>& lines, std::size_t start, std::size_t mainHeading, std::size_t bound,
              std::string_view name)
        : lines_(lines), start_(start), main_(mainHeading), bound_(bound), name_(name) {
        layout_.begin = start;
        layout_.name = std::string(name);
        layout_.nameLine = mainHeading + 1;
        layout_.lines.resize(bound - start);
    }

    Layout run() {
        scanSections();
        if (start_ < main_) scanHooks();
        layout_.end = lastTaken_ + 1;
        layout_.lines.resize(layout_.end - start_);
        return std::move(layout_);
    }

private:
    ScannedLine& at(std::size_t i) { return layout_.lines[i - start_]; }
    std::string_view text(std::size_t i) const { return lines_[i].text; }

    void mark(std::size_t i, Role role, int section, int slot) {
        ScannedLine& line = at(i);
        line.role = role;
        line.section = section;
        line.ordinal = ordinalOf(section, slot);
        lastTaken_ = std::max(lastTaken_, i);
    }

    std::size_t emptyRun(std::size_t i) const {
        std::size_t k = i;
        while (k < bound_ && lines_[k].text.empty())
            ++k;
        return k - i;
    }

    // Whether lines[i] carries the label on into a part after `section_`.
    bool continuesLabel(std::size_t i) const {
        if (i >= bound_) return false;
        return headingSection(text(i)) > section_ || (section_ < AnimationTail && isAnimationTail(text(i), name_));
    }

    void scanSections() {
        mark(main_, Role::Structure, Main, 0);
        std::size_t i = main_ + 1;
        while (i < bound_) {
            const std::string_view t = text(i);
            if (const int heading = headingSection(t); heading > section_) {
                section_ = heading;
                mark(i++, Role::Structure, heading, 0);
                if (heading == Shortcut) i = scanShortcutHeader(i);
                continue;
            }
            const bool inList = section_ == Regions || section_ == Shortcut;
            if (inList && !(section_ == Regions && isAnimationTail(t, name_))) {
                const int slot = section_ == Regions ? kRegionListSlot : kShortcutListSlot;
                if (t.empty()) {
                    const std::size_t run = emptyRun(i);
                    // Four empty lines close the label, unless the list goes on into a later part:
                    // then they were the list's own.
                    const bool closes = run >= 4 && !continuesLabel(i + run);
                    const std::size_t listed = closes ? run - 4 : run;
                    for (std::size_t k = 0; k < listed; ++k)
                        mark(i++, Role::List, section_, slot);
                    if (closes) {
                        close(i);
                        return;
                    }
                    continue;
                }
                mark(i++, Role::List, section_, slot);
                continue;
            }
            if (t.empty()) {
                // The writer puts no empty line inside these sections: four or more close the
                // label, unless a later part of it follows them; fewer are the user's, and kept.
                const std::size_t run = emptyRun(i);
                if (run >= 4 && !continuesLabel(i + run)) {
                    close(i);
                    return;
                }
                i += run;
                continue;
            }
            if (section_ < AnimationTail && isAnimationTail(t, name_)) section_ = AnimationTail;
            scanKeyLine(i++);
        }
    }

    void close(std::size_t i) {
        for (std::size_t k = 0; k < 4; ++k)
            mark(i + k, Role::Structure, Closing, 0);
    }

    void scanKeyLine(std::size_t i) {
        const std::string_view prefix = section_ == Desktop ? std::string_view() : name_;
        const std::string_view t = text(i);
        if (!t.starts_with(prefix)) return;
        std::string_view value;
        int row = findLabelRow(section_, t.substr(prefix.size()), value);
        if (row < 0) return;
        if (section_ == Main) {
            if (row == kNormalColorsRow || row == kHoverColorsRow || row == kPressedColorsRow) sawColors_ = true;
            if (row == kImageOverblendRow && sawColors_) row = kPaintedOverblendRow;
            if (row == kAlphaMapRow) sawAlphaMap_ = true;
            if (row == kImageOverblendRow || row == kPaintedOverblendRow) sawOverblend_ = true;
            if (row == kTransparencyModeRow) sawTransparencyMode_ = true;
        }
        mark(i, Role::Key, section_, row + 1);
        at(i).entry = row;
        at(i).value = value;
    }

    std::size_t scanShortcutHeader(std::size_t i) {
        if (i < bound_ && text(i) == kUseShortcut2) mark(i++, Role::Structure, Shortcut, kUseShortcut2Slot);
        if (i >= bound_) return i;
        const std::string_view t = text(i);
        if (!t.starts_with(kConfigFileKey) || t.size() < kConfigFileKey.size() + 2 || t.back() != '"') return i;
        const std::string_view path = t.substr(kConfigFileKey.size(), t.size() - kConfigFileKey.size() - 1);
        mark(i, Role::Key, Shortcut, kConfigFileSlot);
        at(i++).value = path;
        const std::array<std::string, 5> notice = configFileNotice(path);
        for (std::size_t k = 0; k < notice.size() && i < bound_ && text(i) == notice[k]; ++k)
            mark(i++, Role::Structure, Shortcut, kFirstNoticeSlot + static_cast<int>(k));
        return i;
    }

    // The hooks block between its first line and the main heading: fixed lines, the bang lines in
    // the writer's order, the hooked-labels list (at least one line: the list and its CR LF), then the
    // "*Label" line, which the writer leaves out for an alpha-map label.
    void scanHooks() {
        std::size_t i = start_;
        mark(i++, Role::Structure, Hooks, kFirstEmpty);
        if (text(i) == kUseTextEdit) mark(i++, Role::Structure, Hooks, kUseTextEditSlot);
        mark(i++, Role::Structure, Hooks, kSecondEmpty);
        mark(i++, Role::Structure, Hooks, kModulesHookSlot);

        std::size_t listEnd = main_;
        const bool alphaMapShown = sawAlphaMap_ || (sawOverblend_ && !sawTransparencyMode_);
        const std::string declaration = std::string(kLabelDeclaration) + std::string(name_);
        if (!alphaMapShown && main_ - 1 > i && text(main_ - 1) == declaration) {
            listEnd = main_ - 1;
            mark(listEnd, Role::Structure, Hooks, kLabelLineSlot);
        }
        for (std::size_t k = 0; k < std::size(kHookRows); ++k) {
            if (i + 1 < listEnd && isHookLine(text(i), name_, kHookRows[k].bang)) {
                mark(i, Role::Key, Hooks, kFirstBang + static_cast<int>(k));
                at(i++).entry = static_cast<int>(k);
            }
        }
        while (i < listEnd)
            mark(i++, Role::List, Hooks, kHookedLabelsSlot);
    }

    const std::vector<ConfigLine>& lines_;
    std::size_t start_;
    std::size_t main_;
    std::size_t bound_;
    std::string_view name_;
    Layout layout_;
    int section_ = Main;
    std::size_t lastTaken_ = 0;
    bool sawColors_ = false;
    bool sawAlphaMap_ = false;
    bool sawOverblend_ = false;
    bool sawTransparencyMode_ = false;
};

// ---- Records ----------------------------------------------------------------------------------

bool applyLabelKey(LabelRecords& r, const ScannedLine& line) {
    switch (line.section) {
    case Hooks:
        r.hook.*kHookRows[line.entry].flag = 1;
        return true;
    case Main:
        return blockscan::applyRow(kMainRows[line.entry], r.main, line.value);
    case Text:
        return blockscan::applyRow(kTextRows[line.entry], r.text, line.value);
    case Events:
        return blockscan::applyRow(kEventRows[line.entry], r.events, line.value);
    case Animation:
        return blockscan::applyRow(kAnimationRows[line.entry], r.animation, line.value);
    case AnimationTail:
        return blockscan::applyRow(kAnimationTailRows[line.entry], r.animation, line.value);
    case Shortcut:
        r.shortcuts.shortcutConfigFile = line.value;
        return true;
    case Desktop:
        return blockscan::applyRow(kDesktopRows[line.entry], r.desktop, line.value);
    default:
        return false;
    }
}

// Fills the records from the layout's lines. A line whose place was already filled (a second line
// of one key) or whose value the writer cannot have written becomes a kept line.
LabelRecords labelRecordsOf(Layout& layout, const std::vector<ConfigLine>& lines) {
    LabelRecords r;
    r.main.labelName = layout.name;
    std::bitset<ordinalOf(Closing, 0) + 1> seen;
    for (ScannedLine& line : layout.lines) {
        if (line.role == Role::Kept || line.role == Role::List) continue;
        if (line.role == Role::Key) {
            if (seen[static_cast<std::size_t>(line.ordinal)] || !applyLabelKey(r, line)) {
                line.role = Role::Kept;
                continue;
            }
        }
        seen.set(static_cast<std::size_t>(line.ordinal));
    }
    const auto has = [&](int section, int slot) {
        return seen.test(static_cast<std::size_t>(ordinalOf(section, slot)));
    };
    const auto hasMain = [&](int row) { return has(Main, row + 1); };

    LabelMainSettings& m = r.main;
    m.useTextEdit = has(Hooks, kUseTextEditSlot) ? 1 : 0;
    // Images or painted colours: an image label always writes its "Image " line; a painted label
    // writes its colour lines as its flags say, and its bevel size unless that is "1".
    m.solidPainting = hasMain(kImageRow) ? 0 : 1;
    if (m.solidPainting == 1) {
        if (!hasMain(kNormalColorsRow)) m.paintNormal = 0;
        if (!hasMain(kBevelSizeRow)) m.bevelSize = "1";
    }
    // An overblend line shows a transparency mode other than "true"; without its own line, the
    // alpha map hid it.
    const bool overblend = hasMain(kImageOverblendRow) || hasMain(kPaintedOverblendRow);
    if (overblend && !hasMain(kTransparencyModeRow) && (m.solidPainting == 1 || m.alphaMap == 1)) {
        m.alphaMap = 1;
        m.transparencyMode = "fake";
    }
    // A hooks block without its "*Label" line: an alpha-map label, or one hooked into a box.
    if (has(Hooks, kModulesHookSlot) && !has(Hooks, kLabelLineSlot) && m.alphaMap == 0) {
        const bool standsAlone = hasMain(kAlphaTransparencyRow) || hasMain(kMoveableRow) || hasMain(kAlphaFadeRow);
        if (standsAlone && m.solidPainting == 1)
            m.alphaMap = 1;
        else
            r.hook.hookIntoBox = 1;
    }
    r.hook.hookedLabels = blockscan::listText(layout, lines, ordinalOf(Hooks, kHookedLabelsSlot));

    // A ghosted label hides its hover strip; a heading over four empty strip lines means one of
    // the hidden fields was set. Which one the file does not tell: the hover frame count stands in.
    LabelAnimationSettings& a = r.animation;
    const bool stripShown = !a.imageFrame.empty() || !a.frameWidth.empty() || !a.frameHeight.empty() ||
                            !a.frameCount.empty() || !a.hoverImageFrame.empty() || !a.hoverFrameHeight.empty() ||
                            !a.hoverFrameWidth.empty() || !a.hoverFrameCount.empty();
    if (has(Animation, 0) && !stripShown && m.ghosted == 1) a.hoverFrameCount = "0";

    r.regions.useLabelRegions = has(Regions, 0) ? 1 : 0;
    r.regions.regionList = blockscan::listText(layout, lines, ordinalOf(Regions, kRegionListSlot));
    r.shortcuts.useShortcut2 = has(Shortcut, 0) ? 1 : 0;
    r.shortcuts.shortcutList = blockscan::listText(layout, lines, ordinalOf(Shortcut, kShortcutListSlot));
    r.desktop.setDesktop = has(Desktop, 0) ? 1 : 0;
    return r;
}

// What a block shows of the mode it was written in: each mode writes or leaves out the hooks, the
// shortcut section and the desktop section, and only "Quill" writes the desktop's mouse actions.
struct LabelShape {
    bool ghosted = false;
    bool hooks = false;
    bool shortcuts = false;
    bool desktop = false;
    bool quillDesktop = false;

    bool mayBeWrittenIn(std::string_view mode) const {
        const bool writesHooks = mode == kModeQuill || mode == kModeQuillLight || mode == kModeQuillLightMural;
        const bool light = mode == kModeQuillLight || mode == kModeQuillLightMural;
        if (!ghosted && hooks != writesHooks) return false;
        if (shortcuts && light) return false;
        if (desktop && (mode == kModeQuillLight || mode == kModeStrand)) return false;
        if (desktop && quillDesktop != (mode == kModeQuill)) return false;
        return true;
    }
};

LabelShape shapeOf(const Layout& layout, const LabelRecords& records) {
    LabelShape shape;
    shape.ghosted = records.main.ghosted == 1;
    shape.shortcuts = records.shortcuts.useShortcut2 == 1;
    shape.desktop = records.desktop.setDesktop == 1;
    for (const ScannedLine& line : layout.lines) {
        if (line.ordinal == ordinalOf(Hooks, kModulesHookSlot)) shape.hooks = true;
        if (line.role == Role::Key && line.section == Desktop && line.entry >= kDesktopMouseRows[0] &&
            line.entry <= kDesktopMouseRows[1])
            shape.quillDesktop = true;
    }
    return shape;
}

// The label layout of a whole text that starts with a label, such as the writer's label text.
std::optional<Layout> scanLabelText(const std::vector<ConfigLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blockscan::isLabelAnchor(lines[i].text))
            return blockscan::scanLabel(lines, blockscan::labelStart(lines, i), i, lines.size());
    }
    return std::nullopt;
}

// The writer's text for the records in one mode, with its layout.
struct Written {
    std::string_view mode;
    std::string text;
    std::vector<ConfigLine> lines;
    std::optional<Layout> layout;
};

Written writeLabel(std::string_view mode, const LabelRecords& records) {
    Written w{mode, buildLabelText(mode, records), {}, std::nullopt};
    w.lines = splitConfigLines(w.text);
    w.layout = scanLabelText(w.lines);
    return w;
}

std::optional<LabelReadResult> readLabelAt(std::string_view text, std::size_t firstLineNumber) {
    const std::vector<ConfigLine> lines = splitConfigLines(text);
    std::optional<Layout> layout = scanLabelText(lines);
    if (!layout) return std::nullopt;

    LabelReadResult result;
    result.records = labelRecordsOf(*layout, lines);

    // The mode is not in the file: take the first that writes the records back to these lines.
    // The modes whose hooks, shortcut and desktop sections cannot match the block are tried only
    // when none matches, for the one that keeps most of its lines.
    const LabelShape shape = shapeOf(*layout, result.records);
    const std::string_view modes[] = {kModeQuill, kModeQuillLightMural, kModeQuillLight, kModeMural, kModeStrand};
    std::optional<Written> best;
    blockscan::Comparison bestComparison;
    for (const bool anyMode : {false, true}) {
        for (const std::string_view mode : modes) {
            const bool muralMode = mode == kModeQuillLightMural || mode == kModeMural;
            if (muralMode && result.records.desktop.setDesktop != 1) continue;
            if (!anyMode && !shape.mayBeWrittenIn(mode)) continue;
            Written written = writeLabel(mode, result.records);
            if (!written.layout) continue;
            const blockscan::Comparison c =
                blockscan::compareLayouts(*layout, lines, *written.layout, written.lines, false);
            const bool better = !best || c.missing < bestComparison.missing ||
                                (c.missing == bestComparison.missing && c.extra < bestComparison.extra);
            if (better) {
                best = std::move(written);
                bestComparison = c;
            }
            if (c.missing == 0 && c.extra == 0) break;
        }
        if (best && bestComparison.missing == 0 && bestComparison.extra == 0) break;
    }
    if (!best) return std::nullopt;
    result.mode = best->mode;

    if (bestComparison.missing > 0) blockscan::compareLayouts(*layout, lines, *best->layout, best->lines, true);
    result.keptLines = blockscan::keptLinesOf(*layout, lines, firstLineNumber);
    result.exact = result.keptLines.empty()
                       ? best->text == text
                       : blockscan::reinsertKeptLines(best->text, best->lines, best->layout, result.keptLines) == text;
    return result;
}

} // namespace

namespace blockscan {

bool isLabelAnchor(std::string_view text) {
    return text == kHeadings[Main];
}

bool isLabelHeading(std::string_view text) {
    return headingSection(text) >= 0;
}

std::size_t labelStart(const std::vector<ConfigLine>& lines, std::size_t mainHeading) {
    // The nearest ";Modules Hook" above the heading, with nothing between that heads a section.
    std::size_t hook = mainHeading;
    for (std::size_t j = mainHeading; j-- > 0;) {
        const std::string_view text = lines[j].text;
        if (text == kModulesHook) {
            hook = j;
            break;
        }
        if (isLabelHeading(text) || isTaskbarHeading(text)) return mainHeading;
    }
    if (hook == mainHeading || hook < 2 || !lines[hook - 1].text.empty()) return mainHeading;
    if (lines[hook - 2].text.empty()) return hook - 2;
    if (hook >= 3 && lines[hook - 2].text == kUseTextEdit && lines[hook - 3].text.empty()) return hook - 3;
    return mainHeading;
}

std::optional<Layout> scanLabel(const std::vector<ConfigLine>& lines, std::size_t start, std::size_t mainHeading,
                                std::size_t bound) {
    const std::optional<std::string_view> name = labelNameAt(lines, mainHeading, bound);
    if (!name) return std::nullopt;
    return LabelScan(lines, start, mainHeading, bound, *name).run();
}

bool startsWithLabelKey(std::string_view rest) {
    const auto starts = [&](const auto& rows) {
        for (const auto& row : rows) {
            if (row.form == Form::Flag ? rest == row.key : rest.starts_with(row.key)) return true;
        }
        return false;
    };
    return starts(kMainRows) || starts(kTextRows);
}

} // namespace blockscan

LabelReadResult readLabelBlock(std::string_view contents, const ConfigBlock& block) {
    const std::string_view text = contents.substr(block.begin, block.end - block.begin);
    std::optional<LabelReadResult> result = readLabelAt(text, block.firstLine);
    return result ? std::move(*result) : LabelReadResult{};
}

std::optional<LabelReadResult> readLabelText(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text)) {
        if (block.kind == ConfigBlockKind::Label) return readLabelBlock(text, block);
    }
    return std::nullopt;
}

std::string labelBlockText(std::string_view mode, const LabelRecords& records, const std::vector<KeptLine>& keptLines) {
    Written written = writeLabel(mode, records);
    return blockscan::reinsertKeptLines(written.text, written.lines, written.layout, keptLines);
}

} // namespace corvid
