/*
 * Sends a picture and a particle trail along the same curve from an order bubble to the goal in
 * the status bar. Both public flights choose a path by table and room size, then hand it to `fly`,
 * which starts the two nodes and tells the status bar how long they take. All points are in the
 * play layer's coordinates; `playPoint` converts a node's position to them.
 */
#include "play/guests/goal_flights.h"

#include "data/scene_info.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "ui/pictures.h"
#include "ui/sound.h"

namespace {

constexpr Point kGoalIcon{636, 687};

// Each table has its own curves, in rooms of three tables and of four.
struct HeartPath {
    Point firstControl, secondControl;
    double seconds;
};
constexpr HeartPath kHeartsOfThree[] = {
    {{284, 502}, {284, 670}, 0.6},
    {{900, 502}, {900, 680}, 0.6},
    {{1300, 503}, {1300, 690}, 0.7},
};
constexpr HeartPath kHeartsOfFour[] = {
    {{220, 502}, {220, 690}, 0.8},
    {{500, 502}, {500, 670}, 0.7},
    {{1130, 502}, {1130, 690}, 0.75},
    {{1410, 502}, {1410, 660}, 0.8},
};

// A hop up that bulges to one side, then a swing past `turnX` to the goal.
struct DishPath {
    // `bulge` is an offset from the dish, while `turnX` is a fixed x on the play layer. Table 0 of
    // three hops 70 to the left, then passes 740 and reaches the goal at 636 from the right.
    float bulge, turnX;
    double hopSeconds, swingSeconds;
};
constexpr DishPath kDishesOfThree[] = {{-70, 740, 0.3, 0.6}, {50, 534, 0.3, 0.5}, {70, 514, 0.3, 0.6}};
constexpr DishPath kDishesOfFour[] = {
    {-70, 740, 0.3, 0.65}, {-70, 740, 0.35, 0.5}, {50, 534, 0.3, 0.5}, {70, 514, 0.3, 0.7}};

void fly(SceneGame& host, std::string_view picture, Point from, std::string_view trail, Point trailFrom,
         const Action& flight) {
    // Each node removes itself at the end of its flight, so nothing has to keep track of it.
    const Action whole = sequence(flight, removeSelf());
    GameControl::CreateSprite(picture, host.PlayLayer, 102, from)->run(whole);
    GameControl::CreateParticle(trail, host.PlayLayer, 16, trailFrom)->run(whole);
    // The status bar gets the flight's length without the removal, to time its own reaction to the
    // arrival.
    host.StatusNode->NeedLogoShowAct(static_cast<float>(flight.duration()));
}

}  // namespace

Point playPoint(const SceneGame& host, const Node& node) { return host.PlayLayer->localPoint(node.worldPosition()); }

void PlayMoveHeartNode(SceneGame& host, int table, Point bubble) {
    // Any `SeatCount` other than 4 uses the table of three, so `table` must then be 0 to 2.
    const HeartPath& path = DataSceneInfo.SeatCount == 4 ? kHeartsOfFour[table] : kHeartsOfThree[table];
    fly(host, kHeartPicture, bubble + Point{55, -2}, "game_heart", bubble + Point{53, -3},
        curveTo(path.seconds, path.firstControl, path.secondControl, kGoalIcon));
}

void MoveGetNeedLog(SceneGame& host, int table, Point dish) {
    const DishPath& path = DataSceneInfo.SeatCount == 4 ? kDishesOfFour[table] : kDishesOfThree[table];
    // The hop ends 60 above the dish, where the swing takes over. For table 0 of three the two
    // parts last 0.3 and 0.6 seconds.
    const Action hop =
        curveTo(path.hopSeconds, dish + Point{path.bulge, 20}, dish + Point{path.bulge, 40}, dish + Point{0, 60});
    const Action swing = easeOut(0.7, curveTo(path.swingSeconds, {path.turnX, 652}, {path.turnX, 672}, kGoalIcon));
    ZpAudio::playEffect(Sound::DishOrdered);
    fly(host, "SceneGame/FoodNeed/move_logo_need.png", dish, "game_foodneed", dish, sequence(hop, swing));
}
