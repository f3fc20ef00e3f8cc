// The rooftop's stories of the day: a file for each month of each season, one for the festivals and one for the days
// of the spring event. A seasonal or festival story asks a question whose two replies follow its common part. Each
// file becomes a dictionary of its lines and "DataCsv/HouseTop/....json".
#pragma once

#include <optional>

#include "content/baker/texts/story_script.h"

namespace baker {

class RooftopStories {
public:
    RooftopStories(const Cast& cast, Dictionaries& dictionaries) : cast_(cast), dictionaries_(dictionaries) {}

    static bool tells(const Source& source) { return headerOf(source) == "rooftop"; }

    void read(const Source& source, Plan& plan);

    struct Layout {
        int question = 0, reply = 0, end = 0;
        std::array<int, 2> awards{};
        bool operator==(const Layout&) const = default;
    };

private:
    struct Story {
        Line line;
        Layout layout;
        std::vector<Step> steps;
        std::map<int, int> sideOfSpeaker;
        int options = 0;
    };

    void begin(const Line& line, const std::vector<std::string>& word);
    void beginStory(const Line& line, const std::vector<std::string>& word);
    void checkLayout(const Line& line, int index, const Layout& layout) const;
    void addOption(const Line& line);
    void addStep(const Line& line);
    std::string finish() const;

    const Cast& cast_;
    Dictionaries& dictionaries_;
    std::optional<Line> file_;
    std::string kind_, dictionary_, json_;
    int season_ = 0, month_ = 0, storiesWanted_ = 0, index_ = 0;
    std::map<int, Story> stories_;
    Story* story_ = nullptr;
};

}  // namespace baker
