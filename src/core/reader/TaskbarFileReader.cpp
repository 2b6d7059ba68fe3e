#include "reader/TaskbarFileReader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

namespace {

using blockscan::bare;
using blockscan::flag;
using blockscan::Form;
using blockscan::KeyRow;
using blockscan::Layout;
using blockscan::Role;
using blockscan::rowOf;
using blockscan::ScannedLine;

// The sections of the taskbar text in the writer's order.
enum Section : int { MainPart, ImagePart, IconPart, FontPart, EventPart, RemovePart, PartCount };

constexpr std::string_view kHeadings[] = {
    "; --------------Taskbar Settings--------------",       "; --------------Taskbar Image Settings--------------",
    "; --------------Taskbar Icon Settings--------------",  "; --------------Taskbar Font Settings--------------",
    "; --------------Taskbar Event Settings--------------", "; --------------Taskbar Remove Settings--------------",
};

int headingSection(std::string_view text) {
    if (!text.starts_with("; --------------Taskbar ")) return -1;
    for (int s = MainPart; s < PartCount; ++s)
        if (text == kHeadings[s]) return s;
    return -1;
}

// The line that declares a named taskbar, right after the heading; its value is the name.
constexpr std::string_view kNameKey = "*Strand ";
// Lines of an unnamed taskbar start with this prefix.
constexpr std::string_view kDefaultPrefix = "Strand";
// The state names between the prefix and the key of a per-state line, in state order.
constexpr std::array<std::string_view, 4> kStateNames = {"Normal", "Active", "Minimized", "Flashing"};

constexpr int kNameSlot = 1;
constexpr int kRemoveListSlot = 1;

constexpr int ordinalOf(int section, int state, int slot) {
    return section * blockscan::kSectionStride + std::max(state, 0) * blockscan::kStateStride + slot;
}

using TM = TaskbarMainSettings;

// The "Taskbar Settings" section after the name line, in the writer's order.
constexpr KeyRow<TM> kMainRows[] = {
    flag("AlwaysOnTop", &TM::alwaysOnTop),
    flag("StartHidden", &TM::startHidden),
    flag("NoCreateAtStartup", &TM::noCreateAtStartup),
    flag("FocusOnEnter", &TM::focusOnEnter),
    flag("LoadInBox", &TM::loadInBox),
    flag("TransparencyMode", &TM::transparencyMode),
    flag("UpdateIntervall", &TM::updateIntervall),
    flag("ShowTooltip", &TM::showTooltip),
    bare("X ", &TM::x),
    bare("Y ", &TM::y),
    bare("Image ", &TM::image),
    bare("Height ", &TM::height),
    bare("Width ", &TM::width),
    bare("ImageLeftEdge ", &TM::imageLeftEdge),
    bare("ImageRightEdge ", &TM::imageRightEdge),
    bare("ImageTopEdge ", &TM::imageTopEdge),
    bare("ImageBottomEdge ", &TM::imageBottomEdge),
    bare("AlphaTransparency ", &TM::alphaTransparency),
    bare("HueColor ", &TM::hueColor),
    bare("HueIntensity ", &TM::hueIntensity),
    bare("SaturationIntensity ", &TM::saturationIntensity),
    bare("ButtonDirection ", &TM::buttonDirection),
    bare("ButtonXSpacing ", &TM::buttonXSpacing),
    bare("ButtonYSpacing ", &TM::buttonYSpacing),
    bare("MaxButtonHeight ", &TM::maxButtonHeight),
    bare("MaxButtonWidth ", &TM::maxButtonWidth),
    bare("LeftBorder ", &TM::leftBorder),
    bare("RightBorder ", &TM::rightBorder),
    bare("TopBorder ", &TM::topBorder),
    bare("BottomBorder ", &TM::bottomBorder),
    flag("ShowIcon", &TM::showIcon),
    flag("ShowText", &TM::showText),
};
constexpr int kButtonDirectionRow = rowOf(kMainRows, "ButtonDirection ");

using BI = ButtonImageSet;
constexpr KeyRow<BI> kImageRows[] = {
    bare("ButtonImageMode ", &BI::imageMode),
    bare("ButtonImage ", &BI::image),
    bare("ButtonImageLeftEdge ", &BI::imageLeftEdge),
    bare("ButtonImageRightEdge ", &BI::imageRightEdge),
    bare("ButtonImageTopEdge ", &BI::imageTopEdge),
    bare("ButtonImageBottomEdge ", &BI::imageBottomEdge),
    bare("ButtonHueColor ", &BI::hueColor),
    bare("ButtonHueIntensity ", &BI::hueIntensity),
    bare("ButtonSaturationIntensity ", &BI::saturationIntensity),
    bare("ButtonAlphaBlend ", &BI::alphaBlend),
};

using IS = IconSet;
constexpr KeyRow<IS> kIconRows[] = {
    bare("IconX ", &IS::iconX),
    bare("IconY ", &IS::iconY),
    bare("IconSize ", &IS::iconSize),
    bare("IconHueColor ", &IS::iconHueColor),
    bare("IconHueIntensity ", &IS::iconHueIntensity),
    bare("IconSaturationIntensity ", &IS::iconSaturationIntensity),
};

using FS = FontSet;
constexpr KeyRow<FS> kFontRows[] = {
    bare("Font ", &FS::font),
    bare("FontColor ", &FS::fontColor),
    bare("FontHeight ", &FS::fontHeight),
    bare("FontAlign ", &FS::fontAlign),
    bare("FontVertAlign ", &FS::fontVertAlign),
    bare("FontLeftBorder ", &FS::fontLeftBorder),
    bare("FontRightBorder ", &FS::fontRightBorder),
    bare("FontTopBorder ", &FS::fontTopBorder),
    bare("FontBottomBorder ", &FS::fontBottomBorder),
    flag("FontShadow ", &FS::fontShadow),
    bare("FontShadowX ", &FS::fontShadowX),
    bare("FontShadowY ", &FS::fontShadowY),
    bare("FontShadowColor ", &FS::fontShadowColor),
};

using TE = TaskbarEventSettings;
constexpr KeyRow<TE> kEventRows[] = {
    bare("OnLeftClickButton ", &TE::onLeftClickButton),
    bare("OnMiddleClickButton ", &TE::onMiddleClickButton),
    bare("OnRightClickButton ", &TE::onRightClickButton),
    bare("OnAdd ", &TE::onAdd),
    bare("OnRemove ", &TE::onRemove),
    bare("OnEnter ", &TE::onEnter),
    bare("OnLeave ", &TE::onLeave),
    bare("OnLeftClickDown ", &TE::onLeftClickDown),
    bare("OnLeftClickUp ", &TE::onLeftClickUp),
    bare("OnMiddleClickDown ", &TE::onMiddleClickDown),
    bare("OnMiddleClickUp ", &TE::onMiddleClickUp),
    bare("OnRightClickDowm ", &TE::onRightClickDown),
    bare("OnRightClickUp ", &TE::onRightClickUp),
    bare("OnWheelDown ", &TE::onWheelDown),
    bare("OnWheelUp ", &TE::onWheelUp),
    bare("OnMove ", &TE::onMove),
    bare("OnResize ", &TE::onResize),
};

bool isPerState(int section) {
    return section == ImagePart || section == IconPart || section == FontPart;
}

int findTaskbarRow(int section, std::string_view rest, std::string_view& value) {
    switch (section) {
    case MainPart:
        return blockscan::findRow(kMainRows, rest, value);
    case ImagePart:
        return blockscan::findRow(kImageRows, rest, value);
    case IconPart:
        return blockscan::findRow(kIconRows, rest, value);
    case FontPart:
        return blockscan::findRow(kFontRows, rest, value);
    case EventPart:
        return blockscan::findRow(kEventRows, rest, value);
    default:
        return -1;
    }
}

// A line of the window-removal list as the Task Main Settings page builds it: the taskbar part and
// a blank, the window part (".none " or the quoted name and a blank) and the class part (".none" or
// the quoted name). Names may hold blanks and quotes, so every way of cutting the line is tried. An
// empty line belongs to the list too; any other line, a comment or a setting of the user's own
// such as ClockFont "Tahoma", ends it.
bool isRemoveLine(std::string_view text) {
    if (text.empty()) return true;
    if (text.front() == ';') return false;
    // Whether `head` is a taskbar part, a blank and a window part.
    const auto windowPartEnds = [](std::string_view head) {
        if (head.ends_with(" .none ")) return true;
        if (!head.ends_with("\" ") || head.size() < 4) return false;
        const std::size_t close = head.size() - 2;
        for (std::size_t open = head.find('"', 1); open < close; open = head.find('"', open + 1)) {
            if (head[open - 1] == ' ') return true;
        }
        return false;
    };
    if (text.ends_with(".none") && windowPartEnds(text.substr(0, text.size() - 5))) return true;
    if (!text.ends_with('"') || text.size() < 2) return false;
    const std::size_t close = text.size() - 1;
    for (std::size_t open = text.find('"'); open < close; open = text.find('"', open + 1)) {
        if (windowPartEnds(text.substr(0, open))) return true;
    }
    return false;
}

class TaskbarScan {
public:
    TaskbarScan(const std::vector<ConfigLine>& lines, std::size_t heading, std::size_t bound)
        : lines_(lines), heading_(heading), bound_(bound) {
        layout_.begin = heading;
        layout_.nameLine = heading + 1 < bound ? heading + 1 : heading;
        layout_.lines.resize(bound - heading);
    }

