// Appliances that work as a whole: those that fill a row of vessels, and those that refill a stock.
#include "play/kitchen/game_scene_common.h"
#include "ui/toolkit.h"

namespace {

constexpr Piece kTopping{kAddedFood, 5};
constexpr double kPourSeconds = 1.25;
constexpr int kBubbleZ = 10;

void markFilled(Slot& slot, int food) {
    slot.SlotFull = true;
    slot.SlotFoodId = food;
}

// The number in the name of the stock's picture.
int pictureFor(const Stock& stock, int count, int capacity) {
    // A `shownAs` function overrides everything. Otherwise a full stock may have a number of its
    // own: with capacity 6 and `fullPicture` 9, a count of 6 gives 9 and a count of 5 gives 5.
    // Zero means there is no such picture.
    if (stock.shownAs) return stock.shownAs(count);
    return count == capacity && stock.fullPicture > 0 ? stock.fullPicture : count;
}

std::string_view fileFor(const Stock& stock, int count, int capacity) {
    return count == capacity && !stock.fullName.empty() ? stock.fullName : stock.picture.file;
}

void popPortion(GoodsInfoStruct& item, int portion) {
    ZpAnimation::PutInVesselActNoPost(item.portions[portion], item.plan->stock->portions[portion].scale);
}

}  // namespace

bool GameSceneCommon::runBatch(GoodsInfoStruct& item, const Cues& cues, Callback deliver) {
    // Refuses a second start before anything has changed, so callers can rely on the result to
    // know whether work began.
    if (!item.idle()) return false;
    // The whole appliance is timed on its first slot, however many slots the result goes to.
    Slot& machine = item.slots[0];
    const float seconds = batchSeconds(item, cues);
    item.MainState = MachineState::Busy;
    beginWork(machine, true, cues, seconds);
    // The cues and `deliver` are copied because they are needed after this call returns. The item
    // and slot are held by reference and must stay where they are until the countdown ends.
    countDown(machine, cues, seconds, [this, &item, &machine, cues, deliver = std::move(deliver)] {
        // A batch that holds stays `Done`, and blocks the next one, until `takeBatch` collects it.
        // The state is set before `endWork`, so the delivery already sees it.
        item.MainState = cues.holds ? MachineState::Done : MachineState::Idle;
        endWork(machine, true, cues, deliver);
    });
    return true;
}

float GameSceneCommon::batchSeconds(const GoodsInfoStruct& item, const Cues& cues) const {
    // A time given in the cues wins, then the time of the appliance named in `timedBy`, and last
    // the item's own.
    if (cues.seconds) return *cues.seconds;
    return cookSeconds(cues.timedBy == kNone ? item : applianceAt(cues.timedBy));
}

bool GameSceneCommon::takeBatch(GoodsInfoStruct& item) {
    // Succeeds once per batch, as the first call sets the machine back to idle.
    if (item.MainState != MachineState::Done) return false;
    item.MainState = MachineState::Idle;
    return true;
}

bool GameSceneCommon::fillVessels(GoodsInfoStruct& item, int food, const Cues& cues, std::function<void(Slot&)> show) {
    return runBatch(item, cues, [&item, food, show = std::move(show)] {
        for (Slot& slot : item.slots) {
            // Checked when the batch ends, not when it starts: a vessel emptied during the work is
            // filled too, and a full one keeps its food.
            if (slot.SlotFull) continue;
            markFilled(slot, food);
            show(slot);
        }
    });
}

bool GameSceneCommon::KitsClickCookingMain(GoodsInfoStruct& item, int food, const Cues& cues) {
    return fillVessels(item, food, cues, [this](Slot& slot) { setOutVessel(slot, kVessel, slot.spot.index); });
}

bool GameSceneCommon::KitsClickCookingMain(GoodsInfoStruct& item, int topping, int food, const Cues& cues) {
    return fillVessels(item, food, cues, [topping](Slot& slot) {
        // The topping goes onto the picture already in the slot, so the vessel must have been set
        // out before. `topping` selects the picture, while `food` is what the slot then holds.
        put(slot.SlotFoodSprite, kTopping, topping);
        ZpAnimation::PutInVesselAct(slot.SlotFoodSprite, slot.vesselHome.at, slot.vesselHome.scale);
    });
}

