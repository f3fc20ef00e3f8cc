/*
 * Plays a running level through the Driver, one decision per turn, until the level is over or a
 * wanted state is reached. A turn deals first with whatever blocks play, then with guests and
 * coins, then with the best chore that planChores offers. Every touch goes through perform, which
 * keeps the pace and lets game time pass. Targets that were just tapped or did not respond are put
 * on hold for a while, so that the same tap is not repeated without end. All limits are in game
 * seconds, not real ones.
 */
#include "tests/driver/autoplayer.h"

#include <utility>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "play/scene_game.h"

namespace {

constexpr double kGlanceSeconds = 0.1;  // between looks at a kitchen in which there is nothing to do
constexpr double kUselessSeconds = 1;
constexpr double kStuckSeconds = 3;  // with nothing else to do for so long, a risky tap is better than none
constexpr double kLongestLevel = 900;
constexpr double kLongestDish = 90;
// Taken off and added to the target's middle, this makes a swipe 100 long that is centred on it.
constexpr Point kHalfSwipe{0, 50};
constexpr Point kBesideThePopup{8, 8};

Point middleOf(const Node& node) { return node.worldBox().centre(); }

// The tables' coin areas, from left to right.
std::vector<const Node*> coinAreas(Driver& game) {
    std::vector<const Node*> areas;
    for (const Sprite* sprite : game.findAll<Sprite>())
        if (sprite->picture().ends_with("ClickTouchMoney.png")) areas.push_back(sprite);
    // The search need not find the areas in table order, and attendToGuests picks one by its table
    // number.
    std::ranges::sort(areas, {}, [](const Node* area) { return area->position().x; });
    return areas;
}

}  // namespace

// The fade has to end before the scene and kitchen are looked up. The recipes are read once, for
// the current scene, so an Autoplayer serves a single level.
Autoplayer::Autoplayer(Driver& game, Pace pace) : game_(game), pace_(pace) {
    game_.waitUntil([] { return !stage().fading(); });
    host_ = game.find<SceneGame>();
    kitchen_ = game.find<KitchenFrame>();
    if (!host_ || !kitchen_) throw DriverError("no level is running");
    recipes_ = recipesOf(DataSceneInfo.CurSceneId);
}

PlayResult Autoplayer::play() {
    const double start = game_.seconds();
    // The condition is never met, so this returns only once the level is over, or throws at the
    // time limit.
    playUntil([] { return false; });
    const bool won = DataSceneInfo.GoalProgress >= DataSceneInfo.GoalTarget && !DataSceneInfo.RescueRefused;
    // The taps are counted over the object's whole life, including those of earlier make calls,
    // while the seconds cover this call alone.
    return {won, taps_, game_.seconds() - start};
}

PlayResult Autoplayer::idle() {
    // The flag stays set. Popups and lessons are still dealt with, but guests and cooking are not.
    idling_ = true;
    return play();
}

bool Autoplayer::playUntil(const std::function<bool()>& done) {
    const double limit = game_.seconds() + kLongestLevel;
    // The condition is tested before the end of the level, so true wins when both hold. False
    // means that the level ended first.
    while (!done()) {
        if (over()) return false;
        if (game_.seconds() > limit) throw DriverError("the level does not end");
        takeTurn();
    }
    return true;
}

Slot& Autoplayer::make(const Thing& thing) { return *make(thing, 1).front(); }

std::vector<Slot*> Autoplayer::make(const Thing& thing, int count) {
    const double limit = game_.seconds() + kLongestDish;
    // Slots that already hold the thing count as well: with one there and two wanted, only one
    // more is made. The result can therefore hold more than was asked for.
    while (std::ssize(slotsWith(*kitchen_, thing)) < count) {
        if (game_.seconds() > limit) throw DriverError("the recipes do not make it");
        // When no chore can be done, waiting is what moves the clock; without it the limit above
        // would never be reached.
        if (!cook({.things = std::vector(count, thing), .tidy = false})) game_.wait(kGlanceSeconds);
    }
    return slotsWith(*kitchen_, thing);
}

// The flag alone is not enough: the turns go on, merely waiting, until the closing layer is on
// screen.
bool Autoplayer::over() const { return !host_ || (host_->BoolLevelOver && game_.hasLayer("SceneGameOver")); }

void Autoplayer::takeTurn() {
    if (host_->PropShowNode && game_.hasButton("Btn_Clear.png")) {
        perform(middleOf(*game_.button("Btn_Clear.png")));
    } else if (kitchen_->paused() && game_.hasLayer("UI_Layer_Menu")) {
        perform(kBesideThePopup);
    } else if (const Lesson* lesson = kitchen_->runningLesson()) {
        if (const auto pointer = lesson->pointer()) perform(pointer->at, pointer->gesture);
    } else if (!idling_ && !kitchen_->paused() && !host_->BoolLevelOver) {
        // At most one of the two acts in a turn. The early return skips the reaction wait below,
        // since perform has already let time pass.
        if (attendToGuests() || cook({.dishes = wantedDishes()})) return;
    }
    game_.wait(std::max(kGlanceSeconds, pace_.reactionSeconds));
}

