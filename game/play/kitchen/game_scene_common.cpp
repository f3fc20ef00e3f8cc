// The counter, and the small services: emptying, trash taps, smoke, shakes and badges.
#include "play/kitchen/game_scene_common.h"

#include <utility>

#include "data/progress.h"
#include "data/queries.h"
#include "data/records.h"
#include "play/scene_game.h"
#include "ui/toolkit.h"

namespace {

// Half the height of each restaurant's counter picture.
constexpr std::array<int, kCampaignRestaurants> kCounterY = {
    234, 226, 211, 282, 219, 301, 339, 209, 307, 263, 293, 240, 215, 260, 360, 266,
    360, 353, 218, 285, 249, 360, 280, 233, 262, 207, 360, 360, 360, 243, 360, 360,
};
constexpr int kNightCounterY = 360;
constexpr int kSmokeZ = 40;
constexpr double kTrashTapSeconds = 0.25;  // for each tap after the first

// The level, counted from 1, whose new items get a badge; 0 in the modes that bring nothing new.
int levelOfNews() {
    if (DataLevelRead::GetBoolMainGs()) return DataSceneInfo.NightSubMode == NightMode::Main ? nightLevelNumber() : 0;
    // `StoryLevel` counts from 0, so the first level gives 1 and is never mistaken for the 0 that
    // means no news.
    return DataSceneInfo.PlayMode == Mode::Campaign ? DataSceneInfo.StoryLevel + 1 : 0;
}

void removeContents(Node* node) {
    if (node) node->removeChildren();
}

}  // namespace

// At a speed of 1.5, a time of 30 becomes 20. A speed of 0 or below leaves the time as it is,
// which also avoids a division by zero.
float GameSceneCommon::secondsFor(float time) {
    return DataSceneInfo.CookSpeed > 0 ? time / DataSceneInfo.CookSpeed : time;
}

void GameSceneCommon::InitCreateInfo(SceneGame& host) {
    // Set before the counter is built, since its shadow goes on the host's `PlayLayer`.
    HostGame = &host;
    CreateGameSceneTable();
}

int GameSceneCommon::stationGrade(int station) {
    const int restaurant = DataSceneInfo.CurSceneId;
    return isCampaignRestaurant(restaurant) ? DataSceneInfo.StationLevel[restaurant][station] : 0;
}

void GameSceneCommon::CreateGameSceneTable() {
    const int restaurant = DataSceneInfo.CurSceneId;
    const int y = isCampaignRestaurant(restaurant) ? kCounterY[restaurant] : kNightCounterY;
    SceneTableNode = put(this, {"Scene_Node.png", 2, Point{780, static_cast<double>(y)}});
    const Scale wholeWidth{size().width / 780 + 0.04, 1};
    GameControl::CreateSprite("PublicRes/ShadowGame.png", HostGame->PlayLayer, -1, {780, 541}, wholeWidth);
}

// The wait is an action of the slot's touch node, so `stopCooking` cancels it by stopping the
// actions of `SlotTouchNode`. Without that node it runs on `SlotTouchNodeB`, or else on the
// kitchen itself.
void GameSceneCommon::later(Slot& slot, double seconds, Callback step) {
    Node* timer = slot.SlotTouchNode ? slot.SlotTouchNode : slot.SlotTouchNodeB;
    (timer ? timer : this)->after(seconds, [step = std::move(step)] {
        // Read when the wait is over, not when it begins: a step that falls due after the level
        // has stopped is dropped, not postponed.
        if (DataServerData.LevelRunning) step();
    });
}

// A clock of 10 seconds is removed, and `end` called, at 10.18. The slot is captured by reference,
// which relies on an item's slots never being resized.
void GameSceneCommon::runClock(Slot& slot, float seconds, Callback end) {
    CreateProgressTimer(slot, ClockFace::Cooking, seconds);
    later(slot, seconds + kSettleSeconds, [&slot, end = std::move(end)] {
        // Removed before `end`, so that a clock which `end` starts on this slot is not deleted
        // with the old one.
        DeleteProBarTimerFunc(slot.ProBarNode);
        end();
    });
}

