// Cooking in one slot: the chain from raw to ripe to burnt, and its variants that never burn.
#include "data/records.h"
#include "play/kitchen/game_scene_common.h"
#include "play/level_rules.h"
#include "play/scene_game.h"
#include "ui/toolkit.h"

namespace {

constexpr std::string_view kRaw = "Kitchens/Ves_Foods_%d_Raw.png";
constexpr std::string_view kRipe = "Kitchens/Ves_Foods_%d_Ripe.png";
constexpr std::string_view kBurnt = "Kitchens/Ves_Foods_%d_Bad.png";
constexpr float kPileClockScale = 0.8F;

// Half of the way from ripe to burnt.
float halfBurnSeconds(const Slot& slot) {
    // A burn time of 10 with a factor of 1 gives 5 seconds for the yellow clock and 5 for the red
    // one.
    return DataSceneInfo.BurnFactor * static_cast<float>(slot.item->burnTime) * 0.5F;
}

// The night market's stalls are not it, whatever the story has reached.
bool firstLevelOfTheGame() {
    return !LevelRules::inNightMarket() && DataSceneInfo.StorySceneId == 0 && DataSceneInfo.StoryLevel == 0;
}

// A plan that says nothing about cooking gets the defaults of `Cooking`.
Cooking cookingOf(const Slot& slot) { return slot.item->plan->cooks.value_or(Cooking{}); }

// A time given by the caller replaces the station's own cooking time.
float timeOf(const Slot& slot, std::optional<float> time) {
    return time.value_or(static_cast<float>(slot.item->cookTime));
}

// Only the bounce uses `at` and `scale`. Growing always ends at scale 1, whatever the vessel's
// scale is.
void enter(Node* food, EnumActType entry, Point at, float scale) {
    switch (entry) {
        case EnumActType::Bounce: return ZpAnimation::PutInVesselAct(food, at, scale);
        case EnumActType::QuickFade: return ZpAnimation::ActFadeInTime(food, 0.2);
        case EnumActType::None: return;
        case EnumActType::SlowFade: return ZpAnimation::ActFadeInTime(food, 0.5);
        case EnumActType::Grow:
            ZpAnimation::ActFadeInTime(food, 0.5);
            food->setScale(0.5);
            return food->run(scaleTo(0.5, 1));
    }
}

}  // namespace

void GameSceneCommon::KitsClickCooking(Slot& slot, int food) { KitsClickCookingSetPost(slot, food, cookingOf(slot)); }

// `how` may be a temporary, as it is when `KitsClickCooking` calls, so the callback copies the
// food and `chops` out of it. The slot is held by reference and has to stay in place until the
// chain is over.
void GameSceneCommon::KitsClickCookingSetPost(Slot& slot, int food, const Cooking& how) {
    const Point at = how.at.value_or(slot.vesselHome.at);
    slot.SlotFoodSprite = put(slot.SlotNode, {kRaw, 2, at}, food);
    const auto show = [this, &slot, food, chops = how.chops](SlotState state) {
        repaint(slot.SlotFoodSprite, state == SlotState::Ripe ? kRipe : kBurnt, food);
        // Chopping ends as soon as the food is ripe, the first time this callback runs.
        if (chops) ActStopBoard(slot.SlotFoodSprite, slot.SlotActNode);
    };
    runChain(slot, food,
             {.seconds = cookSeconds(*slot.item),
              .show = show,
              .smoke = how.smoke,
              .smokeAt = slot.home.at + how.smokeOffset,
              .mishapAt = slot.SlotTouchNode->position(),
              .burntSound = slot.item->BadSoundFlag ? Sound::Scorch : Sound::Burnt,
              .neverBurns = firstLevelOfTheGame()});
    if (how.chops) startChopping(slot.SlotFoodSprite, slot.SlotActNode);
    enter(slot.SlotFoodSprite, how.entry, at, slot.vesselHome.scale);
}

// Ripe and burnt dishes are whole new pictures here: the holder is emptied and the dish drawn into
// it, whereas `KitsClickCookingSetPost` repaints one sprite.
void GameSceneCommon::KitsClickCookingCustom(Slot& slot, int dish, std::optional<float> time, EnumSmokeType smoke) {
    const auto show = [&slot, dish](SlotState state) {
        const Cooking how = cookingOf(slot);
        slot.SlotNode->removeChildren();
        put(slot.SlotNode, state == SlotState::Ripe ? how.ripeDish : how.burntDish, dish);
    };
    runChain(slot, dish,
             {.seconds = secondsFor(timeOf(slot, time)),
              .show = show,
              .smoke = smoke,
              .smokeAt = slot.SlotTouchNode->position() + kOverThePan,
              .mishapAt = slot.home.at});
}

