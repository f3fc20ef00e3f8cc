// Builds a kitchen from its plan, the layout and the level's unlocks.
#include "data/content_tables.h"
#include "data/progress.h"
#include "data/records.h"
#include "play/kitchen/kitchen_frame.h"
#include "ui/full_screen.h"
#include "ui/pictures.h"

namespace {

// Touch areas and clocks are direct children of the table node and share this layer number.
constexpr int kTouchZ = 30;
constexpr int kClockZ = 30;
// Scenes with a lower id skip both the preparation of the upgrade flags and their clearing at the
// end of `init`.
constexpr int kFirstToShowUpgrades = 13;

// The plan a food pile gets unless a row of `pileRows_` names its food. Piles keep a pointer to
// it, so it has to outlive each kitchen.
const Station kPile{.picture = "Foods/Table_ID_%d.png"};

Scale scaleOf(Size size) { return {size.width, size.height}; }

Pose holderPose(int station, int slot) {
    const auto& layout = GameSaveData;
    return {layout.SlotPos[station][slot], layout.SlotScale[station][slot], layout.SlotZ[station][slot]};
}

Pose vesselPose(int station, int slot) {
    const auto& layout = GameSaveData;
    return {layout.VesselPos[station][slot], layout.VesselScale[station][slot], layout.VesselZ[station][slot]};
}

// The counter is as wide as the content, and a narrow screen shows only its middle. A clock there keeps this far from
// the screen's edges, whatever the layout says.
constexpr float kClockMargin = 10;
// Half of a clock's width at scale 1; `clockInSight` multiplies it by the clock's own scale.
constexpr float kClockHalfWidth = 33;

// Moves a clock only sideways. With content 1000 wide, 800 of it seen and scale 1, `reach` is 43,
// so x stays between 143 and 857, and a clock laid out at 120 moves to 143. On a screen too narrow
// for the margins `left` exceeds `right`; the `max` then keeps the bounds in order, as `clamp`
// demands, and the clock goes to `left`.
Point clockInSight(Point at, float scale) {
    const float seen = std::min(visibleSize().width, kContentSize.width);
    const float reach = kClockMargin + kClockHalfWidth * scale;
    const float left = (kContentSize.width - seen) / 2 + reach, right = (kContentSize.width + seen) / 2 - reach;
    return {std::clamp(at.x, left, std::max(left, right)), at.y};
}

// The tightest of the limits wins. An empty row of bases or locks sets no limit, so a plan with
// four slots at most, three bases and no locks has three places.
int placesOf(const Station& plan) {
    int places = std::min(plan.mostSlots, kStationSlots);
    for (const auto* row : {&plan.bases, &plan.locks})
        if (!row->empty()) places = std::min(places, static_cast<int>(row->size()));
    return places;
}

// Needs `item.plan` to be set. `capacity` keeps the count as it was given, while the slots are cut
// to the places there are. Slots point back at their item, so the item must stay where it is in
// memory.
void makeSlots(GoodsInfoStruct& item, Spot spot, int count) {
    item.capacity = count;
    item.slots.resize(std::clamp(count, 0, placesOf(*item.plan)));
    for (Slot& slot : item.slots) {
        slot.item = &item;
        slot.spot = spot;
        ++spot.slot;
    }
}

}  // namespace