bool GameSceneCommon::KitsClickCookingMainVes(GoodsInfoStruct& item, int food, const Cues& cues) {
    return fillVessels(item, food, cues,
                       [this](Slot& slot) { setOutVessel(slot, "Kitchens/Ves_Foods_ID_%d.png", slot.spot.index); });
}

bool GameSceneCommon::KitsClickCookingTea(GoodsInfoStruct& kettle, int food, const Cues& cues) {
    // The machine is idle again as soon as pouring starts, so the hidden kettle is what refuses
    // another batch during those 1.25 s.
    if (!kettle.built() || !kettle.slots[0].SlotNode->visible()) return false;
    // The kettle leaves its place to be part of each cup's animation.
    return runBatch(kettle, cues, [&kettle, food] {
        // The slots are the cups, and the node of the first one is the kettle itself. If all cups
        // are full, nothing is hidden and no pour starts.
        for (Slot& cup : kettle.slots) {
            if (cup.SlotFull) continue;
            play(cup.SlotActNode, Play::once());
            kettle.slots[0].SlotNode->hide();
            cup.dishTouch()->after(kPourSeconds, [&kettle, &cup, food] {
                // A cup counts as full only after the pour; until then it still reads as empty.
                markFilled(cup, food);
                kettle.slots[0].SlotNode->show();
            });
        }
    });
}

void GameSceneCommon::KitsClickCookingMainOne(Slot& slot, int food, Callback done) {
    KitsAutoCookingMore(slot, [this, &slot, food, done = std::move(done)] {
        // The slot is freed and `done` is called even if the vessel was already full; only the
        // filling is skipped.
        slot.SlotState = SlotState::Empty;
        if (!slot.SlotFull) {
            markFilled(slot, food);
            put(setOutVessel(slot, kVessel, slot.spot.index), kTopping, food);
        }
        if (done) done();
    });
}

Node* GameSceneCommon::setOutVessel(Slot& slot, std::string_view file, int number) {
    // The old picture must go first, because the next line overwrites the only handle this slot
    // keeps to it.
    slot.SlotFoodSprite.remove();
    slot.SlotFoodSprite = put(SceneTableNode, file, slot.vesselHome, number);
    ZpAnimation::PutInVesselAct(slot.SlotFoodSprite, slot.vesselHome.at, slot.vesselHome.scale);
    return slot.SlotFoodSprite;
}

void GameSceneCommon::startChopping(Node* food, Node* knife) {
    ZpAnimation::ActCutVegetables(food, true);
    play(knife, Play::loop());
}

void GameSceneCommon::ActStopBoard(Node* food, Node* knife) {
    // The knife is hidden even when no food is left on the board.
    play(knife, Play::hide());
    if (!food) return;
    food->stopActions();
    // Stopping the chopping halfway can leave the food at an odd scale.
    food->setScale(1);
}

void GameSceneCommon::SetKitsRepairInit(GoodsInfoStruct& item, Node* shownOn) {
    const Stock& stock = *item.plan->stock;
    item.stockBowl = put(shownOn, stock.bowl);
    // From here on everything goes into the bowl, if there is one, so hiding the empty bowl hides
    // its contents as well.
    if (item.stockBowl) shownOn = item.stockBowl;
    if (!stock.portions.empty()) {
        const int most = static_cast<int>(stock.portions.size());
        const bool fixedByTheCode = item.slots[0].spot.kind == EnumKindType::Other;
        // Elsewhere there can be fewer portions than the capacity: 5 with three portions becomes
        // 3, so each counted unit has a picture.
        item.capacity = fixedByTheCode ? most : std::min(item.capacity, most);
        for (int i = 0; i < item.capacity; ++i) item.portions.emplace_back(put(shownOn, stock.portions[i], i));
    }
    Piece full = stock.picture;
    full.file = fileFor(stock, item.capacity, item.capacity);
    item.stockPicture = put(shownOn, full, pictureFor(stock, item.capacity, item.capacity));
    if (const auto& bubble = stock.bubble) {
        item.RepairLogoNode =
            put(SceneTableNode, {"SceneGame/FoodNeed/RepleniNode.png", kBubbleZ, bubble->at, bubble->scale});
        put(item.RepairLogoNode, {"SceneGame/FoodNeed/Rep_%d.png", 2, bubble->iconAt, bubble->iconScale}, bubble->icon);
    }
    // Needs the final capacity and all the pieces above, since it shows or hides them by the
    // count.
    setStock(item, stock.startsFull ? item.capacity : 0);
    // An empty start has just shown the bubble; this hides it again unless it is meant to appear
    // whenever the stock is empty.
    if (stock.bubble && stock.bubble->shows != BubbleShows::WhenEmpty) SetKitsRepairLogo(item, false);
}

