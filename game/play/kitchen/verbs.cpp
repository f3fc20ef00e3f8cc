// What taps do in most kitchens: cook in the first free slot, move on to a vessel, add a topping, draw from a stock.
#include "play/kitchen/kitchen_frame.h"
#include "play/scene_game.h"
#include "ui/tweens.h"

namespace {

constexpr int kLookTag = 9000;  // and the ingredient's id: the pictures that show how much of it a dish holds

// Hands the slot back unchanged, so a verb can end in a single return. A null taker or Sound::None
// plays nothing.
Slot* withSound(Slot* taker, Sound sound) {
    if (taker && sound != Sound::None) ZpAudio::playEffect(sound);
    return taker;
}

// A bowl that the player sets out has to be there before anything can go into it.
bool standsReady(const Slot& slot) {
    const Station& plan = *slot.item->plan;
    // Either a hidden station or a holder whose vessel has no picture of its own counts as set out
    // by the player. Only in these does a vacant slot turn food away; elsewhere a vacant slot is
    // ready.
    const bool isSetOut = plan.hidden || (plan.dishOn == DishOn::VesselInHolder && plan.vessel.file.empty());
    return !(isSetOut && slot.vacant()) && !slot.is(SlotState::Cooking);
}

Slot* firstTaker(GoodsInfoStruct& station, const Ingredient& ingredient) {
    return station.first([&](const Slot& slot) { return standsReady(slot) && ingredient.fits(slot); });
}

}  // namespace

// All the conditions must hold together. With `most` at 2, a slot that already has the id twice
// refuses a third. `after` needs each of its ids there and `unless` none of them, so empty lists
// bar nothing.
bool Ingredient::fits(const Slot& slot) const {
    const auto there = [&slot](int other) { return slot.has(other); };
    if (std::ranges::count(slot.SlotAddId, id) >= most || (afterAny && slot.SlotAddId.empty())) return false;
    return std::ranges::all_of(after, there) && std::ranges::none_of(unless, there);
}

Slot* KitchenFrame::cookInFirstFreeSlot(ItemId station, int food, Sound sound) {
    Slot* free = item(station).firstVacant();
    if (free) KitsClickCooking(*free, food);
    return withSound(free, sound);
}

// A topping matches on both its pile and the food the slot holds now. When no slot matches, the
// result is null and nothing has changed.
Slot* KitchenFrame::addTopping(ItemId station, int pile, Sound sound) {
    for (Slot& slot : item(station).slots) {
        for (const Topping& topping : slot.item->plan->toppings) {
            if (topping.pile != pile || topping.from != slot.SlotFoodId || slot.is(SlotState::Cooking)) continue;
            // The slot now holds another food, so the search must end here. Going on could match a
            // further topping that starts from the new number and add two for one tap.
            slot.SlotFoodId = topping.to;
            lay(slot, topping.piece, pile);
            return withSound(&slot, sound);
        }
    }
    return nullptr;
}

Slot* KitchenFrame::addIngredient(ItemId station, const Ingredient& ingredient, Sound sound) {
    Slot* taker = firstTaker(item(station), ingredient);
    if (taker) mixIn(*taker, ingredient);
    return withSound(taker, sound);
}

// Unlike addIngredient it draws no piece and does not ask whether the slot stands ready. Only the
// number of portions counts, whatever their ids: with `most` at 3, a slot holding three is passed
// over.
Slot* KitchenFrame::addPortion(ItemId station, int id, int most, Sound sound) {
    Slot* taker = item(station).first([most](const Slot& slot) { return std::ssize(slot.SlotAddId) < most; });
    if (!taker) return nullptr;
    taker->SlotAddId.push_back(id);
    CountVesMenuSum(*taker);
    return withSound(taker, sound);
}

// Works only on a staged slot. The bar and the picture of the first stage go, then the slot cooks
// again from the food number it still holds.
Slot* KitchenFrame::cookSecondStage(Slot& slot, Sound sound) {
    if (!slot.is(SlotState::Staged)) return nullptr;
    DeleteProBarTimerFunc(slot.ProBarNodeAgain);
    slot.SlotFoodSprite.remove();
    KitsClickCooking(slot, slot.SlotFoodId);
    return withSound(&slot, sound);
}

Slot* KitchenFrame::setOutBowl(ItemId station, const Piece& bowl) {
    Slot* place = item(station).firstVacant();
    if (!place) return nullptr;
    place->SlotFull = true;
    if (!bowl.file.empty()) {
        // The bowl's own position wins, and without one the slot keeps its former place; scale and
        // layer order come from the bowl. This is set before the picture is put there, because the
        // picture uses it.
        place->vesselHome = {bowl.at.value_or(place->vesselHome.at), bowl.scale, bowl.z};
        place->SlotFoodSprite = put(place->SlotNode, bowl.file, place->vesselHome);
    }
    bounce(*place);
    return withSound(place, Sound::TakeFood);
}

// The vessel must hold exactly `onto`, which `dish` then replaces. Unripe food returns null
// without a shake or a sound; only a missing vessel is refused visibly.
Slot* KitchenFrame::KitOvenAddVes(Slot& from, ItemId station, const Piece& piece, int dish, int onto,
                                  const Pour& pour) {
    if (!from.is(SlotState::Ripe)) return nullptr;
    Slot* vessel = item(station).firstHolding(onto);
    if (!vessel) return refuse(pour, station.spot);
    vessel->SlotFoodId = dish;
    lay(*vessel, piece, dish);
    // The source is emptied last, once a vessel has taken the food, so a refused move leaves it
    // where it was.
    TrashDeleteGoods(from);
    return withSound(vessel, pour.sound);
}

