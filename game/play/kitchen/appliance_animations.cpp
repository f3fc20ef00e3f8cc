/*
 * Finds the animations for a station in one table and plays the one for the given cooking state on
 * the slot. Where a row names a piece, `Start` puts it on the holder and keeps it in the slot, and
 * later states play on that same node, so `Start` has to come first. The table is searched to its
 * end, so all matching rows act, and a row's hook runs after its clip to do what a clip alone
 * cannot.
 */
#include "play/kitchen/appliance_animations.h"

#include "data/scene_info.h"
#include "ui/tweens.h"

namespace {

using enum CookingStateType;

// The fields follow the order of `CookingStateType`, which `KitsActCooking` uses as an index.
// States left out of a row keep an empty `Play`.
struct Moves {
    Play start, complete, bad, againStart, againComplete;
};

constexpr Moves kCommon{Play::once("Start"), Play::once("Complete"), Play::once("Bad"), Play::once("AgainStart"),
                        Play::once("AgainComplete")};
constexpr Moves kNumbered{Play::once("animation0"), Play::once("animation1"), Play::once("animation2")};
// These go on looping after the food is done; only `Bad` plays once.
constexpr Moves kFruitCutter{Play::loop("Start"), Play::loop("Complete"), Play::once("Bad")};

// `simmer(55, 80, "wancheng", "bad")` loops frames 55 to 80 while cooking, then plays each named
// clip once. An empty name gives an empty `Play` instead of a clip without a name.
constexpr Moves simmer(int first, int last, std::string_view complete, std::string_view bad) {
    const auto clip = [](std::string_view name) { return name.empty() ? Play{} : Play::once(name); };
    return {Play::loopFrames(first, last), clip(complete), clip(bad)};
}

void bubbleOverNoodles(CookingStateType state, Slot& slot) {
    // The bubbles use the second handle, because the row's own piece already occupies
    // `SlotActNode`.
    if (state == Start) play(slot.SlotActNodeB = put(slot.SlotNode, {kBubbles, 5}), Play::loop());
}

void bubbleUntilDone(CookingStateType state, Slot& slot) {
    if (state == Start) play(slot.SlotActNodeB = put(slot.SlotNode, {kBubbles, 6, Point{20, 12}}), Play::loop());
    // Works on the node that `Start` left in the slot.
    if (state == Complete) play(slot.SlotActNodeB, Play::hide());
}

void glow(CookingStateType state, Slot& slot) {
    // The row for this hook has no piece, so the node comes from the kitchen and may be absent.
    if (state == Start && slot.SlotActNode) ZpAnimation::ActNodeLightAct(slot.SlotActNode, 0.7);
}

// The finished tube has taken the place of all that lay in the oven, its animation too.
void openTubeAnew(CookingStateType state, Slot& slot) {
    // The new node replaces the one from `Start` in the slot, so whatever is played later goes to
    // the opened tube.
    if (state == Complete) play(slot.SlotActNode = put(slot.SlotNode, {"ZhuTong.csb", 10}), Play::once("animation1"));
}

void spillYoghurt(CookingStateType state, Slot& slot) {
    // The spill belongs to the whole appliance, hence its main node and not the slot's.
    if (state == Bad) play(slot.item->MainActNode, Play::once());
}

void liftSecondPicture(CookingStateType state, Slot& slot) {
    Node* picture = slot.item->MainSpriteB;
    if (state != Complete || !picture) return;
    picture->setPosition({62, 70});
    repaint(picture, "Kitchens/y2.png");
}

enum class For { AnyFood, FirstFood, OtherFoods };

// One row covers one station, or one group of foods there. `node` names the slot handle that the
// row drives, so a row can leave `SlotActNode` alone and use the second one.
struct ApplianceAnimation {
    int restaurant, station;
    Moves moves;
    Piece made;  // put on the holder when cooking starts; without one, the kitchen has put `SlotActNode` itself
    void (*also)(CookingStateType, Slot&) = nullptr;
    For foods = For::AnyFood;
    Handle<> Slot::*node = &Slot::SlotActNode;
};

// Rows for the same station must not overlap in `foods`, or both would play. Station 0 of
// restaurant 29 is split into first and other foods, so one row fits each food.
constexpr ApplianceAnimation kAnimations[] = {
    {1,
     0,
     {Play::once("Act_0"), Play::once("Act_1"), Play::once("Act_2")},
     {"Node_ID_0.csb", 2, Point{84, 54}},
     bubbleOverNoodles},
    {1, 2, {}, {}, glow},
    {2, 0, simmer(55, 80, "wancheng", "bad"), {"NodeZhuYu.csb", 3}},
    {2, 2, simmer(70, 95, "wancheng", "bad"), {"NodeDongPo.csb", 3}, nullptr, For::AnyFood, &Slot::SlotActNodeB},
    {3, 0, kNumbered, {"NodeZhuMian.csb", 5, Point{84, 56}}},
    {4, 0, kNumbered, {"NodeDouFu.csb", 5}},
    {4, 3, simmer(80, 110, "animation2", "animation3"), {"NodeZhuWanZi.csb", 2, Point{0, 0.5}}},
    {5, 5, simmer(70, 110, "comp", "bad"), {"NodeByOven.csb", 5, Point{0, 3}}},
    {6, 1, simmer(75, 115, "comp", "bad"), {"NodeSzt.csb", 5}},
    {7, 2, simmer(65, 105, "comp", "bad"), {"NodeDaChang.csb", 5}},
    {8, 2, simmer(75, 105, "comp", "bad"), {"ChaoShou.csb", 5}},
    {9, 0, {Play::once("animation0")}, {"ZhuTong.csb", 10}, openTubeAnew},
    {9, 3, simmer(70, 110, "comp", "bad"), {"ZhuTang.csb", 5}},
    {11, 3, kNumbered, {"ZhuYu.csb", 5}},
    {12, 5, kNumbered, {"ZhaXL.csb", 5}},
    {13, 0, kCommon, {}, bubbleUntilDone},
    {14, 3, kCommon},
    {15, 0, kCommon},
    {17, 0, kCommon},
    {17, 1, {Play::loopFrames(25, 60), kCommon.complete, kCommon.bad, kCommon.againStart, kCommon.againComplete}},
    {18, 0, kCommon},
    {19, 4, kCommon},
    {20, 0, simmer(30, 55, "Complete", "")},
    {20, 6, simmer(30, 60, "Complete", "")},
    {22, 1, kCommon},
    {23, 2, kCommon, {}, nullptr, For::OtherFoods},
    {23, 7, kCommon},
    {24, 0, kFruitCutter},
    {24, 1, kFruitCutter},
    {24, 2, kFruitCutter},
    {24, 4, simmer(55, 105, "Complete", "")},
    {25, 0, simmer(90, 170, "", "Bad")},
    {25, 4, simmer(60, 105, "Complete", "Bad")},
    {25, 7, simmer(45, 90, "Complete", "Bad"), {}, spillYoghurt},
    {27, 0, simmer(30, 75, "Complete", ""), {"ZhuMoNode.csb", 5, Point{72.5, 57.5}}},
    {29, 0, kCommon, {"NiuRouWz.csb", 5, Point{65, 55}}, nullptr, For::FirstFood},
    {29, 0, kCommon, {"NiuRou.csb", 5, Point{64, 59}}, nullptr, For::OtherFoods},
    {29, 3, simmer(45, 80, "Complete", ""), {"TangGaiZi.csb", 5, Point{55, 52}}},
    {29, 5, {}, {}, liftSecondPicture},
    {100, 0, {Play::loopFrames(0, 60), Play::hide()}},
};

bool concerns(const ApplianceAnimation& row, const Slot& slot) {
    if (row.restaurant != DataSceneInfo.CurSceneId) return false;
    // Indexes are compared for appliances only, as a slot of another kind may carry the same
    // number.
    if (slot.spot.kind != EnumKindType::Appliance || row.station != slot.spot.index) return false;
    // The first food has id 0. For id 2 the right side is false, which matches an `OtherFoods` row
    // and rejects a `FirstFood` row.
    return row.foods == For::AnyFood || (row.foods == For::FirstFood) == (slot.SlotFoodId == 0);
}

}  // namespace

void KitsActCooking(CookingStateType state, Slot& slot) {
    for (const ApplianceAnimation& row : kAnimations) {
        if (!concerns(row, slot)) continue;
        // Comes before the clip, which needs the node. `AgainStart` makes no new piece and plays
        // on the one already there.
        if (state == Start && !row.made.file.empty()) slot.*row.node = put(slot.SlotNode, row.made);
        const auto& [start, complete, bad, againStart, againComplete] = row.moves;
        // The array must list the clips in the order of the enum, since the state's number selects
        // the entry.
        play(slot.*row.node, std::array{start, complete, bad, againStart, againComplete}[static_cast<int>(state)]);
        if (row.also) row.also(state, slot);
    }
}
