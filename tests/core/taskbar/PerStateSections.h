#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "TestText.h"
#include "taskbar/TaskbarButtonImageSettings.h"
#include "taskbar/TaskbarFontSettings.h"
#include "taskbar/TaskbarIconSettings.h"

// What the tests of the three per-state sections (button images, fonts, icons) know of each section,
// written from the section tables: its step, its comment line, the record's one-for-all flag, the lines
// of a fresh record, one field of a set that tells the four sets apart, every row of a block and the
// rows that are written only while their field differs from a literal.
namespace corvid::test {

using Lines = std::vector<std::string>;

// A line of a block written only while its field differs from a literal, compared exactly. `caseMiss` is one
// more value that must still write the line: the literal in other letters, with a leading zero, or shortened.
template <typename Set> struct GatedRow {
    std::string Set::*field;
    std::string literal;
    const char* key;
    const char* caseMiss;
};

struct ImageSection {
    using Record = TaskbarButtonImageSettings;
    using Set = ButtonImageSet;
    static constexpr auto& append = appendTaskbarImageSettings;
    static constexpr const char* kComment = "; --------------Taskbar Image Settings--------------";
    static constexpr int Record::*kOneForAll = &Record::oneImageForAll;
    static Lines freshLines() { return {kComment, "StrandButtonImage "}; }

    static constexpr std::array<const char*, 4> kMarks = {"n.bmp", "a.bmp", "m.bmp", "f.bmp"};
    static void mark(Set& set, const std::string& value) { set.image = value; }
    static Lines markedBlock(const std::string& keyPrefix, const std::string& value) {
        return {keyPrefix + "ButtonImage " + value};
    }

    // Every field away from its default, and the block that this writes, row by row.
    static void fillEveryField(Set& set) {
        set.image = "act.bmp";
        set.imageMode = "tile";
        set.imageLeftEdge = "1";
        set.imageRightEdge = "2";
        set.imageTopEdge = "3";
        set.imageBottomEdge = "4";
        set.hueColor = "00FF00";
        set.hueIntensity = "50";
        set.saturationIntensity = "100";
        set.alphaBlend = "200";
    }
    static Lines everyRow(const std::string& p) {
        return {
            p + "ButtonImageMode tile",   p + "ButtonImage act.bmp",   p + "ButtonImageLeftEdge 1",
            p + "ButtonImageRightEdge 2", p + "ButtonImageTopEdge 3",  p + "ButtonImageBottomEdge 4",
            p + "ButtonHueColor 00FF00",  p + "ButtonHueIntensity 50", p + "ButtonSaturationIntensity 100",
            p + "ButtonAlphaBlend 200",
        };
    }

    static std::vector<GatedRow<Set>> gatedRows() {
        return {
            {&Set::imageMode, "stretch", "StrandButtonImageMode ", "Stretch"},
            {&Set::imageLeftEdge, "0", "StrandButtonImageLeftEdge ", "O"},
            {&Set::imageRightEdge, "0", "StrandButtonImageRightEdge ", "O"},
            {&Set::imageTopEdge, "0", "StrandButtonImageTopEdge ", "O"},
            {&Set::imageBottomEdge, "0", "StrandButtonImageBottomEdge ", "O"},
            {&Set::hueColor, "FFFFFF", "StrandButtonHueColor ", "ffffff"},
            {&Set::hueIntensity, "0", "StrandButtonHueIntensity ", "O"},
            {&Set::saturationIntensity, "255", "StrandButtonSaturationIntensity ", "0255"},
            {&Set::alphaBlend, "255", "StrandButtonAlphaBlend ", "0255"},
        };
    }
};

struct FontSection {
    using Record = TaskbarFontSettings;
    using Set = FontSet;
    static constexpr auto& append = appendTaskbarFontSettings;
    static constexpr const char* kComment = "; --------------Taskbar Font Settings--------------";
    static constexpr int Record::*kOneForAll = &Record::oneFontForAll;
    // The Normal block is due, but every value is at its default.
    static Lines freshLines() { return {kComment}; }

    static constexpr std::array<const char*, 4> kMarks = {"Tahoma", "Verdana", "Courier New", "Impact"};
    static void mark(Set& set, const std::string& value) { set.font = value; }
    static Lines markedBlock(const std::string& keyPrefix, const std::string& value) {
        return {keyPrefix + "Font " + value};
    }