// The order matters. The layout is read before anything is placed, each item is built before its
// surroundings, and the lesson starts when the kitchen stands.
void KitchenFrame::init(SceneGame& host) {
    InitCreateInfo(host);
    rules_ = rules();
    const bool showsUpgrades = DataSceneInfo.CurSceneId >= kFirstToShowUpgrades;
    if (showsUpgrades) DataLevelRead::BoolKitchenPlayAct();
    DataLevelRead::ReadEditorData();
    InitGoodsPostData();

    // `buildPile` keeps addresses of these rows, so the list is completed first and must not
    // change while the piles are in use.
    pileRows_.clear();
    for (const StockedPile& row : plan_.stockedPiles)
        pileRows_.push_back({.needs = row.food, .picture = kPile.picture, .stock = row.stock});
    for (int food = 0; food < GoodsData.FoodCount; ++food) buildPile(food);
    for (int station = 0; station < std::ssize(plan_.stations); ++station) buildAppliance(station);
    for (int index = 0; index < std::ssize(plan_.others); ++index) buildOtherItem(index);
    // A second pass, because an item's stock may be shown on a slot of another item, which has to
    // exist by then.
    for (const auto kind : {EnumKindType::Appliance, EnumKindType::Other})
        for (GoodsInfoStruct& each : items(kind)) buildSurroundings(each);
    for (const Ornament& ornament : plan_.ornaments) buildOrnament(ornament);
    CreateTableGoodsInit();
    // `showNews` has read the flags by now; clearing them keeps the same upgrade from being
    // announced again.
    if (showsUpgrades) DataGameKitchenData.StationUpgraded = {};

    lesson_ = CreateGameTeach(host);
    if (lesson_) lessonStarted();
    listenToAllTouches();
}

// `kNone` means that nothing is needed. It is tested first, so it never serves as an index.
bool KitchenFrame::available(int food) { return food == kNone || GoodsData.FoodAvailable[food]; }

Node* KitchenFrame::addTouchArea(Point at, Scale size) {
    return GameControl::CreateSprite("PublicRes/TouchFangNull.png", SceneTableNode, kTouchZ, at, size);
}

// The plan is set even for a pile that is not shown, so it can be read for any food; such a pile
// just gets no slots here.
void KitchenFrame::buildPile(int food) {
    const auto& layout = GameSaveData;
    piles_[food].plan = &kPile;
    for (const Station& row : pileRows_)
        if (row.needs == food) piles_[food].plan = &row;
    if (layout.PileFlags[food].PileShown == 0 || !available(food)) return;
    makeSlots(piles_[food], pile(food), 1);
    Slot& slot = piles_[food].slots[0];
    slot.home = {layout.PilePlace[food].PilePos, layout.PileScale[food], layout.PileZ[food]};
    buildHolder(slot, layout.PilePlace[food].PileTouchPos, scaleOf(layout.PileTouchSize[food]));
    // The later pass over the surroundings leaves piles out, so their stock is set up here.
    if (piles_[food].plan->stock) SetKitsRepairInit(piles_[food], slot.SlotNode);
    ClearGoodsParticleAct(slot.spot, slot.home.at);
}

// Plan and times are filled in before the check for availability, so a station that is still
// locked has them too, but no slots.
void KitchenFrame::buildAppliance(int station) {
    const auto& layout = GameSaveData;
    const Station& plan = plan_.stations[station];
    const StationRecord& record = GoodsData.StationRecords[station];
    GoodsInfoStruct& appliance = appliances_[station];
    appliance.plan = &plan;
    appliance.cookTime = record.CookTime;
    appliance.burnTime = record.BurnTime;
    if (!available(plan.needs)) return;

    makeSlots(appliance, slot(station), record.SlotCount);
    for (Slot& slot : appliance.slots) {
        const int i = slot.spot.slot;
        slot.home = holderPose(station, i);
        slot.vesselHome = vesselPose(station, i);
        slot.clockScale = layout.ClockScale[station][i];
        const Point clockAt = clockInSight(layout.ClockPos[station][i], slot.clockScale);
        // Both clocks stand at the same point: the first runs for ordinary cooking, the second for
        // a second stage.
        slot.ProBarNode = SceneTableNode->add(make(), kClockZ, clockAt);
        slot.ProBarNodeAgain = SceneTableNode->add(make(), kClockZ, clockAt);
        // A row has a holder for each slot. A single shape has one holder, made with slot 0, and
        // its other slots get only their poses and clocks here.
        if (plan.shape == Shape::Row || (plan.shape == Shape::Single && i == 0))
            buildHolder(slot, layout.SlotTouchPos[station][i], scaleOf(layout.SlotTouchSize[station][i]));
        if (slot.dishStandsApart()) buildVessel(slot);
    }
    showNews(appliance);
}

