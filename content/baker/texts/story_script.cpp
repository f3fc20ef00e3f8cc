/*
 * Reads the parts that all story files have in common and turns words into the numbers of a step.
 * A spoken line is first split by spokenOf() into its head and two texts; Cast::stepOf() then
 * turns the head into speaker, box, placement and figures. The cast must be filled by
 * readPersons() beforehand, and the caller keeps the map of sides from line to line.
 */
#include "content/baker/texts/story_script.h"

#include <algorithm>
#include <span>

namespace baker {
namespace {

constexpr std::string_view kNarrator = "narrator";

// The index of a word is what the story player reads. A speaker's placement is twice the entrance plus the side.
constexpr std::string_view kSides[] = {"left", "right"};
// `right joins` is 2 * 3 + 1 = 7, and a speaker with a side alone is 0 or 1, so the order of these
// words must not change.
constexpr std::string_view kEntrances[] = {"", "alone", "stays", "joins"};
constexpr std::string_view kNarratedFigures[] = {"", "hide", "dim", "left", "right"};
enum Box { NarrationBox, SpeechBox, AsideBox };

int indexOf(std::span<const std::string_view> choices, std::string_view word) {
    const auto found = std::ranges::find(choices, word);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

// Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10: the 6 bytes of 中文
// count as 2.
size_t characters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

// The narrator is speaker 0, which no person can have, and has placement -1. `narrator dim` gives
// {0, 0, -1, 2}.
Step narration(const Line& line, const std::vector<std::string>& head) {
    const int figures = head.size() == 1 ? 0 : indexOf(kNarratedFigures, head[1]);
    if (figures < 0 || head.size() > 2) line.fail("the narrator takes one of: hide, dim, left, right");
    return {0, NarrationBox, -1, figures};
}

}  // namespace

std::string headerOf(const Source& source) {
    const auto header =
        std::ranges::find_if(source.lines, [](const Line& line) { return words(line.text)[0] != "person"; });
    return header == source.lines.end() ? "" : words(header->text)[0];
}

std::array<int, 2> backdropOf(const Line& line, const std::vector<std::string>& word) {
    const bool hasScene = word.size() == 2 || word.size() == 4;
    // `backdrop goods 4` has three words and no scene, giving {0, 4}; `backdrop 5 goods 2` gives
    // {5, 2}.
    const bool hasGoods = (word.size() == 3 || word.size() == 4) && word[word.size() - 2] == "goods";
    if (word.size() != 2 && !hasGoods) line.fail("expected: backdrop [SCENE] [goods NUMBER]");
    const int scene = hasScene ? line.integer(word[1]) : 0, goods = hasGoods ? line.integer(word.back()) : 0;
    if ((hasScene && scene < 1) || (hasGoods && goods < 1)) line.fail("scenes and goods are numbered from 1");
    return {scene, goods};
}

Spoken spokenOf(const Line& line) {
    // Only the first colon divides, so the texts may hold colons of their own.
    const size_t colon = line.text.find(':');
    if (colon == line.text.npos || colon == 0) line.fail("expected: SPEAKER [directions]: text");
    const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
    if (texts.size() != 2) line.fail("expected: English | Chinese");
    return {words(line.text.substr(0, colon)), texts[0], texts[1]};
}

bool isOption(const std::string& firstWord) {
    return firstWord == "A:" || firstWord == "B:" || firstWord == "A" || firstWord == "B";
}

Option optionOf(const Line& line) {
    // Without a colon, npos + 1 wraps to 0 and substr() takes the whole line, which the test of
    // the colon's place then refuses.
    const size_t colon = line.text.find(':');
    const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
    if (colon != 1 || texts.size() != 2) line.fail("expected: A: English | Chinese");
    // English is measured in bytes, Chinese in characters, as a Chinese character takes several
    // bytes.
    if (texts[0].size() > kLongestOption || characters(texts[1]) > kLongestChineseOption) {
        line.fail("an option has at most 24 letters in English and 10 characters in Chinese");
    }
    return {line.text[0] == 'A' ? 0 : 1, texts[0], texts[1]};
}

void Cast::readPersons(const Source& source) {
    for (const Line& line : source.lines) {
        if (words(line.text)[0] != "person") continue;
        const std::vector<std::string> columns = split(line.text, '|');
        const std::vector<std::string> word = words(columns[0]);
        if (word.size() != 3 || columns.size() != 3) line.fail("expected: person NUMBER NAME | English | Chinese");
        const int person = line.integer(word[1]);
        // Leaves 0 to the narrator.
        if (person < 1) line.fail("persons are numbered from 1");
        // emplace() keeps a number already there, so repeating a name with the same number passes
        // and a different number is refused.
        if (cast_.emplace(word[2], person).first->second != person) line.fail(word[2] + " is already someone else");
        dictionaries_.add(line, "StoryInfo", fmt::format("Hero_Name_{}", person), columns[1], columns[2]);
    }
}

Step Cast::stepOf(const Line& line, const std::vector<std::string>& head, std::map<int, int>& sides,
                  bool* untagged) const {
    if (head[0] == kNarrator) return narration(line, head);
    if (!cast_.contains(head[0])) line.fail(fmt::format("no 'person' line names '{}'", head[0]));
    const int speaker = cast_.at(head[0]);
    int box = SpeechBox, entrance = 0;
    // Directions may come in any order, and of two sides or two entrances the later one counts. A
    // side given here also holds for the speaker's later lines.
    for (const std::string& direction : std::span(head).subspan(1)) {
        if (const int side = indexOf(kSides, direction); side >= 0) {
            sides[speaker] = side;
        } else if (direction == "aside") {
            box = AsideBox;
        } else if (direction == "untagged" && untagged) {
            *untagged = true;
        } else if (entrance = indexOf(kEntrances, direction); entrance < 0) {
            line.fail(fmt::format("'{}' is none of: left, right, alone, stays, joins, aside", direction));
        }
    }
    // Tested before the lookup below, where operator[] would quietly add side 0, left. Speaker 4
    // with `aside right joins` ends as {4, 2, 7, 0}.
    if (!sides.contains(speaker)) line.fail(head[0] + " needs a side: left or right");
    return {speaker, box, 2 * entrance + sides[speaker], 0};
}

}  // namespace baker