    static void fillEveryField(Set& set) {
        set.font = "Tahoma";
        set.fontColor = "112233";
        set.fontHeight = "12";
        set.fontAlign = "right";
        set.fontVertAlign = "left";
        set.fontLeftBorder = "1";
        set.fontRightBorder = "2";
        set.fontTopBorder = "3";
        set.fontBottomBorder = "4";
        set.fontShadow = 1;
        set.fontShadowColor = "445566";
        set.fontShadowX = "5";
        set.fontShadowY = "6";
    }
    static Lines everyRow(const std::string& p) {
        return {
            p + "Font Tahoma",
            p + "FontColor 112233",
            p + "FontHeight 12",
            p + "FontAlign right",
            p + "FontVertAlign left",
            p + "FontLeftBorder 1",
            p + "FontRightBorder 2",
            p + "FontTopBorder 3",
            p + "FontBottomBorder 4",
            p + "FontShadow ",
            p + "FontShadowX 5",
            p + "FontShadowY 6",
            p + "FontShadowColor 445566",
        };
    }

    static std::vector<GatedRow<Set>> gatedRows() {
        return {
            {&Set::font, "Arial", "StrandFont ", "arial"},
            {&Set::fontColor, "000000", "StrandFontColor ", "0"},
            {&Set::fontHeight, "15", "StrandFontHeight ", "015"},
            {&Set::fontAlign, "left", "StrandFontAlign ", "Left"},
            {&Set::fontVertAlign, "center", "StrandFontVertAlign ", "Center"},
            {&Set::fontLeftBorder, "0", "StrandFontLeftBorder ", "O"},
            {&Set::fontRightBorder, "0", "StrandFontRightBorder ", "O"},
            {&Set::fontTopBorder, "0", "StrandFontTopBorder ", "O"},
            {&Set::fontBottomBorder, "0", "StrandFontBottomBorder ", "O"},
        };
    }
};

struct IconSection {
    using Record = TaskbarIconSettings;
    using Set = IconSet;
    static constexpr auto& append = appendTaskbarIconSettings;
    static constexpr const char* kComment = "; --------------Taskbar Icon Settings--------------";
    static constexpr int Record::*kOneForAll = &Record::oneIconForAll;
    static Lines freshLines() { return {kComment, "StrandIconX 0", "StrandIconY 0"}; }

    static constexpr std::array<const char*, 4> kMarks = {"1", "2", "3", "4"};
    static void mark(Set& set, const std::string& value) { set.iconX = value; }
    // A written icon block always has its two position lines.
    static Lines markedBlock(const std::string& keyPrefix, const std::string& value) {
        return {keyPrefix + "IconX " + value, keyPrefix + "IconY 0"};
    }

    static void fillEveryField(Set& set) {
        set.iconX = "2";
        set.iconY = "3";
        set.iconSize = "24";
        set.iconHueColor = "00FF00";
        set.iconHueIntensity = "50";
        set.iconSaturationIntensity = "100";
    }
    static Lines everyRow(const std::string& p) {
        return {
            p + "IconX 2",
            p + "IconY 3",
            p + "IconSize 24",
            p + "IconHueColor 00FF00",
            p + "IconHueIntensity 50",
            p + "IconSaturationIntensity 100",
        };
    }

    static std::vector<GatedRow<Set>> gatedRows() {
        return {
            {&Set::iconSize, "16", "StrandIconSize ", "016"},
            {&Set::iconHueColor, "FFFFFF", "StrandIconHueColor ", "ffffff"},
            {&Set::iconHueIntensity, "0", "StrandIconHueIntensity ", "O"},
            {&Set::iconSaturationIntensity, "255", "StrandIconSaturationIntensity ", "0255"},
        };
    }
};

// The lines of `Section` for `settings`, written with the state prefixes that the writer works out from
// the record's one-for-all flag.
template <typename Section>
Lines sectionLines(const typename Section::Record& settings, std::string_view prefix = "Strand") {
    std::string text;
    Section::append(text, prefix, statePrefixesOf(settings.*Section::kOneForAll), settings);
    return linesOf(text);
}

} // namespace corvid::test
