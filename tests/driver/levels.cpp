/*
 * Puts a game straight into a chosen level by writing the save of a player who has got that far,
 * loading it and preparing the level as the entry panels do. Driver::openLevel does this for
 * ordinary restaurants and hands night-market stalls to openNightLevel; both end in beginLevel.
 * The order is what makes it work: values are written to the save first, then loaded, then used to
 * prepare the level. The last two functions are the driver's commands for opening a level and for
 * describing the one in play.
 */
#include "tests/driver/levels.h"

#include <algorithm>

#include "data/calendar.h"
#include "data/free_play.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "play/guests/people_need_food.h"
#include "play/level_preparation.h"
#include "play/level_rules.h"
#include "play/scene_game.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

using namespace GameControl;

namespace {

void reach(const LevelSetup& setup) {
    // The other modes are played in restaurants that the campaign has finished, provided that it has a next one.
    const bool campaign = setup.mode == Mode::Campaign;
    // In the campaign restaurant 3 is stored as 3. In another mode it is stored as 4 if restaurant
    // 4 has a kitchen, so that 3 counts as finished, and as 3 otherwise.
    SetIntDataInfoValue(SaveKey::kRestaurant,
                        setup.restaurant + (!campaign && hasKitchen(setup.restaurant + 1) ? 1 : 0));
    SetIntDataInfoValue(SaveKey::kLevel, campaign ? setup.level : 1);
    // In the campaign's restaurant 0 the repair keeps pace with the levels, at one step for every
    // two: level 8 gives step 4 and level 13 gives step 7. Everywhere else the repair is complete.
    SetIntDataInfoValue(SaveKey::kRepairStep, campaign && setup.restaurant == 0 ? (setup.level + 1) / 2 : kRepairSteps);
    SetBoolDataInfoValue(SaveKey::kStoryPending, false);
    // Hard campaign and free play keep their own place under their own keys, beside the campaign
    // progress written above.
    if (setup.mode == Mode::HardCampaign) {
        SetIntDataInfoValue(SaveKey::kHardRestaurant, setup.restaurant);
        SetIntDataInfoValue(SaveKey::kHardLevel, setup.level);
    } else if (isFreePlay(setup.mode)) {
        SetIntDataInfoValue(freePlayState(setup.mode).restaurantKey, setup.restaurant);
        SetIntDataInfoValue(freePlayState(setup.mode).levelKey, setup.level);
    }
    for (int tutorial = 0; tutorial < kTutorials; ++tutorial)
        SetBoolDataInfoValue(SaveKey::kTeachPending, false, tutorial);
}

template <class Table>
void buyUpgrades(const LevelSetup& setup, const SaveKey::Int<2>& key, const Table& table, int items) {
    for (int item = 0; item < items; ++item) {
        // Starts at 1 and stops at the table's last row, however many upgrades are asked for. Each
        // pass overwrites the one before, so the highest upgrade allowed remains. In the campaign
        // at level 12, upgrades that unlock at 5, 13 and 14 leave the second one bought.
        for (int upgrade = 1; upgrade <= std::min(setup.upgrades, kUpgradeLevels - 1); ++upgrade) {
            if (setup.mode != Mode::Campaign || table[item][upgrade].UnlockLevel <= setup.level + 1)
                SetIntDataInfoValue(key, upgrade, setup.restaurant, item);
        }
    }
}

void loadAndPrepare(Mode mode) {
    GameApplication::loadSavedState();
    // Set between the two calls, so that the load cannot replace it and the preparation finds it.
    DataSceneInfo.PlayMode = mode;
    LevelPreparation::prepareLevel();
}

}  // namespace

Driver Driver::inLevel(const LevelSetup& setup) {
    Driver game = loaded({.language = setup.language, .size = setup.size, .seed = setup.seed});
    game.openLevel(setup);
    return game;
}