    Layout run() {
        mark(heading_, Role::Structure, MainPart, -1, 0);
        std::size_t i = heading_ + 1;
        if (i < bound_ && lines_[i].text.starts_with(kNameKey) && lines_[i].text.size() > kNameKey.size()) {
            layout_.name = std::string(lines_[i].text.substr(kNameKey.size()));
            mark(i++, Role::Structure, MainPart, -1, kNameSlot);
        }
        prefix_ = layout_.name.empty() ? kDefaultPrefix : std::string_view(layout_.name);
        for (; i < bound_; ++i) {
            const std::string_view text = lines_[i].text;
            if (const int heading = headingSection(text); heading > section_) {
                section_ = heading;
                mark(i, Role::Structure, heading, -1, 0);
                continue;
            }
            if (section_ == RemovePart) {
                if (!isRemoveLine(text)) break;
                mark(i, Role::List, RemovePart, -1, kRemoveListSlot);
                continue;
            }
            scanKeyLine(i);
        }
        layout_.end = lastTaken_ + 1;
        layout_.lines.resize(layout_.end - heading_);
        return std::move(layout_);
    }

private:
    void mark(std::size_t i, Role role, int section, int state, int slot) {
        ScannedLine& line = layout_.lines[i - heading_];
        line.role = role;
        line.section = section;
        line.state = state;
        line.ordinal = ordinalOf(section, state, slot);
        lastTaken_ = std::max(lastTaken_, i);
    }

