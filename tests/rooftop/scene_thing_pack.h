// Event heroes' stories of a test's own: every stage and branch of a hero at its fixed length, with lines that say
// where they stand, and the baked pack with heroes 0 to 4 told so. Hero 5 has no story in it.
#pragma once

#include <fmt/format.h>

#include "content/baker/pack.h"
#include "story/scene_thing_data.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

// Stage 2's main line changes to the cellar with goods on its shelf at step 3, and its reply A to the street after its
// first line. Every other stage plays in scene 6 and changes to scene 1 at step 2.
inline std::string heroFile(int hero) {
    using Scene_Thing_Data::Branch;
    std::string file = fmt::format("person 98 Qiao | Qiao | 巧兒\nperson 1 Tao | Tao | 阿桃\nhero {}\n", hero);
    const auto lines = [&](int stage, Branch branch) {
        const int last = Scene_Thing_Data::lastStep(hero, stage, branch);
        for (int step = 0; step <= last; ++step) {
            if (branch == Branch::Main && step == 3 && stage == 2) file += "backdrop 5 goods 4\n";
            if (branch == Branch::Main && step == 2 && stage != 2) file += "backdrop 1\n";
            if (stage == 2 && step == 1 && branch == Branch::A) file += "backdrop 4\n";
            file += step == 0 ? fmt::format("Qiao right alone: Stage {} begins. | 第{}幕開始。\n", stage, stage)
                              : fmt::format("Tao left: Line {}. | 第{}句。\n", step, step);
        }
    };
    for (int stage = 0; stage < Scene_Thing_Data::kStages; ++stage) {
        file += fmt::format("stage {}\nbackdrop 6\n", stage);
        lines(stage, Branch::Main);
        if (!Scene_Thing_Data::asks(stage)) continue;
        file += "A: Chase the troupe | 去追戲班\nB: Play here | 在這兒開演\nreply A\n";
        lines(stage, Branch::A);
        file += "reply B\n";
        lines(stage, Branch::B);
    }
    return file;
}

class HeroPack {
public:
    static constexpr int kToldHeroes = 5;

    HeroPack() {
        namespace fs = std::filesystem;
        linkPack(pack_.path());
        for (int hero = 0; hero < kToldHeroes; ++hero)
            content_.write(fmt::format("hero_{}.story", hero), heroFile(hero));
        baker::bake(baker::planPack(baker::Sources(content_.path())), baked_.path(), 2);
        for (const auto& entry : fs::recursive_directory_iterator(baked_.path())) {
            if (!entry.is_regular_file() || !entry.path().filename().string().starts_with("Thing_")) continue;
            writeIntoPack(pack_.path(), fs::relative(entry.path(), baked_.path()), baker::readFile(entry.path()));
        }
        for (int hero = kToldHeroes; hero < Scene_Thing_Data::kHeroes; ++hero)
            fs::remove(pack_.path() / fmt::format("DataCsv/Story/Thing_{}.json", hero));
    }
    const std::filesystem::path& path() const { return pack_.path(); }

private:
    TempFolder content_, baked_, pack_;
};

// Made once for all the tests that need it.
inline const HeroPack& heroPack() {
    static const HeroPack pack;
    return pack;
}
