/*
 * Plans backwards: each wish is traced through the recipe steps that make it until something is
 * found that already stands on a station. A step whose ingredients all stand ready, with room for
 * its result, becomes a chore. The search is a recursion between pursue, best and attempt, which
 * claim brings to an end. They all write to state_, which is copied before a trial and put back if
 * the trial is not wanted, so what is planned first has first pick of the food.
 */
#include "tests/driver/planner.h"

#include <map>
#include <set>

#include "data/scene_info.h"

namespace {

using Rank = Chore::Rank;
using Kind = Thing::Kind;

// From best to worst, and the order counts: a step takes the worst outlook of its parts with
// std::max, and whatever is below Blocked is moving.
enum class Outlook { Ready, Coming, Blocked, Impossible };

// Ends the recursion where steps lead round in a circle: deeper than this, pursue answers
// Impossible.
constexpr int kLongestRecipe = 12;

bool matches(const Slot& slot, const Thing& thing) {
    if (slot.is(SlotState::Burnt)) return false;
    switch (thing.kind) {
        case Kind::Food: return slot.SlotFoodId == thing.id && !slot.is(SlotState::Staged);
        case Kind::Staged:
            return slot.SlotFoodId == thing.id && (slot.is(SlotState::Staged) || slot.is(SlotState::Cooking));
        case Kind::Mix:
            // An empty list would be a permutation of the additions of a vacant slot too, so the
            // bare base has to be full and unnamed as well.
            if (thing.ingredients.empty()) return slot.SlotFull && slot.SlotAddId.empty() && slot.SlotFoodId == kNone;
            return std::ranges::is_permutation(slot.SlotAddId, thing.ingredients);
        // The stock belongs to the whole station, so slot 0 alone speaks for it.
        case Kind::Portion: return slot.spot.slot == 0 && slot.item->StockSum > 0;
        case Kind::Own: return thing.test(slot);
    }
    return false;
}

bool standsReady(const Slot& slot, const Thing& thing) { return matches(slot, thing) && !slot.is(SlotState::Cooking); }

// Some appliances say what they are making only when it is done.
bool cooksUnnamed(const Slot& slot) { return slot.is(SlotState::Cooking) && slot.SlotFoodId == kNone; }

// A step without a tap of its own is done by tapping its first ingredient, so it must have one:
// at() throws if there is none.
Spot tappedAt(const Step& step) { return step.tap ? *step.tap : step.from.at(0).item; }

// Such a step changes what already stands on its station, so it needs no vacant slot. A portion
// drawn from that station's stock does not count as such.
bool inPlace(const Step& step) {
    return std::ranges::any_of(step.from,
                               [&](const Thing& t) { return t.item == step.makes.item && t.kind != Kind::Portion; });
}

class Planner {
public:
    Planner(KitchenFrame& kitchen, const Recipes& recipes) : kitchen_(kitchen), recipes_(recipes) {}

    std::vector<Chore> plan(const Wishes& wishes) {
        std::vector<int> dishes = wishes.dishes;
        planDishes(dishes);
        // A dish whose next tap would land on another's waits behind the others, and holds nothing back from them.
        holdBackRiskyToppings();
        std::vector<bool> waits(dishes.size());
        for (const Planned& planned : state_.chores)
            if (planned.chore.rank == Rank::Risky && planned.order >= 0) waits[planned.order] = true;
        // If the first of dishes A, B and C is risky, all is planned again from an empty state as
        // B, C, A. That drops the ranks set so far, hence the second call of holdBackRiskyToppings
        // below.
        if (std::ranges::find(waits, true) != waits.end()) {
            std::vector<int> reordered;
            for (const bool waiting : {false, true})
                for (std::size_t i = 0; i < dishes.size(); ++i)
                    if (waits[i] == waiting) reordered.push_back(dishes[i]);
            state_ = {};
            planDishes(reordered);
        }
        for (const Thing& thing : wishes.things) pursue(thing);
        holdBackRiskyToppings();
        if (wishes.tidy) {
            // Comes before the work ahead, which would mark more stations as crowded and so have
            // food thrown out for mere preparation.
            trashWhatIsInTheWay();
            leastRank_ = Rank::Prepare;
            saveUnwantedFood();
            for (const Thing& thing : recipes_.keepReady) pursue(thing);
        }
        std::vector<Chore> chores;
        for (const Planned& planned : state_.chores) chores.push_back(planned.chore);
        // Stable, so that within a rank the chores of the more urgent dish stay in front.
        std::ranges::stable_sort(chores, {}, &Chore::rank);
        return chores;
    }

private:
    struct Progress {
        Outlook outlook = Outlook::Impossible;
        int steps = 0;         // still to be taken
        Slot* slot = nullptr;  // where it stands, if it is ready

