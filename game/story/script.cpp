/*
 * Turns the pack's JSON stories into StoryChapter values. The three readers share one path: open
 * the document, read rows of numbers at a JSON pointer, and convert each row into a step or a
 * backdrop. They differ in how strict they are. readChapter takes any chapter that has steps,
 * while the activity and hero readers also compare the step count with their fixed tables and give
 * nothing when it differs.
 */
#include "story/script.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <array>

#include "engine/assets/assets.h"
#include "engine/base/fill.h"
#include "story/activity_tables.h"

namespace {

// Goods can stand in this scene only, on its shelf.
constexpr int kCellarScene = 5;
constexpr engine::Point kCellarShelf{1008, 535};

// The rows of numbers at a path of the document. What is not a number reads as 0.
template <size_t Width, class Number = int>
std::vector<std::array<Number, Width>> rowsAt(const rapidjson::Document& document, const std::string& path) {
    std::vector<std::array<Number, Width>> rows;
    const rapidjson::Value* list = rapidjson::Pointer(path.c_str()).Get(document);
    if (!list || !list->IsArray()) return rows;
    for (const rapidjson::Value& source : list->GetArray()) {
        // The new row starts as zeros, so a short one is padded and numbers past Width are
        // ignored: [3, 7] read at Width 4 gives {3, 7, 0, 0}. An entry that is not an array still
        // adds a row of zeros, so the rows after it keep their index.
        auto& row = rows.emplace_back();
        for (unsigned i = 0; source.IsArray() && i < Width && i < source.Size(); ++i) {
            if constexpr (std::is_same_v<Number, double>) {
                if (source[i].IsNumber()) row[i] = source[i].GetDouble();
            } else if (source[i].IsInt()) {
                row[i] = source[i].GetInt();
            }
        }
    }
    return rows;
}

std::optional<rapidjson::Document> documentOf(const std::string& file) {
    if (!engine::assets().exists(file)) return std::nullopt;
    rapidjson::Document document;
    if (document.Parse(engine::assets().read(file).value_or("").c_str()).HasParseError()) return std::nullopt;
    return document;
}

template <class Kind>
Kind kindOr(int number, Kind last, Kind fallback) {
    // The range is checked before the cast, which relies on the enum running from 0 to last
    // without gaps.
    return number >= 0 && number <= static_cast<int>(last) ? static_cast<Kind>(number) : fallback;
}

StoryBackdrop backdropOf(const std::array<int, 3>& row) {
    const auto [step, scene, goods] = row;
    // The cellar keeps its goods, on the shelf and at scale 1. Scene 0 keeps them as a close-up at
    // the default position, and any other scene drops them: {4, 2, 9} becomes scene 2 with goods
    // 0.
    if (scene == kCellarScene) return {step, scene, goods, kCellarShelf, 1};
    return {step, scene, scene == 0 ? goods : 0};
}

}  // namespace

