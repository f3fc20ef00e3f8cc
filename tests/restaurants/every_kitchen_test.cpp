// What holds in every restaurant. A kitchen gets these tests by being entered in the table and having recipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "bridge/sound_pool.h"
#include "data/free_play.h"
#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "play/level_preparation.h"
#include "play/orders/menu_table.h"
#include "play/orders/orders.h"
#include "restaurants/restaurants.h"
#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

namespace {

// Emptied, though some kitchens let a slot rest a while before it takes food again.
bool cleared(const Slot& slot) {
    return slot.vacant() || (slot.is(SlotState::Cooking) && slot.SlotFoodId == kNone && slot.SlotAddId.empty());
}

class EveryKitchen : public testing::TestWithParam<int> {
protected:
    const int restaurant = GetParam();

    // A kitchen that does not fit its table is refused, so none of its tests can run.
    void SetUp() override {
        const auto game = Driver::inLevel({.restaurant = restaurant});
        if (const std::string line = kitchenMisfit(restaurant); !line.empty()) GTEST_FAIL() << line;
    }

    // Each dish, with the first level at which it can be ordered.
    std::map<int, int> debuts() const {
        std::set<int> levels;
        {
            const auto game = Driver::inLevel({.restaurant = restaurant});
            for (int food = 0; food < GoodsData.FoodCount; ++food)
                levels.insert(DataSceneInfo.DishTable[food][0].UnlockLevel - 1);
        }
        std::map<int, int> dishes;
        for (const int level : levels) {
            const auto game = Driver::inLevel({.restaurant = restaurant, .level = level});
            for (int kind = 0; kind < kMaxDishKinds; ++kind)
                for (int i = 0; i < GoodsData.RegCount[kind]; ++i) dishes.emplace(GoodsData.RegList[kind][i], level);
        }
        return dishes;
    }

    // One food for each station where food burns.
    std::vector<Thing> burnables() const {
        auto game = quietKitchen(restaurant);
        const Autoplayer cook(game);
        std::vector<Thing> things;
        for (const Step& step : cook.recipes().steps) {
            const GoodsInfoStruct& station = cook.kitchen().item(step.makes.item);
            const bool seen = std::ranges::count(things, step.makes.item, &Thing::item) > 0;
            if (!seen && step.makes.kind == Thing::Kind::Food && station.plan->cooks && station.burnTime > 0)
                things.push_back(step.makes);
        }
        return things;
    }

    // The first level, and each that brings a food or a station.
    std::set<int> unlockLevels() const {
        std::set<int> levels{0};
        const auto game = Driver::inLevel({.restaurant = restaurant});
        for (int food = 0; food < GoodsData.FoodCount; ++food)
            levels.insert(DataSceneInfo.DishTable[food][0].UnlockLevel - 1);
        for (int station = 0; station < GoodsData.StationCount; ++station)
            levels.insert(DataSceneInfo.StationTable[station][0].UnlockLevel - 1);
        return levels;
    }

    KitchenFrame& rebuild(Driver& game) const { return rebuildKitchen(game, restaurant); }

    // Often enough to fill every slot, and in several rounds, so that food moves on from station to station. Other
    // items that need no food, such as a lamp or a line that works by itself, may be left alone.
    static void tapEverything(Driver& game, KitchenFrame& kitchen, int rounds, bool freeStanding = true) {
        const auto tapped = [freeStanding](const Slot& slot) {
            return slot.SlotTouchNode &&
                   (freeStanding || slot.spot.kind != EnumKindType::Other || slot.item->plan->needs != kNone);
        };
        for (int round = 0; round < rounds; ++round) {
            for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
                for (const GoodsInfoStruct& item : kitchen.items(kind))
                    for (const Slot& slot : item.slots)
                        for (int i = 0; tapped(slot) && i <= kStationSlots; ++i)
                            game.tap(slot.SlotTouchNode->worldBox().centre());
            game.wait(4.5);
        }
    }

