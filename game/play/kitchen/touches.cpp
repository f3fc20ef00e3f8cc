// The way of a touch through a kitchen: taps, serving and trash, the lesson's gate, and letting go. Also the rescues.
#include <utility>

#include "data/scene_info.h"
#include "engine/scene/stage.h"
#include "play/kitchen/kitchen_frame.h"
#include "play/orders/dish_pictures.h"
#include "play/scene_game.h"
#include "ui/toolkit.h"

using GameControl::BoolRectTouch;

namespace {

constexpr int kFlyingDishZ = 7;
constexpr double kFlightSeconds = 0.4;
constexpr float kLandedScale = 0.3F;
constexpr double kCandyFadeSeconds = 0.8;  // once it has landed
// A target of exactly this point means that no guest was found.
constexpr Point kNobody{0, 0};

// What gives under a serving finger, and where it rests.
std::pair<Node*, Pose> pressedBy(const Slot& slot) {
    // With `Gives::Nothing` the node is null and the pose is the default one.
    switch (slot.item->plan->gives) {
        case Gives::Dish: return {slot.dishNode(), slot.dishHome()};
        case Gives::Holder: return {slot.SlotNode, slot.home};
        case Gives::Nothing: break;
    }
    return {};
}

// The scale that the press feedback sinks from.
float pressedFrom(const Slot& slot, Pose home) { return slot.item->plan->pressedFrom.value_or(home.scale); }

// The dish may have left with its vessel in the meantime.
void ParentGoodsTouchEndRunAct(Point lifted, const Slot& slot) {
    const auto [pressed, home] = pressedBy(slot);
    // A finger lifted on the dish plays the settling animation at its rest; lifted elsewhere, or
    // with `easesBackWhenLetGo`, the dish just eases back to its scale.
    if (!slot.item->plan->easesBackWhenLetGo && BoolRectTouch(slot.dishTouch(), lifted))
        ZpAnimation::PutInVesselAct(pressed, home.at, home.scale);
    else
        ZpAnimation::ActFoodBtnCancel(pressed, home.scale);
}

}  // namespace

// Moves are ignored. Whatever else ends a touch, a cancel as much as a lift, lets go of everything
// that is pressed.
void KitchenFrame::anyTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began)
        routeTouch(touch.position);
    else if (phase != TouchPhase::Moved)
        AllFoodCancelled(touch.position);
}

// Offers the touch to the steps in the order of the rules. One touch can do several things, such
// as tapping an appliance and then serving from it, unless a step ends it.
void KitchenFrame::routeTouch(Point touch) {
    // Fingers that come down in one frame arrive one after another; once a step with `endsBatch`
    // has acted, the rest of that frame's touches are dropped.
    if (batchEndedIn_ == stage().frame()) return;
    bool used = false;
    for (const TouchStep& step : rules_.touchOrder) {
        if (used && step.onlyIfUnused) continue;
        // A barred step is skipped only while a lesson runs; otherwise it is offered like the
        // others.
        if (step.inLesson == InLesson::Barred && runningLesson()) continue;
        if (!offer(step, touch)) continue;
        if (step.endsBatch) batchEndedIn_ = stage().frame();
        if (step.endsTouch || step.endsBatch) return;
        used = true;
    }
}

bool KitchenFrame::offer(const TouchStep& step, Point touch) {
    switch (step.reach) {
        case Reach::Piles: return scan(EnumKindType::Pile, &KitchenFrame::tap, step, touch);
        case Reach::Appliances: return scan(EnumKindType::Appliance, &KitchenFrame::tap, step, touch);
        case Reach::Others: return scan(EnumKindType::Other, &KitchenFrame::tap, step, touch);
        case Reach::ServeAppliances: return scan(EnumKindType::Appliance, &KitchenFrame::serve, step, touch);
        case Reach::ServeOthers: return scan(EnumKindType::Other, &KitchenFrame::serve, step, touch);
        case Reach::Own: return OtherTouchFunc(touch);
        // The other items are looked at only if no appliance gave a candy.
        case Reach::Candies:
            return scan(EnumKindType::Appliance, &KitchenFrame::serveCandy, step, touch) ||
                   scan(EnumKindType::Other, &KitchenFrame::serveCandy, step, touch);
        case Reach::Trash: break;
    }
    // The lesson is asked before it is known whether the touch hits anything to throw away. The
    // result is false even after something was thrown away, so the trash never marks the touch as
    // used, and `endsTouch` or `endsBatch` has no effect on it.
    if (Lesson* lesson = askedLesson(step); !lesson || lesson->TeachShowStep(Move::Trash, {})) TrashClickDelete(touch);
    return false;
}

