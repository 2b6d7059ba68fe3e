#include "reader/LabelFileReader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "ModuleMode.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

namespace {

using blockscan::Form;
using blockscan::Layout;
using blockscan::Role;
using blockscan::ScannedLine;

// The parts of the label text in the writer's order.
using namespace blockscan::labelpart;

constexpr int ordinalOf(int section, int slot) {
    return section * blockscan::kSectionStride + slot;
}

constexpr std::string_view kHeadings[] = {
    {}, kLabelMainHeading, kLabelTextHeading,       kLabelEventHeading, kRegionSettingsHeading, kAnimationHeading,
    {}, kShortcutHeading,  kDesktopSettingsHeading,
};

// The section whose heading `text` is, or -1.
int headingSection(std::string_view text) {
    if (text.empty() || text[0] != ';') return -1;
    for (int s = Main; s <= Desktop; ++s)
        if (!kHeadings[s].empty() && text == kHeadings[s]) return s;
    return -1;
}

// ---- The module hooks -------------------------------------------------------------------------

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
static_assert(kFirstBang + std::size(kHookRows) == kHookedLabelsSlot);

// Whether `text` is "*", the label name, the hook key and `bang`, with blanks around it or not.
bool isHookLine(std::string_view text, std::string_view name, std::string_view bang) {
    text = blockscan::trimRight(text);
    if (text.size() != 1 + name.size() + kModuleHookKey.size() + bang.size()) text = blockscan::trimLeft(text);
    return text.size() == 1 + name.size() + kModuleHookKey.size() + bang.size() && text[0] == '*' &&
           text.substr(1, name.size()) == name &&
           text.substr(1 + name.size(), kModuleHookKey.size()) == kModuleHookKey && text.ends_with(bang);
}

// ---- The section tables -----------------------------------------------------------------------

using M = LabelMainSettings;
constexpr std::span<const SectionRow<M>> kMainRows = mainrows::kRows;
constexpr std::span<const SectionRow<LabelTextSettings>> kTextRows = textrows::kRows;
constexpr std::span<const SectionRow<LabelEventSettings>> kEventRows = eventrows::kRows;
constexpr std::span<const SectionRow<LabelAnimationSettings>> kAnimationRows = animationrows::kStripRows;
constexpr std::span<const SectionRow<LabelAnimationSettings>> kAnimationTailRows = animationrows::kTailRows;
constexpr std::span<const SectionRow<DesktopSettings>> kDesktopRows = desktoprows::kRows;

// The main rows the reader works out the label's switches from. "OverblendStyle " stands twice:
// after the image lines and after the painted-colour lines.
constexpr int kImageRow = rowOf(kMainRows, &M::image);
constexpr int kImageOverblendRow = rowOf(kMainRows, &M::overblendStyle);
constexpr int kPaintedOverblendRow = rowOf(kMainRows, &M::overblendStyle, 1);
constexpr int kNormalColorsRow = rowOf(kMainRows, &M::normalBgColor);
constexpr int kHoverColorsRow = rowOf(kMainRows, &M::hoverBgColor);
constexpr int kPressedColorsRow = rowOf(kMainRows, &M::pressedBgColor);
constexpr int kTransparencyModeRow = rowOf(kMainRows, &M::transparencyMode);
constexpr int kAlphaTransparencyRow = rowOf(kMainRows, &M::alphaTransparency);
constexpr int kMoveableRow = rowOf(kMainRows, &M::moveable);
constexpr int kAlphaMapRow = rowOf(kMainRows, &M::alphaMap);
constexpr int kAlphaFadeRow = rowOf(kMainRows, &M::alphaFade);
static_assert(kPaintedOverblendRow > kPressedColorsRow && kImageOverblendRow < kNormalColorsRow);

// The key of the main row that carries `field`.
constexpr std::string_view mainKey(std::string M::*field) {
    return kMainRows[static_cast<std::size_t>(rowOf(kMainRows, field))].key;
}

// The shortcut section: its fixed lines, then the shortcut list.
enum ShortcutSlot : int { kUseShortcut2Slot = 1, kConfigFileSlot = 2, kFirstNoticeSlot = 3, kShortcutListSlot = 8 };
constexpr int kRegionListSlot = 1;

// Whether `row` is one of the desktop's lines that only the label module's own emulation writes,
// and then always: the single-click and double-click actions.
bool isDesktopActionLine(const SectionRow<DesktopSettings>& row) {
    return row.gate == desktoprows::labelActions && row.alwaysWritten();
}

// ---- Scanning ---------------------------------------------------------------------------------

// The row of `rest` in the keyed section `section`, or -1.
int findLabelRow(int section, std::string_view rest, std::string_view& value, Form& form) {
    switch (section) {
    case Main:
        return blockscan::findRow(kMainRows, rest, value, form);
    case Text:
        return blockscan::findRow(kTextRows, rest, value, form);
    case Events:
        return blockscan::findRow(kEventRows, rest, value, form);
    case Animation:
        return blockscan::findRow(kAnimationRows, rest, value, form);
    case AnimationTail:
        return blockscan::findRow(kAnimationTailRows, rest, value, form);
    case Desktop:
        return blockscan::findRow(kDesktopRows, rest, value, form);
    default:
        return -1;
    }
}

// Whether `text` is a line of the label `name` with a quoted value for `key`; `exact` tells
// whether it starts with the name as it stands (no blanks put before it).
bool isQuotedKeyLine(std::string_view text, std::string_view name, std::string_view key, bool* exact = nullptr) {
    std::string_view value;
    const auto quoted = [&](std::string_view rest) {
        return blockscan::matchKey(rest, key, Form::Quoted, value) ? static_cast<int>(rest.size()) : -1;
    };
    if (exact != nullptr) *exact = text.starts_with(name) && quoted(text.substr(name.size())) >= 0;
    return blockscan::findAfterPrefix(text, name, quoted) >= 0;
}

// Whether `text` is the label's loop-count or frame-delay line, which may open the animation part.
bool isAnimationTail(std::string_view text, std::string_view name) {
    return blockscan::findAfterPrefix(text, name, [](std::string_view rest) {
               std::string_view value;
               return blockscan::findRow(kAnimationTailRows, rest, value);
           }) >= 0;
}

// The label name, found from the lines of the main section: the X and Y lines are always written
// and start with the name, so every start of an X or Y line that the key follows is a name it may
// have. The name is the one whose X and Y lines both stand in the section, with the Width and
// Height lines where most of the four do; then the one most of whose lines start with it as it
// stands, with no blanks put before it; then the longest. Lines of the user's own between them, the
// settings in any order and blanks before the keys change nothing.
std::optional<std::string_view> labelNameAt(ConfigLineView lines, std::size_t mainHeading, std::size_t bound) {
    constexpr std::size_t kMostNames = 32;
    const std::size_t end = blockscan::mainSectionEnd(lines, mainHeading, bound);
    const std::array<std::string_view, 4> keys = {mainKey(&M::x), mainKey(&M::y), mainKey(&M::width),
                                                  mainKey(&M::height)};
    std::vector<std::string_view> names;
    const auto addName = [&names](std::string_view name) {
        if (names.size() < kMostNames && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (std::size_t i = mainHeading + 1; i < end; ++i) {
        const std::string_view text = lines[i].text;
        for (std::size_t k = 0; k < 2; ++k) {
            const char letter = keys[k][0];
            for (std::size_t at = text.find(letter); at != std::string_view::npos; at = text.find(letter, at + 1)) {
                std::string_view value;
                if (!blockscan::matchKey(text.substr(at), keys[k], Form::Quoted, value)) continue;
                addName(text.substr(0, at));
                addName(blockscan::trimLeft(text.substr(0, at)));
            }
        }
    }
    std::optional<std::string_view> best;
    std::array<std::size_t, 3> bestScore{};
    for (const std::string_view name : names) {
        std::array<bool, 4> found{};
        std::size_t exactLines = 0;
        for (std::size_t i = mainHeading + 1; i < end; ++i) {
            for (std::size_t k = 0; k < keys.size(); ++k) {
                bool exact = false;
                if (!isQuotedKeyLine(lines[i].text, name, keys[k], &exact)) continue;
                found[k] = true;
                if (exact) ++exactLines;
                break;
            }
        }
        if (!found[0] || !found[1]) continue;
        const std::array<std::size_t, 3> score = {
            static_cast<std::size_t>(std::count(found.begin(), found.end(), true)), exactLines, name.size()};
        if (!best || score > bestScore) {
            best = name;
            bestScore = score;
        }
    }
    return best;
}

class LabelScan {
public:
    LabelScan(ConfigLineView lines, std::size_t start, std::size_t mainHeading, std::size_t bound,
              std::string_view name, blockscan::Detail detail)
        : lines_(lines), start_(start), main_(mainHeading), bound_(bound), name_(name),
          keepsLines_(detail == blockscan::Detail::Lines) {
        layout_.begin = start;
        layout_.name = std::string(name);
        layout_.nameLine = mainHeading + 1;
        if (keepsLines_) layout_.lines.resize(bound - start);
    }

    Layout run() {
        scanSections();
        placeOverblendLines();
        layout_.nameLine = firstNameLine();
        if (start_ < main_) scanHooks();
        layout_.end = lastTaken_ + 1;
        if (keepsLines_) layout_.lines.resize(layout_.end - start_);
        return std::move(layout_);
    }

private:
    // The record of line i; a scan that keeps none writes into one scratch record.
    ScannedLine& at(std::size_t i) { return keepsLines_ ? layout_.lines[i - start_] : scratch_; }
    std::string_view text(std::size_t i) const { return lines_[i].text; }

    void mark(std::size_t i, Role role, int section, int slot) {
        ScannedLine& line = at(i);
        line.role = role;
        line.section = section;
        line.ordinal = ordinalOf(section, slot);
        lastTaken_ = std::max(lastTaken_, i);
        if (role == Role::Key && section == Main && i > main_) firstMainKey_ = std::min(firstMainKey_, i);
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
                if (heading == Animation) sawAnimationHeading_ = true;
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
        std::string_view value;
        Form form{};
        // The loop count and the frame delay may stand among the animation's other lines in any
        // order: both tables are looked at there.
        int section = section_;
        const auto find = [&](std::string_view rest) {
            int row = findLabelRow(section, rest, value, form);
            if (row < 0 && (section == Animation || section == AnimationTail) && sawAnimationHeading_) {
                section = section == Animation ? AnimationTail : Animation;
                row = findLabelRow(section, rest, value, form);
                if (row < 0) section = section_;
            }
            return row;
        };
        const int row = blockscan::findAfterPrefix(text(i), prefix, find);
        if (row < 0) return;
        if (section == Main) {
            if (row == kImageRow) sawImage_ = true;
            if (row == kAlphaMapRow) sawAlphaMap_ = true;
            if (row == kImageOverblendRow || row == kPaintedOverblendRow) sawOverblend_ = true;
            if (row == kTransparencyModeRow) sawTransparencyMode_ = true;
        }
        mark(i, Role::Key, section, row + 1);
        at(i).entry = row;
        at(i).form = form;
        at(i).value = value;
    }

    // "OverblendStyle " follows the image lines of an image label and the colour lines of a
    // painted one; an image label always writes its image line and a painted one never does, so
    // the image line tells which, wherever the lines stand.
    void placeOverblendLines() {
        if (sawImage_) return;
        for (ScannedLine& line : layout_.lines) {
            if (line.role == Role::Key && line.section == Main && line.entry == kImageOverblendRow) {
                line.entry = kPaintedOverblendRow;
                line.ordinal = ordinalOf(Main, kPaintedOverblendRow + 1);
            }
        }
    }

    // The first line of the main section that carries the name.
    std::size_t firstNameLine() const {
        if (!keepsLines_) return firstMainKey_ < bound_ ? firstMainKey_ : main_ + 1;
        for (std::size_t i = main_ + 1; i <= lastTaken_ && i < bound_; ++i) {
            const ScannedLine& line = layout_.lines[i - start_];
            if (line.role == Role::Key && line.section == Main) return i;
        }
        return main_ + 1;
    }

    std::size_t scanShortcutHeader(std::size_t i) {
        if (i < bound_ && text(i) == kUseShortcut2Line) mark(i++, Role::Structure, Shortcut, kUseShortcut2Slot);
        if (i >= bound_) return i;
        // The configuration file's quoted value is a blank and the path, which is never empty.
        std::string_view value;
        if (!blockscan::matchKey(blockscan::trimLeft(text(i)), kShortcutConfigFileKey, Form::Quoted, value) ||
            value.size() < 2 || value[0] != ' ')
            return i;
        const std::string_view path = value.substr(1);
        mark(i, Role::Key, Shortcut, kConfigFileSlot);
        at(i).form = Form::Quoted;
        at(i++).value = path;
        const std::array<std::string, 5> notice = shortcutConfigFileNotice(path);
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
        if (text(i) == kUseTextEditLine) mark(i++, Role::Structure, Hooks, kUseTextEditSlot);
        mark(i++, Role::Structure, Hooks, kSecondEmpty);
        mark(i++, Role::Structure, Hooks, kModulesHookSlot);

        std::size_t listEnd = main_;
        const bool alphaMapShown = sawAlphaMap_ || (sawOverblend_ && !sawTransparencyMode_);
        const std::string declaration = std::string(kLabelDeclarationKey) + std::string(name_);
        if (!alphaMapShown && main_ - 1 > i && text(main_ - 1) == declaration) {
            listEnd = main_ - 1;
            mark(listEnd, Role::Structure, Hooks, kLabelLineSlot);
        }
        // The hook lines in the writer's order, blanks around them or not. What follows them is the
        // hooked-labels list, as typed into its box: a comment, an empty line or a hook line out of
        // the writer's order there is the list's own.
        for (std::size_t k = 0; k < std::size(kHookRows); ++k) {
            if (i + 1 < listEnd && isHookLine(text(i), name_, kHookRows[k].bang)) {
                mark(i, Role::Key, Hooks, kFirstBang + static_cast<int>(k));
                at(i).entry = static_cast<int>(k);
                at(i++).value = kHookRows[k].bang;
            }
        }
        while (i < listEnd)
            mark(i++, Role::List, Hooks, kHookedLabelsSlot);
    }

    ConfigLineView lines_;
    std::size_t start_;
    std::size_t main_;
    std::size_t bound_;
    std::string_view name_;
    bool keepsLines_;
    Layout layout_;
    ScannedLine scratch_;
    std::size_t firstMainKey_ = static_cast<std::size_t>(-1);
    int section_ = Main;
    std::size_t lastTaken_ = 0;
    bool sawImage_ = false;
    bool sawAnimationHeading_ = false;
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
        return readRow(kMainRows[line.entry], r.main, line.value);
    case Text:
        return readRow(kTextRows[line.entry], r.text, line.value);
    case Events:
        return readRow(kEventRows[line.entry], r.events, line.value);
    case Animation:
        return readRow(kAnimationRows[line.entry], r.animation, line.value);
    case AnimationTail:
        return readRow(kAnimationTailRows[line.entry], r.animation, line.value);
    case Shortcut:
        r.shortcuts.shortcutConfigFile = line.value;
        return true;
    case Desktop:
        return readRow(kDesktopRows[line.entry], r.desktop, line.value);
    default:
        return false;
    }
}

// Fills the records from the layout's lines. A line whose place was already filled (a second line
// of one key) or whose value the writer cannot have written becomes a kept line.
LabelRecords labelRecordsOf(Layout& layout, ConfigLineView lines) {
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
    // Images or painted colours: an image label always writes its image line; a painted label
    // writes its colour lines as its flags say.
    m.solidPainting = hasMain(kImageRow) ? 0 : 1;
    if (m.solidPainting == 1 && !hasMain(kNormalColorsRow)) m.paintNormal = 0;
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

    // A line the writer leaves out at a value other than the default (such as a bevel size of "1")
    // gives that value when it is missing.
    const OuterSwitches outer{.ghosted = m.ghosted, .hookIntoBox = r.hook.hookIntoBox};
    const auto restore = [&](auto rows, int section, auto& record) {
        for (std::size_t k = 0; k < rows.size(); ++k)
            if (!has(section, static_cast<int>(k) + 1)) restoreLeftOut(rows[k], record, outer);
    };
    restore(kMainRows, Main, r.main);
    restore(kTextRows, Text, r.text);
    restore(kEventRows, Events, r.events);

    // A ghosted label hides its hover strip; a heading over four empty strip lines means one of
    // the hidden fields was set. Which one the file does not tell: the hover frame count stands in.
    LabelAnimationSettings& a = r.animation;
    if (has(Animation, 0) && !animationrows::stripSet(a) && m.ghosted == 1) a.hoverFrameCount = "0";

    r.regions.useLabelRegions = has(Regions, 0) ? 1 : 0;
    r.regions.regionList = blockscan::listText(layout, lines, ordinalOf(Regions, kRegionListSlot));
    r.shortcuts.useShortcut2 = has(Shortcut, 0) ? 1 : 0;
    r.shortcuts.shortcutList = blockscan::listText(layout, lines, ordinalOf(Shortcut, kShortcutListSlot));
    r.desktop.setDesktop = has(Desktop, 0) ? 1 : 0;
    if (r.desktop.setDesktop == 1) restore(kDesktopRows, Desktop, r.desktop);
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

    bool mayBeWrittenIn(const ModuleModeRow& mode) const {
        if (!ghosted && hooks != mode.writesModuleHooks) return false;
        if (shortcuts && !mode.writesShortcuts) return false;
        if (desktop && !mode.writesDesktop) return false;
        if (desktop && quillDesktop != mode.writesDesktopActions) return false;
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
        if (line.role == Role::Key && line.section == Desktop &&
            isDesktopActionLine(kDesktopRows[static_cast<std::size_t>(line.entry)]))
            shape.quillDesktop = true;
    }
    return shape;
}

// The label layout of a whole text that starts with a label, such as the writer's label text.
std::optional<Layout> scanLabelText(ConfigLineView lines) {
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
    std::optional<Written> best;
    blockscan::Comparison bestComparison;
    for (const bool anyMode : {false, true}) {
        for (const ModuleModeRow* mode : modesInReaderOrder()) {
            if (!modeFitsDesktop(*mode, result.records.desktop.setDesktop)) continue;
            // The second turn tries only the modes the first one left out.
            if (shape.mayBeWrittenIn(*mode) == anyMode) continue;
            Written written = writeLabel(mode->name, result.records);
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

std::size_t mainSectionEnd(ConfigLineView lines, std::size_t mainHeading, std::size_t bound) {
    constexpr std::size_t kMostLinesLookedAt = 1000;
    const std::size_t last = std::min(bound, mainHeading + 1 + kMostLinesLookedAt);
    std::size_t empties = 0;
    for (std::size_t i = mainHeading + 1; i < last; ++i) {
        const std::string_view text = lines[i].text;
        if (text.empty()) {
            if (++empties == 4) return i - 3;
            continue;
        }
        empties = 0;
        if (text[0] == ';' && (blockscan::isLabelHeading(text) || blockscan::isTaskbarHeading(text))) return i;
    }
    return last;
}

bool isLabelAnchor(std::string_view text) {
    return text == kHeadings[Main];
}

bool isLabelHeading(std::string_view text) {
    return headingSection(text) >= 0;
}

std::size_t labelStart(ConfigLineView lines, std::size_t mainHeading) {
    // The nearest ";Modules Hook" above the heading, with nothing between that heads a section.
    std::size_t hook = mainHeading;
    for (std::size_t j = mainHeading; j-- > 0;) {
        const std::string_view text = lines[j].text;
        if (text == kModulesHookHeading) {
            hook = j;
            break;
        }
        if (isLabelHeading(text) || isTaskbarHeading(text)) return mainHeading;
    }
    if (hook == mainHeading || hook < 2 || !lines[hook - 1].text.empty()) return mainHeading;
    if (lines[hook - 2].text.empty()) return hook - 2;
    if (hook >= 3 && lines[hook - 2].text == kUseTextEditLine && lines[hook - 3].text.empty()) return hook - 3;
    return mainHeading;
}

std::optional<Layout> scanLabel(ConfigLineView lines, std::size_t start, std::size_t mainHeading, std::size_t bound,
                                Detail detail) {
    const std::optional<std::string_view> name = labelNameAt(lines, mainHeading, bound);
    if (!name) return std::nullopt;
    return LabelScan(lines, start, mainHeading, bound, *name, detail).run();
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

std::string labelBlockText(std::string_view mode, const LabelRecords& records, const std::vector<KeptLine>& keptLines) {
    Written written = writeLabel(mode, records);
    return blockscan::reinsertKeptLines(written.text, written.lines, written.layout, keptLines);
}

} // namespace corvid