    static void acceptRescue(Driver& game) {
        game.waitUntil([&] { return game.find<SceneGame>()->PropShowNode != nullptr; }).wait(1);
        game.press("Free_Revive_Name").waitUntil([&] { return !game.find<KitchenFrame>()->paused(); }, 1);
    }
};

TEST_P(EveryKitchen, EachDishIsCookedServedAndPaidInTheLevelThatBringsIt) {
    const auto dishes = debuts();
    ASSERT_FALSE(dishes.empty());
    for (const auto& [dish, level] : dishes) {
        SCOPED_TRACE(fmt::format("dish {} in level {}", dish, level + 1));
        auto game = Driver::inLevel({.restaurant = restaurant, .level = level});
        DataSceneInfo.FailRule = FailOn::Nothing;
        orderOnly(dish);
        Autoplayer cook(game);
        const SceneGame& host = *game.find<SceneGame>();
        Handle<PeopleNeedFood> order;
        ASSERT_TRUE(cook.playUntil([&, dish = dish] {
            for (PeopleNeedFood* each : host.PeopleNeedNode)
                if (each && each->BoolPeopleFoodTrue(dish) && !host.BoolTeach) order = each;
            return order != nullptr;
        }));
        ASSERT_TRUE(cook.playUntil([&] { return !order || order->openDishes().empty(); }));
        ASSERT_TRUE(order && order->WaitTime > 0) << "it was never served";

        const int coins = DataSceneInfo.LevelCoins;
        game.waitUntil([&] { return !order; });
        EXPECT_GT(GoodsData.DishPrice[dish], 0);
        EXPECT_GE(DataSceneInfo.LevelCoins - coins, GoodsData.DishPrice[dish]);
    }
}

TEST_P(EveryKitchen, TheFirstAndTheLastLevelsAndFreePlayAreWon) {
    std::vector<std::pair<Mode, int>> levels = {
        {Mode::Campaign, 0}, {Mode::Campaign, levelCount(restaurant) - 1}, {Mode::HardCampaign, kHardLevels - 1}};
    if (!isNightRestaurant(restaurant)) levels.insert(levels.end(), {{Mode::Money, 0}, {Mode::Challenge, 0}});
    for (const auto& [mode, level] : levels) {
        auto game = upgradedLevel(restaurant, level, mode);
        const PlayResult result = Autoplayer(game).play();
        EXPECT_TRUE(result.won) << "level " << level + 1 << " of mode " << toInt(mode) << " reached "
                                << DataSceneInfo.GoalProgress << " of " << DataSceneInfo.GoalTarget;
        EXPECT_LE(result.taps, 3 * result.seconds);
    }
}

// Each dish that the guests of some level may ask for, as the entry panel prepares it: of the campaign, normal and
// hard, and of both free-play modes at every difficulty; in a stall, of every level and row of its four runs. A ring
// draws the first dishes of each kind's pool, whichever way the dice shuffle them, so this is all that can be ordered.
std::set<int> orderedSomewhere(int restaurant) {
    const int levels = levelCount(restaurant);
    auto game = Driver::loaded();
    auto& info = DataSceneInfo;
    std::set<int> ordered;
    const auto note = [&] { ordered.insert(orderedDishes().begin(), orderedDishes().end()); };
    if (isNightRestaurant(restaurant)) {
        for (const NightMode run : {NightMode::Main, NightMode::MainHard, NightMode::Second, NightMode::SecondHard}) {
            const LevelPreparation::NightRunKeys keys = LevelPreparation::nightRunKeys(run);
            game.set(keys.restaurant, restaurant);
            info.NightSubMode = run;
            for (int level = 0; level < kMaxLevels; ++level) {
                game.set(keys.level, level);
                LevelPreparation::prepareNightLevel();
                note();
            }
        }
        return ordered;
    }
    const auto prepare = [&](Mode mode) {
        info.PlayMode = mode;
        LevelPreparation::prepareLevel();
        note();
    };
    info.StorySceneId = restaurant;
    for (info.StoryLevel = 0; info.StoryLevel < levels; ++info.StoryLevel) prepare(Mode::Campaign);
    game.set(SaveKey::kHardRestaurant, restaurant);
    for (int level = 0; level < kHardLevels; ++level) {
        game.set(SaveKey::kHardLevel, level);
        prepare(Mode::HardCampaign);
    }
    for (const Mode mode : {Mode::Money, Mode::Challenge}) {
        const FreePlayState state = freePlayState(mode);
        state.restaurant = restaurant;
        for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Top}) {
            state.difficulty = difficulty;
            for (state.level = 0; state.level < kFreePlayLevels; ++state.level) prepare(mode);
        }
    }
    return ordered;
}