        // Steps only break a tie of outlooks: {Coming, 5} beats {Blocked, 1}, and {Coming, 2}
        // beats {Coming, 5}.
        bool betterThan(const Progress& other) const {
            return std::pair(outlook, steps) < std::pair(other.outlook, other.steps);
        }
    };
    struct Planned {
        Chore chore;
        const Step* step = nullptr;
        const Slot* changes = nullptr;  // by a step that works in place
        int order = -1;                 // the place in the wishes of the dish that it is for
    };
    // All that planning changes, so that one way can be tried and taken back.
    struct State {
        std::set<const Slot*> claimed;
        // Counted by station, since neither a portion nor a promised place has a slot that could
        // be claimed.
        std::map<const GoodsInfoStruct*, int> portionsClaimed, roomPromised;
        std::set<const GoodsInfoStruct*> crowded;
        std::vector<Planned> chores;
    };

    // Whatever stands ready is served first. Then each order is worked on, the most urgent first, but one that cannot
    // go on now holds nothing back from those that can.
    void planDishes(const std::vector<int>& dishes) {
        std::vector<int> unserved, blocked;
        for (int i = 0; i < std::ssize(dishes); ++i)
            if (!serve(dishes[i])) unserved.push_back(i);
        for (const int i : unserved) {
            const State before = state_;
            if (pursueDish(i, dishes[i]).outlook < Outlook::Blocked) continue;
            state_ = before;
            blocked.push_back(i);
        }
        // The second try makes do with what the others left. It can still add chores for those
        // parts that can go on, and it marks the full stations that trashWhatIsInTheWay clears.
        for (const int i : blocked) pursueDish(i, dishes[i]);
        order_ = -1;
    }

    template <class Visit>
    void eachSlot(Visit visit) {
        for (const auto kind : {EnumKindType::Appliance, EnumKindType::Other})
            for (GoodsInfoStruct& item : kitchen_.items(kind))
                for (Slot& slot : item.slots) visit(slot);
    }

    bool serve(int dish) {
        Slot* found = nullptr;
        eachSlot([&](Slot& slot) {
            const bool offers = kitchen_.ClickPeoplGoods(slot) == dish && !state_.claimed.contains(&slot);
            // Food that can burn is taken before food that keeps, wherever it stands. Two orders
            // for one dish need two slots, as the first is claimed.
            if (offers && (!found || burns(*slot.item))) found = &slot;
        });
        if (!found) return false;
        state_.claimed.insert(found);
        state_.chores.push_back({{Rank::Serve, found->dishTouch()}});
        return true;
    }

    // Tries each way on its own, and goes on with the best.
    template <class Ways, class Try>
    Progress best(const Ways& ways, Try attemptWay) {
        // Each way starts from the same state, and only the winner's claims and chores are kept.
        // If no way beats Impossible, the state stays as it was; on a tie the earlier way wins.
        const State before = state_;
        State after = before;
        Progress found;
        for (const auto& way : ways) {
            state_ = before;
            const Progress progress = attemptWay(way);
            if (!progress.betterThan(found)) continue;
            found = progress;
            after = state_;
        }
        state_ = after;
        return found;
    }