// Does the same as KitOvenAddVes, but the ingredient's own conditions choose the vessel and the
// mixture decides the dish. On refusal `shakeInstead` is shaken if given, otherwise the station.
Slot* KitchenFrame::moveInto(Slot& from, ItemId station, const Ingredient& ingredient, std::optional<Spot> shakeInstead,
                             const Pour& pour) {
    if (!from.is(SlotState::Ripe)) return nullptr;
    Slot* vessel = firstTaker(item(station), ingredient);
    if (!vessel) return refuse(pour, shakeInstead.value_or(station.spot));
    mixIn(*vessel, ingredient);
    TrashDeleteGoods(from);
    return withSound(vessel, pour.sound);
}

// An unset `refused` shakes the spot, a sound replaces the shake, and Sound::None keeps the
// refusal silent. The null result lets callers return it directly.
Slot* KitchenFrame::refuse(const Pour& pour, Spot shaken) {
    if (!pour.refused)
        shake(shaken);
    else if (*pour.refused != Sound::None)
        ZpAudio::playEffect(*pour.refused);
    return nullptr;
}

Slot* KitchenFrame::drawFromStock(ItemId stock, const std::function<Slot*()>& use, const Cues& refill) {
    GoodsInfoStruct& source = item(stock);
    if (source.StockSum < 1) {
        if (source.RepairLogoNode) KitsRepairGoods(source, refill);
        return nullptr;
    }
    // `use` runs only with at least one piece in stock, and the stock shrinks only if a slot took
    // it. A tap that finds no taker costs nothing.
    Slot* taker = use();
    if (taker) RepairReduceGoods(source);
    return taker;
}

Node* KitchenFrame::lay(Slot& slot, const Piece& piece, int number) {
    Node* layer = put(slot.dishNode(), piece, number);
    bounceAfterPutIn(slot, layer, piece.scale);
    return layer;
}

void KitchenFrame::bounceAfterPutIn(Slot& slot, Node* layer, float scale) {
    // Either the whole dish bounces, or the dish is just shown and the new layer alone moves. A
    // null layer is allowed and leaves only the showing.
    if (slot.item->plan->putIn == PutIn::Dish) return bounce(slot);
    if (Node* dish = slot.dishNode()) dish->show();
    if (layer) ZpAnimation::PutInVesselAct(layer, layer->position(), scale);
}

// Clears the layers already on the dish, so the piece stands alone, where lay adds on top.
void KitchenFrame::redraw(Slot& slot, const Piece& piece, int number) {
    if (Node* dish = slot.dishNode()) dish->removeChildren();
    lay(slot, piece, number);
}

void KitchenFrame::mixIn(Slot& slot, const Ingredient& ingredient) {
    // Added before anything is counted, because both the look and the dish number below must
    // include this portion.
    slot.SlotAddId.push_back(ingredient.id);
    if (ingredient.looks.empty()) {
        lay(slot, ingredient.piece, ingredient.id);
    } else {
        const auto times = std::ranges::count(slot.SlotAddId, ingredient.id);
        // A tag for each ingredient lets its old look be replaced while the layers of the others
        // stay.
        const int tag = kLookTag + ingredient.id;
        for (Node* layer : slot.dishNode()->children())
            if (layer->tag() == tag) layer->removeFromParent();
        Node* newest = nullptr;
        float scale = 1;
        // The look follows the number of portions and stays at the last one. With three looks, the
        // first portion takes index 0, the third index 2, and a fifth still min(5, 3) - 1 = 2.
        for (const Piece& piece : ingredient.looks[std::min(times, std::ssize(ingredient.looks)) - 1]) {
            if (Node* layer = put(slot.dishNode(), piece, ingredient.id)) {
                layer->setTag(tag);
                newest = layer;
                scale = piece.scale;
            }
        }
        bounceAfterPutIn(slot, newest, scale);  // the last of the look is the newest
    }
    CountVesMenuSum(slot);
}

// The number is worked out from the whole list of ids, so this has to run after every change to
// it.
void KitchenFrame::CountVesMenuSum(Slot& slot) {
    slot.SlotFoodId = lookUpDish(slot.item->plan->dishes, slot.SlotAddId);
}

void KitchenFrame::bounce(Slot& slot) {
    Node* dish = slot.dishNode();
    if (!dish) return;
    dish->show();
    ZpAnimation::PutInVesselAct(dish, slot.dishHome().at, slot.dishHome().scale);
}

void KitchenFrame::shake(Spot spot) {
    const Slot* slot = find(spot);
    if (!slot) return;
    Node* dish = slot->dishNode();
    // The dish shakes by itself unless the station gives the holder away. Then, or when there is
    // no dish, the slot's own node shakes.
    if (dish && slot->item->plan->gives != Gives::Holder) return FoodsPileShake(dish, slot->dishHome().at);
    FoodsPileShake(slot->SlotNode, slot->home.at);
}

int KitchenFrame::wanted(int dish) const { return HostGame->BoolPeopleNeedFoodSumAll(dish); }