// The dishes of a menu that no level orders, and why. A level orders the first dishes of each kind's list, as many as
// that kind's share of its orders, so a dish far down its list comes only in a level of many orders.
struct NeverOrdered {
    int restaurant;
    std::vector<int> dishes;
    const char* why;
};
const NeverOrdered kNeverOrdered[] = {
    {21,
     {12, 13, 14, 15, 16, 17, 18, 19, 20},
     "only in free play at a raised difficulty, as the 13th to the 21st dish of their kind, of which the top round of "
     "100 seconds orders twelve in its 30 orders: the 13th would need 33, at which a player at two taps a second loses "
     "the challenge round nine times in ten, and the 21st 57, more than a player at three taps a second serves"},
};

TEST_P(EveryKitchen, EveryDishOnTheMenuIsOrderedSomewhere) {
    std::set<int> menu;
    for (const MenuRow& row : menuOf(restaurant))
        for (const MenuDish& entry : row.dishes) menu.insert(entry.dish);
    const std::set<int> ordered = orderedSomewhere(restaurant);
    std::vector<int> never;
    std::ranges::set_difference(menu, ordered, std::back_inserter(never));
    const auto known = std::ranges::find(kNeverOrdered, restaurant, &NeverOrdered::restaurant);
    if (known == std::end(kNeverOrdered)) {
        EXPECT_EQ(never, std::vector<int>{}) << "dishes on the menu that no level orders";
    } else {
        EXPECT_EQ(never, known->dishes) << "on the menu " << known->why;
    }
}

// A tap or a batch's end is heard once: a sound of cooking that plays twice in one frame was asked for twice by one
// action, as when a kitchen plays the end of a batch that its frame plays already. The autoplayer taps at most three
// times a second, so nothing that it starts ends in the same frame as anything else, unless one tap starts several
// places that each end with a sound of their own.
TEST_P(EveryKitchen, NothingIsHeardTwiceAtOnce) {
    static constexpr Sound kCooking[] = {Sound::TakeFood, Sound::AddFood, Sound::Pour,  Sound::Poured, Sound::Burnt,
                                         Sound::Ripe,     Sound::Sizzle,  Sound::Ready, Sound::Chop,   Sound::Boil};
    static constexpr std::pair<int, Sound> kEachPlaceItsOwn[] = {
        {20, Sound::Ready},  // the switch steams every filled place of the dumpling machine
    };
    const auto heardOnce = [this](int number) {
        return std::ranges::count(kCooking, number, [](Sound sound) { return toInt(sound); }) > 0 &&
               std::ranges::count(kEachPlaceItsOwn, std::pair{restaurant, Sound{number}}) == 0;
    };
    auto game = upgradedLevel(restaurant, levelCount(restaurant) - 1);
    std::set<std::pair<int, int>> twice;  // sound and frame
    int frame = 0;
    game.afterEachFrame([&] {
        ++frame;
        std::map<int, int> heard;
        for (const auto& [set, number] : game.host().takeEvents().sounds)
            if (set == toInt(SoundSet::Effects) && ++heard[number] == 2) twice.emplace(number, frame);
    });
    Autoplayer(game).play();
    for (const auto& [number, at] : twice)
        EXPECT_FALSE(heardOnce(number)) << "sound " << number << " twice in frame " << at;
}