void GameSceneCommon::SetKitsRepairLogo(GoodsInfoStruct& item, bool show) {
    Node* bubble = item.RepairLogoNode;
    if (!bubble) return;
    // An interrupted bounce could leave the bubble off its place, so it is stopped and put back
    // before it is shown or hidden.
    bubble->stopActions();
    bubble->setPosition(item.plan->stock->bubble->at);
    show = show && item.plan->stock->bubble->shows != BubbleShows::Never;
    bubble->setVisible(show);
    if (show) ZpAnimation::ReplenishActShow(bubble);
}

void GameSceneCommon::setStock(GoodsInfoStruct& item, int count) {
    const Stock& stock = *item.plan->stock;
    // Has to be compared before the new count is stored.
    const bool falls = count < item.StockSum;
    item.StockSum = count;
    // The first `count` portions are shown: with 2 of 4, portions 0 and 1.
    for (int i = 0; Node * portion : item.portions) portion->setVisible(i++ < count);
    if (item.stockBowl) item.stockBowl->setVisible(count > 0);
    if (item.stockPicture) {
        item.stockPicture->setVisible(count > 0 || stock.showsEmpty);
        if (item.stockPicture->visible())
            repaint(item.stockPicture, fileFor(stock, count, item.capacity), pictureFor(stock, count, item.capacity));
    }
    // The count itself selects the clip, and counts beyond the list have none. With
    // `clipsAsItFalls` set, a refill plays nothing.
    if (count < std::ssize(stock.clips) && (falls || !stock.clipsAsItFalls)) play(item.MainActNode, stock.clips[count]);
    SetKitsRepairLogo(item, count == 0);
}

bool GameSceneCommon::addToStock(GoodsInfoStruct& item) {
    if (item.StockSum >= item.capacity) return false;
    setStock(item, item.StockSum + 1);
    // The count has already grown, so going from 2 to 3 pops portion 2, the one just added.
    if (!item.portions.empty()) popPortion(item, item.StockSum - 1);
    return true;
}

bool GameSceneCommon::RepairReduceGoods(GoodsInfoStruct& item) {
    if (item.StockSum < 1) return false;
    setStock(item, item.StockSum - 1);
    return true;
}

bool GameSceneCommon::KitsRepairGoods(GoodsInfoStruct& item, const Cues& cues) {
    const bool started = runBatch(item, cues, [this, &item] { fillStock(item); });
    // The bubble goes as soon as the refill starts, not when it ends; a refused start leaves it as
    // it was.
    if (started) SetKitsRepairLogo(item, false);
    return started;
}

void GameSceneCommon::fillStock(GoodsInfoStruct& item, std::optional<int> portions) {
    if (!item.built()) return;
    // The number given is the new total, not an amount to add.
    const int count = portions.value_or(item.capacity);
    // Kept from before the update so that only new portions pop: going from 1 to 4 pops portions
    // 1, 2 and 3.
    const int left = item.StockSum;
    setStock(item, count);
    for (int i = left; i < std::min(count, static_cast<int>(item.portions.size())); ++i) popPortion(item, i);
    if (!item.plan->stock->refillBounces) return;
    if (item.plan->stock->putIn == PutIn::Layer && item.stockPicture)
        ZpAnimation::PutInVesselActNoPost(item.stockPicture, item.plan->stock->picture.scale);
    else if (item.stockBowl)
        ZpAnimation::PutInVesselActNoPost(item.stockBowl);
    else if (item.stockPicture)
        ZpAnimation::PutInVesselActNoPost(item.slots[0].SlotNode, item.slots[0].home.scale);
}
