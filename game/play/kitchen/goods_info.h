// What stands in a kitchen while a level runs. Piles, appliances and other items are all items with slots.
#pragma once

#include <algorithm>
#include <vector>

#include "play/kitchen/plan.h"

enum class SlotState { Empty = -1, Cooking = 0, Ripe = 1, Burnt = 2, Staged = 3, Waiting = 4 };
enum class MachineState { Idle = -1, Busy = 0, Done = 1, Waiting = 4 };

struct GoodsInfoStruct;

struct Slot {
    GoodsInfoStruct* item = nullptr;
    Spot spot;
    Pose home;        // of the holder
    Pose vesselHome;  // of the food picture or vessel
    float clockScale = 1;

    ::SlotState SlotState = ::SlotState::Empty;
    int SlotFoodId = kNone;      // the food that cooks here, or the dish that stands here
    bool SlotFull = false;       // a vessel has been set out or filled
    std::vector<int> SlotAddId;  // the ingredients, in the order of adding
    int SlotPortionSum = 0;

    Handle<> SlotNode;        // the holder: a pile's or an appliance's picture
    Handle<> SlotFoodSprite;  // the food that cooks, or the vessel
    Handle<> SlotTouchNode;   // over the holder; the slot's timed steps are its actions
    Handle<> SlotTouchNodeB;  // over the vessel
    Handle<> SlotActNode, SlotActNodeB, SlotActNodeC;
    Handle<> ProBarNode, ProBarNodeAgain;  // hold the clock, and that of a first stage
    Handle<> SmokeNode;

    int SlotTapSum = 0;                         // quick taps towards the trash
    bool tapped = false, servePressed = false;  // by a finger that is still down

    bool is(::SlotState state) const { return SlotState == state; }
    bool has(int ingredient) const { return std::ranges::count(SlotAddId, ingredient) > 0; }
    bool vacant() const {
        return is(::SlotState::Empty) && SlotFoodId == kNone && !SlotFull && SlotAddId.empty() && SlotPortionSum == 0;
    }

    // By the station's `dishOn`: what the dish's layers go on, where that rests, and where it is touched.
    Node* dishNode() const;
    Pose dishHome() const;
    Node* dishTouch() const;
    bool dishStandsApart() const;  // from the holder
};

struct GoodsInfoStruct {
    const Station* plan = nullptr;
    std::vector<Slot> slots;  // never resized once built
    int capacity = 0;         // a stock may hold more portions than there are slots
    int cookTime = 0, burnTime = 0;

    MachineState MainState = MachineState::Idle;
    int MainFoodId = kNone;
    Handle<> MainSprite, MainSpriteB, MainActNode;
    bool BadSoundFlag = false;  // burns with a scorching sound

    int StockSum = 0;
    Handle<> stockBowl, stockPicture, RepairLogoNode;
    std::vector<Handle<>> portions;

    bool built() const { return !slots.empty(); }
    bool idle() const { return built() && MainState == MachineState::Idle; }

    // The lowest slot that fits, or null.
    template <class Fits>
    Slot* first(Fits fits) {
        const auto found = std::ranges::find_if(slots, fits);
        return found == slots.end() ? nullptr : &*found;
    }
    Slot* firstVacant() { return first(std::mem_fn(&Slot::vacant)); }
    Slot* firstHolding(int food) {
        return first([food](const Slot& slot) { return slot.SlotFoodId == food; });
    }
    int holding(int food) const { return static_cast<int>(std::ranges::count(slots, food, &Slot::SlotFoodId)); }
};

// The dish that the ingredients make, or `kNone`.
int lookUpDish(const std::vector<Composition>& dishes, const std::vector<int>& ingredients);

// Names an item: a plain number is an appliance, and `pile(2)` or `other(0)` say what they are.
struct ItemId {
    Spot spot;

    constexpr ItemId(int station) : spot(slot(station)) {}
    constexpr ItemId(Spot any) : spot(any) {}
};
