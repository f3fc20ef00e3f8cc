/*
 * Reads and changes the decoration records in DataSceneInfo and their saved copies. The preview,
 * DecoEditing, becomes the placed choice in placePreview, which does not ask about ownership;
 * kindsToBuy is what tells which pieces are still to be bought.
 */
#include "data/decoration_state.h"

#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace Deco {

bool owned(int kind, int item) { return DataSceneInfo.DecoOwned[kind][item]; }

void grant(int kind, int item) {
    DataSceneInfo.DecoOwned[kind][item] = true;
    SetBoolDataInfoValue(SaveKey::kDecoOwned, true, kind, item);
}

int ownedOfSuit(int suit) {
    int count = 0;
    // Kinds that follow another are left out: suitItem gives 0 for them, which would otherwise be
    // looked up as an item.
    for (int kind = 0; kind < kDecoKinds; ++kind) count += hasItems(kind) && owned(kind, suitItem(suit, kind));
    return count;
}

bool backdropWon(int backdrop) { return GetBoolDataInfoValue(SaveKey::kPuzzleFinished, false, backdrop); }

std::vector<int> kindsToBuy() {
    // RightLamp, CounterTop and RightTable are missing because they have no items to buy.
    std::vector<int> kinds{Floor, Hall,     Wall,  Table, Plant,   Window, Counter,
                           Jars,  Painting, Shelf, Charm, Valance, Lamp,   Door};
    std::erase_if(kinds, [](int kind) { return owned(kind, DataSceneInfo.DecoEditing[kind]); });
    return kinds;
}

void placePreview() {
    SaveTogether together;
    DataSceneInfo.DecoChoice = DataSceneInfo.DecoEditing;
    for (int kind = 0; kind < kDecoKinds; ++kind)
        SetIntDataInfoValue(SaveKey::kDecoChoice, DataSceneInfo.DecoChoice[kind], kind);
}

}  // namespace Deco