    void scanKeyLine(std::size_t i) {
        const std::string_view text = lines_[i].text;
        if (!text.starts_with(prefix_)) return;
        const std::string_view rest = text.substr(prefix_.size());
        std::string_view value;
        int state = -1;
        int row = findTaskbarRow(section_, rest, value);
        // A per-state line may carry the state's name between the prefix and the key.
        for (std::size_t s = 0; row < 0 && isPerState(section_) && s < kStateNames.size(); ++s) {
            if (!rest.starts_with(kStateNames[s])) continue;
            row = findTaskbarRow(section_, rest.substr(kStateNames[s].size()), value);
            if (row >= 0) state = static_cast<int>(s);
        }
        if (row < 0) return;
        // The main section's rows come after the name line.
        mark(i, Role::Key, section_, state, row + (section_ == MainPart ? 2 : 1));
        layout_.lines[i - heading_].entry = row;
        layout_.lines[i - heading_].value = value;
    }

    const std::vector<ConfigLine>& lines_;
    std::size_t heading_;
    std::size_t bound_;
    Layout layout_;
    std::string_view prefix_;
    int section_ = MainPart;
    std::size_t lastTaken_ = 0;
};

// ---- Records ----------------------------------------------------------------------------------

// What the lines of one per-state section show: lines without a state name (one set for all
// buttons) and the states whose lines carry their name.
struct StateUse {
    bool forAll = false;
    std::array<bool, 4> named{};
    bool any() const { return named[0] || named[1] || named[2] || named[3]; }
};

bool applyTaskbarKey(TaskbarRecords& r, const ScannedLine& line) {
    const std::size_t set = static_cast<std::size_t>(std::max(line.state, 0));
    switch (line.section) {
    case MainPart:
        return blockscan::applyRow(kMainRows[line.entry], r.main, line.value);
    case ImagePart:
        return blockscan::applyRow(kImageRows[line.entry], r.images.sets[set], line.value);
    case IconPart:
        return blockscan::applyRow(kIconRows[line.entry], r.icons.sets[set], line.value);
    case FontPart:
        return blockscan::applyRow(kFontRows[line.entry], r.fonts.sets[set], line.value);
    case EventPart:
        return blockscan::applyRow(kEventRows[line.entry], r.events, line.value);
    default:
        return false;
    }
}

// Sets a per-state record's flags from what its section shows.
template <typename Record> void applyStateUse(Record& record, int& oneForAll, const StateUse& use) {
    oneForAll = use.forAll ? 1 : 0;
    if (use.forAll) return;
    record.useNormal = use.named[0] ? 1 : 0;
    record.useActive = use.named[1] ? 1 : 0;
    record.useMinimized = use.named[2] ? 1 : 0;
    record.useFlashing = use.named[3] ? 1 : 0;
}

TaskbarRecords taskbarRecordsOf(Layout& layout, const std::vector<ConfigLine>& lines) {
    TaskbarRecords r;
    r.main.taskbarName = layout.name;
    // These switches write a line when set; without the line they are clear.
    r.main.showTooltip = 0;
    r.main.showIcon = 0;
    r.main.showText = 0;

    // One form per section: once a line without a state name shows one set for all buttons, lines
    // that name a state are the user's own.
    std::array<StateUse, PartCount> use{};
    for (const ScannedLine& line : layout.lines)
        if (line.role == Role::Key && isPerState(line.section) && line.state < 0) use[line.section].forAll = true;

    std::bitset<PartCount * blockscan::kSectionStride> seen;
    for (ScannedLine& line : layout.lines) {
        if (line.role == Role::Kept || line.role == Role::List) continue;
        if (line.role == Role::Key) {
            const bool otherForm = isPerState(line.section) && line.state >= 0 && use[line.section].forAll;
            if (otherForm || seen[static_cast<std::size_t>(line.ordinal)] || !applyTaskbarKey(r, line)) {
                line.role = Role::Kept;
                continue;
            }
            if (isPerState(line.section) && line.state >= 0) use[line.section].named[line.state] = true;
        }
        seen.set(static_cast<std::size_t>(line.ordinal));
    }
    const auto has = [&](int section, int slot) {
        return seen.test(static_cast<std::size_t>(ordinalOf(section, -1, slot)));
    };

    // The direction line is left out for ".left", not for the default ".right".
    if (!has(MainPart, kButtonDirectionRow + 2)) r.main.buttonDirection = ".left";
    // A written image or icon block always has its image or position lines, so a section without
    // lines had every block switched off; a font block may have no lines at all, so a font section
    // without lines keeps one set for all buttons.
    applyStateUse(r.images, r.images.oneImageForAll, use[ImagePart]);
    if (has(IconPart, 0)) applyStateUse(r.icons, r.icons.oneIconForAll, use[IconPart]);
    if (use[FontPart].forAll || use[FontPart].any()) applyStateUse(r.fonts, r.fonts.oneFontForAll, use[FontPart]);
    r.main.removeList = blockscan::listText(layout, lines, ordinalOf(RemovePart, -1, kRemoveListSlot));
    return r;
}

std::optional<Layout> scanTaskbarText(const std::vector<ConfigLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (blockscan::isTaskbarAnchor(lines[i].text)) return blockscan::scanTaskbar(lines, i, lines.size());
    }
    return std::nullopt;
}

