/*
 * Chooses the rooftop story for a date and reads it from the pack's JSON. GetToDayIndexId turns
 * the date into a RooftopDay, in which a running event goes before a festival and a festival
 * before the ordinary day of the season. readStory, lineOf and optionOf all take that value and go
 * through tablesOf, so that the steps and the texts come from the same kind of story. A story that
 * cannot be read, or whose steps do not fit its question, gives nothing.
 */
#include "story/rooftop_script.h"

#include <rapidjson/document.h>
#include <rapidjson/pointer.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/fill.h"

namespace {

struct Festival {
    int month, day, story;  // day of the month from 1
};

// The last number is the story's key in the festival tables, not its place in this list: {5, 5, 0}
// tells story 0 on the fifth of May. A new row must leave the numbers of the others as they are.
constexpr Festival kFestivals[] = {
    {1, 5, 12}, {1, 26, 13}, {2, 4, 14},  {3, 3, 15},  {3, 5, 16},   {4, 5, 17}, {4, 20, 18},
    {5, 5, 0},  {6, 19, 1},  {8, 7, 2},   {8, 19, 3},  {8, 27, 4},   {9, 7, 5},  {9, 25, 6},
    {10, 8, 7}, {10, 18, 8}, {10, 23, 9}, {12, 7, 10}, {12, 22, 11},
};

struct Tables {
    std::string steps, texts;
};

Tables tablesOf(const RooftopDay& day) {
    switch (day.kind) {
        case RooftopKind::Festival: return {"DataCsv/HouseTop/Festival.json", "HouseTop/Top_Festival"};
        case RooftopKind::EventDay: return {"DataCsv/HouseTop/EventDay.json", "HouseTop/Story_House_Top_Xn"};
        case RooftopKind::Seasonal: break;
    }
    return {engine::fill("DataCsv/HouseTop/Season_%d_%d.json", day.season, day.monthOfSeason),
            engine::fill("HouseTop/House_Season_%d_Top_%d", day.season, day.monthOfSeason)};
}

// A missing or non-integer field reads as 0, which for "question" means that the story asks
// nothing.
int intAt(const rapidjson::Value& story, const char* name) {
    const auto field = story.FindMember(name);
    return field != story.MemberEnd() && field->value.IsInt() ? field->value.GetInt() : 0;
}

StoryStep stepOf(const rapidjson::Value& row) {
    // A row with fewer than four values, or with one that is not an integer, keeps zeros in those
    // places; further values are ignored.
    std::array<int, 4> value{};
    for (unsigned i = 0; row.IsArray() && i < value.size() && i < row.Size(); ++i) {
        if (row[i].IsInt()) value[i] = row[i].GetInt();
    }
    return SceneStoryData::stepOf(value);
}

}  // namespace

namespace HouseTopStoryData {

// Seasons begin in February, May, August and November: February gives 12 % 3 = 0, April 14 % 3 =
// 2, and January 11 % 3 = 2.
int GetSeasonIndexId(int month) { return month >= 1 && month <= 12 ? (month + 10) % 3 : 0; }

std::optional<int> GetSpecialFestival(int month, int day) {
    // The day comes in counted from 0 and the table counts from 1, so the fifth of May is asked
    // for as (5, 4).
    const auto found =
        std::ranges::find_if(kFestivals, [&](const Festival& f) { return f.month == month && f.day == day + 1; });
    if (found == std::end(kFestivals)) return std::nullopt;
    return found->story;
}

RooftopDay GetToDayIndexId(int month, int day, int eventDay) {
    if (eventDay >= 0) return {.kind = RooftopKind::EventDay, .index = eventDay};
    // February to April give 0 and November to January give 3: for January, 11 % 12 / 3 = 3.
    const int season = (month + 10) % 12 / 3;
    if (const auto festival = GetSpecialFestival(month, day)) {
        return {.kind = RooftopKind::Festival, .index = *festival, .season = season};
    }
    return {.kind = RooftopKind::Seasonal, .index = day, .season = season, .monthOfSeason = GetSeasonIndexId(month)};
}

std::optional<RooftopStory> readStory(const RooftopDay& day) {
    const std::string file = tablesOf(day).steps;
    if (!engine::assets().exists(file)) return std::nullopt;
    rapidjson::Document document;
    if (document.Parse(engine::assets().read(file).value_or("").c_str()).HasParseError()) return std::nullopt;
    // The pointer finds the story whether "stories" is an array or an object keyed by number.
    const rapidjson::Value* story = rapidjson::Pointer(engine::fill("/stories/%d", day.index).c_str()).Get(document);
    if (!story || !story->IsObject()) return std::nullopt;

    RooftopStory result{.question = intAt(*story, "question"), .reply = intAt(*story, "reply")};
    const auto awards = story->FindMember("awards");
    // At most two awards are taken, one for each reply; those that are missing stay 0.
    for (unsigned i = 0; awards != story->MemberEnd() && awards->value.IsArray() && i < 2 && i < awards->value.Size();
         ++i) {
        if (awards->value[i].IsInt()) result.awards[i] = awards->value[i].GetInt();
    }
    const auto steps = story->FindMember("steps");
    if (steps == story->MemberEnd() || !steps->value.IsArray()) return std::nullopt;
    for (const rapidjson::Value& row : steps->value.GetArray()) result.script.steps.push_back(stepOf(row));
    const int last = static_cast<int>(result.script.steps.size()) - 1;
    // Both replies must have at least one step. With steps 0 to 9, question 4 and reply 7, reply A
    // runs from 4 to 6 and reply B from 7 to 9. A story that asks nothing must have question
    // exactly 0, so a negative one is refused.
    const bool sound = result.asks() ? result.question < result.reply && result.reply <= last : result.question == 0;
    if (last < 0 || !sound) return std::nullopt;
    return result;
}

DialogueLine lineOf(const RooftopDay& day, int step) {
    const char* key = day.kind == RooftopKind::EventDay ? "Story_%d_Step_%d" : "Story_%d_Info_Step_%d";
    return {tablesOf(day).texts, engine::fill(key, day.index, step)};
}

DialogueLine optionOf(const RooftopDay& day, StoryOption option) {
    return {tablesOf(day).texts, engine::fill(option == StoryOption::A ? "Top_Id_%d_A" : "Top_Id_%d_B", day.index)};
}

}  // namespace HouseTopStoryData
