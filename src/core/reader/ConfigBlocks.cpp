/*
 * Turns the block layouts found by scanBlocks into records with line numbers and byte offsets, and
 * searches a file's text for blocks or label names. These searches index the contents first and
 * scan for bounds only, so no per-line records are kept. Layouts count lines from 0 and results
 * count from 1, so each line number is shifted by one on the way out.
 */
#include "reader/ConfigBlocks.h"

#include <algorithm>

#include "label/LabelHookSettings.h"
#include "reader/BlockScan.h"
#include "reader/ConfigLines.h"

namespace corvid {

ConfigBlock blockscan::configBlockOf(const blockscan::FoundBlock& found, ConfigLineView lines) {
    const blockscan::Layout& layout = found.layout;
    // The layout must hold at least one line for end - 1 to lie inside it; the reference keeps the
    // returned temporary alive.
    const ConfigLine& last = lines[layout.end - 1];
    ConfigBlock block;
    block.kind = found.kind;
    block.name = layout.name;
    block.firstLine = layout.begin + 1;
    block.lineCount = layout.end - layout.begin;
    block.nameLine = layout.nameLine + 1;
    block.begin = lines[layout.begin].offset;
    block.end = last.offset + last.text.size() + last.end.size();
    return block;
}

bool isFormattingLine(std::string_view text) {
    const std::string_view rest = blockscan::trimLeft(text);
    return rest.empty() || rest.front() == ';';
}

std::vector<ConfigBlock> findConfigBlocks(std::string_view contents) {
    // Without a keepGoing nothing can stop the search, so the optional holds a value here.
    return *findConfigBlocks(contents, nullptr);
}

std::optional<std::vector<ConfigBlock>> findConfigBlocks(std::string_view contents,
                                                         const std::function<bool()>& keepGoing) {
    bool stopped = false;
    const auto goOn = [&stopped, &keepGoing] {
        // The first refusal sticks: keepGoing is not asked again after it.
        stopped = stopped || !keepGoing();
        return !stopped;
    };
    if (keepGoing && !goOn()) return std::nullopt;
    const ConfigLineIndex lines(contents);
    if (keepGoing && !goOn()) return std::nullopt;
    const std::vector<blockscan::FoundBlock> found =
        blockscan::scanBlocks(lines, keepGoing ? goOn : std::function<bool()>(), blockscan::Detail::Bounds);
    // A stopped scan still returns the blocks found so far; they are dropped so that a partial
    // list cannot pass for the whole file.
    if (stopped) return std::nullopt;
    std::vector<ConfigBlock> blocks;
    blocks.reserve(found.size());
    for (const blockscan::FoundBlock& block : found)
        blocks.push_back(blockscan::configBlockOf(block, lines));
    return blocks;
}

std::optional<ConfigBlock> locateConfigBlock(std::string_view contents, ConfigBlockKind kind,
                                             std::string_view blockText, std::size_t nearLine) {
    std::optional<ConfigBlock> best;
    const auto distance = [nearLine](const ConfigBlock& b) {
        return b.firstLine > nearLine ? b.firstLine - nearLine : nearLine - b.firstLine;
    };
    for (ConfigBlock& block : findConfigBlocks(contents)) {
        if (block.kind != kind || contents.substr(block.begin, block.end - block.begin) != blockText) continue;
        // Only a strictly nearer match replaces the best, so a tie keeps the earlier block: with
        // nearLine 40, matches at 30 and 50 are both 10 away and 30 stays.
        if (!best || distance(block) < distance(*best)) best = std::move(block);
    }
    return best;
}

std::optional<std::size_t> findLabelNameLine(std::string_view contents, std::string_view labelName) {
    const ConfigLineIndex lines(contents);
    const std::vector<blockscan::FoundBlock> blocks = blockscan::scanBlocks(lines, nullptr, blockscan::Detail::Bounds);
    std::optional<std::size_t> first;
    const auto found = [&first](std::size_t lineNumber) {
        if (!first || lineNumber < *first) first = lineNumber;
    };
    for (const blockscan::FoundBlock& block : blocks) {
        if (block.kind == ConfigBlockKind::Label && block.layout.name == labelName) found(block.layout.nameLine + 1);
    }
    // Every line starts with the empty name, so going on would match any line that begins with a
    // label key.
    if (labelName.empty()) return first;

    // The user's own lines: a label declared by hand, or set by hand with the name as prefix.
    const std::string declaration = std::string(kLabelDeclarationKey) + std::string(labelName);
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        while (next < blocks.size() && blocks[next].layout.end <= i)
            ++next;
        if (next < blocks.size() && blocks[next].layout.begin <= i) {
            // The loop's own step then lands just past the block: for lines [10, 25), i becomes 24
            // and then 25.
            i = blocks[next].layout.end - 1;
            continue;
        }
        const std::string_view text = lines[i].text;
        if (text == declaration ||
            (text.starts_with(labelName) && blockscan::startsWithLabelKey(text.substr(labelName.size())))) {
            found(i + 1);
            break;
        }
    }
    return first;
}

} // namespace corvid