// Unless the step takes every hit, a hit pile ends the scan, while a hit slot only ends the search
// of its own item. Where the areas of two appliances overlap, one touch can thus act on a slot of
// each.
bool KitchenFrame::scan(EnumKindType kind, Act act, const TouchStep& step, Point touch) {
    bool acted = false;
    for (GoodsInfoStruct& each : items(kind)) {
        for (Slot& slot : each.slots) {
            if (!(this->*act)(slot, step, touch)) continue;
            acted = true;
            if (step.everyHit) continue;
            if (kind == EnumKindType::Pile) return true;
            break;
        }
    }
    return acted;
}

bool KitchenFrame::tap(Slot& slot, const TouchStep& step, Point touch) {
    // `tapped` stays set until `AllFoodCancelled`, so a second finger cannot tap the same slot
    // while the first is down.
    if (slot.tapped || !BoolRectTouch(slot.SlotTouchNode, touch)) return false;
    Lesson* lesson = askedLesson(step);
    // A slot that does not count in the lesson is refused without the lesson being asked.
    if (lesson && !(countsInLesson(slot) && lesson->TeachShowStep(Move::Tap, slot.spot))) {
        if (step.inLesson != InLesson::PressedThenAsked) return false;
        // The refused slot is marked and reported as hit, which stops the scan, but it is not
        // greyed, its click is not handled and the lesson stays at its step.
        slot.tapped = true;
        return true;
    }

    slot.tapped = true;
    if (greysUnderFinger(slot)) grey(slot.SlotNode);
    switch (slot.spot.kind) {
        case EnumKindType::Pile: TableFoodsClickFunc(slot.spot.index); break;
        case EnumKindType::Appliance: TableKitsClickFunc(slot.spot.index, slot); break;
        case EnumKindType::Other: TableOtherClickFunc(slot.spot.index, slot); break;
    }
    // The lesson moves on once the click has been handled, so its step is still the current one
    // when the handler is called.
    if (lesson) lesson->AddTeachStep();
    return true;
}

// Gives `kNone` for a slot that is not ready, and also for a ready one without a food, so callers
// need just one test.
int KitchenFrame::ClickPeoplGoods(const Slot& slot) const {
    const Serves serves = slot.item->plan->serves;
    const bool ready = serves == Serves::AnyDish || (serves == Serves::WhenRipe && slot.is(SlotState::Ripe)) ||
                       (serves == Serves::UnlessCooking && !slot.is(SlotState::Cooking));
    return ready ? slot.SlotFoodId : kNone;
}

// A dish that nobody wants still gives under the finger, but the result is false: the scan goes
// on, and the touch does not count as used.
bool KitchenFrame::serve(Slot& slot, const TouchStep& step, Point touch) {
    const int dish = ClickPeoplGoods(slot);
    if (dish == kNone || slot.servePressed || !BoolRectTouch(slot.dishTouch(), touch)) return false;
    Lesson* lesson = askedLesson(step);
    if (lesson && !lesson->TeachShowStep(Move::Serve, slot.spot)) return false;

    // Set before the guests are asked, so that letting go also eases back a dish that was refused.
    slot.servePressed = true;
    const auto [pressed, home] = pressedBy(slot);
    ZpAnimation::ActFoodBtnDown(pressed, pressedFrom(slot, home));
    if (!HostGame->BoolPeopleNeedFood(dish)) return false;
    const Point target = HostGame->PostPeopleShortTimeFood(dish);
    if (target == kNobody) return false;
    // The number was copied into `dish` at the start, since this call empties the slot.
    PeopleMoveFoodGoods(target, slot, dish);
    if (lesson) lesson->AddTeachStep();
    return true;
}

