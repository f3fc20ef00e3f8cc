/*
 * Writes the level entry's text: a heading, a title between two rules, and either the level's
 * terms or a message saying why it can't be played. entryState() judges the prepared level, and
 * the caller passes its result to addLevelDescription(), which picks the title and the body by it.
 * The terms are gathered as a list of lines from DataSceneInfo, and then sized and centred by how
 * many there are.
 */
#include "home/entry/level_description.h"

#include <vector>

#include "data/free_play.h"
#include "data/progress.h"
#include "data/records.h"
#include "home/entry/entry_look.h"
#include "play/level_preparation.h"
#include "ui/pictures.h"

using namespace GameControl;

namespace {

constexpr Size kLineRoom{330, 0};
constexpr float kTitleY = 308;
constexpr float kBodyY = 212;
constexpr float kLineStep = 33;

Mode mode() { return DataSceneInfo.PlayMode; }
Text restaurantName() { return mainText("Scene_Name_Id_%d", DataSceneInfo.CurSceneId); }

Text title(EntryState state) {
    if (state == EntryState::CampaignOver) return mainText("Name_Thanks");
    if (state == EntryState::HardLocked) return mainText("Level_UnLock");
    if (state == EntryState::RestaurantDone) return mainText("Level_Info_End");
    // Only a playable campaign level is titled as a target; the other modes, and a level whose
    // tables can't be read, show the restaurant's name.
    return mode() == Mode::Campaign && state == EntryState::Playable ? mainText("Level_Info_Target") : restaurantName();
}

void addHeading(Node* panel, const Text& heading, int size = 38) {
    addLabel(panel, heading, {kEntryMiddle, 385},
             {.size = size, .color = {254, 212, 0}, .outline = {{97, 37, 0}}, .fit = {270, 0}});
}

void addMessage(Node* panel, const Text& heading, std::string_view key) {
    addHeading(panel, heading);
    addLabel(panel, mainText(key), {kEntryMiddle, kBodyY},
             {.size = 22, .color = kEntryInk, .lineHeight = 32, .align = Align::Centre, .fit = kLineRoom});
}

struct Line {
    Text text;
    Color color = kEntryInk;
};

// The time handicap is told in seconds, 5 at top difficulty and 3 below it; the other handicaps
// take a percentage, 30 or 20.
Line handicapLine() {
    const Handicap handicap = DataSceneInfo.TzChallengeKind;
    const bool top = DataServerData.TzDifficulty == Difficulty::Top;
    const int seconds = top ? 5 : 3, percent = top ? 30 : 20;
    return {
        mainText("Level_Info_Challenge_%d", toInt(handicap)).with(handicap == Handicap::LessTime ? seconds : percent),
        {205, 45, 56}};
}

std::vector<Line> levelLines() {
    const auto& info = DataSceneInfo;
    const int goal = toInt(info.GoalKind);
    // Free play shows the fail line even when the rule is Nothing; a campaign level without a rule
    // leaves it out.
    const bool hasRule = info.FailRule != FailOn::Nothing || isFreePlay(mode());

    std::vector<Line> lines{{mainText("Level_Info_Win_%d", goal).with(info.GoalTarget)}};
    if (hasRule) lines.push_back({mainText("Level_Info_Fail_%d", toInt(info.FailRule))});
    lines.push_back({mainText("Level_Info_NumTime_%d", info.TimedLevel).with(info.LevelLimit)});
    // A hard level tells its play kind only beside a fail rule, so it has either two lines or
    // four.
    if (mode() == Mode::HardCampaign && hasRule)
        lines.push_back({mainText("Level_Info_Play_%d", info.PlayKind[info.HardLevel])});
    if (mode() == Mode::Challenge) lines.push_back(handicapLine());
    return lines;
}

// A left-aligned list, centred as a whole.
void addLevelLines(Node* panel) {
    const std::vector<Line> lines = levelLines();
    // More lines mean smaller type and tighter steps: two lines are set at 24 and 41 apart, four
    // at 22 and 33 apart, and a challenge always at 20.
    const int size = mode() == Mode::Challenge ? 20 : lines.size() > 2 ? 22 : 24;
    const float step = lines.size() > 3 ? kLineStep : kLineStep + 8;

    Node* list = panel->add(make<Node>(), kContentZ);
    // Starts half the list's height above the body's middle: four lines begin at 212 + 49.5 =
    // 261.5 and end at 162.5. The goal line is always present, so size() - 1 can't wrap below
    // zero.
    float width = 0, y = kBodyY + step * static_cast<float>(lines.size() - 1) / 2;
    for (const Line& line : lines) {
        const Label* label = addLabel(list, line.text, {0, y},
                                      {.size = size, .color = line.color, .anchor = {0, 0.5f}, .fit = kLineRoom});
        width = std::max(width, label->box().right());
        y -= step;
    }
    // The labels start at x 0 and the widest sets the width, so moving the list left by half of it
    // centres the block while the lines stay aligned.
    list->setX(kEntryMiddle - width / 2);
}

void addLevel(Node* panel) {
    if (isFreePlay(mode())) {
        addHeading(panel, mainText(mode() == Mode::Money ? "Level_Name_Money" : "Level_Name_Challenge"));
    } else {
        const int restaurant = DataSceneInfo.CurSceneId;
        // The campaign's count varies by restaurant and comes from the last level's index, so an
        // index of 9 means 10 levels.
        const int levels = mode() == Mode::HardCampaign ? kHardLevels : lastLevelOf(restaurant) + 1;
        // Restaurant and level count from zero inside and from one on screen: restaurant 2, level
        // 0 reads as 3 and 1.
        addHeading(panel, mainText("Level_Info_Id").with(restaurant + 1, LevelPreparation::levelNumber() + 1, levels),
                   30);
    }
    addLevelLines(panel);
}

}  // namespace

// The first match wins, so the order matters: a restaurant outside the campaign is caught before
// the tests that depend on the mode, and the tables are looked at only when nothing else bars the
// level. Free play passes both mode tests and can end only as CampaignOver, Unreadable or
// Playable.
EntryState entryState() {
    const auto& info = DataSceneInfo;
    if (!isCampaignRestaurant(info.CurSceneId)) return EntryState::CampaignOver;
    if (mode() == Mode::Campaign && !info.StoryLevelOpen) return EntryState::RestaurantDone;
    if (mode() == Mode::HardCampaign && info.CurSceneId >= info.StorySceneId) return EntryState::HardLocked;
    return LevelPreparation::unreadableTables().empty() ? EntryState::Playable : EntryState::Unreadable;
}

void addLevelDescription(Node* panel, EntryState state) {
    for (const float side : {-1.f, 1.f})
        CreateSprite(kEntryRule, panel, 1, {kEntryMiddle + side * 138, kTitleY}, 0.55f);
    addLabel(panel, title(state), {kEntryMiddle, kTitleY}, {.size = 28, .color = {159, 86, 36}, .fit = {170, 0}});
    // There is no default, so a new state needs its own case here, or the panel would get a title
    // and no body.
    switch (state) {
        case EntryState::Playable: return addLevel(panel);
        case EntryState::RestaurantDone: return addMessage(panel, mainText("Level_Name_Clear"), "Level_Clear_Section");
        case EntryState::CampaignOver: return addMessage(panel, mainText("Name_Unfinished"), "Name_Unfinished_Info");
        case EntryState::HardLocked: return addMessage(panel, restaurantName(), "Level_Clear_Kn_Section");
        case EntryState::Unreadable: return addMessage(panel, mainText("Level_Name_Shut"), "Level_Unreadable_Info");
    }
}