// A night-market stall buys no upgrades: its goods grow with jade instead.
class KitchenWithUpgrades : public EveryKitchen {};

TEST_P(KitchenWithUpgrades, EachUpgradeGainsSomething) {
    const auto game = Driver::inLevel({.restaurant = restaurant});
    for (int grade = 1; grade < kUpgradeLevels; ++grade) {
        for (int food = 0; food < GoodsData.FoodCount; ++food) {
            const auto& grades = DataSceneInfo.DishTable[food];
            EXPECT_GT(grades[grade].Price, grades[grade - 1].Price) << "food " << food;
        }
        for (int station = 0; station < GoodsData.StationCount; ++station) {
            const StationRecord& before = DataSceneInfo.StationTable[station][grade - 1];
            const StationRecord& after = DataSceneInfo.StationTable[station][grade];
            EXPECT_TRUE(after.SlotCount > before.SlotCount || after.CookTime < before.CookTime)
                << "station " << station;
        }
    }
}

TEST_P(EveryKitchen, AnUnhurriedPlayerWinsTheFirstLevelOfEachGoal) {
    constexpr Pace kUnhurried{.tapsASecond = 1.5, .reactionSeconds = 1};
    for (int level = 0; level < 5; ++level) {
        auto game = upgradedLevel(restaurant, level);
        const PlayResult result = Autoplayer(game, kUnhurried).play();
        EXPECT_TRUE(result.won) << "level " << level + 1;
        EXPECT_LE(result.taps, kUnhurried.tapsASecond * result.seconds);
    }
}

TEST_P(EveryKitchen, DoingNothingLosesTheFirstAndTheLastLevelOfEachCampaign) {
    const std::pair<Mode, int> levels[] = {
        {Mode::Campaign, 0}, {Mode::Campaign, levelCount(restaurant) - 1}, {Mode::HardCampaign, kHardLevels - 1}};
    for (const auto& [mode, level] : levels) {
        auto game = Driver::inLevel({.restaurant = restaurant, .level = level, .mode = mode});
        const SceneGame& host = *game.find<SceneGame>();
        Autoplayer cook(game);
        cook.playUntil([&] { return !host.BoolTeach && !host.BoolTeachMenu && !cook.kitchen().paused(); });
        game.waitUntil([&] { return host.PropShowNode != nullptr; }, 400);
        EXPECT_FALSE(cook.play().won) << "level " << level + 1 << " of mode " << toInt(mode);
    }
}

TEST_P(EveryKitchen, FoodLeftTooLongBurnsAndQuickTapsClearIt) {
    for (const Thing& thing : burnables()) {
        SCOPED_TRACE(fmt::format("station {}", thing.item.index));
        auto game = quietKitchen(restaurant);
        Autoplayer cook(game);
        const Slot& slot = cook.make(thing);
        game.waitUntil([&] { return slot.is(SlotState::Burnt); }, 60).wait(1);
        throwAway(game, slot);
        EXPECT_TRUE(cleared(slot));
        EXPECT_TRUE(cook.make(thing).is(SlotState::Ripe)) << "it cooks there again";
    }
}

TEST_P(EveryKitchen, TheScorchRescueClearsWhatBurnt) {
    for (const Thing& thing : burnables()) {
        SCOPED_TRACE(fmt::format("station {}", thing.item.index));
        auto game = quietKitchen(restaurant);
        const Slot& slot = Autoplayer(game).make(thing);
        DataSceneInfo.FailRule = FailOn::Burning;
        game.waitUntil([&] { return game.find<KitchenFrame>()->paused(); }, 60);
        acceptRescue(game);
        EXPECT_FALSE(slot.is(SlotState::Burnt) || slot.is(SlotState::Ripe));
    }
}