    Progress pursueDish(int order, int dish) {
        order_ = order;
        std::vector<Thing> forms;
        eachSlot([&](const Slot& slot) {
            const Station& plan = *slot.item->plan;
            // Slot 0 stands for its station here, so each station is tried once for each form;
            // claim then looks through all its slots.
            if (slot.spot.slot != 0 || plan.serves == Serves::Never) return;
            forms.push_back(food(slot.spot, dish));
            for (const Composition& row : plan.dishes)
                if (row.dish == dish) forms.push_back(mix(slot.spot, row.of));
        });
        return best(forms, [this](const Thing& form) { return pursue(form); });
    }

    // Takes what is there or on its way before it thinks of making more. With mayStart false it
    // still claims such food, but answers Blocked where a new batch would have to be begun.
    Progress pursue(const Thing& thing, bool mayStart = true, int depth = 0) {
        if (const auto found = claim(thing)) return *found;
        std::vector<const Step*> ways;
        for (const Step& step : recipes_.steps)
            if (step.makes == thing) ways.push_back(&step);
        if (ways.empty() || depth > kLongestRecipe) return {};
        if (!mayStart) return {Outlook::Blocked, 1};
        return best(ways, [&](const Step* step) { return attempt(*step, depth); });
    }

    std::optional<Progress> claim(const Thing& thing) {
        GoodsInfoStruct& item = kitchen_.item(thing.item);
        if (thing.kind == Kind::Portion) {
            // With a stock of 3 and 2 portions claimed, one more can be had; the next has to be
            // made.
            if (state_.portionsClaimed[&item] >= item.StockSum) return std::nullopt;
            ++state_.portionsClaimed[&item];
            return Progress{item.MainState == MachineState::Busy ? Outlook::Coming : Outlook::Ready, 0, &item.slots[0]};
        }
        const auto take = [&](auto fits) {
            Slot* slot = item.first([&](const Slot& s) { return fits(s) && !state_.claimed.contains(&s); });
            if (slot) state_.claimed.insert(slot);
            return slot;
        };
        if (Slot* slot = take([&](const Slot& s) { return standsReady(s, thing); }))
            return Progress{Outlook::Ready, 0, slot};
        if (take([&](const Slot& s) { return matches(s, thing); })) return Progress{Outlook::Coming};
        // A slot that does not say what it cooks is taken for the wanted thing only if some step
        // puts that thing there anew, not if it only comes from changing what stands there.
        if (madeFromNothingHere(thing) && take(cooksUnnamed)) return Progress{Outlook::Coming};
        return std::nullopt;
    }

    bool madeFromNothingHere(const Thing& thing) const {
        return std::ranges::any_of(recipes_.steps,
                                   [&](const Step& step) { return step.makes == thing && !inPlace(step); });
    }

    Progress attempt(const Step& step, int depth) {
        GoodsInfoStruct& item = kitchen_.item(step.makes.item);
        if (!item.built() || (step.tap && !kitchen_.find(*step.tap))) return {};
        // Nothing is claimed for a step that is already running, so its ingredients stay free for
        // other dishes.
        if (underWay(step)) return {Outlook::Coming};

        const bool hasRoom = inPlace(step) || room(step.makes) > 0;
        // hasRoom asks about this moment, roomAhead also counts the places promised to earlier
        // steps. With 2 vacant slots, the first two steps see 2 > 0 and 2 > 1, and the third sees
        // 2 > 2 and has none ahead.
        const bool roomAhead = inPlace(step) || room(step.makes) > state_.roomPromised[&item]++;
        if (!hasRoom) state_.crowded.insert(&item);

        // What can burn comes last, and is only begun if it will have somewhere to go.
        Progress whole{Outlook::Ready, 1};
        std::vector<Slot*> sources(step.from.size());
        for (const bool burning : {false, true}) {
            for (std::size_t i = 0; i < step.from.size(); ++i) {
                if (burns(kitchen_.item(step.from[i].item)) != burning) continue;
                // Under a careful rule, a batch that can burn is begun only if the parts looked at
                // so far are ready or coming and its result will find a place. Otherwise pursue
                // may only use what is already there.
                const bool safe =
                    !burning || !careful_ ||
                    (whole.outlook < Outlook::Blocked && (roomAhead || leavesRoom(item, step.from[i], depth + 1)));
                const Progress part = pursue(step.from[i], safe, depth + 1);
                // Parts of {Ready, 0} and {Coming, 2} make {Coming, 3}, with this step counted as
                // one.
                whole = {std::max(whole.outlook, part.outlook), whole.steps + part.steps};
                sources[i] = part.slot;
            }
        }
        if (whole.outlook == Outlook::Ready && hasRoom) addChore(step, sources);
        // Never Ready, even when the chore was added: the result is not there until the tap is
        // made, so a step that needs it gets its own chore in a later plan.
        return {std::max(whole.outlook, hasRoom ? Outlook::Coming : Outlook::Blocked), whole.steps};
    }

