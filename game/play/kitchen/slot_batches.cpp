// Work that one slot does by itself with the cues of a batch, and what any batch shows as it begins and ends.
#include "play/kitchen/game_scene_common.h"
#include "ui/toolkit.h"

namespace {

// What plays: the appliance's animation, or the slot's.
Node* actor(const Slot& worker, bool whole) { return whole ? worker.item->MainActNode : worker.SlotActNode; }

// The board chops either what lies on the worker's own holder or the item's one `MainSpriteB`,
// which its slots share.
Node* chopped(const Slot& worker, KnifeBoardType board) {
    return board == KnifeBoardType::Holder ? worker.SlotNode : worker.item->MainSpriteB;
}

}  // namespace

// Returns false and starts nothing while the slot is cooking. The slot is held by reference until
// the batch ends, so it must stay where it is in memory; the cues are copied.
bool GameSceneCommon::runInSlot(Slot& slot, const Cues& cues, Callback deliver) {
    if (slot.is(SlotState::Cooking)) return false;
    const float seconds = batchSeconds(*slot.item, cues);
    slot.SlotState = SlotState::Cooking;
    beginWork(slot, false, cues, seconds);
    countDown(slot, cues, seconds, [this, &slot, cues, deliver = std::move(deliver)] {
        // The slot is free before `deliver` runs, so that `deliver` can give it a new state
        // without having it overwritten.
        slot.SlotState = SlotState::Empty;
        endWork(slot, false, cues, deliver);
    });
    return true;
}

void GameSceneCommon::beginWork(Slot& worker, bool whole, const Cues& cues, float seconds) {
    if (cues.sound != Sound::None) ZpAudio::playEffect(cues.sound);
    if (cues.chops != KnifeBoardType::None) startChopping(chopped(worker, cues.chops), actor(worker, whole));
    play(actor(worker, whole), cues.start);
    // With 5 seconds of work and a lead of 1, the finishing clip starts after 4.
    later(worker, seconds - cues.lead, [&worker, whole, cues] {
        play(actor(worker, whole), cues.finish);
        if (cues.nearlyDone) cues.nearlyDone();
    });
}

// Without a clock the end comes `kSettleSeconds` later than the work itself.
void GameSceneCommon::countDown(Slot& worker, const Cues& cues, float seconds, Callback end) {
    if (cues.clock)
        runClock(worker, seconds, std::move(end));
    else
        later(worker, seconds + kSettleSeconds, std::move(end));
    if (cues.smoke) CreateSmokeNode(worker, true, worker.home.at + *cues.smoke);
}

// The chopping stops before the goods are delivered, and the end clip is played after, so it has
// the last word on the animation. The lesson hears of it last, when the result is in place.
void GameSceneCommon::endWork(Slot& worker, bool whole, const Cues& cues, const Callback& deliver) {
    if (cues.ends != Sound::None) ZpAudio::playEffect(cues.ends);
    if (cues.smoke && !cues.smokeStays) DeleteSmokeNode(worker);
    if (cues.chops != KnifeBoardType::None) ActStopBoard(chopped(worker, cues.chops), actor(worker, whole));
    deliver();
    play(actor(worker, whole), cues.end);
    if (cues.done) cues.done();
    if (cues.teaches) GameTeachSceneNextStep();
}
