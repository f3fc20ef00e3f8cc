// The rooftop's story of the day as the pack holds it: which one a day tells, its steps, and for a seasonal or
// festival story the question that splits it into two replies, each with the plum tokens it pays.
#pragma once

#include <array>
#include <optional>

#include "story/dialogue_box.h"
#include "story/script.h"
#include "story/story_question.h"

enum class RooftopKind { Seasonal, Festival, EventDay };

struct RooftopDay {
    RooftopKind kind = RooftopKind::Seasonal;
    int index = 0;  // the day of the month from 0, the festival, or the day of the event
    int season = 0, monthOfSeason = 0;
};

struct RooftopStory {
    StoryChapter script;
    int question = 0;  // the first step of reply A; 0 when the story asks nothing
    int reply = 0;     // the first step of reply B, which runs to the last step
    std::array<int, 2> awards{};
    bool asks() const { return question > 0; }
};

namespace HouseTopStoryData {

// By the month (1 to 12), the day of the month (from 0) and the day of the running event (-1 for none).
RooftopDay GetToDayIndexId(int month, int day, int eventDay);
int GetSeasonIndexId(int month);  // the month within its season, 0 outside 1 to 12
std::optional<int> GetSpecialFestival(int month, int day);

// Nothing when the pack does not tell that day yet.
std::optional<RooftopStory> readStory(const RooftopDay& day);
DialogueLine lineOf(const RooftopDay& day, int step);
DialogueLine optionOf(const RooftopDay& day, StoryOption option);

}  // namespace HouseTopStoryData