// One of two burns, and the rescue saves the other, which was still ripe, unless the kitchen clears both. A station
// of one slot has no other, and the kitchens whose every burning station has one slot are left out.
class KitchenWithTwoSlotBurner : public EveryKitchen {};

TEST_P(KitchenWithTwoSlotBurner, TheScorchRescueCooksRipeFoodAgain) {
    int tried = 0;
    for (const Thing& thing : burnables()) {
        SCOPED_TRACE(fmt::format("station {}", thing.item.index));
        auto game = quietKitchen(restaurant);
        Autoplayer cook(game);
        if (cook.kitchen().item(thing.item).slots.size() < 2) continue;
        ++tried;
        const std::vector<Slot*> made = cook.make(thing, 2);
        DataSceneInfo.FailRule = FailOn::Burning;
        game.waitUntil([&] { return game.find<KitchenFrame>()->paused(); }, 60);
        const auto ripe = std::ranges::find_if(made, [](const Slot* each) { return each->is(SlotState::Ripe); });
        ASSERT_NE(ripe, made.end());
        const Slot &slot = **ripe, &burnt = *made[ripe == made.begin() ? 1 : 0];
        ASSERT_TRUE(burnt.is(SlotState::Burnt));
        const int food = slot.SlotFoodId;
        acceptRescue(game);
        EXPECT_TRUE(cleared(burnt));
        if (!cook.kitchen().kitchenPlan().scorchRescueCooksAgain) {
            EXPECT_TRUE(cleared(slot)) << "where the kitchen says so, ripe food goes with the burnt";
            continue;
        }
        EXPECT_TRUE(slot.is(SlotState::Cooking));
        game.waitUntil([&] { return slot.is(SlotState::Ripe); }, 10);
        EXPECT_EQ(slot.SlotFoodId, food);
        game.waitUntil([&] { return slot.is(SlotState::Burnt); }, 60);
    }
    EXPECT_GT(tried, 0) << "no station that burns has two slots: list the kitchen in kOneSlotBurners";
}

TEST_P(EveryKitchen, TheTrashRescueFollowsThrowingFoodAway) {
    for (const Thing& thing : burnables()) {
        SCOPED_TRACE(fmt::format("station {}", thing.item.index));
        auto game = quietKitchen(restaurant);
        const Slot& slot = Autoplayer(game).make(thing);
        game.waitUntil([&] { return slot.is(SlotState::Burnt); }, 60);
        DataSceneInfo.FailRule = FailOn::Trash;
        throwAway(game, slot);
        acceptRescue(game);
        EXPECT_TRUE(cleared(slot));
    }
}

TEST_P(EveryKitchen, PilesStartNothingWhereNoApplianceIsBuilt) {
    auto game = quietKitchen(restaurant);
    for (StationRecord& station : GoodsData.StationRecords) station.SlotCount = 0;
    KitchenFrame& kitchen = rebuild(game);
    tapEverything(game, kitchen, 2, false);
    // The tower's oven is an item of its own, which makes ice at once with the sound of a finished batch.
    const bool ovenOfItsOwn = restaurant == 30;
    for (const Sound sound : {Sound::Sizzle, Sound::Boil, Sound::Chop, Sound::Burnt, Sound::Ripe, Sound::Ready})
        EXPECT_FALSE(game.host().played(toInt(sound)) && !(sound == Sound::Ready && ovenOfItsOwn))
            << "sound " << toInt(sound);
    for (const GoodsInfoStruct& item : kitchen.items(EnumKindType::Appliance))
        EXPECT_TRUE(item.MainFoodId == kNone && item.MainState == MachineState::Idle) << "it holds " << item.MainFoodId;
}

