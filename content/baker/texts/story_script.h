// What every kind of story file shares: the cast, the spoken line "SPEAKER [directions]: English | 中文" read into the
// step that the story players take, the `backdrop` line, the options "A: English | 中文", and the JSON of their rows.
#pragma once

#include <fmt/format.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "content/baker/texts/texts.h"

namespace baker {

// A step as a story player reads it: speaker, box, placement and figures.
using Step = std::array<int, 4>;

inline constexpr size_t kLongestOption = 24, kLongestChineseOption = 10;

// What a file tells, by its first word after the cast.
std::string headerOf(const Source& source);

// `backdrop SCENE`, `backdrop goods N` or `backdrop SCENE goods N`: the scene and the goods, 0 for none.
std::array<int, 2> backdropOf(const Line& line, const std::vector<std::string>& word);

struct Spoken {
    std::vector<std::string> head;  // the speaker and the directions
    std::string english, chinese;
};
Spoken spokenOf(const Line& line);

// An option of a question: 0 for A, 1 for B, and its texts, short enough for the option's button.
struct Option {
    int index = 0;
    std::string english, chinese;
};
Option optionOf(const Line& line);
bool isOption(const std::string& firstWord);

template <size_t Width>
std::string jsonRows(const std::vector<std::array<int, Width>>& rows) {
    std::vector<std::string> items;
    for (const auto& row : rows) items.push_back(fmt::format("[{}]", fmt::join(row, ",")));
    return fmt::format("[{}]", fmt::join(items, ","));
}

// The speakers of all the files: `person NUMBER NAME | English | Chinese` in any of them names one for every story.
class Cast {
public:
    explicit Cast(Dictionaries& dictionaries) : dictionaries_(dictionaries) {}

    void readPersons(const Source& source);

    // A line's speaker and directions. `sides` remembers where each speaker stands. Only a caller that passes
    // `untagged` takes the direction of that name, and learns whether it was given.
    Step stepOf(const Line& line, const std::vector<std::string>& head, std::map<int, int>& sides,
                bool* untagged = nullptr) const;

private:
    Dictionaries& dictionaries_;
    std::map<std::string, int> cast_;
};

}  // namespace baker