// `type` decides only what becomes of the pictures. The slot's data is reset in each case,
// `Nothing` included.
void GameSceneCommon::DeleteKitsVesInfo(Slot& slot, EnumDeleteType type) {
    switch (type) {
        case EnumDeleteType::HolderContents: removeContents(slot.SlotNode); break;
        case EnumDeleteType::VesselContents: removeContents(slot.SlotFoodSprite); break;
        case EnumDeleteType::Vessel: slot.SlotFoodSprite.remove(); break;
        case EnumDeleteType::HolderContentsThenHide:
            removeContents(slot.SlotNode);
            play(slot.SlotNode, Play::hide());
            break;
        case EnumDeleteType::VesselContentsThenHide:
            removeContents(slot.SlotFoodSprite);
            play(slot.SlotFoodSprite, Play::hide());
            break;
        case EnumDeleteType::Nothing: break;
        case EnumDeleteType::HideAnimation: play(slot.SlotActNode, Play::hide()); break;
    }
    // These five fields are the ones that `Slot::vacant` tests, so a field added there must be
    // reset here too.
    slot.SlotState = SlotState::Empty;
    slot.SlotFoodId = kNone;
    slot.SlotFull = false;
    slot.SlotPortionSum = 0;
    slot.SlotAddId.clear();
}

// Leaves the slot's state and food alone; `DeleteKitsVesInfo` resets those.
void GameSceneCommon::stopCooking(Slot& slot) {
    DeleteSmokeNode(slot);
    DeleteProBarTimerFunc(slot);
    if (slot.SlotTouchNode) slot.SlotTouchNode->stopActions();
}

bool GameSceneCommon::DeleteTrashGoodsIndex(Slot& slot) {
    const int needed = PublicDataBase.TrashTapCount;
    if (++slot.SlotTapSum < needed) {
        // With 3 taps needed, the count returns to 0 half a second after the first tap, and later
        // taps do not extend that.
        after((needed - 1) * kTrashTapSeconds, [&slot] { slot.SlotTapSum = 0; });
        return false;
    }
    if (failsOnTrash(DataSceneInfo.FailRule)) HostGame->OverShowPropLayer(Rescue::Trash, slot.dishTouch()->position());
    ZpAudio::playEffect(Sound::Trash);
    return true;
}

void GameSceneCommon::CreateSmokeNode(Slot& slot, bool white, Point at) {
    // A slot has one smoke at a time, so black smoke takes the place of white.
    DeleteSmokeNode(slot);
    slot.SmokeNode =
        GameControl::CreateParticle(white ? "game_smoke_white" : "game_smoke_black", SceneTableNode, kSmokeZ, at);
}

void GameSceneCommon::FoodsPileShake(Node* node, Point home) {
    // One lock serves the whole kitchen: until a shake and its pause of 0.3 seconds are over, a
    // call for another node does nothing and is silent.
    if (ShakeLock) return;
    ZpAudio::playEffect(Sound::Refused);
    ShakeLock = true;
    run(sequence(ZpAnimation::PuInFoodHintBounce(node, home), delay(0.3), call([this] { ShakeLock = false; })));
}

void GameSceneCommon::PlaySoundFunc(Sound sound, double seconds) {
    // A repeat within the time is dropped, not queued, and does not prolong the rest.
    if (std::ranges::count(resting_, sound) > 0) return;
    ZpAudio::playEffect(sound);
    resting_.push_back(sound);
    after(seconds, [this, sound] { std::erase(resting_, sound); });
}

void GameSceneCommon::ClearGoodsParticleAct(Spot item, Point at) {
    const int unlockLevel = item.kind == EnumKindType::Pile ? DataSceneInfo.DishTable[item.index][0].UnlockLevel
                                                            : DataSceneInfo.StationTable[item.index][0].UnlockLevel;
    // Both levels can be 0, which would match without the first test.
    if (unlockLevel > 0 && unlockLevel == levelOfNews()) ClearActPlay(at);
}

void GameSceneCommon::ClearActPlay(Point at) {
    if (levelOfNews() == 0) return;
    after(1, [this, at] {
        // Only the kitchen's first badge sounds the fanfare, however many appear together.
        if (std::exchange(FirstClearSound, false)) ZpAudio::playFanfare();
        Node* badge = SceneTableNode->add(make(), kBadgeZ, at);
        addLabel(badge, mainText("Name_New_Clear"), {},
                 {.size = 38, .color = {255, 247, 223}, .outline = {{154, 102, 36}}});
        play(put(badge, {"GameAction/CommonAct/NodeClearGoods.csb", 10}), Play::once());
        badge->setOpacity(0);
        badge->setScale({2, 0.14});
        // It overshoots to 0.9 by 1.2 and settles at 1 within 0.25 seconds, while the fade and the
        // rise of 28 run alongside.
        badge->run(sequence(scaleTo(0.0833, {0.9, 1.2}), scaleTo(0.1667, 1)));
        badge->run(sequence(fadeIn(0.0833), delay(0.4167), fadeOut(0.5833)));
        badge->run(sequence(moveBy(0.25, {0, 20}), delay(0.25), moveBy(0.25, {0, 8})));
    });
}