std::optional<TaskbarReadResult> readTaskbarAt(std::string_view text, std::size_t firstLineNumber) {
    const std::vector<ConfigLine> lines = splitConfigLines(text);
    std::optional<Layout> layout = scanTaskbarText(lines);
    if (!layout) return std::nullopt;

    TaskbarReadResult result;
    result.records = taskbarRecordsOf(*layout, lines);
    const std::string written = buildTaskbarText(result.records);
    const std::vector<ConfigLine> writtenLines = splitConfigLines(written);
    const std::optional<Layout> writtenLayout = scanTaskbarText(writtenLines);
    if (writtenLayout) blockscan::compareLayouts(*layout, lines, *writtenLayout, writtenLines, true);
    result.keptLines = blockscan::keptLinesOf(*layout, lines, firstLineNumber);
    result.exact = result.keptLines.empty()
                       ? written == text
                       : blockscan::reinsertKeptLines(written, writtenLines, writtenLayout, result.keptLines) == text;
    return result;
}

} // namespace

namespace blockscan {

bool isTaskbarAnchor(std::string_view text) {
    return text == kHeadings[MainPart];
}

bool isTaskbarHeading(std::string_view text) {
    return headingSection(text) >= 0;
}

std::optional<Layout> scanTaskbar(const std::vector<ConfigLine>& lines, std::size_t heading, std::size_t bound) {
    return TaskbarScan(lines, heading, bound).run();
}

} // namespace blockscan

TaskbarReadResult readTaskbarBlock(std::string_view contents, const ConfigBlock& block) {
    const std::string_view text = contents.substr(block.begin, block.end - block.begin);
    std::optional<TaskbarReadResult> result = readTaskbarAt(text, block.firstLine);
    return result ? std::move(*result) : TaskbarReadResult{};
}

std::optional<TaskbarReadResult> readTaskbarText(std::string_view text) {
    for (const ConfigBlock& block : findConfigBlocks(text)) {
        if (block.kind == ConfigBlockKind::Taskbar) return readTaskbarBlock(text, block);
    }
    return std::nullopt;
}

std::string taskbarBlockText(const TaskbarRecords& records, const std::vector<KeptLine>& keptLines) {
    const std::string written = buildTaskbarText(records);
    const std::vector<ConfigLine> lines = splitConfigLines(written);
    return blockscan::reinsertKeptLines(written, lines, scanTaskbarText(lines), keptLines);
}

} // namespace corvid
