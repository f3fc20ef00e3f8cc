/*
 * Turns the current mode and the saved progress into one level ready to play, left in the shared
 * records and not returned. The restaurant is chosen and its tables loaded, then the level's
 * record is copied, the orders are planned from it, and the goal is derived last because it is
 * counted from those orders. Entry cost and the cooking and burning factors are separate calls
 * that build on what the preparation left. Unreadable tables are gathered in one list, which each
 * table check starts afresh and a goal of nothing adds to.
 */
#include "play/level_preparation.h"

#include <algorithm>
#include <vector>

#include "data/bonuses.h"
#include "data/content_tables.h"
#include "data/currency.h"
#include "data/free_play.h"
#include "data/outfits.h"
#include "data/pet_skills.h"
#include "data/progress.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/vitality.h"
#include "engine/assets/assets.h"
#include "engine/base/fill.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "play/kitchen.h"
#include "play/level_rules.h"
#include "play/orders/orders.h"

namespace LevelPreparation {

namespace {

constexpr int kGentleRestaurants = 3;  // the first ones ask for less and give more time
constexpr int kRaisedFreePlaySeconds = 100;
constexpr int kFirstDoubleRule = toInt(FailOn::AngerOrBurning);
constexpr int kMostMoneyModeGuests = 30;  // more is a fault of the content, though it can be played

Mode mode() { return DataSceneInfo.PlayMode; }
Difficulty difficulty() { return freePlayState(mode()).difficulty; }
bool inGentleRestaurant() { return DataSceneInfo.CurSceneId < kGentleRestaurants; }

std::vector<std::string> unreadable;  // of the prepared kitchen

// A save from elsewhere may have finished restaurants that have no kitchen here. Only a win draws anew, so one of
// those would stay for good: another of the pool takes its place, or else the first restaurant.
int freePlayRestaurant() {
    // This is a copy, so a replacement restaurant has to be written to the save as well as
    // returned.
    const FreePlayState state = freePlayState(mode());
    if (hasKitchen(state.restaurant)) return state.restaurant;
    std::vector<int> open;
    for (int restaurant = 0; restaurant < DataSceneInfo.StorySceneId; ++restaurant)
        if (state.pool[restaurant] && hasKitchen(restaurant)) open.push_back(restaurant);
    // The draw is made only from a list with something in it; an empty one falls back to
    // restaurant 0.
    state.restaurant = open.empty() ? 0 : open[engine::dice().below(static_cast<int>(open.size()))];
    GameControl::SetIntDataInfoValue(state.restaurantKey, state.restaurant);
    return state.restaurant;
}

void chooseRestaurant() {
    auto& info = DataSceneInfo;
    if (isFreePlay(mode())) {
        info.CurSceneId = freePlayRestaurant();
    } else if (mode() == Mode::HardCampaign) {
        info.CurSceneId = GameControl::GetIntWithin(SaveKey::kHardRestaurant, {0, kCampaignRestaurants});
        info.HardLevel = GameControl::GetIntWithin(SaveKey::kHardLevel, {0, kHardLevels - 1});
    } else {
        info.CurSceneId = info.StorySceneId;
    }
    // Takes no argument, so the restaurant must be settled in the records before this point.
    DataLevelRead::ReadSceneData();
    DataLevelRead::ClearFoodsInfo();
    checkTables(info.CurSceneId, isFreePlay(mode()) ? SharedTable::FreePlay : SharedTable::None);
}

// Keeps the index inside the level tables: a level number of kMaxLevels or more uses the last row,
// kMaxLevels - 1.
int tableRow() { return std::clamp(levelNumber(), 0, kMaxLevels - 1); }

// The campaigns read a row of the loaded table, normal free play computes its level, and the
// higher difficulties use the goal saved in the free play state.
LevelRecord chosenLevel() {
    if (!isFreePlay(mode())) return DataSceneInfo.LevelTable[tableRow()];
    if (difficulty() == Difficulty::Normal) return freePlayLevel(mode(), levelNumber());
    const FreePlayState state = freePlayState(mode());
    // Top fails on anything. Otherwise `hardRule` counts on from the first double rule, so 0 is
    // AngerOrBurning itself and 1 the rule after it.
    const auto rule =
        difficulty() == Difficulty::Top ? FailOn::Anything : static_cast<FailOn>(kFirstDoubleRule + state.hardRule);
    return {state.hardGoal, rule, kRaisedFreePlaySeconds};
}

void planCampaignOrders() {
    auto& info = DataSceneInfo;
    // `LevelLimit` means seconds in a timed level and guests in any other, so only the timed one
    // has to be converted.
    const int guests = info.TimedLevel
                           ? guestsWithin(info.LevelLimit, info.GuestPeriod[tableRow()], TableRanges::kGuestGap)
                           : info.LevelLimit;
    planOrders(guests, info.DishesPerGuest[tableRow()]);
}

void planFreePlayOrders() {
    auto& info = DataSceneInfo;
    // Restaurants beyond the campaign's last share its row, which keeps the index inside the free
    // play tables.
    const int restaurant = std::min(info.CurSceneId, kCampaignRestaurants - 1);
    const int limit = info.LevelLimit;
    if (!info.TimedLevel) {
        planOrders(limit, info.YsTableB[restaurant].DishesUntimed);
    } else if (difficulty() == Difficulty::Normal) {
        // Some seconds are held back from the planning, 8 here and for Hard, 6 for Top. With a
        // limit of 100, guests are planned for 92 or 94 seconds.
        planOrders(guestsWithin(limit - 8, info.YsTableA[restaurant].Period, 0.5f), info.YsTableB[restaurant].Dishes);
    } else if (difficulty() == Difficulty::Hard) {
        planOrders(guestsWithin(limit - 8, info.YsHardPeriod[restaurant], 0.6f), info.YsHardDishes[restaurant]);
    } else {
        DataLevelRead::ReadLevelComDataYsEm(restaurant);
        planOrders(guestsWithin(limit - 6, info.YsTopPeriod, 0.6f), info.YsTopDishes);
    }
    if (mode() == Mode::Money && GoodsData.OrderSizeCount > kMostMoneyModeGuests) engine::logLine("error");
}

// Of what all orders are worth at the best prices.
float coinGoalShare() {
    if (mode() == Mode::Campaign) return static_cast<float>(DataSceneInfo.CoinTargetPercent[tableRow()]) / 100;
    // The campaign has its share in a table, where 80 becomes 0.8. Normal free play asks for 0.95,
    // and everything else, the hard campaign included, for 0.98.
    return isFreePlay(mode()) && difficulty() == Difficulty::Normal ? 0.95f : 0.98f;
}

// How many of the ordered dishes a goal of dishes leaves out. With 40 ordered in a gentle
// restaurant, 38 are enough.
int dishesSpared() {
    if (mode() != Mode::Campaign) return 0;
    if (inGentleRestaurant()) return 2;
    return DataSceneInfo.CurSceneId == 6 && levelNumber() == 15 ? 1 : 0;
}

int goalTarget() {
    switch (DataSceneInfo.GoalKind) {
        case Goal::Coins:
            // The prices have to be set up before the orders are added up. The product is cut to
            // whole coins: a worth of 333 at 0.95 is 316.35 and gives 316.
            GameFoodMenuMoveCom::InitLvMaxNeedMenuPrice(true);
            return static_cast<int>(coinGoalShare() * static_cast<float>(orderedDishesWorth()));
        case Goal::Dishes: return static_cast<int>(orderedDishes().size()) - dishesSpared();
        case Goal::Hearts: return GoodsData.OrderSizeCount - (mode() == Mode::Campaign && inGentleRestaurant() ? 1 : 0);
    }
    // A kind outside the three cases ends as a goal of 0, which refuseGoalOfNothing looks for.
    return 0;
}

// The factor that a challenge of this kind starts from; 1 in any other level.
float handicap(Handicap kind, float usually, float atTop) {
    if (!LevelRules::playing(Mode::Challenge) || DataSceneInfo.TzChallengeKind != kind) return 1;
    return difficulty() == Difficulty::Top ? atTop : usually;
}

// In percent, from the pets owned and the one that comes along. They help in free play only.
float petBonus(PetSkill skill) {
    if (!LevelRules::inFreePlay()) return 0;
    return GameControl::GetPetSkinInfo(toInt(skill)) +
           static_cast<float>(PetInfoData::skillAmount(DataServerData.LevelPet, skill));
}

}  // namespace

void prepareLevel() {
    // Leaves the records exactly as they were, so values of an earlier level can still stand in
    // them.
    if (mode() == Mode::StoryReplay || mode() == Mode::Catalogue) return;
    auto& info = DataSceneInfo;
    chooseRestaurant();

    const LevelRecord level = chosenLevel();
    info.GoalKind = level.GoalKind;
    info.FailRule = level.FailRule;
    info.LevelLimit = level.Limit;
    // Must follow the copying of the record and come before the planning, which takes a different
    // path for a timed level.
    info.TimedLevel = DataLevelRead::GetBoolPeopleNum();

    isFreePlay(mode()) ? planFreePlayOrders() : planCampaignOrders();
    GameFoodMenuMoveCom::MenuNeedClear(info.CurSceneId);
    // Needs the finished orders: coins and dishes are counted from the ordered dishes, hearts from
    // the number of guests.
    info.GoalTarget = goalTarget();
    refuseGoalOfNothing(isFreePlay(mode())             ? kFreePlayTable
                        : mode() == Mode::HardCampaign ? kHardLevelsTable
                                                       : kLevelsTable);
    // Added only after the guests are planned, otherwise the extra seconds would bring more
    // guests. A limit of 60 becomes 65 in a gentle restaurant and 63 in others.
    if (info.TimedLevel) info.LevelLimit += inGentleRestaurant() ? 5 : 3;  // time to spare: no guest is planned for it
}

const std::vector<std::string>& unreadableTables() { return unreadable; }

void checkTables(int restaurant, SharedTable shared) {
    // Cleared before the early return, so a restaurant without a kitchen does not inherit the
    // faults of the one checked before.
    unreadable.clear();
    if (!hasKitchen(restaurant)) return;
    unreadable = DataLevelRead::unreadableTables(restaurant);
    if (shared == SharedTable::SecondRun && !DataLevelRead::secondRunTableFits())
        unreadable.emplace_back(kSecondRunTable);
    if (shared == SharedTable::FreePlay && !DataLevelRead::freePlayTableFits()) unreadable.emplace_back(kFreePlayTable);
    for (const std::string& file : unreadable) engine::assets().noteMissing(file);
}

void refuseGoalOfNothing(std::string_view levelTable) {
    // With a table already known to be unreadable, a goal of 0 is only its consequence, and
    // blaming a second table would mislead. A restaurant without a kitchen has no table to blame.
    if (DataSceneInfo.GoalTarget > 0 || !unreadable.empty() || !hasKitchen(DataSceneInfo.CurSceneId)) return;
    // A level of coins is worth what its foods' prices make; any other goal is counted from the level's own numbers.
    const std::string_view table = DataSceneInfo.GoalKind == Goal::Coins ? kFoodsTable : levelTable;
    unreadable.push_back(engine::fill(table, DataSceneInfo.CurSceneId));
    engine::log("data error: {} gives a goal of {}", unreadable.back(), DataSceneInfo.GoalTarget);
    engine::assets().noteMissing(unreadable.back());
}

// Each free play mode, the hard campaign and the story keep separate counters. Any mode that is
// neither free play nor the hard campaign gets the story's.
int levelNumber() {
    if (isFreePlay(mode())) return freePlayState(mode()).level;
    return mode() == Mode::HardCampaign ? DataSceneInfo.HardLevel : DataSceneInfo.StoryLevel;
}

void drawChallengeKind() {
    // The redraw below relies on LessTime being the last kind: drawing below `kLast` can give
    // every kind except that one. TimedLevel must already be settled by prepareLevel.
    constexpr int kLast = toInt(Handicap::LessTime);
    int kind = GameControl::GetIntWithin(SaveKey::kTzHandicap, {0, kLast});
    if (kind == kLast && !DataSceneInfo.TimedLevel) kind = engine::dice().below(kLast);
    DataSceneInfo.TzChallengeKind = static_cast<Handicap>(kind);
}

namespace {

// No pet and no outfit helps here: only the night market's own goods, on bases that are lower in the second run.
void beginNightLevel() {
    constexpr int kSpeedGoods = 0, kBurnGoods = 1;
    const bool second = LevelRules::inSecondRun();
    DataServerData.LevelPet = 0;
    // These goods are added as plain fractions, without the division by 100 used for other levels.
    // A bonus of 0.1 gives 1.1 in the first run and 0.9 in the second.
    DataSceneInfo.CookSpeed = (second ? 0.8f : 1.0f) + GameControl::GetGoodsUpInfoGs(kSpeedGoods);
    DataSceneInfo.BurnFactor = (second ? 0.7f : 1.0f) + GameControl::GetGoodsUpInfoGs(kBurnGoods);
}

}  // namespace

// In the night market `PlayMode` is what the last other level left, so it is asked only through the level's rules.
void InitBeginGameData() {
    if (LevelRules::inNightMarket()) return beginNightLevel();
    constexpr int kSpeedGoods = 0, kBurnGoods = 1;
    const bool freePlay = LevelRules::inFreePlay();
    // Set before the bonuses are computed, since petBonus reads the pet from this record. Outside
    // free play the pet is reset to 0.
    DataServerData.LevelPet = freePlay ? freePlayState(mode()).pet : 0;

    const int outfit = freePlay ? MainHeroClothInfoData::wornBonus(HeroBonus::CookSpeed) : 0;
    const float faster =
        petBonus(PetSkill::CookSpeed) + static_cast<float>(outfit) + GameControl::GetGoodsUpInfo(kSpeedGoods);
    const float later = petBonus(PetSkill::SlowBurning) + GameControl::GetGoodsUpInfo(kBurnGoods);
    // The bonuses are added to the base here but multiplied into it for burning. From a base of
    // 0.8, 20 percent gives a speed of 1.0, while the burn factor becomes 0.8 * 1.2 = 0.96.
    DataSceneInfo.CookSpeed = handicap(Handicap::SlowCooking, 0.8f, 0.75f) + faster / 100;
    DataSceneInfo.BurnFactor = handicap(Handicap::FastBurning, 0.8f, 0.7f) * ((later + 100) / 100);

    // Only the two campaigns are remembered as the last main mode, so free play leaves that record
    // and its saved copy alone.
    if (!LevelRules::playing(Mode::Campaign) && !LevelRules::playing(Mode::HardCampaign)) return;
    DataServerData.LastMainMode = mode();
    GameControl::SetIntDataInfoValue(SaveKey::kLastMainMode, toInt(mode()));
}

EntryCost entryCost() {
    using namespace LevelRules;
    return {.vitality = playing(Mode::Money) || inSecondRun() ? 1 : 0,
            .coins = playing(Mode::Challenge) ? DataLevelRead::TzExpendMoney() : 0};
}

bool canPayEntryCost() {
    const auto [vitality, coins] = entryCost();
    // A balance is looked at only if that kind is charged, so a level that costs nothing can be
    // entered whatever the balances are.
    return (vitality == 0 || DataSceneInfo.Vitality >= vitality) && (coins == 0 || DataSceneInfo.Coins >= coins);
}

bool payEntryCost() {
    GameControl::SaveTogether together;
    // Both balances are checked before either is touched, so no half payment can happen. The calls
    // below add, hence the negated amounts.
    if (!canPayEntryCost()) return false;
    const auto [vitality, coins] = entryCost();
    if (vitality > 0) DataLevelRead::VitAddNumData(-vitality);
    if (coins > 0) DataLevelRead::SetMoneyValue(-coins);
    return true;
}

bool dishesTooCheapForGoal() {
    if (mode() != Mode::Campaign || DataSceneInfo.GoalKind != Goal::Coins) return false;
    // Passes false where goalTarget passed true, so the orders are now valued at present prices.
    // GoalTarget was stored earlier and keeps its value for the comparison.
    GameFoodMenuMoveCom::InitLvMaxNeedMenuPrice(false);
    return orderedDishesWorth() < DataSceneInfo.GoalTarget;
}

// Each goal with each single fail rule, first counted and then timed.
LevelRecord freePlayLevel(Mode mode, int level) {
    const bool timed = level >= kFreePlayLevels / 2;
    const int guests = mode == Mode::Money ? 21 : 23;
    const int seconds = mode == Mode::Money ? 90 : 100;
    // The rule changes with every level and the goal with every third, so the pairs repeat after
    // nine. Level 4 has goal 4 / 3 % 3 = 1 and rule 4 % 3 + 1 = 2. Rule 0 does not occur.
    return {static_cast<Goal>(level / 3 % 3), static_cast<FailOn>(level % 3 + 1), timed ? seconds : guests};
}

void planOrders(int guests, float dishesPerGuest) {
    // The upper bound keeps the loop below inside OrderSizes.
    guests = std::clamp(guests, 0, kMaxGuests);
    const int dishes = TableRanges::dishesOf(guests, dishesPerGuest);
    // Raised to one only after the dishes are counted, so the division and remainder below never
    // have zero guests.
    guests = std::max(guests, 1);
    GoodsData.OrderCount = dishes;
    GoodsData.OrderSizeCount = guests;
    // Clears the sizes left by an earlier level that had more guests.
    GoodsData.OrderSizes = {};
    // The remainder goes to the first guests, one dish each. 14 dishes for 4 guests give 4, 4, 3,
    // 3.
    for (int guest = 0; guest < guests; ++guest)
        GoodsData.OrderSizes[guest] = dishes / guests + (guest < dishes % guests ? 1 : 0);
}

int guestsWithin(int seconds, float& period, float gap) {
    // Written this way the test also catches a value that is not a number. `period` is a
    // reference, so the 1 stays in the caller's table.
    if (!(period > 0)) period = 1;
    return TableRanges::guestsWithin(seconds, period, gap);
}

}  // namespace LevelPreparation
