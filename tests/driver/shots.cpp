#include "tests/driver/shots.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/progress.h"
#include "data/sizes.h"
#include "play/kitchen.h"
#include "play/kitchen/kitchen_frame.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/every_screen.h"

namespace {

constexpr double kFirstLook = 10, kLastLook = 25;  // seconds into the level
constexpr int kGuestsWaiting = 2;

bool somethingCooks(KitchenFrame& kitchen) {
    return std::ranges::any_of(kitchen.items(EnumKindType::Appliance), [](const GoodsInfoStruct& item) {
        return item.MainState == MachineState::Busy ||
               std::ranges::any_of(item.slots, [](const Slot& slot) { return slot.is(SlotState::Cooking); });
    });
}

}  // namespace

std::vector<ShotSubject> everyShotSubject() {
    std::vector<ShotSubject> subjects;
    for (const ScreenVisit& screen : everyScreen()) subjects.push_back({std::string(screen.name), screen.open});
    for (const int restaurant : restaurantsWithKitchens())
        subjects.push_back(
            {fmt::format("kitchen_{:02}", restaurant), [restaurant] { return busyKitchen(restaurant); }});
    return subjects;
}

std::vector<ShotLook> everyShotLook() {
    std::vector<ShotLook> looks;
    for (int language = 0; language < static_cast<int>(kShotLanguages.size()); ++language) {
        for (const engine::Size size : kShotSizes)
            looks.push_back({kShotLanguages[language], {.language = language, .size = size}});
    }
    return looks;
}

std::string sizeName(engine::Size size) { return fmt::format("{}x{}", size.width, size.height); }

std::string shotFileName(std::string_view subject, const ShotLook& look) {
    return fmt::format("{}.{}.{}.png", subject, look.language, sizeName(look.look.size));
}

Driver busyKitchen(int restaurant) {
    const bool night = isNightRestaurant(restaurant);
    auto game = Driver::inLevel({.restaurant = restaurant,
                                 .level = night ? kHardLevels - 1 : lastLevelOf(restaurant) - 1,
                                 .upgrades = night ? 0 : 1,
                                 .save = {{"Int_Show_Up_Data_Id", 52}}});
    const SceneGame* level = game.find<SceneGame>();
    Autoplayer player(game);
    const bool busy = player.playUntil([&] {
        const auto waiting = std::ranges::count_if(level->PeopleNeedNode, [](const auto& order) { return !!order; });
        return game.seconds() >= kLastLook ||
               (game.seconds() >= kFirstLook && waiting >= kGuestsWaiting && somethingCooks(player.kitchen()));
    });
    if (!busy) throw DriverError(fmt::format("the level of restaurant {} ended before it was busy", restaurant));
    return game;
}