TEST_P(EveryKitchen, TheRestWorksAroundAnApplianceWhoseFoodIsLocked) {
    auto game = quietKitchen(restaurant);
    std::set<int> keys;
    for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(EnumKindType::Appliance))
        if (item.plan->needs != kNone) keys.insert(item.plan->needs);
    for (const int locked : keys) {
        SCOPED_TRACE(fmt::format("without food {}", locked));
        for (int food = 0; food < GoodsData.FoodCount; ++food) GoodsData.FoodAvailable[food] = food != locked;
        KitchenFrame& kitchen = rebuild(game);
        tapEverything(game, kitchen, 2);
        for (const GoodsInfoStruct& item : kitchen.items(EnumKindType::Appliance))
            EXPECT_EQ(item.built(), item.plan->needs != locked);
    }
}

TEST_P(EveryKitchen, ATableWithMoreSlotsThanPlacesAndNoCookingTimeIsBounded) {
    auto game = quietKitchen(restaurant);
    // A stock's pictures are numbered by its count, so only plain rows of holders are given more than four.
    std::vector<bool> plainRows;
    for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(EnumKindType::Appliance))
        plainRows.push_back(item.plan->shape == Shape::Row && !item.plan->stock);
    for (const int count : {kStationSlots, 6, 9}) {
        SCOPED_TRACE(fmt::format("{} slots in a row", count));
        for (int station = 0; station < std::ssize(plainRows); ++station) {
            GoodsData.StationRecords[station].SlotCount = plainRows[station] ? count : kStationSlots;
            GoodsData.StationRecords[station].CookTime = 0;
        }
        KitchenFrame& kitchen = rebuild(game);
        tapEverything(game, kitchen, 3);
        for (const GoodsInfoStruct& item : kitchen.items(EnumKindType::Appliance)) {
            const Station& plan = *item.plan;
            SCOPED_TRACE(fmt::format("station {}", item.slots.at(0).spot.index));
            const auto within = [](std::size_t count, const auto& places) {
                return places.empty() || count <= places.size();
            };
            EXPECT_LE(std::ssize(item.slots), std::min(plan.mostSlots, kStationSlots));
            EXPECT_TRUE(within(item.slots.size(), plan.bases) && within(item.slots.size(), plan.locks));
            EXPECT_TRUE(!plan.stock || within(item.capacity, plan.stock->portions));
            EXPECT_NE(item.MainState, MachineState::Busy) << "its work never ended";
        }
    }
}

// At each level that brings a food or a station, no padlock stands on what is built; with everything, none at all.
TEST_P(EveryKitchen, PadlocksStandOnlyWherePlacesAreLocked) {
    for (const int level : unlockLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        const auto game = Driver::inLevel({.restaurant = restaurant, .level = level});
        for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
            for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(kind))
                for (const Slot& slot : item.slots)
                    for (const Node* built : {slot.SlotTouchNode, slot.SlotTouchNodeB})
                        for (const Sprite* padlock : padlocks())
                            EXPECT_FALSE(built && built->worldBox().contains(padlock->worldBox().centre()))
                                << fmt::format("{} at {},{} on item {} of kind {}, slot {}", padlock->picture(),
                                               padlock->position().x, padlock->position().y, slot.spot.index,
                                               toInt(kind), slot.spot.slot);
    }
    const auto game = quietKitchen(restaurant);
    EXPECT_TRUE(padlocks().empty());
}

// A padlock is a mark that the kitchen's plan gives a place, not one that every place beyond the slots gets.
TEST_P(EveryKitchen, APadlockStandsOnlyWhereItsPlanListsOne) {
    for (const int level : unlockLevels()) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        const auto game = Driver::inLevel({.restaurant = restaurant, .level = level});
        std::vector<std::pair<std::string, Point>> listed;
        for (const auto kind : {EnumKindType::Appliance, EnumKindType::Other})
            for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(kind))
                for (auto i = std::ssize(item.slots); i < std::ssize(item.plan->locks); ++i)
                    if (const Piece& lock = item.plan->locks[i]; lock.at)
                        listed.emplace_back(kitchenPath(lock.file, static_cast<int>(i)), *lock.at);
        for (const Sprite* padlock : padlocks()) {
            const auto same = [&](const auto& mark) {
                return mark.first == padlock->picture() && (mark.second - padlock->position()).length() < 1;
            };
            EXPECT_TRUE(std::ranges::any_of(listed, same))
                << fmt::format("{} at {},{}", padlock->picture(), padlock->position().x, padlock->position().y);
        }
    }
}