// A candy suits any guest who waits, so nobody is asked about the dish.
bool KitchenFrame::serveCandy(Slot& slot, const TouchStep&, Point touch) {
    GoodsInfoStruct& source = *slot.item;
    const std::optional<Candy>& candy = source.plan->candy;
    // For a station with a stock the count alone decides, whatever state the touched slot is in.
    const bool holds = source.plan->stock ? source.StockSum > 0 : slot.is(SlotState::Ripe) || slot.SlotFoodId != kNone;
    if (!candy || !holds || slot.servePressed || !BoolRectTouch(slot.dishTouch(), touch)) return false;
    // Asked before the press, so unlike in `serve` a candy that nobody wants does not give under
    // the finger.
    if (!HostGame->BoolPeopleNeedCandies()) return false;

    slot.servePressed = true;
    const auto [pressed, home] = pressedBy(slot);
    ZpAnimation::ActFoodBtnDown(pressed, pressedFrom(slot, home));
    const Point target = HostGame->PostPeopleShortTimeCandies();
    Node* sweet = put(HostGame->PlayLayer, candy->picture.file,
                      {candy->picture.at.value_or(slot.home.at), candy->picture.scale, kFlyingDishZ});
    // The flight takes 0.4 seconds, the fade 0.8 and the wait 0.8, so the node is removed after 2
    // seconds.
    sweet->run(
        sequence(moveTo(kFlightSeconds, target), fadeOut(kCandyFadeSeconds), delay(kCandyFadeSeconds), removeSelf()));
    // A stock is reduced on the item as a whole; without one, the touched slot is emptied.
    if (source.plan->stock)
        RepairReduceGoods(source);
    else
        TrashDeleteGoods(slot);
    return true;
}

// What flies is a new picture on the `PlayLayer`, so emptying the slot does not cut its flight
// short. `flightScale` replaces the resting scale and is not multiplied with it.
void KitchenFrame::PeopleMoveFoodGoods(Point target, Slot& slot, int dish) {
    Pose from = slot.dishStandsApart() ? slot.vesselHome : slot.home;
    from.at += flightOffset(slot);
    from.scale = slot.item->plan->flightScale.value_or(from.scale);
    flyToGuest(flyingPicture(slot, dish), from, target);
    TrashDeleteGoods(slot);
}

Node* KitchenFrame::flyingPicture(const Slot& slot, int dish) {
    return (slot.item->plan->cooks ? dishAsCooked : dishPicture)(DataSceneInfo.CurSceneId, dish);
}

void KitchenFrame::flyToGuest(Node* dish, Pose from, Point target) {
    // Without a picture nothing flies, yet `PeopleMoveFoodGoods` still empties the slot.
    if (!dish) return;
    HostGame->PlayLayer->add(dish, kFlyingDishZ, from.at)->setScale(from.scale);
    dish->run(sequence(together(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, kLandedScale)), removeSelf()));
}

bool KitchenFrame::trashable(const Slot& slot) const {
    switch (slot.item->plan->trash) {
        case Trash::Burnt: return slot.is(SlotState::Burnt);
        case Trash::BurntOrStaged: return slot.is(SlotState::Burnt) || slot.is(SlotState::Staged);
        // An `Empty` slot that is not vacant holds ingredients whose cooking has not begun.
        case Trash::BurntOrBegun: return slot.is(SlotState::Burnt) || (slot.is(SlotState::Empty) && !slot.vacant());
        case Trash::Dish: return slot.SlotFoodId != kNone && !slot.is(SlotState::Cooking);
        case Trash::Anything: return !slot.vacant() && !slot.is(SlotState::Cooking);
    }
    return false;
}

// Throws away from one slot at most, appliances first. `DeleteTrashGoodsIndex` comes last in the
// test, so it is called only for a hit on something that may go; while it says no, the search goes
// on.
void KitchenFrame::TrashClickDelete(Point touch) {
    for (const auto kind : {EnumKindType::Appliance, EnumKindType::Other})
        for (GoodsInfoStruct& each : items(kind))
            for (Slot& slot : each.slots)
                if (trashable(slot) && BoolRectTouch(slot.dishTouch(), touch) && DeleteTrashGoodsIndex(slot))
                    return TrashDeleteGoods(slot);
}

