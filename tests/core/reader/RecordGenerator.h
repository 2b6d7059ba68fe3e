#pragma once

// Random settings records for the round-trip tests: every field of every record, with values drawn
// from the field's default, texts near it, the page's own choices, empty texts, quotes, blanks and
// 8-bit bytes, and multi-line lists built by the pages' line builders and by hand. Single-line
// values hold no CR or LF (an edit box cannot); list lines are joined by CR LF as the list boxes
// store them, with or without a last CR LF.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "label/LabelSettingsWriter.h"
#include "taskbar/TaskbarSettingsWriter.h"

namespace corvid::testing {

class RecordGenerator {
public:
    explicit RecordGenerator(std::uint64_t seed) : rng_(seed) {}

    LabelRecords labelRecords() {
        LabelRecords r;
        mainSettings(r.main);
        const std::string& name = r.main.labelName;
        hookSettings(r.hook, name);
        textSettings(r.text);
        eventSettings(r.events);
        regionSettings(r.regions, name);
        animationSettings(r.animation);
        shortcutSettings(r.shortcuts, name);
        desktopSettings(r.desktop);
        return r;
    }

    TaskbarRecords taskbarRecords() {
        TaskbarRecords r;
        taskbarMain(r.main);
        r.images.oneImageForAll = flag();
        perStateUse(r.images);
        for (ButtonImageSet& s : r.images.sets)
            buttonImageSet(s);
        r.fonts.oneFontForAll = flag();
        perStateUse(r.fonts);
        for (FontSet& s : r.fonts.sets)
            fontSet(s);
        r.icons.oneIconForAll = flag();
        perStateUse(r.icons);
        for (IconSet& s : r.icons.sets)
            iconSet(s);
        taskbarEvents(r.events);
        return r;
    }

    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(rng_) < percent; }
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng_); }
    int flag() { return chance(50) ? 1 : 0; }

    // A text typed by hand: letters, digits, blanks, quotes, the format's own signs and 8-bit bytes.
    std::string freeText(std::size_t maxLength = 10) {
        static constexpr std::string_view pool = "aZx09 \"';*!.[]#$-_\t\x80\xA0\xE9\xFF";
        std::string s;
        const std::size_t length = 1 + pick(maxLength);
        for (std::size_t i = 0; i < length; ++i)
            s += pool[pick(pool.size())];
        return s;
    }

    // A value of a field whose default is `defaultLiteral` and whose page offers `choices`.
    std::string text(std::string_view defaultLiteral, std::initializer_list<std::string_view> choices = {}) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
        if (roll < 35) return std::string(defaultLiteral);
        if (roll < 55) return nearDefault(defaultLiteral);
        if (roll < 70 && choices.size() > 0) return std::string(*(choices.begin() + pick(choices.size())));
        if (roll < 80) return {};
        return freeText();
    }

    // A text one small step away from `literal`: a blank before or after, a letter in the other
    // case, a digit more or less, between quotes, an 8-bit byte after it.
    std::string nearDefault(std::string_view literal) {
        std::string s(literal);
        switch (pick(8)) {
        case 0:
            return s + " ";
        case 1:
            return " " + s;
        case 2:
            return s + "0";
        case 3:
            for (char& c : s) {
                if (c >= 'a' && c <= 'z')
                    c = static_cast<char>(c - 'a' + 'A');
                else if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
                else
                    continue;
                return s;
            }
            return s + "x";
        case 4:
            return "\"" + s + "\"";
        case 5:
            return s.empty() ? std::string(" ") : s.substr(0, s.size() - 1);
        case 6:
            return s + "\xE9";
        default:
            return s.empty() ? std::string("\"\"") : s + "\"";
        }
    }

    // A multi-line list: lines from `line()` or empty lines (at most `emptyRun` in a row), joined by
    // CR LF, with a last CR LF or without.
    template <typename LineMaker> std::string list(LineMaker line, std::size_t emptyRun = 3) {
        std::string out;
        const std::size_t count = pick(5);
        std::size_t empties = 0;
        for (std::size_t i = 0; i < count; ++i) {
            std::string next;
            if (empties < emptyRun && chance(15)) {
                ++empties;
            } else {
                next = line();
                empties = 0;
            }
            if (i > 0) out += "\r\n";
            out += next;
        }
        if (count > 0 && chance(60)) out += "\r\n";
        return out;
    }

    static std::string withoutLineEnd(std::string line) {
        if (line.ends_with("\r\n")) line.resize(line.size() - 2);
        return line;
    }

