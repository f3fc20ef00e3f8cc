// Work that one slot does by itself, with the sounds and plays of a batch, while the other slots go on as they are.
#include "play/kitchen/game_scene_common.h"
#include "ui/toolkit.h"

bool GameSceneCommon::runInSlot(Slot& slot, const Cues& cues, Callback deliver) {
    if (slot.is(SlotState::Cooking)) return false;
    Node* squashed = cues.chops == KnifeBoardType::Holder ? slot.SlotNode : slot.item->MainSpriteB;
    if (cues.sound != Sound::None) ZpAudio::playEffect(cues.sound);
    if (cues.chops != KnifeBoardType::None) startChopping(squashed, slot.SlotActNode);
    play(slot.SlotActNode, cues.start);
    later(slot, cookSeconds(*slot.item) - cues.lead, [&slot, cues] {
        play(slot.SlotActNode, cues.finish);
        if (cues.nearlyDone) cues.nearlyDone();
    });
    const auto end = [this, &slot, squashed = Handle<>(squashed), cues, deliver = std::move(deliver)] {
        ZpAudio::playEffect(Sound::Ready);
        slot.SlotState = SlotState::Empty;
        if (cues.smoke) DeleteSmokeNode(slot);
        if (cues.chops != KnifeBoardType::None) ActStopBoard(squashed, slot.SlotActNode);
        deliver();
        play(slot.SlotActNode, cues.end);
        if (cues.done) cues.done();
        if (cues.teaches) GameTeachSceneNextStep();
    };
    KitsAutoCookingMore(slot, end, cues.smoke);
    return true;
}