// A 4:3 screen cuts the sides off the counter, but never a place that a player taps: its picture and its touch area
// keep a margin from the edge, where a finger would be crowded. The touch areas that a kitchen's code fixes are held
// only to the edge itself.
TEST_P(EveryKitchen, EveryPlaceIsInSightOnAFourByThreeScreen) {
    constexpr float kMargin = 10;
    const GameLook wide = std::exchange(defaultLook, {.size = {1024, 768}});
    const auto game = quietKitchen(restaurant);
    defaultLook = wide;
    const Rect screen{{}, visibleSize()};
    for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
        for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(kind))
            for (const Slot& slot : item.slots)
                for (const Node* place : {slot.SlotNode, slot.SlotTouchNode, slot.SlotTouchNodeB}) {
                    if (!place || !place->showing()) continue;
                    const Rect box = place->worldBox();
                    const bool fixed = place != slot.SlotNode.get() && !item.plan->places.empty();
                    const float margin = fixed ? 0 : kMargin;
                    EXPECT_TRUE(box.left() >= margin && box.right() <= screen.right() - margin)
                        << fmt::format("{} of item {} of kind {}, slot {}: {} to {} across, of {}",
                                       place == slot.SlotNode.get() ? "the picture" : "the touch area", slot.spot.index,
                                       toInt(kind), slot.spot.slot, box.left(), box.right(), screen.right());
                }
    // Nor a cooking clock, its whole face.
    constexpr float kRounding = 0.01F;
    for (const auto kind : {EnumKindType::Pile, EnumKindType::Appliance, EnumKindType::Other})
        for (const GoodsInfoStruct& item : game.find<KitchenFrame>()->items(kind))
            for (const Slot& slot : item.slots)
                for (Node* holder : {slot.ProBarNode, slot.ProBarNodeAgain}) {
                    if (!holder || !holder->parent() || item.cookTime <= 0) continue;
                    CreateProgressTimerCustom(holder, ClockFace::Ripe, slot.clockScale, 0);
                    holder->setScale(slot.clockScale);
                    ASSERT_FALSE(holder->children().empty());
                    const Rect box = holder->children().front()->worldBox();
                    EXPECT_TRUE(box.left() >= kMargin - kRounding &&
                                box.right() <= screen.right() - kMargin + kRounding)
                        << fmt::format("the clock of item {} of kind {}, slot {}: {} to {} across, of {}",
                                       slot.spot.index, toInt(kind), slot.spot.slot, box.left(), box.right(),
                                       screen.right());
                }
}

INSTANTIATE_TEST_SUITE_P(Restaurant, EveryKitchen, testing::ValuesIn(restaurantsWithKitchens()),
                         testing::PrintToStringParamName());

constexpr int kOneSlotBurners[] = {10, 20, 24};

std::vector<int> kitchensWhere(bool (*keep)(int restaurant)) {
    std::vector<int> kept;
    std::ranges::copy_if(restaurantsWithKitchens(), std::back_inserter(kept), keep);
    return kept;
}

INSTANTIATE_TEST_SUITE_P(Restaurant, KitchenWithUpgrades, testing::ValuesIn(kitchensWhere([](int restaurant) {
                             return !isNightRestaurant(restaurant);
                         })),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Restaurant, KitchenWithTwoSlotBurner, testing::ValuesIn(kitchensWhere([](int restaurant) {
                             return std::ranges::count(kOneSlotBurners, restaurant) == 0;
                         })),
                         testing::PrintToStringParamName());

}  // namespace