// Starts a chain of delayed steps: `KitsCookingEnd`, then `KitsCookingBad`, then
// `KitsCookingBadEnd`. Each step copies `chain`, because the caller's object is gone when the
// delay ends. With 6 seconds of cooking and 5 for half the burning, food is ripe shortly after 6,
// turns red 5 later and is burnt 5 after that.
void GameSceneCommon::runChain(Slot& slot, int food, const Chain& chain) {
    slot.SlotState = SlotState::Cooking;
    slot.SlotFoodId = food;
    CreateProgressTimer(slot, ClockFace::Cooking, chain.seconds);
    KitsActCooking(CookingStateType::Start, slot);
    // The extra time lets the full clock finish before the ripe one takes its place.
    later(slot, chain.seconds + kSettleSeconds, [this, &slot, chain] { KitsCookingEnd(slot, chain); });
    if (chain.smoke == EnumSmokeType::AtStart || chain.smoke == EnumSmokeType::AtStartAndRipe)
        CreateSmokeNode(slot, true, chain.smokeAt);
}

void GameSceneCommon::KitsCookingEnd(Slot& slot, const Chain& chain) {
    ZpAudio::playEffect(Sound::Ripe);
    slot.SlotState = SlotState::Ripe;
    chain.show(SlotState::Ripe);
    KitsActCooking(CookingStateType::Complete, slot);
    // Food that cannot burn ends its chain here: the clocks go, no further step is planned and the
    // slot stays ripe. `teaches` counts only on this path.
    if (chain.neverBurns || HostGame->BoolTeach || GoodsData.BurnFree) {
        DeleteProBarTimerFunc(slot);
        if (chain.teaches) GameTeachSceneNextStep();
    } else {
        CreateProgressTimer(slot, ClockFace::Ripe, halfBurnSeconds(slot));
        later(slot, halfBurnSeconds(slot), [this, &slot, chain] { KitsCookingBad(slot, chain); });
    }
    if (chain.smoke == EnumSmokeType::WhenRipe || chain.smoke == EnumSmokeType::AtStartAndRipe)
        CreateSmokeNode(slot, true, chain.smokeAt);
}

// Changes only the clock. The slot stays ripe through the red half, so the food is not yet burnt.
void GameSceneCommon::KitsCookingBad(Slot& slot, const Chain& chain) {
    CreateProgressTimer(slot, ClockFace::Burning, halfBurnSeconds(slot));
    later(slot, halfBurnSeconds(slot), [this, &slot, chain] { KitsCookingBadEnd(slot, chain); });
}

void GameSceneCommon::KitsCookingBadEnd(Slot& slot, const Chain& chain) {
    // The slot may have been emptied while this step was waiting; then there is nothing to burn.
    if (slot.is(SlotState::Empty)) return;
    ZpAudio::playEffect(chain.burntSound);
    DeleteProBarTimerFunc(slot);
    slot.SlotState = SlotState::Burnt;
    chain.show(SlotState::Burnt);
    KitsActCooking(CookingStateType::Bad, slot);
    // Burning smokes for each kind but `Never`, even for those that do not smoke when ripe.
    if (chain.smoke != EnumSmokeType::Never) CreateSmokeNode(slot, false, chain.smokeAt);
    if (failsOnBurning(DataSceneInfo.FailRule)) HostGame->OverShowPropLayer(Rescue::Scorch, chain.mishapAt);
}

// The second stage runs on the second clock and ends as `Staged`, not as `Ripe`. No burning
// follows, so the food waits as long as it must.
void GameSceneCommon::KitsClickCookingAgain(Slot& slot, int food, bool bounce, Point at, float time, bool smoke) {
    slot.SlotState = SlotState::Cooking;
    slot.SlotFoodId = food;
    slot.SlotFoodSprite = put(slot.SlotNode, {"Kitchens/Ves_Foods_%d_Again_Raw.png", 2, at}, food);
    CreateProgressTimerCustom(slot.ProBarNodeAgain, ClockFace::Cooking, slot.clockScale, secondsFor(time));
    KitsActCooking(CookingStateType::AgainStart, slot);
    enter(slot.SlotFoodSprite, bounce ? EnumActType::Bounce : EnumActType::QuickFade, at, slot.vesselHome.scale);
    later(slot, secondsFor(time) + kSettleSeconds, [this, &slot, food, smoke] {
        ZpAudio::playEffect(Sound::Ripe);
        slot.SlotState = SlotState::Staged;
        repaint(slot.SlotFoodSprite, "Kitchens/Ves_Foods_%d_Again_Ripe.png", food);
        KitsActCooking(CookingStateType::AgainComplete, slot);
        // Zero seconds, since the hand of this face does not move.
        CreateProgressTimerCustom(slot.ProBarNodeAgain, ClockFace::Staged, slot.clockScale, 0);
        if (smoke) CreateSmokeNode(slot, true, slot.home.at + kOverThePan);
    });
}

