#pragma once

// Random settings records for the round-trip tests: every field that a section's rows carry, taken
// from the same rows the writers and the reader use, so a new row is exercised without a change
// here, with values drawn from the field's default, texts near it, the value a row is left out at,
// a few of the page's own choices, empty texts, quotes, blanks and 8-bit bytes; the switches that
// open whole sections; and multi-line lists built by the pages' line builders and by hand. Single-line
// values hold no CR or LF (an edit box cannot); list lines are joined by CR LF as the list boxes
// store them, with or without a last CR LF.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SectionRows.h"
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
        return text(defaultLiteral, std::span<const std::string_view>(choices.begin(), choices.size()));
    }
    std::string text(std::string_view defaultLiteral, std::span<const std::string_view> choices) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
        if (roll < 35) return std::string(defaultLiteral);
        if (roll < 55) return nearDefault(defaultLiteral);
        if (roll < 70 && !choices.empty()) return std::string(choices[pick(choices.size())]);
        if (roll < 80) return {};
        return freeText();
    }

    // A page's own choices for one field, offered beside the default and the texts near it.
    template <typename Record> struct Choices {
        std::string Record::*field;
        std::vector<std::string_view> values;
    };

    // Every field the rows carry: a text from its default, its row's left-out value and `choices`;
    // a flag 0 or 1.
    template <typename Record>
    void fillRows(std::span<const SectionRow<Record>> rows, Record& r,
                  const std::vector<Choices<Record>>& choices = {}) {
        const Record& defaults = defaultRecord<Record>();
        for (const SectionRow<Record>& row : rows) {
            for (std::string Record::*field : {row.text, row.more[0], row.more[1], row.more[2]}) {
                if (field == nullptr) continue;
                std::vector<std::string_view> offered;
                if (row.leftOut == LeftOut::AtValue) offered.push_back(row.leftOutAt);
                for (const Choices<Record>& c : choices)
                    if (c.field == field) offered.insert(offered.end(), c.values.begin(), c.values.end());
                r.*field = text(defaults.*field, offered);
            }
            for (int Record::*field : {row.flag, row.shows})
                if (field != nullptr) r.*field = flag();
        }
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
        using M = LabelMainSettings;
        fillRows<M>(mainrows::kRows, m,
                    {{&M::transparencyMode, {"fake", "false"}},
                     {&M::imageMode, {"tile", "tile-horizontal", "tile-vertical"}},
                     {&M::hoverBorderMethod, {"raised", "etched", ".none .none"}},
                     {&M::normalBorderMethod, {"raised", "sunken", ".none .none"}},
                     {&M::pressedBorderMethod, {"bump"}},
                     {&M::snapTo, {"Label2", "a b"}},
                     {&M::overblendStyle, {"None", "Random", "Wave(lr)", "NONE", "Slide(bt)"}},
                     {&M::hueColor, {"FF0000", "ff0000"}}});
        m.labelName = labelName();
        // The switches that choose between whole groups of lines, some with odds of their own.
        m.alphaMap = chance(25) ? 1 : 0;
        m.ghosted = chance(30) ? 1 : 0;
        m.solidPainting = chance(35) ? 1 : 0;
        m.paintNormal = chance(70) ? 1 : 0;
        m.useTextEdit = flag();
    }

    void hookSettings(LabelHookSettings& h, const std::string& name) {
        for (const HookRow& row : kHookRows)
            h.*row.flag = flag();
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
        using T = LabelTextSettings;
        fillRows<T>(textrows::kRows, t,
                    {{&T::text, {"Hello", "[time(\"%H:%M\")]", "a;b"}},
                     {&T::scroll, {"horizontal", "horizontal-right", "vertical", "vertical-up"}},
                     {&T::hrefHoverPost, {"</u></b>", ";"}},
                     {&T::hrefHoverPre, {"<b><u>", ";"}}});
        t.fontSmoothing = chance(70) ? 1 : 0;
    }

    void eventSettings(LabelEventSettings& e) {
        using E = LabelEventSettings;
        const std::vector<std::string_view> actions = {"!Run notepad", " !About", "!Exec \"a b\""};
        std::vector<Choices<E>> choices = {{&E::dropAction, {"move", "copy", "delete files"}},
                                           {&E::dropFolder, {"C:\\Drop", "a \"b\""}}};
        for (const SectionRow<E>& row : eventrows::kRows)
            if (row.text != &E::dropAction) choices.push_back({row.text, actions});
        fillRows<E>(eventrows::kRows, e, choices);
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
        using A = LabelAnimationSettings;
        std::vector<Choices<A>> choices;
        for (const auto rows : {std::span<const SectionRow<A>>(animationrows::kStripRows),
                                std::span<const SectionRow<A>>(animationrows::kTailRows)}) {
            for (const SectionRow<A>& row : rows)
                choices.push_back({row.text, {"5", "32", "strip.bmp"}});
        }
        fillRows<A>(animationrows::kStripRows, a, choices);
        fillRows<A>(animationrows::kTailRows, a, choices);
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
        using D = DesktopSettings;
        fillRows<D>(desktoprows::kRows, d,
                    {{&D::background, {"000000", "FF00FF\" \"FF00FF"}},
                     {&D::onLeftClick, {".none", ".open", ".properties", ".context"}},
                     {&D::onMiddleClick, {".open", ".move"}},
                     {&D::onRightClick, {".none", ".open"}}});
        d.setDesktop = flag();
    }

    void taskbarMain(TaskbarMainSettings& m) {
        using TM = TaskbarMainSettings;
        fillRows<TM>(taskbarrows::kRows, m, {{&TM::buttonDirection, {".top", ".bottom"}}});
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
        fillRows<ButtonImageSet>(buttonimagerows::kRows, s,
                                 {{&ButtonImageSet::imageMode, {"tile", "tile-horizontal", "tile-vertical"}}});
    }

    void fontSet(FontSet& s) { fillRows<FontSet>(fontrows::kRows, s, {{&FontSet::fontAlign, {"right", "center"}}}); }

    void iconSet(IconSet& s) { fillRows<IconSet>(iconrows::kRows, s); }

    void taskbarEvents(TaskbarEventSettings& e) {
        using TE = TaskbarEventSettings;
        fillRows<TE>(taskbareventrows::kRows, e,
                     {{&TE::onLeftClickButton, {".none", ".menu", ".close", ".ontop"}},
                      {&TE::onMiddleClickButton, {".select", ".menu"}},
                      {&TE::onRightClickButton, {".none", ".close"}}});
    }

    std::mt19937_64 rng_;
};

} // namespace corvid::testing
