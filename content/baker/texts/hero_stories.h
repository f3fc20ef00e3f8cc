// The event heroes' stories: a file a hero, telling all seven stages. Each stage has a main line; the first three
// end with a question whose two replies follow as branches of their own, and keep the main line's backdrop. A hero
// becomes the dictionary "Thing_ID_H" and "DataCsv/Story/Thing_H.json".
#pragma once

#include <optional>

#include "content/baker/texts/story_script.h"
#include "game/story/scene_thing_data.h"

namespace baker {

class HeroStories {
public:
    HeroStories(const Cast& cast, Dictionaries& dictionaries) : cast_(cast), dictionaries_(dictionaries) {}

    static bool tells(const Source& source) { return headerOf(source) == "hero"; }

    void read(const Source& source, Plan& plan);

private:
    using Branch = Scene_Thing_Data::Branch;

    struct ToldBranch {
        Line line;
        std::vector<Step> steps;
        std::vector<std::array<int, 3>> backdrops;  // first step, scene, goods
        std::map<int, int> sideOfSpeaker;
    };
    struct Stage {
        Line line;
        std::map<Branch, ToldBranch> branches;
        int options = 0;
    };

    std::string dictionary() const { return fmt::format("Thing_ID_{}", hero_); }
    void beginHero(const Line& line, int hero);
    void beginStage(const Line& line, int number);
    void beginReply(const Line& line, const std::vector<std::string>& word);
    void begin(Branch branch, const Line& line);
    void addOption(const Line& line);
    void addBackdrop(const Line& line, const std::vector<std::string>& word);
    void addStep(const Line& line);
    static std::string branchJson(const ToldBranch& branch);
    std::string finish() const;

    const Cast& cast_;
    Dictionaries& dictionaries_;
    std::map<int, Line> heroes_;
    std::optional<Line> file_;
    int hero_ = -1, stageNumber_ = 0;
    std::map<int, Stage> stages_;
    Stage* stage_ = nullptr;
    ToldBranch* branch_ = nullptr;
    Branch branchName_ = Branch::Main;
};

}  // namespace baker