// The holder is emptied before `showDish` runs, so the callback draws into a clean holder and must
// not count on anything that was in it.
void GameSceneCommon::KitsClickCookingNoBad(Slot& slot, int food, Callback showDish) {
    slot.SlotState = SlotState::Cooking;
    slot.SlotFoodId = food;
    runClock(slot, cookSeconds(*slot.item), [this, &slot, showDish = std::move(showDish)] {
        ZpAudio::playEffect(Sound::Ripe);
        slot.SlotState = SlotState::Ripe;
        slot.SlotNode->removeChildren();
        showDish();
        GameTeachSceneNextStep();
        CreateSmokeNode(slot, true, slot.home.at + kOverThePan);
    });
}

// Ignored unless the slot is empty. `SlotFoodId` and `SlotFull` are set only when the food is
// ripe, so a slot that is still cooking does not yet name its food.
void GameSceneCommon::KitsCookingIndexIdNoBad(Slot& slot, float time, int food, bool sound) {
    if (!slot.is(SlotState::Empty)) return;
    slot.SlotState = SlotState::Cooking;
    slot.SlotFoodSprite = put(slot.SlotNode, {kRaw, 4, slot.vesselHome.at}, food);
    runClock(slot, secondsFor(time), [&slot, food, sound] {
        if (sound) ZpAudio::playEffect(Sound::Ready);
        slot.SlotFull = true;
        slot.SlotState = SlotState::Ripe;
        slot.SlotFoodId = food;
        repaint(slot.SlotFoodSprite, kRipe, food);
    });
}

// Nothing is drawn at the start. The food is entered when the time is up, and `showVessel` decides
// whether the slot's sprite then turns into the vessel's picture.
void GameSceneCommon::KitsClickCookingAuto(Slot& slot, int food, bool showVessel) {
    if (!slot.is(SlotState::Empty)) return;
    slot.SlotState = SlotState::Cooking;
    runClock(slot, cookSeconds(*slot.item), [&slot, food, showVessel] {
        slot.SlotState = SlotState::Ripe;
        slot.SlotFoodId = food;
        if (!showVessel) return;
        repaint(slot.SlotFoodSprite, "Kitchens/Vessel_ID_%d.png", slot.spot.index);
        ZpAnimation::PutInVesselAct(slot.SlotFoodSprite, slot.vesselHome.at, slot.vesselHome.scale);
    });
}

// Blocks a slot for a while without cooking: it counts as `Cooking`, so verbs that need an empty
// slot leave it alone.
void GameSceneCommon::KitsNoCookingTime(Slot& slot, int seconds) {
    constexpr float kScale = 0.8F;
    slot.SlotState = SlotState::Cooking;
    Node* marker = put(slot.SlotNode, {"SceneGame/ProBar_UI/No_Cooking_Time.png", 2, Point{64, 60}, kScale});
    marker->hide();
    // For 5 seconds the marker appears at 0.2, pulses from 0.42 and begins to leave at 5.2. The
    // pulse is run as an action of its own, because an endless one inside the sequence would keep
    // the later steps from coming.
    marker->run(sequence(delay(0.2), showSelf(), call([=] { ZpAnimation::CreateProBarRunShowNew(marker, kScale); }),
                         delay(0.22),
                         call([=] { marker->run(forever(sequence(scaleTo(0.4, 0.77), scaleTo(0.4, 0.83)))); }),
                         delay(seconds - 0.22), call([=] { GameControl::GameRunProBarChangeState(kScale, marker); })));
    // Waits 0.18 seconds longer than the marker's steps, which leaves time for its exit before the
    // holder is emptied.
    later(slot, seconds + 0.38, [&slot] {
        slot.SlotState = SlotState::Empty;
        slot.SlotNode->removeChildren();
    });
}

// Marks the whole machine as busy and leaves the slot's state alone. Nothing here sets the machine
// free again; that is left to `end`.
void GameSceneCommon::KitsAutoCooking(Slot& slot, Callback end, std::optional<Point> smoke, std::optional<float> time) {
    slot.item->MainState = MachineState::Busy;
    runClock(slot, secondsFor(timeOf(slot, time)), std::move(end));
    if (smoke) CreateSmokeNode(slot, true, slot.home.at + *smoke);
}

// Like `KitsAutoCooking`, but only this slot is taken, so the item's other slots keep their own
// states.
void GameSceneCommon::KitsAutoCookingMore(Slot& slot, Callback end, std::optional<Point> smoke,
                                          std::optional<float> time) {
    slot.SlotState = SlotState::Cooking;
    runClock(slot, secondsFor(timeOf(slot, time)), std::move(end));
    if (smoke) CreateSmokeNode(slot, true, slot.home.at + *smoke);
}

// `buildPile` makes no clock, so the caller lends one, and its scale is set before the cooking
// starts.
void GameSceneCommon::FoodsAutoCookingTime(Slot& pile, Node* clock, float time, Callback end) {
    pile.ProBarNode = clock;
    pile.clockScale = kPileClockScale;
    KitsAutoCooking(pile, std::move(end), {}, time);
}