// An item may also stand at the first vessel of a station. That place is added last, to a copy of
// the plan's list: with two places in the plan, it becomes slot 2.
void KitchenFrame::buildOtherItem(int index) {
    const Station& plan = plan_.others[index];
    others_[index].plan = &plan;
    if (!available(plan.needs) || (plan.builtIf && !plan.builtIf())) return;

    std::vector<Place> places = plan.places;
    if (const int station = plan.atVesselOf; station != kNone)
        places.push_back({vesselPose(station, 0), GameSaveData.VesselTouchPos[station][0],
                          scaleOf(GameSaveData.VesselTouchSize[station][0])});
    makeSlots(others_[index], other(index), static_cast<int>(places.size()));
    for (Slot& slot : others_[index].slots) {
        const Place& place = places[slot.spot.slot];
        slot.home = place.pose;
        buildHolder(slot, place.touchAt, place.touchSize);
    }
}

// A plan without a picture still gets a bare node, because the animations and dishes need a parent
// to hang on.
void KitchenFrame::buildHolder(Slot& slot, Point touchAt, Scale touchSize) {
    const Station& plan = *slot.item->plan;
    slot.SlotNode = plan.picture.empty() ? SceneTableNode->add(make(), slot.home.z, slot.home.at)
                                         : put(SceneTableNode, plan.picture, slot.home, slot.spot.index);
    slot.SlotNode->setVisible(!plan.hidden || plan.shape == Shape::Single);
    slot.SlotTouchNode = addTouchArea(touchAt, touchSize);
    // These two belong to the item and not to a slot, so they are made once, with the first slot.
    if (slot.spot.slot == 0) {
        slot.item->MainActNode = put(slot.SlotNode, plan.mainAnimation);
        slot.item->MainSpriteB = put(slot.SlotNode, plan.secondPicture);
    }
    if (plan.knife > 0) {
        // The knife board hangs on the table and not in the holder, so it has its own layer and
        // outlasts an emptied holder. A single shape keeps it with the item, in place of the main
        // animation.
        Handle<>& knife = plan.shape == Shape::Single ? slot.item->MainActNode : slot.SlotActNode;
        knife = put(SceneTableNode, {kKnifeBoard, plan.knifeZ, slot.home.at, plan.knife});
        knife->hide();
    }
    refurnish(slot);
}

// The animation and the vessel hang under `SlotNode`, so they go when the holder's children are
// removed.
void KitchenFrame::refurnish(Slot& slot) {
    const Station& plan = *slot.item->plan;
    if (!plan.animation.file.empty() && !slot.dishStandsApart()) slot.SlotActNode = put(slot.SlotNode, plan.animation);
    if (plan.dishOn == DishOn::VesselInHolder && !plan.vessel.file.empty()) {
        // From here on `vesselHome` is a place inside the holder. The layout's position stays if
        // the plan gives none, but scale and layer come from the plan.
        slot.vesselHome = {plan.vessel.at.value_or(slot.vesselHome.at), plan.vessel.scale, plan.vessel.z};
        slot.SlotFoodSprite = put(slot.SlotNode, plan.vessel.file, slot.vesselHome, slot.spot.index);
    }
    if (slot.spot.kind != EnumKindType::Pile) furnish(slot);
}

// For a dish that stands apart from its holder: it hangs on the table itself and has its own touch
// area. Where the dish is not the animation itself, the animation hangs on the vessel and moves
// with it.
void KitchenFrame::buildVessel(Slot& slot) {
    const Station& plan = *slot.item->plan;
    const auto [kind, station, i] = slot.spot;
    slot.SlotTouchNodeB =
        addTouchArea(GameSaveData.VesselTouchPos[station][i], scaleOf(GameSaveData.VesselTouchSize[station][i]));
    if (plan.dishOn == DishOn::Animation) {
        slot.SlotActNode = put(SceneTableNode, plan.animation.file, slot.vesselHome);
    } else {
        slot.SlotFoodSprite = put(SceneTableNode, plan.vessel.file, slot.vesselHome, station);
        if (!plan.animation.file.empty()) slot.SlotActNode = put(slot.SlotFoodSprite, plan.animation);
    }
    if (plan.hidden && slot.dishNode()) slot.dishNode()->hide();
}

