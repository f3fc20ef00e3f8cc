// A chapter of a story as the pack holds it: who speaks at each step and where, and when the backdrop changes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "story/scene_thing_data.h"

inline constexpr int kNarrator = 0;

enum class ChatBox { Narration, Speech, Aside };
enum class StageSide { Left, Right };

// How the speaker's figure comes on.
enum class Entrance {
    Facing,  // opposite the listener, who dims
    Alone,   // slides in, and the other figure goes
    Stays,   // the same without sliding
    Joins,   // slides in beside the other figure, which is left as it is
    None,
};

// What becomes of the figures while the narrator speaks.
enum class Onlookers { Unchanged, Hidden, Dimmed, LeftOnly, RightOnly };

struct StoryStep {
    int speaker = kNarrator;
    ChatBox box = ChatBox::Narration;
    StageSide side = StageSide::Left;
    Entrance entrance = Entrance::None;
    Onlookers onlookers = Onlookers::Unchanged;
    bool named = true;  // whether the speaker has a name tag
};

// A scene picture, a close-up of some goods, or the goods standing in the scene; 0 is none.
struct StoryBackdrop {
    int step = 0;
    int scene = 0;
    int goods = 0;
    engine::Point goodsPosition{780, 380};
    float goodsScale = 1.2f;
};

struct StoryChapter {
    std::vector<StoryStep> steps;  // never empty
    std::vector<StoryBackdrop> backdrops;
};

namespace SceneStoryData {

// A step as the pack holds it: speaker, box, placement, and what the narrator does to the figures.
StoryStep stepOf(const std::array<int, 4>& row);

// A chapter of a restaurant's story; nothing if the pack does not tell it.
std::optional<StoryChapter> readChapter(int story, int chapter);
bool GetPeopleBoxNameShow(int story, int chapter, int step);
// A chapter of a timed event's story; nothing unless the pack tells it whole.
std::optional<StoryChapter> readActivityChapter(int activity, int chapter);
// A branch of a stage of an event hero's story; nothing unless the pack tells it at its fixed length.
std::optional<StoryChapter> readHeroBranch(int hero, int stage, Scene_Thing_Data::Branch branch);

}  // namespace SceneStoryData