private:
    std::string labelName() {
        static constexpr std::string_view names[] = {"Label",  "Clock",  "",     "a b",    "Q\"x", "\xE9t\xE9",
                                                     "*Label", "Strand", "X \"", "LabelX", "Text "};
        if (chance(20)) return freeText(6);
        return std::string(names[pick(std::size(names))]);
    }

    void mainSettings(LabelMainSettings& m) {
        m.labelName = labelName();
        m.alwaysOnTop = flag();
        m.alphaTransparency = text("255", {"200", "0"});
        m.alphaMap = chance(25) ? 1 : 0;
        m.alphaFade = flag();
        m.addToGroup = text("", {"Clocks"});
        m.autoHeightMode = text("", {"top", "bottom", "center"});
        m.autoMaxHeight = text("", {"400"});
        m.autoMaxWidth = text("", {"400"});
        m.autoWidthMode = text("", {"left", "right", "center"});
        m.cursor = text("", {"hand.cur"});
        m.focusOnEnter = flag();
        m.ghosted = chance(30) ? 1 : 0;
        m.height = text("", {"120"});
        m.hoverImage = text("", {"hover.bmp"});
        m.hueColor = text("", {"FF0000", "ff0000"});
        m.hueIntensity = text("255", {"128"});
        m.image = text("", {"clock.bmp"});
        m.imageBottomEdge = text("0", {"2"});
        m.imageLeftEdge = text("0", {"2"});
        m.imageMode = text("stretch", {"tile", "tile-horizontal", "tile-vertical"});
        m.imageRightEdge = text("0", {"2"});
        m.imageTopEdge = text("0", {"2"});
        m.moveable = flag();
        m.moveButton = text("left", {"right", "middle"});
        m.moveModifierKey = text("ctrl", {".none", "shift", "ctrl+shift"});
        m.pressedImage = text("", {"pressed.bmp"});
        m.saturationIntensity = text("255", {"128"});
        m.startHidden = flag();
        m.transparencyMode = text("true", {"fake", "false"});
        m.useTextEdit = flag();
        m.width = text("", {"120"});
        m.x = text("", {"10", "-5"});
        m.y = text("", {"10"});
        m.hoverBorderMethod = text(".none", {"raised", "etched", "sunken", "bump", ".none .none"});
        m.normalBorderMethod = text(".none", {"raised", "etched", "sunken", "bump", ".none .none"});
        m.pressedBorderMethod = text(".none", {"raised", "etched", "sunken", "bump"});
        m.normalDarkBorderColor = text("", {"000000", "FF00FF"});
        m.normalLightBorderColor = text("", {"FFFFFF"});
        m.normalBgColor = text("", {"C0C0C0"});
        m.bevelSize = text("0", {"1", "2"});
        m.solidPainting = chance(35) ? 1 : 0;
        m.paintHover = flag();
        m.paintNormal = chance(70) ? 1 : 0;
        m.paintPressed = flag();
        m.hoverBgColor = text("", {"FFFF00"});
        m.pressedBgColor = text("", {"00FF00"});
        m.hoverLightBorderColor = text("", {"FFFFFF"});
        m.pressedLightBorderColor = text("", {"FFFFFF"});
        m.hoverDarkBorderColor = text("", {"000000"});
        m.pressedDarkBorderColor = text("", {"000000"});
        m.snapLabel = flag();
        m.snapDistance = text("0", {"10"});
        m.snapTo = text("Desktop", {"Label2", "a b"});
        m.dropShadow = flag();
        m.overblendStyle = text("none", {"None", "Random", "Wave(lr)", "NONE", "Slide(bt)"});
    }

    void hookSettings(LabelHookSettings& h, const std::string& name) {
        h.hookClockWork = flag();
        h.hookLsxCommand = flag();
        h.hookRainmeter = flag();
        h.hookTaskbar = flag();
        h.hookTasks = flag();
        h.hookVTray = flag();
        h.hookPrism = flag();
        h.hookRabitVWM = flag();
        h.hookIntoBox = chance(30) ? 1 : 0;
        h.labelToHook = text("", {"Weather"});
        h.sliderBackground = text("", {"back.bmp"});
        h.sliderCaption = text("", {"Volume"});
        h.sliderFlags = text("0I", {"1I"});
        h.sliderHandle = text("", {"handle.bmp"});
        h.sliderOffset = text("1", {"2"});
        h.sliderOptions = text("0", {"1"});
        h.sliderMode = text("WINAMP", {"MASTER"});
        h.sliderY = text("", {"5"});
        h.sliderX = text("", {"5"});
        h.hookedLabels = list([&] {
            switch (pick(6)) {
            case 0:
                return withoutLineEnd(makeSliderHookLine(h, name));
            case 1:
                return withoutLineEnd(makeLabelHookLine(h, name));
            case 2:
                return "*Label " + name;
            case 3:
                return "*" + name + "ModuleHook !TaskbarBoxHook";
            default:
                return freeText();
            }
        });
    }

    void textSettings(LabelTextSettings& t) {
        t.fontBold = flag();
        t.fontColor = text("000000", {"FF0000", "ff0000"});
        t.font = text("Arial", {"Tahoma", "Arial Black"});
        t.align = text("center", {"left", "right"});
        t.autoLineBreak = flag();
        t.bottomBorder = text("0", {"2"});
        t.fontHeight = text("15", {"12", "015"});
        t.fontItalic = flag();
        t.fontShadow = flag();
        t.fontShadowColor = text("808080", {"000000"});
        t.fontShadowX = text("1", {"2"});
        t.fontShadowY = text("1", {"2"});
        t.fontSmoothing = chance(70) ? 1 : 0;
        t.fontUnderline = flag();
        t.leftBorder = text("0", {"2"});
        t.rightBorder = text("0", {"2"});
        t.scroll = text("", {"horizontal", "horizontal-right", "vertical", "vertical-up"});
        t.scrollInterval = text("100", {"50"});
        t.scrollPad = text("10", {"5"});
        t.scrollSpeed = text("1", {"2"});
        t.text = text("", {"Hello", "[time(\"%H:%M\")]", "a;b"});
        t.tooltip = text("", {"Tip"});
        t.tooltipMaxWidth = text("300", {"200"});
        t.topBorder = text("0", {"2"});
        t.updateAlways = flag();
        t.updateInterval = text("1000", {"500"});
        t.useFahrenheit = flag();
        t.vertAlign = text("center", {"top", "bottom"});
        t.balloonToolTip = flag();
        t.newLineSpace = text("", {"2"});
        t.noEscapeSequence = flag();
        t.hrefHoverPost = text("", {"</u></b>", ";"});
        t.hrefHoverPre = text("", {"<b><u>", ";"});
    }

    void eventSettings(LabelEventSettings& e) {
        e.dropAction = text("", {"move", "copy", "delete files"});
        e.dropFolder = text("", {"C:\\Drop", "a \"b\""});
        for (std::string* action :
             {&e.onEnter, &e.onLeave, &e.onLeftClick, &e.onLeftDoubleClick, &e.onMiddleClick, &e.onMiddleDoubleClick,
              &e.onResize, &e.onRightClick, &e.onRightDoubleClick, &e.onTextChange, &e.onWheelDown, &e.onWheelUp,
              &e.onMove, &e.onLeftClickDown, &e.onMiddleClickDown, &e.onRightClickDown})
            *action = chance(50) ? std::string() : text("", {"!Run notepad", " !About", "!Exec \"a b\""});
        e.leftSingleClick = chance(60) ? 1 : 0;
        e.middleSingleClick = chance(60) ? 1 : 0;
        e.rightSingleClick = chance(60) ? 1 : 0;
    }

    void regionSettings(LabelRegionSettings& g, const std::string& name) {
        for (std::string* edge : {&g.leftRegionBottom, &g.leftRegionLeft, &g.leftRegionRight, &g.leftRegionTop,
                                  &g.middleRegionLeft, &g.middleRegionBottom, &g.middleRegionRight, &g.middleRegionTop,
                                  &g.rightRegionBottom, &g.rightRegionLeft, &g.rightRegionRight, &g.rightRegionTop})
            *edge = text("0", {"20", "10"});
        g.leftRegionAction = text("none", {"LabelHide", "!About"});
        g.middleRegionAction = text("none", {"LabelShow"});
        g.rightRegionAction = text("none", {"Popup"});
        g.useLabelRegions = flag();
        g.regionList = list([&] {
            if (chance(25)) return freeText();
            const RegionButton button =
                std::array{RegionButton::Left, RegionButton::Right, RegionButton::Middle}[pick(3)];
            return withoutLineEnd(buildRegionLine(g, button, name));
        });
    }

    void animationSettings(LabelAnimationSettings& a) {
        for (std::string* field :
             {&a.frameCount, &a.frameDelay, &a.frameHeight, &a.frameLoops, &a.frameWidth, &a.hoverFrameCount,
              &a.hoverFrameHeight, &a.hoverFrameLoops, &a.hoverFrameWidth, &a.imageFrame, &a.hoverImageFrame})
            *field = chance(70) ? std::string() : text("", {"5", "32", "strip.bmp"});
    }

    void shortcutSettings(ShortcutSettings& s, const std::string& name) {
        s.leftClickAction = text("!none", {"!Run a"});
        s.middleClickAction = text("!none");
        s.rightClickAction = text("!none");
        s.caption = text("", {"My Computer"});
        s.hoverImage = text(".none", {"h.bmp"});
        s.normalImage = text(".none", {"n.bmp"});
        s.pressedImage = text(".none", {"p.bmp"});
        s.xRelative = flag();
        s.yRelative = flag();
        s.xPosition = text("0", {"10"});
        s.yPosition = text("0", {"10"});
        s.flags = text("", {"T", "O"});
        s.group = text("0", {"1"});
        s.hookIntoLabel = flag();
        s.useShortcut2 = flag();
        s.hoverSound = text(".none", {"h.wav"});
        s.pressedSound = text(".none", {"p.wav"});
        s.shortcutConfigFile = text("", {"C:\\Theme\\shortcuts.rc", "a \"b\" c"});
        s.shortcutList = list([&] { return chance(25) ? freeText() : withoutLineEnd(buildShortcutLine(s, name)); });
    }

    void desktopSettings(DesktopSettings& d) {
        d.configFile = text("$themedir$desktop.rc", {"desk.rc"});
        d.textPosition = text("bottom", {"top", "left", "right"});
        d.alphaTransparency = text("255", {"200"});
        d.autoCreate = flag();
        d.cursor = text("", {"arrow.cur"});
        d.direction = text("right", {"left", "up", "down"});
        d.font = text("Arial", {"Tahoma"});
        d.fontBold = flag();
        d.fontColor = text("000000", {"FFFFFF"});
        d.fontHeight = text("15", {"12"});
        d.fontShadowX = text("1", {"2"});
        d.fontShadowY = text("1", {"2"});
        d.fontUnderline = flag();
        d.itemHeight = text("75", {"60"});
        d.hueIntensity = text("255", {"100"});
        d.iconSize = text("32", {"16"});
        d.rememberPosition = flag();
        d.saturationIntensity = text("255", {"100"});
        d.fontItalic = flag();
        d.fontShadowColor = text("808080", {"000000"});
        d.startHidden = flag();
        d.background = text("FF00FF", {"000000", "FF00FF\" \"FF00FF"});
        d.textSpacing = text("5", {"3"});
        d.fontShadow = flag();
        d.itemWidth = text("100", {"80"});
        d.wrapCount = text("", {"4"});
        d.wrapDirection = text("down", {"left", "right", "up"});
        d.x = text("5", {"10"});
        d.xSpacing = text("5", {"3"});
        d.y = text("5", {"10"});
        d.ySpacing = text("5", {"3"});
        d.hueColor = text("", {"FF0000"});
        d.backgroundBorderDark = text("FF00FF", {"000000"});
        d.backgroundBorderLight = text("FF00FF", {"FFFFFF"});
        d.setDesktop = flag();
        d.easyFocus = flag();
        d.onLeftClick = text(".move", {".none", ".open", ".properties", ".context"});
        d.onLeftDoubleClickOpen = flag();
        d.onMiddleClick = text(".none", {".open", ".move"});
        d.onMiddleDoubleClickOpen = flag();
        d.moveable = flag();
        d.onRightClick = text(".context", {".none", ".open"});
        d.onRightDoubleClickOpen = flag();
    }

    void taskbarMain(TaskbarMainSettings& m) {
        m.buttonDirection = text(".right", {".left", ".top", ".bottom"});
        m.alwaysOnTop = flag();
        m.bottomBorder = text("0", {"2"});
        m.buttonXSpacing = text("0", {"2"});
        m.buttonYSpacing = text("0", {"2"});
        m.focusOnEnter = flag();
        m.height = text("32", {"24"});
        m.hueIntensity = text("0", {"100"});
        m.image = text("", {"bar.bmp"});
        m.imageBottomEdge = text("0", {"2"});
        m.imageLeftEdge = text("0", {"2"});
        m.imageRightEdge = text("0", {"2"});
        m.imageTopEdge = text("0", {"2"});
        m.leftBorder = text("0", {"2"});
        m.loadInBox = flag();
        m.maxButtonHeight = text("32", {"24"});
        m.maxButtonWidth = text("$resolutionx$", {"150"});
        m.rightBorder = text("0", {"2"});
        m.saturationIntensity = text("255", {"100"});
        m.showIcon = flag();
        m.showText = flag();
        m.showTooltip = flag();
        m.hueColor = text("FFFFFF", {"FF0000"});
        m.startHidden = flag();
        m.topBorder = text("0", {"2"});
        m.transparencyMode = flag();
        m.updateIntervall = flag();
        m.width = text("$resolutionx$", {"800"});
        m.x = text("0", {"10"});
        m.y = text("0", {"10"});
        m.alphaTransparency = text("255", {"200"});
        m.taskbarName = chance(50) ? std::string() : text("", {"Strand", "Bar", "My Bar", "Normal"});
        m.noCreateAtStartup = flag();
        m.removeClassName = text("", {"Shell_TrayWnd"});
        m.removeWindowName = text("", {"Winamp"});
        // Removal lines as the page builds them; a taskbar name that starts with ";" would read as
        // the user's own comment, which no one names a taskbar.
        m.removeList = list([&] {
            std::string bar = text("", {"Bar", "My Bar"});
            if (bar.starts_with(';')) bar.insert(0, "x");
            return withoutLineEnd(buildRemoveLine(bar, text("", {"Winamp"}), text("", {"Shell_TrayWnd"})));
        });
    }

    template <typename PerState> void perStateUse(PerState& p) {
        p.useNormal = flag();
        p.useActive = flag();
        p.useMinimized = flag();
        p.useFlashing = flag();
    }

    void buttonImageSet(ButtonImageSet& s) {
        s.image = text("", {"button.bmp"});
        s.imageMode = text("stretch", {"tile", "tile-horizontal", "tile-vertical"});
        s.imageLeftEdge = text("0", {"2"});
        s.imageRightEdge = text("0", {"2"});
        s.imageTopEdge = text("0", {"2"});
        s.imageBottomEdge = text("0", {"2"});
        s.hueColor = text("FFFFFF", {"FF0000"});
        s.hueIntensity = text("0", {"50"});
        s.saturationIntensity = text("255", {"100"});
        s.alphaBlend = text("255", {"200"});
    }

    void fontSet(FontSet& s) {
        s.font = text("Arial", {"Tahoma"});
        s.fontColor = text("000000", {"FFFFFF"});
        s.fontHeight = text("15", {"12"});
        s.fontAlign = text("left", {"right", "center"});
        s.fontVertAlign = text("center", {"left", "right"});
        s.fontLeftBorder = text("0", {"2"});
        s.fontRightBorder = text("0", {"2"});
        s.fontTopBorder = text("0", {"2"});
        s.fontBottomBorder = text("0", {"2"});
        s.fontShadow = flag();
        s.fontShadowColor = text("000000", {"808080"});
        s.fontShadowX = text("1", {"2"});
        s.fontShadowY = text("1", {"2"});
        s.fontBold = flag();
        s.fontItalic = flag();
        s.fontUnderline = flag();
    }

    void iconSet(IconSet& s) {
        s.iconX = text("0", {"2"});
        s.iconY = text("0", {"2"});
        s.iconSize = text("16", {"24"});
        s.iconHueColor = text("FFFFFF", {"FF0000"});
        s.iconHueIntensity = text("0", {"50"});
        s.iconSaturationIntensity = text("255", {"100"});
    }

    void taskbarEvents(TaskbarEventSettings& e) {
        for (std::string* command : {&e.onAdd, &e.onEnter, &e.onLeave, &e.onLeftClickDown, &e.onLeftClickUp,
                                     &e.onMiddleClickDown, &e.onMiddleClickUp, &e.onMove, &e.onRemove, &e.onResize,
                                     &e.onRightClickDown, &e.onRightClickUp, &e.onWheelDown, &e.onWheelUp})
            *command = chance(60) ? std::string() : text("", {"!Run a", " "});
        e.onLeftClickButton = text(".select", {".none", ".menu", ".close", ".ontop"});
        e.onMiddleClickButton = text(".none", {".select", ".menu"});
        e.onRightClickButton = text(".menu", {".none", ".close"});
    }

    std::mt19937_64 rng_;
};

} // namespace corvid::testing