namespace SceneStoryData {

// A placement is twice the entrance plus the side.
StoryStep stepOf(const std::array<int, 4>& row) {
    // Placement 5 halves to 2, Entrance::Stays, and its remainder of 1 puts the speaker on the
    // right. From 8 on the half lies past Joins and gives None. Negative placements are tested
    // separately, because -1 / 2 is 0 in C++ and would read as Facing.
    const auto [speaker, box, placement, onlookers] = row;
    // For the narrator only the fourth number counts and the other fields keep their defaults; for
    // any other speaker the fourth number is ignored.
    if (speaker == kNarrator) return {.onlookers = kindOr(onlookers, Onlookers::RightOnly, Onlookers::Unchanged)};
    return {.speaker = speaker,
            .box = kindOr(box, ChatBox::Aside, ChatBox::Narration),
            .side = placement % 2 == 1 ? StageSide::Right : StageSide::Left,
            .entrance = placement < 0 ? Entrance::None : kindOr(placement / 2, Entrance::Joins, Entrance::None)};
}

std::optional<StoryChapter> readChapter(int story, int chapter) {
    const auto document = documentOf(engine::fill("DataCsv/Story/Story_%d.json", story));
    if (!document) return std::nullopt;

    StoryChapter result;
    for (const auto& row : rowsAt<4>(*document, engine::fill("/chapters/%d/steps", chapter))) {
        // The size before the append is the index of the step about to be added, so the name has
        // to be asked for first.
        const bool named = GetPeopleBoxNameShow(story, chapter, static_cast<int>(result.steps.size()));
        result.steps.emplace_back(stepOf(row)).named = named;
    }
    for (const auto& row : rowsAt<3>(*document, engine::fill("/chapters/%d/backdrops", chapter))) {
        result.backdrops.push_back(backdropOf(row));
    }
    if (result.steps.empty()) return std::nullopt;
    return result;
}

// Each backdrop row also says where its goods stand and how large.
std::optional<StoryChapter> readActivityChapter(int activity, int chapter) {
    const int last = ActivityStory::lastStep(activity, chapter);
    const auto document =
        last == 0 ? std::nullopt : documentOf(engine::fill("DataCsv/Story/Activity_%d.json", activity));
    if (!document) return std::nullopt;

    StoryChapter result;
    for (const auto& row : rowsAt<4>(*document, engine::fill("/chapters/%d/steps", chapter))) {
        const bool named = ActivityStory::isTagged(activity, chapter, static_cast<int>(result.steps.size()));
        result.steps.emplace_back(stepOf(row)).named = named;
    }
    // All six columns are read as doubles because position and scale may be fractions; step, scene
    // and goods are cut back to integers below.
    for (const auto& row : rowsAt<6, double>(*document, engine::fill("/chapters/%d/backdrops", chapter))) {
        const auto [step, scene, goods, x, y, scale] = row;
        const bool shown = ActivityStory::sceneHoldsGoods(static_cast<int>(scene));
        result.backdrops.push_back({static_cast<int>(step),
                                    static_cast<int>(scene),
                                    shown ? static_cast<int>(goods) : 0,
                                    {static_cast<float>(x), static_cast<float>(y)},
                                    static_cast<float>(scale)});
    }
    // The last step is an index, so a last step of 12 calls for 13 steps. The first backdrop must
    // belong to step 0, or the chapter would open without one.
    if (std::ssize(result.steps) != last + 1 || result.backdrops.empty() || result.backdrops[0].step != 0)
        return std::nullopt;
    return result;
}

// Goods stand alone or in the cellar, all at one place; a row from step -1 on is an empty one.
std::optional<StoryChapter> readHeroBranch(int hero, int stage, Scene_Thing_Data::Branch branch) {
    // A hero, stage or branch outside the table gives -1, as a reply at stage 4 does, and then no
    // file is opened.
    const int last = Scene_Thing_Data::lastStep(hero, stage, branch);
    const auto document = last < 0 ? std::nullopt : documentOf(engine::fill("DataCsv/Story/Thing_%d.json", hero));
    if (!document) return std::nullopt;

    const std::string path = engine::fill("/stages/%d/%d", stage, static_cast<int>(branch));
    StoryChapter result;
    for (const auto& row : rowsAt<4>(*document, path + "/steps")) result.steps.push_back(stepOf(row));
    for (const auto& [step, scene, goods] : rowsAt<3>(*document, path + "/backdrops")) {
        if (step >= 0) result.backdrops.push_back({step, scene, scene == 0 || scene == kCellarScene ? goods : 0});
    }
    // Only the main branch must bring a backdrop for step 0; a reply follows it in the same scene
    // and may have none.
    const bool opens =
        branch != Scene_Thing_Data::Branch::Main || (!result.backdrops.empty() && result.backdrops[0].step == 0);
    if (std::ssize(result.steps) != last + 1 || !opens) return std::nullopt;
    return result;
}

// One stranger speaks before being introduced.
bool GetPeopleBoxNameShow(int story, int chapter, int step) {
    // In chapter 2 of story 29 the tag is hidden at steps 9, 11 and 13 and from 17 on; steps 10,
    // 12 and 14 to 16 show it, as does every other chapter.
    return story != 29 || chapter != 2 || (step != 9 && step != 11 && step != 13 && step < 17);
}

}  // namespace SceneStoryData