// Both checks come before anything is written, so a refused restaurant leaves the save as it was.
Driver& Driver::openLevel(const LevelSetup& setup) {
    if (!isCampaignRestaurant(setup.restaurant) && !isNightRestaurant(setup.restaurant))
        throw DriverError("restaurant " + std::to_string(setup.restaurant) + " is neither the campaign's nor a stall");
    if (!hasKitchen(setup.restaurant))
        throw DriverError("restaurant " + std::to_string(setup.restaurant) + " has no kitchen");
    if (DataSceneInfo.StartupFlag) GameApplication::loadSavedState();
    TimeBoolNewDay();
    DataServerData.ActivityId = DataServerData.NightEventIndex = kNoEvent;  // only the home screen starts events
    if (isNightRestaurant(setup.restaurant)) return openNightLevel(setup);
    reach(setup);
    if (setup.upgrades > 0) {
        // This load serves only to fill the tables. The upgrades go into the save, and the later
        // loadAndPrepare brings them into play.
        loadAndPrepare(setup.mode);  // for the tables, which say what can be bought
        buyUpgrades(setup, SaveKey::kFoodLevel, DataSceneInfo.DishTable, GoodsData.FoodCount);
        buyUpgrades(setup, SaveKey::kStationLevel, DataSceneInfo.StationTable, GoodsData.StationCount);
    }
    // Applied after everything else, so a setup can override whatever was written above, and
    // before the load, so that it counts.
    for (const SavedValue& saved : setup.save) set(saved.key, saved.value);
    loadAndPrepare(setup.mode);
    if (setup.mode == Mode::Challenge) LevelPreparation::drawChallengeKind();
    return beginLevel();
}

// As the night market's entry panel sets a level up, with the stall and the level or row that the setup names.
Driver& Driver::openNightLevel(const LevelSetup& setup) {
    const LevelPreparation::NightRunKeys keys = LevelPreparation::nightRunKeys(setup.run);
    SetIntDataInfoValue(keys.restaurant, setup.restaurant);
    SetIntDataInfoValue(keys.level, setup.level);
    for (const SavedValue& saved : setup.save) set(saved.key, saved.value);
    GameApplication::loadSavedState();
    // Chosen after the load and before the preparation, as PlayMode is for an ordinary level.
    DataSceneInfo.NightSubMode = setup.run;
    if (!LevelPreparation::prepareNightLevel()) throw DriverError("the night market's main run is over");
    return beginLevel();
}

// As the entry's begin button does it, once the level is prepared.
Driver& Driver::beginLevel() {
    if (watchEveryFrame) watchEveryFrame(*this);  // the level is asked for now
    LevelPreparation::InitBeginGameData();
    return open(Screens::level());
}

void openLevel(Driver& game, const Arguments& args, Reply&) {
    const int restaurant = args.integer(0), mode = args.integer(2);
    if (isNightRestaurant(restaurant)) {
        if (mode < toInt(NightMode::Main) || mode > toInt(NightMode::SecondHard))
            throw DriverError("the night market's runs are 0, 1, 2 and 3");
        game.openLevel({.restaurant = restaurant, .level = args.count(1), .run = static_cast<NightMode>(mode)});
        return;
    }
    if (const auto kind = static_cast<Mode>(mode);
        kind != Mode::Campaign && kind != Mode::HardCampaign && !isFreePlay(kind))
        throw DriverError("the modes with levels are 0, 1, 2 and 5");
    game.openLevel(
        {.restaurant = restaurant, .level = args.count(1), .mode = static_cast<Mode>(mode), .upgrades = args.count(3)});
}

void describeLevel(Driver& game, const Arguments&, Reply& reply) {
    const SceneGame* level = game.find<SceneGame>();
    if (!level) throw DriverError("no level is running");
    // One list for each seat, in the order of the seats. A seat with no guest, or whose guest has
    // no menu showing, keeps an empty list, so positions always match seats.
    std::vector<std::vector<int>> orders(DataSceneInfo.SeatCount);
    for (const PeopleNeedFood* order : level->PeopleNeedNode) {
        if (order && order->NeedMenuNode) orders[order->TableIndex] = order->NeedMenuNode->wantedDishes();
    }
    reply.add("restaurant", DataSceneInfo.CurSceneId);
    if (LevelRules::inNightMarket()) {
        reply.add("run", toInt(DataSceneInfo.NightSubMode));
        reply.add("level", GetIntDataInfoValue(LevelPreparation::nightRunKeys(DataSceneInfo.NightSubMode).level));
    } else {
        reply.add("level", LevelPreparation::levelNumber());
    }
    reply.add("goal", DataSceneInfo.GoalTarget);
    reply.add("progress", DataSceneInfo.GoalProgress);
    reply.add("orders", orders);
}