// Of the orders that it has had the time to read, the least patient guest's first.
std::vector<int> Autoplayer::wantedDishes() {
    // The map is rebuilt from the orders that are still open, so entries of guests who have gone
    // drop out. An order first seen at second 10 with a reaction time of 0.5 is acted on from 10.5
    // and keeps that time on later turns.
    const auto earlier = std::exchange(readAt_, {});
    std::vector<const PeopleNeedFood*> orders;
    for (const PeopleNeedFood* order : host_->PeopleNeedNode) {
        if (!order || order->openDishes().empty()) continue;
        readAt_[order] = earlier.contains(order) ? earlier.at(order) : game_.seconds() + pace_.reactionSeconds;
        if (game_.seconds() >= readAt_[order]) orders.push_back(order);
    }
    // The smallest WaitTime comes first, and equal ones keep the order of the guests.
    std::ranges::stable_sort(orders, {}, &PeopleNeedFood::WaitTime);
    std::vector<int> dishes;
    for (const PeopleNeedFood* order : orders) std::ranges::copy(order->openDishes(), std::back_inserter(dishes));
    return dishes;
}

bool Autoplayer::attendToGuests() {
    const Node* target = nullptr;
    // A cover goes before coins, which are looked for only if no order has one. Among several
    // covers the last one found is taken.
    for (const PeopleNeedFood* order : host_->PeopleNeedNode)
        if (order && order->cover()) target = order->cover();
    for (std::size_t table = 0; !target && table < host_->TableMoney.size(); ++table)
        if (host_->TableMoney[table]) target = coinAreas(game_).at(table);
    // The null test has to come first, as the lookup would otherwise add an entry for null. A
    // target not seen before gets 0 and so is free to tap.
    if (!target || game_.seconds() < uselessUntil_[target]) return false;
    perform(middleOf(*target));
    // The hold is set whether or not the tap worked, unlike in cook, which compares the counter
    // first.
    uselessUntil_[target] = game_.seconds() + kUselessSeconds;
    return true;
}

bool Autoplayer::cook(const Wishes& wishes) {
    // With no tap remembered yet the player does not count as stuck, so a level never opens with a
    // risky chore.
    const bool stuck = !lastTaps_.empty() && game_.seconds() - lastTaps_.back() > kStuckSeconds;
    for (const Chore& chore : planChores(*kitchen_, recipes_, wishes)) {
        if (game_.seconds() < uselessUntil_[chore.target] || (chore.rank == Chore::Rank::Risky && !stuck)) continue;
        // If the tap leaves this snapshot unchanged, the target is skipped for a second and the
        // next chore in the plan gets its turn.
        const std::vector<int> before = counterState();
        perform(middleOf(*chore.target), chore.gesture);
        if (counterState() == before) uselessUntil_[chore.target] = game_.seconds() + kUselessSeconds;
        // One chore is done per call, because the tap may have changed the kitchen and the rest of
        // the plan with it.
        return true;
    }
    return false;
}

// Each touch is followed by its share of a second, and the quick taps that trash wait until they fit into a second.
void Autoplayer::perform(Point at, Chore::Gesture gesture) {
    const std::size_t taps = gesture == Chore::Gesture::TrashTaps ? PublicDataBase.TrashTapCount : 1;
    // The deque holds the times of recent taps. While the new ones would exceed the limit, it
    // waits until the oldest is a second old and forgets it; one that is older already needs no
    // wait. This relies on a gesture never needing more taps than the limit.
    for (; lastTaps_.size() + taps > kMostTapsASecond; lastTaps_.pop_front())
        game_.wait(std::max(0.0, lastTaps_.front() + 1 - game_.seconds()));
    for (std::size_t i = 0; i < taps; ++i, ++taps_) {
        lastTaps_.push_back(game_.seconds());
        if (gesture == Chore::Gesture::SwipeUp)
            game_.drag(at - kHalfSwipe, at + kHalfSwipe);
        else
            game_.tap(at);
    }
    // Three taps at six a second, for example, take half a second.
    game_.wait(static_cast<double>(taps) / pace_.tapsASecond);
}

// Flattens what a tap can change on the counter into numbers, so that two moments compare with ==.
// Added ingredients enter by their number only, so swapping one for another would not show.
std::vector<int> Autoplayer::counterState() const {
    std::vector<int> state;
    for (const auto kind : {EnumKindType::Appliance, EnumKindType::Other}) {
        for (const GoodsInfoStruct& item : kitchen_->items(kind)) {
            state.insert(state.end(), {toInt(item.MainState), item.MainFoodId, item.StockSum});
            for (const Slot& slot : item.slots)
                state.insert(state.end(), {toInt(slot.SlotState), slot.SlotFoodId, slot.SlotFull, slot.SlotPortionSum,
                                           static_cast<int>(slot.SlotAddId.size())});
        }
    }
    return state;
}

// Finds the slot at the spot and taps the middle of its touch node. Without a kitchen, slot or
// touch node it throws, so a test stops there instead of tapping at nothing.
Driver& Driver::tap(const Spot& spot) {
    auto* kitchen = find<KitchenFrame>();
    const Slot* slot = kitchen ? kitchen->find(spot) : nullptr;
    if (!slot || !slot->SlotTouchNode) throw DriverError("the kitchen has nothing to tap there");
    return tap(middleOf(*slot->SlotTouchNode));
}
