/*
 * Lists the pictures to take and prepares the game for the two kinds that need a level. A subject
 * carries a function, so a kitchen's level starts when `open` is called, not when the list is
 * made. Kitchen subjects go through `busyKitchen`, where an autoplayer works until the scene is
 * lively, and dish subjects through `dishBoard`, which lays a sheet over the level. Both begin
 * with `lateLevel`.
 */
#include "tests/driver/shots.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "data/level_records.h"
#include "data/progress.h"
#include "data/sizes.h"
#include "engine/render/color_layer.h"
#include "play/guests/people_need_food.h"
#include "play/kitchen.h"
#include "play/kitchen/kitchen_frame.h"
#include "play/orders/dish_pictures.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/every_screen.h"
#include "ui/labels.h"

namespace {

constexpr double kFirstLook = 10, kLastLook = 25;  // seconds into the level
constexpr int kGuestsWaiting = 2;

// Enough guests wait, and every bubble shows what it wants: none is opening, covered or emptied.
bool ordersShown(const SceneGame& level) {
    int shown = 0;
    // An empty place is skipped, but one order without an open dish fails the whole test: three
    // guests of whom one has such an order give false, not two.
    for (const auto& order : level.PeopleNeedNode) {
        if (order && order->openDishes().empty()) return false;
        shown += order ? 1 : 0;
    }
    return shown >= kGuestsWaiting;
}

// Work may show in the appliance's own state or only in one of its slots, so either is enough.
bool somethingCooks(KitchenFrame& kitchen) {
    return std::ranges::any_of(kitchen.items(EnumKindType::Appliance), [](const GoodsInfoStruct& item) {
        return item.MainState == MachineState::Busy ||
               std::ranges::any_of(item.slots, [](const Slot& slot) { return slot.is(SlotState::Cooking); });
    });
}

// A night restaurant takes its level from `kHardLevels` and gets no upgrades, whatever the caller
// asked for.
LevelSetup lateLevel(int restaurant, int upgrades) {
    const bool night = isNightRestaurant(restaurant);
    return {.restaurant = restaurant,
            .level = night ? kHardLevels - 1 : lastLevelOf(restaurant) - 1,
            .upgrades = night ? 0 : upgrades,
            .save = {{"Int_Show_Up_Data_Id", 52}}};
}

}  // namespace

std::vector<ShotSubject> everyShotSubject() {
    std::vector<ShotSubject> subjects;
    for (const ScreenVisit& screen : everyScreen()) subjects.push_back({std::string(screen.name), screen.open});
    // The lambdas copy the number because they run after the loop is over. Padding makes 7
    // `kitchen_07` and leaves 101 as `kitchen_101`.
    for (const int restaurant : restaurantsWithKitchens())
        subjects.push_back(
            {fmt::format("kitchen_{:02}", restaurant), [restaurant] { return busyKitchen(restaurant); }});
    for (const int restaurant : restaurantsWithKitchens())
        subjects.push_back({fmt::format("dishes_{:02}", restaurant), [restaurant] { return dishBoard(restaurant); }});
    return subjects;
}

std::vector<ShotLook> everyShotLook() {
    std::vector<ShotLook> looks;
    // The index picks the name and is also the game's language number, so `kShotLanguages` must
    // keep the game's order.
    for (int language = 0; language < static_cast<int>(kShotLanguages.size()); ++language) {
        for (const engine::Size size : kShotSizes)
            looks.push_back({kShotLanguages[language], {.language = language, .size = size}});
    }
    return looks;
}

// The `--size` option is checked against this same text, so a new format changes the command line
// as well as the file names.
std::string sizeName(engine::Size size) { return fmt::format("{}x{}", size.width, size.height); }

std::string shotFileName(std::string_view subject, const ShotLook& look) {
    return fmt::format("{}.{}.{}.png", subject, look.language, sizeName(look.look.size));
}

Driver busyKitchen(int restaurant) {
    auto game = Driver::inLevel(lateLevel(restaurant, 1));
    const SceneGame* level = game.find<SceneGame>();
    Autoplayer player(game);
    // From 10 seconds on, waiting orders and cooking food end the play; at 25 seconds it ends
    // whatever the kitchen looks like, so a quiet one still gets its picture.
    const bool busy = player.playUntil([&] {
        return game.seconds() >= kLastLook ||
               (game.seconds() >= kFirstLook && ordersShown(*level) && somethingCooks(player.kitchen()));
    });
    if (!busy) throw DriverError(fmt::format("the level of restaurant {} ended before it was busy", restaurant));
    return game;
}

Driver dishBoard(int restaurant) {
    constexpr int kColumns = 10;
    constexpr Color kPaper{251, 238, 210}, kInk{70, 40, 26};
    auto game = Driver::inLevel(lateLevel(restaurant, kUpgradeLevels - 1));
    // The set shows a dish once even if several kinds list it, and puts the sheet in order of
    // number.
    std::set<int> dishes;
    for (int kind = 0; kind < kMaxDishKinds; ++kind)
        dishes.insert(GoodsData.RegList[kind].begin(), GoodsData.RegList[kind].begin() + GoodsData.RegCount[kind]);

    const Size screen = visibleSize();
    Node* board = game.add(make<ColorLayer>(kPaper), 1000);
    board->setSize(screen);
    // Rounds up: 23 dishes make (23 + 9) / 10 = 3 rows. On a 1560 by 720 screen the cell is then
    // min(156, 240) = 156. With no dishes, `max` keeps the divisor at one.
    const int rows = (static_cast<int>(dishes.size()) + kColumns - 1) / kColumns;
    const float cell = std::min(screen.width / kColumns, screen.height / std::max(rows, 1));
    int at = 0;
    for (const int dish : dishes) {
        // Counts down from the top of the screen: dish 13 is in column 3 of row 1, so its middle
        // is 3.5 cells across and 1.5 down. `at` moves on before the null check, so a dish without
        // a picture leaves a gap.
        const Point middle{(at % kColumns + 0.5f) * cell, screen.height - (at / kColumns + 0.5f) * cell};
        ++at;
        Sprite* picture = dishPicture(restaurant, dish);
        if (!picture) continue;
        const Size size = picture->size();
        // The longer side fills three quarters of the cell: 200 by 100 in a cell of 156 is scaled
        // by 117 / 200 = 0.585. The 1 guards against a picture without size.
        picture->setScale(0.75f * cell / std::max({size.width, size.height, 1.f}));
        board->add(picture, 1, middle);
        addLabel(board, dish, middle + Point{-0.4f * cell, 0.38f * cell}, {.size = 22, .color = kInk});
    }
    game.wait(0.1);
    return game;
}