    // Whether the way to `thing` takes something off `item`: a full station may begin it, since what comes back to
    // it finds the place that it left. A row of risen breads waits so for the griddle.
    bool leavesRoom(const GoodsInfoStruct& item, const Thing& thing, int depth) {
        const State before = state_;
        pursue(thing, true, depth);
        const bool leaves = std::ranges::any_of(
            state_.claimed, [&](const Slot* slot) { return slot->item == &item && !before.claimed.contains(slot); });
        // This was only a trial, so its claims and chores are dropped whatever the answer.
        state_ = before;
        return leaves;
    }

    bool underWay(const Step& step) {
        const GoodsInfoStruct& item = kitchen_.item(step.makes.item);
        if (!inPlace(step) && item.MainState == MachineState::Busy) return true;
        if (step.whenEmpty && item.StockSum > 0) return true;
        // A tap on a stock that refills when it is empty would only draw from it.
        if (step.makes.kind == Kind::Portion && item.RepairLogoNode && item.StockSum > 0) return true;
        return std::ranges::any_of(step.waits, [this](ItemId id) {
            const GoodsInfoStruct& machine = kitchen_.item(id);
            return machine.MainState == MachineState::Busy ||
                   (machine.built() && machine.slots[0].is(SlotState::Cooking));
        });
    }

    int room(const Thing& thing) {
        const GoodsInfoStruct& item = kitchen_.item(thing.item);
        if (thing.kind == Kind::Portion) return item.capacity - item.StockSum;
        // Counts as one place whether or not the slot is vacant.
        if (thing.kind == Kind::Own && item.plan->shape == Shape::Single) return 1;
        // What comes to a single station with a stock joins the stock.
        if (item.plan->shape == Shape::Single && item.plan->stock) return item.capacity - item.StockSum;
        return static_cast<int>(std::ranges::count_if(item.slots, &Slot::vacant));
    }

    static bool burns(const GoodsInfoStruct& item) { return item.built() && item.plan->cooks && item.burnTime > 0; }

    void addChore(const Step& step, const std::vector<Slot*>& sources) {
        GoodsInfoStruct& item = kitchen_.item(step.makes.item);
        const auto sourceOn = [&](Spot spot) {
            // sources runs parallel to step.from, so an index found in one holds for the other. If
            // two ingredients share a station, the first is meant.
            const auto found = std::ranges::find(step.from, spot, &Thing::item);
            return found == step.from.end() ? nullptr : sources[found - step.from.begin()];
        };
        Slot* tapped = step.tap ? sourceOn(*step.tap) : sources.at(0);
        // Nothing stands there yet to be tapped, so the tap goes to the first vacant place of the
        // row. Where that gives no touch area either, the station's own spot is used.
        if (!tapped && step.tap == step.makes.item && item.plan->shape == Shape::Row) tapped = item.firstVacant();
        if (!tapped || !tapped->SlotTouchNode) tapped = kitchen_.find(tappedAt(step));

        // What sets a station cooking goes first, whether it cooks where it lands or in the machine that it waits for.
        const bool cooks = (item.cookTime > 0 && !inPlace(step)) || std::ranges::any_of(step.waits, [this](ItemId id) {
                               return kitchen_.item(id).cookTime > 0;
                           });
        Rank rank = std::max(leastRank_, cooks ? Rank::StartCooking : Rank::Assemble);
        const auto inDanger = [](const Slot* slot) { return burns(*slot->item) && slot->is(SlotState::Ripe); };
        // Set after the std::max, so that food in danger keeps its high rank even while leastRank_
        // is Prepare.
        if (std::ranges::any_of(sources, inDanger)) rank = Rank::SaveFromBurning;
        const auto gesture = step.swipesUp ? Chore::Gesture::SwipeUp : Chore::Gesture::Tap;
        state_.chores.push_back({{rank, tapped->SlotTouchNode, gesture}, &step, sourceOn(step.makes.item), order_});
    }

