/*
 * Puts the game into a known state by starting real levels through `Driver` and then writing to
 * the shared records `DataSceneInfo` and `GoodsData`. A quiet kitchen is the upgraded last level
 * with its schedules stopped, so a guest arrives when `seatGuest` lets one in. Order matters: the
 * level is started first and the records are changed after it, and a kitchen is rebuilt once
 * `GoodsData` holds what the test wants. The remaining helpers tap a slot or read what is drawn,
 * and leave no finger down.
 */
#include "tests/restaurants/kitchen_setups.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "play/guests/people_need_food.h"
#include "play/scene_game_status.h"
#include "restaurants/restaurants.h"
#include "tests/driver/levels.h"

namespace {

constexpr int kLongPatience = 60;

}  // namespace

// An ordinary restaurant's count is read from the running game, so a level is started just for
// that and held in `game` until the sum is done. A level state of 0 gives 20 levels and 1 gives
// 30.
int levelCount(int restaurant) {
    if (isNightRestaurant(restaurant)) return kNightLevels;
    const auto game = Driver::inLevel({.restaurant = restaurant});
    return 20 + 10 * GameControl::GetLevelState();
}

Driver upgradedLevel(int restaurant, int level, Mode mode) {
    LevelSetup setup{.restaurant = restaurant, .level = level, .mode = mode, .upgrades = kUpgradeLevels - 1};
    // A night-market stall buys no upgrades, and its hard levels are a path of its main run.
    if (isNightRestaurant(restaurant))
        return Driver::inLevel({.restaurant = restaurant,
                                .level = level,
                                .run = mode == Mode::HardCampaign ? NightMode::MainHard : NightMode::Main});
    // The campaign stays at this restaurant's end, so that its tests need no other restaurant's content.
    if (mode != Mode::Campaign)
        setup.save = {{SaveKey::kRestaurant, restaurant}, {SaveKey::kLevel, levelCount(restaurant) - 1}};
    return Driver::inLevel(setup);
}

Driver quietKitchen(int restaurant) {
    auto game = upgradedLevel(restaurant, levelCount(restaurant) - 1);
    auto* host = game.find<SceneGame>();
    // The scene and its status node keep separate schedules, so both must be stopped, or one would
    // go on running the level.
    host->unscheduleAll();
    host->StatusNode->unscheduleAll();
    DataSceneInfo.FailRule = FailOn::Nothing;
    return game;
}

void orderOnly(int dish) {
    // Only the first `OrderCount` entries of the ring are overwritten, while every order size
    // becomes 1, so a guest asks for a single dish.
    std::fill_n(GoodsData.OrderRing.begin(), GoodsData.OrderCount, dish);
    GoodsData.OrderSizes.fill(1);
    GoodsData.PatienceMax = kLongPatience;
}

Handle<PeopleNeedFood> seatGuest(Driver& game, int dish) {
    orderOnly(dish);
    // Held weakly: a guest who leaves meanwhile is freed, and the newcomer may be given the same address.
    std::vector<Handle<PeopleNeedFood>> seated;
    for (PeopleNeedFood* order : game.findAll<PeopleNeedFood>()) seated.emplace_back(order);
    game.find<SceneGame>()->AutoCreatePeople();
    PeopleNeedFood* newcomer = nullptr;
    // The order may not be there as soon as the guest is made, so frames run until somebody
    // outside `seated` wants the dish. Guests who already wanted it are passed over.
    game.waitUntil([&] {
        for (PeopleNeedFood* order : game.findAll<PeopleNeedFood>())
            if (order->BoolPeopleFoodTrue(dish) && std::ranges::count(seated, order, &Handle<PeopleNeedFood>::get) == 0)
                newcomer = order;
        return newcomer != nullptr;
    });
    return newcomer;
}

void throwAway(Driver& game, const Slot& slot) {
    for (int i = 0; i < PublicDataBase.TrashTapCount; ++i) game.tap(slot.dishTouch()->worldBox().centre());
}

bool greysUnderFinger(Driver& game, const Slot& slot) {
    const engine::Point at = slot.SlotTouchNode->worldBox().centre();
    // The step lets the press take effect before the colour is read, and the second one lets the
    // release take effect before the test goes on.
    game.down(0, at).step();
    const engine::Color colour = slot.SlotNode->color();
    game.up(0, at).step();
    return colour != engine::kWhite;
}

bool bouncing(const engine::Node* node) { return node && node->actionCount() > 0; }

std::vector<const engine::Sprite*> padlocks() {
    std::vector<const engine::Sprite*> found;
    for (const char* tint : {"", "_Red", "_Light", "_Green", "_Blue", "_Red_Light"})
        std::ranges::copy(sight::pictures(fmt::format("PublicRes/Lock_Logo{}.png", tint)), std::back_inserter(found));
    return found;
}

KitchenFrame& rebuildKitchen(Driver& game, int restaurant) {
    SceneGame& host = *game.find<SceneGame>();
    // The old kitchen leaves first, so that the new one is not built beside it. A reference taken
    // earlier, such as the fixture's `kitchen`, does not follow to the new one.
    game.find<KitchenFrame>()->removeFromParent();
    KitchenFrame* kitchen = buildKitchen(restaurant, host);
    host.PlayLayer->add(kitchen);
    return *kitchen;
}
