// What fills a whole station at once: every waiting dish from one batch or one machine, and a stock to the full.
#include "play/kitchen/kitchen_frame.h"
#include "ui/toolkit.h"

int KitchenFrame::fillEvery(ItemId station, const Fill& fill) {
    int filled = 0;
    for (Slot& slot : item(station).slots) {
        if (filled == fill.most.value_or(kStationSlots)) break;
        if (fill.onto == kNone ? !slot.vacant() : slot.SlotFoodId != fill.onto || slot.is(SlotState::Cooking)) continue;
        slot.SlotFull = true;
        slot.SlotFoodId = fill.dish;
        lay(slot, fill.piece, fill.dish);
        ++filled;
    }
    return filled;
}

bool KitchenFrame::runBatchInto(GoodsInfoStruct& machine, ItemId station, const Fill& fill, const Cues& cues) {
    return runBatch(machine, cues, [this, station, fill] { fillEvery(station, fill); });
}

bool KitchenFrame::moveIntoEvery(Slot& from, ItemId station, const Fill& fill, Sound sound) {
    if (!from.is(SlotState::Ripe) || fillEvery(station, fill) == 0) return false;
    TrashDeleteGoods(from);
    if (sound != Sound::None) ZpAudio::playEffect(sound);
    return true;
}