    // A topping, a ladleful or what a tap moves off a station goes to the first dish that can take it, which need not
    // be the one that it is meant for.
    void holdBackRiskyToppings() {
        for (Planned& planned : state_.chores) {
            // A tap on the very station that is to change picks its own slot, so it cannot land on
            // another dish.
            if (!planned.step || tappedAt(*planned.step) == planned.step->makes.item) continue;
            const Slot* meant =
                planned.changes ? planned.changes : kitchen_.item(planned.step->makes.item).firstVacant();
            if (!meant) continue;
            // For a dish meant for slot 2, slots 0 and 1 are looked at. Only claimed ones matter,
            // since no order counts on the rest.
            for (const Slot& earlier : std::span(meant->item->slots).first(meant->spot.slot))
                if (state_.claimed.contains(&earlier) && wouldTake(earlier, *planned.step))
                    planned.chore.rank = Rank::Risky;
        }
    }

    bool wouldTake(const Slot& slot, const Step& meant) const {
        return std::ranges::any_of(recipes_.steps, [&](const Step& step) {
            return tappedAt(step) == tappedAt(meant) && std::ranges::any_of(step.from, [&](const Thing& thing) {
                       return thing.item == meant.makes.item && standsReady(slot, thing);
                   });
        });
    }

    void trashWhatIsInTheWay() {
        if (failsOnTrash(DataSceneInfo.FailRule)) return;
        eachSlot([this](const Slot& slot) {
            if (!kitchen_.trashable(slot) || state_.claimed.contains(&slot)) return;
            // erase takes the station off the list, so a full row gives up one unclaimed dish for
            // each plan. Burnt food goes in any case and leaves the mark for another slot.
            if (slot.is(SlotState::Burnt) || state_.crowded.erase(slot.item) > 0)
                state_.chores.push_back({{Rank::Trash, slot.dishTouch(), Chore::Gesture::TrashTaps}});
        });
    }

    void saveUnwantedFood() {
        eachSlot([this](const Slot& slot) {
            if (!burns(*slot.item) || !slot.is(SlotState::Ripe) || state_.claimed.contains(&slot)) return;
            const auto isThere = [&](const Thing& t) {
                return &kitchen_.item(t.item) == slot.item && matches(slot, t);
            };
            std::vector<const Step*> ways;
            for (const Step& step : recipes_.steps)
                if (std::ranges::any_of(step.from, isThere)) ways.push_back(&step);
            // attempt claims ripe food as an ingredient, and addChore then ranks the step
            // SaveFromBurning.
            best(ways, [this](const Step* step) { return attempt(*step, 0); });
        });
    }

    KitchenFrame& kitchen_;
    const Recipes& recipes_;
    // Read when the planner is built, which planChores does for each plan, so a changed rule
    // counts from the next plan on.
    const bool careful_ = failsOnBurning(DataSceneInfo.FailRule) || failsOnTrash(DataSceneInfo.FailRule);
    Rank leastRank_ = Rank::Serve;
    int order_ = -1;  // of the dish being planned
    State state_;
};

}  // namespace

std::vector<Chore> planChores(KitchenFrame& kitchen, const Recipes& recipes, const Wishes& wishes) {
    return Planner(kitchen, recipes).plan(wishes);
}

Slot* slotWith(KitchenFrame& kitchen, const Thing& thing) {
    return kitchen.item(thing.item).first([&](const Slot& slot) { return standsReady(slot, thing); });
}

std::vector<Slot*> slotsWith(KitchenFrame& kitchen, const Thing& thing) {
    std::vector<Slot*> found;
    for (Slot& slot : kitchen.item(thing.item).slots)
        if (standsReady(slot, thing)) found.push_back(&slot);
    return found;
}