// An upgrade is flagged for the station and not for a slot. With three slots and a badge for
// upgrades, a set flag marks all three, and an unset one only slot 0. The test of `SlotNode`
// passes over slots without a holder.
void KitchenFrame::showNews(GoodsInfoStruct& appliance) {
    const Badge badge = appliance.plan->badge;
    const bool marksGrowth = badge == Badge::Upgrades || badge == Badge::UpgradesAtTouch;
    if (badge == Badge::Never) return;
    for (const Slot& slot : appliance.slots) {
        if (marksGrowth && DataGameKitchenData.StationUpgraded[slot.spot.index])
            ClearActPlay(badge == Badge::Upgrades ? slot.home.at : slot.dishTouch()->position());
        else if (slot.spot.slot == 0 || (badge == Badge::EverySlot && slot.SlotNode))
            ClearGoodsParticleAct(slot.spot, slot.home.at);
    }
}

// Bases go under the slots that exist, locks on the places after them: two slots and three locks
// give bases 0 and 1 and lock 2. An item without slots shows all its locks, unless the plan wants
// them only when built.
void KitchenFrame::buildSurroundings(GoodsInfoStruct& each) {
    const Station& plan = *each.plan;
    const int slots = static_cast<int>(each.slots.size());
    for (int i = 0; i < slots && i < std::ssize(plan.bases); ++i) put(SceneTableNode, plan.bases[i], i);
    if (each.built() || !plan.locksOnlyIfBuilt)
        for (int i = slots; i < std::ssize(plan.locks); ++i) put(SceneTableNode, plan.locks[i], i);
    // This test must come before the next line, which reads `slots[0]` even when the plan names
    // another spot.
    if (!each.built() || !plan.stock) return;
    if (const Slot* shownOn = find(plan.stock->shownOn.value_or(each.slots[0].spot)))
        SetKitsRepairInit(each, shownOn->SlotNode);
}

// An ornament without a layout item carries its own pose. Otherwise the layout decides whether it
// is shown and where, and the item's number completes the file name.
void KitchenFrame::buildOrnament(const Ornament& ornament) {
    const auto& layout = GameSaveData;
    const int i = ornament.layoutItem;
    if (!available(ornament.needs)) return;
    if (i == kNone)
        put(SceneTableNode, ornament.piece);
    else if (layout.OtherShown[i] != 0)
        put(SceneTableNode, ornament.piece.file, {layout.OtherPos[i], layout.OtherScale[i], layout.OtherZ[i]}, i);
}

// The storage can be larger than this kitchen needs; only the part in use is handed out.
std::span<GoodsInfoStruct> KitchenFrame::items(EnumKindType kind) {
    if (kind == EnumKindType::Pile) return std::span(piles_).first(GoodsData.FoodCount);
    if (kind == EnumKindType::Appliance) return std::span(appliances_).first(plan_.stations.size());
    return std::span(others_).first(plan_.others.size());
}

// Checks the index against the whole storage, not against the part in use as `items` does.
GoodsInfoStruct& KitchenFrame::item(ItemId id) {
    if (id.spot.kind == EnumKindType::Pile) return piles_.at(id.spot.index);
    return id.spot.kind == EnumKindType::Appliance ? appliances_.at(id.spot.index) : others_.at(id.spot.index);
}

// Null for a slot that was not built, so callers must test the answer. The pointer holds until the
// item's slots are made anew.
Slot* KitchenFrame::find(Spot spot) {
    auto& slots = item(spot).slots;
    return spot.slot < std::ssize(slots) ? &slots[spot.slot] : nullptr;
}