// Serving, trash, candies without a stock and the rescues all empty a slot through here, so a
// change affects each of them.
void KitchenFrame::TrashDeleteGoods(Slot& slot) {
    const Station& plan = *slot.item->plan;
    if (plan.cooks) stopCooking(slot);
    // The chopping animation loops until the food is ripe, so it has to be hidden when the slot is
    // emptied.
    if (plan.cooks && plan.cooks->chops) play(slot.SlotActNode, Play::hide());
    DeleteKitsVesInfo(slot, plan.clears);
    // Clearing the holder also takes away what the plan puts on it, such as the slot's animation,
    // so that is put back.
    if (plan.clears == EnumDeleteType::HolderContents || plan.clears == EnumDeleteType::HolderContentsThenHide)
        refurnish(slot);
    else if (plan.clears == EnumDeleteType::Nothing && slot.dishStandsApart())
        play(slot.SlotActNode, Play::still());
}

// The trash rescue clears burnt food only. The scorch rescue also empties the ripe slots and, if
// the plan says so, starts their food over; burnt food does not come back.
void KitchenFrame::OverUsePropId(Rescue rescue) {
    if (rescue != Rescue::Scorch && rescue != Rescue::Trash) return;
    for (GoodsInfoStruct& appliance : items(EnumKindType::Appliance)) {
        if (!appliance.plan->cooks) continue;
        for (Slot& slot : appliance.slots) {
            // Read first, because emptying the slot comes before the food is cooked again.
            const int food = slot.SlotFoodId;
            const bool inDanger = rescue == Rescue::Scorch && slot.is(SlotState::Ripe);
            if (inDanger || slot.is(SlotState::Burnt)) TrashDeleteGoods(slot);
            if (inDanger && plan_.scorchRescueCooksAgain) cookAgain(slot, food);
        }
    }
}

void KitchenFrame::cookAgain(Slot& slot, int food) {
    // A copy, so that the values for starting over do not change the plan for later cooking.
    Cooking how = *slot.item->plan->cooks;
    how.entry = how.entryAgain.value_or(how.entry);
    how.smokeOffset = how.smokeOffsetAgain.value_or(how.smokeOffset);
    KitsClickCookingSetPost(slot, food, how);
}

void KitchenFrame::grey(Node* node) {
    GameControl::SetGoodsColourGray(node, true);
    greyed_.emplace_back(node);
}

void KitchenFrame::AllFoodCancelled(Point lifted) {
    // The list is emptied as it is taken, so the nodes regain their colour once and the next touch
    // starts a new list.
    for (Node* node : std::exchange(greyed_, {})) GameControl::SetGoodsColourGray(node, false);
    for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other}) {
        for (GoodsInfoStruct& each : items(kind)) {
            for (Slot& slot : each.slots) {
                slot.tapped = false;
                // Reads and clears the mark in one step; only slots that were pressed to be served
                // are animated.
                if (std::exchange(slot.servePressed, false)) ParentGoodsTouchEndRunAct(lifted, slot);
            }
        }
    }
}

// Null while `BoolTeach` is off, even if the level has a lesson.
Lesson* KitchenFrame::runningLesson() const { return HostGame->BoolTeach ? lesson_ : nullptr; }

// For a `Free` step the answer is null, so it goes ahead as if no lesson ran. `Barred` steps are
// held back earlier, in `routeTouch`.
Lesson* KitchenFrame::askedLesson(const TouchStep& step) const {
    const bool asks = step.inLesson == InLesson::Asked || step.inLesson == InLesson::PressedThenAsked;
    return asks ? runningLesson() : nullptr;
}

// For events such as the end of a batch, which can come at any time: without a running lesson, or
// where only taps count, this does nothing.
void KitchenFrame::GameTeachSceneNextStep() {
    if (runningLesson() && rules_.lessonHearsEvents) lesson_->AddTeachStep();
}
