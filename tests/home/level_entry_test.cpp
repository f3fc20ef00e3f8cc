/*
 * Drives a running game through the panel shown before a level, in the campaign, hard, money and
 * challenge modes, and through the upgrade cards on it. A test describes a situation as a setup,
 * opens the panel with atLevelEntry, presses buttons by text key or picture name, and reads the
 * outcome from visible texts, saved values and the globals DataSceneInfo and GoodsData. Where a
 * test edits those globals, it does so after the panel opens and before the press that should
 * notice. The table tests swap in one damaged data table and expect the level to stay shut.
 * Restaurants and levels count from 0.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "data/content_tables.h"
#include "data/records.h"
#include "engine/base/log.h"
#include "home/entry/upgrade_card.h"
#include "play/kitchen.h"
#include "tests/home/entry_fixture.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

// Dereferences both the panel and the card, so the level entry must be open and hold a card of
// that kind.
UpgradeCard& card(Driver& game, UpgradeKind kind) { return *game.find<UI_Layer_Main>()->card(kind); }

// Gives one save entry per dish of restaurant 0, up to kMaxFoods. A caller can set one dish apart
// by appending a later entry for the same key.
std::vector<SavedValue> allDishesAt(int level) {
    std::vector<SavedValue> save;
    for (int dish = 0; dish < kMaxFoods; ++dish) save.emplace_back(fill("Int_Scene_0_Foods_ID_%d_Lv", dish), level);
    return save;
}

TEST(LevelEntry, EachSituationHasItsWordsAndItsButtonInBothLanguages) {
    // The texts are keys, looked up in the running game's language, which lets one case serve both
    // languages. The button may be a text key or a picture name.
    struct Case {
        EntrySetup setup;
        std::vector<std::string_view> texts;
        std::string_view button;
    };
    // Fields left out of a setup keep their defaults. The first two hard cases differ only in the
    // saved key: Int_Game_Scene_Level_Kn at 3 gives a level to play, while Int_Game_Scene_Id_Kn at
    // 10 gives the locked panel.
    const Case cases[] = {
        {{}, {"Level_Info_Target", "Level_Info_Id", "Level_Info_NumTime_0", "Level_Next_Info"}, "Level_Begin"},
        {{.level = 19, .save = {{"Bool_Game_Scene_Clear", false}}},
         {"Level_Info_End", "Level_Name_Clear"},
         "Name_Clear"},
        {{.restaurant = 32}, {"Name_Thanks", "Name_Unfinished", "Level_Foods_Max_Info"}, "Name_True"},
        {{.mode = Mode::HardCampaign, .restaurant = 10, .save = {{"Int_Game_Scene_Level_Kn", 3}}},
         {"Scene_Name_Id_0", "Level_Info_Fail_2", "Level_Info_Play_2"},
         "State_Pet_Gray.png"},
        {{.mode = Mode::HardCampaign, .restaurant = 10, .save = {{"Int_Game_Scene_Id_Kn", 10}}},
         {"Level_UnLock", "Level_Clear_Kn_Section", "Level_Kits_Max_Info"},
         "Name_Rest"},
        {{.mode = Mode::HardCampaign, .restaurant = 32, .save = {{"Int_Game_Scene_Id_Kn", 32}}},
         {"Name_Thanks"},
         "Name_True"},
        {{.mode = Mode::Money, .restaurant = 1}, {"Level_Name_Money", "Level_Info_Fail_1"}, "Level_Begin"},
        {{.mode = Mode::Challenge, .restaurant = 3},
         {"Level_Name_Challenge", "Level_Info_Challenge_0"},
         "State_Up.png"},
    };
    // Copied, because the inner loop writes the language into the setup and the array is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.texts[0]);
        for (const int language : {0, 1}) {
            c.setup.language = language;
            auto game = atLevelEntry(c.setup);
            for (const std::string_view key : c.texts) EXPECT_TRUE(game.showsText(key)) << key;
            EXPECT_TRUE(game.hasButton(c.button));
            // Closing comes last, since it takes away the panel that the checks above look at.
            EXPECT_FALSE(game.press("Btn_Clear.png").wait(1).has<UI_Layer_Main>());
        }
    }
}

// The level entry of `restaurant` on a pack whose `table` is missing or holds `contents`: it says that the level cannot
// be read, starts nothing, and names the table in the log.
void expectEntryRefused(int restaurant, std::string_view table, std::optional<std::string_view> contents) {
    // Declared before the game and so destroyed after it: the pack must outlast the game that
    // loads from its path.
    const DamagedPack pack(table, contents);
    std::string log;
    // The sink is global and holds `log` by reference, so the former one is put back as soon as
    // the panel is open. Only lines written during the opening are collected, which means the data
    // error must be logged before Level_Begin is pressed.
    const auto formerSink = engine::setLogSink([&](std::string_view line) { log += line; });
    auto game = atLevelEntry({.restaurant = restaurant, .level = 4, .assets = pack.path()});
    game.allowMissing();
    engine::setLogSink(formerSink);
    EXPECT_TRUE(game.showsText("Level_Unreadable_Info"));
    EXPECT_FALSE(reachesLevel(game.press("Level_Begin")));
    // A table that is present but damaged is expected in this list just like one that is absent.
    EXPECT_THAT(game.missing().files, testing::Contains(table));
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("data error: {}", table)));
}

// A table that is JSON but lacks an array at its length is as damaged: the kitchen would have no foods, stations or
// levels, and its level would be won by waiting or never end.
TEST(LevelEntry, AKitchenWhoseTableIsMissingOrDamagedStartsNothingAndNamesTheFile) {
    struct Damage {
        int restaurant;
        std::string_view table;
        std::optional<std::string_view> contents;
    };
    // The tables are absent, cut off in mid-array, without their array, or with an array of the
    // wrong length. The last row damages a LevelInfoKn table although the panel opens in the
    // normal campaign, so that table has to be checked there too.
    const Damage damages[] = {
        {1, "DataCsv/LevelInfo/Json_Level_1.json", std::nullopt},
        {1, "DataCsv/GoodsInfo/Json_Foods_1.json", "{\"ArrayFoodsData\": [1, 2,"},
        {1, "DataCsv/EditorData/Data_1_Level.json", std::nullopt},
        {29, "DataCsv/LevelInfo/Json_Level_29.json", "{}"},
        {29, "DataCsv/GoodsInfo/Json_Foods_29.json", "{\"ArrayFoodsData\": [1, 2, 3]}"},
        {29, "DataCsv/GoodsInfo/Json_Kits_29.json", "{\"ArrayKitchenData\": []}"},
        {29, "DataCsv/EditorData/Data_29_Level.json", "{\"FoodsInfo\": [0]}"},
        {29, "DataCsv/LevelInfoKn/Json_Level_29_Kn.json", "{\"SceneLevelData\": [1, 2]}"},
    };
    for (const auto& [restaurant, table, contents] : damages) {
        SCOPED_TRACE(table);
        expectEntryRefused(restaurant, table, contents);
    }
}

// The baked table with every number of its arrays, or of the one named `member`, changed by `damage`, which is given
// the number's position.
std::string damagedTable(std::string_view table, const std::function<double(int, double)>& damage,
                         std::string_view member = {}) {
    std::ifstream file(packFolder() / table);
    std::stringstream text;
    text << file.rdbuf();
    rapidjson::Document document;
    document.Parse(text.str().c_str());
    for (auto& array : document.GetObject()) {
        if (!member.empty() && array.name.GetString() != member) continue;
        // Counting restarts for each array, so with rows 7 numbers wide, position % 7 is the
        // column within a row.
        int position = 0;
        // The old value is read before SetDouble replaces it. Numbers that `damage` returns
        // unchanged are still stored as doubles, so 20 is written as 20.0.
        for (auto& number : array.value.GetArray()) number.SetDouble(damage(position++, number.GetDouble()));
    }
    rapidjson::StringBuffer out;
    rapidjson::Writer writer(out);
    document.Accept(writer);
    return out.GetString();
}

// A table of the right shape with numbers that no level can be played with: no guests, a clock of thirty years, no
// slots or cook times of thirty years, each of which would never end; a goal of nothing, won by waiting; or a counter
// with a place out of sight of a narrow window.
TEST(LevelEntry, AKitchenWhoseNumbersCannotBePlayedStartsNothing) {
    // Taken as seconds, 1e9 is about 31.7 years, hence the thirty years above.
    constexpr double kHuge = 1e9;
    // Rows are 7 numbers wide with the limit in column 2, so positions 2, 9, 16 and so on change.
    // The limit is captured by value because the inner lambda outlives this call.
    const auto everyLimit = [](double limit) {
        return [limit](int position, double number) { return position % 7 == 2 ? limit : number; };
    };
    const auto every = [](double value) { return [value](int, double) { return value; }; };
    // Changes single positions and keeps the rest: {{1, 100}} sets the second number to 100. The
    // captured map is const inside the lambda, so it is read with contains and at; operator[]
    // would not compile.
    const auto at = [](std::map<int, double> changes) {
        return [changes](int position, double number) {
            return changes.contains(position) ? changes.at(position) : number;
        };
    };
    // std::function gives the differently typed lambdas one type. The layout cases name a member
    // because their positions mean something only within that one array.
    struct Damage {
        std::string_view table;
        std::function<double(int, double)> numbers;
        std::string_view member = {};
    };
    constexpr std::string_view kLayout = "DataCsv/EditorData/Data_29_Level.json";
    const Damage damages[] = {
        {"DataCsv/LevelInfo/Json_Level_29.json", everyLimit(-5)},
        {"DataCsv/LevelInfo/Json_Level_29.json", everyLimit(0)},
        {"DataCsv/LevelInfo/Json_Level_29.json", everyLimit(kHuge)},
        {"DataCsv/LevelInfo/Json_Level_29.json", every(0)},
        {"DataCsv/LevelInfo/Json_Level_29.json",
         [](int position, double number) {
             return position % 7 == 4 ? 20 : number;  // dishes a guest
         }},
        {"DataCsv/GoodsInfo/Json_Kits_29.json", every(0)},
        {"DataCsv/GoodsInfo/Json_Kits_29.json", every(kHuge)},
        {"DataCsv/GoodsInfo/Json_Kits_29.json",
         [](int position, double number) {
             // Rows are 5 wide here, so positions 2, 7, 12 and so on are looked at. Zeros stay
             // zero, and only entries that already hold a time become 1.
             return position % 5 == 2 && number > 0 ? 1 : number;  // cook times
         }},
        {"DataCsv/GoodsInfo/Json_Foods_29.json", every(kHuge)},
        {"DataCsv/GoodsInfo/Json_Foods_29.json",
         [](int position, double number) {
             // Rows are 3 wide with the price in column 1. It is the fifth level that counts
             // because expectEntryRefused opens level 4, counted from 0.
             return position % 3 == 1 ? 0 : number;  // prices: the fifth level's coin goal is 0
         }},
        {kLayout, at({{1, 100}}), "FoodsInfo"},                        // the first pile's picture, off a 4:3 screen
        {kLayout, at({{38, 99999}}), "KitchenInfo"},                   // the first station's first clock
        {kLayout, at({{9, 0}}), "KitchenInfo"},                        // a holder scaled to nothing
        {kLayout, at({{37, 99999}, {38, -99999}}), "KitchenVes"},      // the second station's food on its holder
        {kLayout, at({{0, 1}, {1, 99999}, {2, 99999}}), "OtherInfo"},  // a picture laid out far off
    };
    for (const auto& [table, numbers, member] : damages) {
        const std::string contents = damagedTable(table, numbers, member);
        // Several cases share a table, so the trace adds the member and the first 60 characters of
        // the damaged text to help tell them apart.
        SCOPED_TRACE(std::string(member) + " " + contents.substr(0, 60));
        expectEntryRefused(29, table, contents);
    }
}

// Counterpart of the refusals: the undamaged tables must all pass. Campaign and night restaurants
// share one numbering, so a single loop covers both. The game is not read again, but it stays
// alive so that the static checks run with one loaded.
TEST(LevelEntry, EveryTableOfThePackCanBePlayed) {
    auto game = Driver::loaded({});
    for (int restaurant = 0; restaurant < kFirstNightRestaurant + kNightRestaurants; ++restaurant) {
        if (!hasKitchen(restaurant)) continue;
        EXPECT_THAT(DataLevelRead::unreadableTables(restaurant), testing::IsEmpty()) << restaurant;
    }
    EXPECT_TRUE(DataLevelRead::secondRunTableFits());
    EXPECT_TRUE(DataLevelRead::freePlayTableFits());
}

TEST(LevelEntry, AFinishedRestaurantLeadsToThePanelOfTheNext) {
    auto game = atLevelEntry({.level = 19, .save = {{"Bool_Game_Scene_Clear", false}}});
    // The save moves from restaurant 0 to restaurant 1 at level 0, and the wait gives the next
    // panel time to open.
    game.press("Name_Clear").wait(4);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), 0);
    EXPECT_TRUE(game.hasButton("Level_Begin"));
}

TEST(LevelEntry, TheHardTabOpensAtRestaurantTenAndIsFreeAndRemembered) {
    {
        // Index 9 is one short of index 10, which the hint shows to the player as 11. The block
        // ends this game before the next begins, as both use DataSceneInfo.
        auto game = atLevelEntry({.restaurant = 9});
        EXPECT_EQ(game.tap(sight::label("Diff_Name_Kn")).step().text("Clear_Chapter"), "Opens at restaurant 11");
        EXPECT_EQ(DataSceneInfo.PlayMode, Mode::Campaign);
    }
    auto game = atLevelEntry({.restaurant = 10, .coins = 7, .save = {{"Int_Game_Scene_Level_Kn", 4}}});
    game.tap(sight::label("Diff_Name_Kn")).step();
    EXPECT_EQ(game.text("Level_Info_Id"), "Level 1-5 / 30");
    // With true as the default, a key that was never saved fails here, so false must really have
    // been written.
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_7_Id", true));
    EXPECT_TRUE(game.press("State_Pet_Gray.png").step().showsText("Hint_Main_NoPet"));
    EXPECT_TRUE(reachesLevel(game.press("Level_Begin")));
    EXPECT_EQ(game.savedInt("Local_Main_Pt_Kn_Selete"), 5);
    EXPECT_EQ(DataSceneInfo.Coins, 7);
}

TEST(LevelEntry, ALockedHardRestaurantLeadsBackToTheNormalTab) {
    auto game = atLevelEntry({.mode = Mode::HardCampaign, .restaurant = 10, .save = {{"Int_Game_Scene_Id_Kn", 10}}});
    game.press("Name_Rest").step();
    EXPECT_EQ(DataSceneInfo.PlayMode, Mode::Campaign);
    EXPECT_FALSE(game.showsText("Level_Clear_Kn_Section"));
}

TEST(LevelEntry, TheMoneyModeTakesOneVitalityOrOffersMore) {
    for (const int vitality : {0, 3}) {
        auto game = atLevelEntry({.mode = Mode::Money,
                                  .restaurant = 1,
                                  .save = {{"Int_Game_Vit_Value", vitality}, {"Int_Game_Vit_Time_Value", 300}}});
        // The press happens inside this expectation, so the two below see its outcome. From 3 the
        // level starts and 2 is left; from 0 the offer appears and the value stays 0 instead of
        // falling to -1.
        EXPECT_EQ(reachesLevel(game.press("Level_Begin")), vitality > 0);
        EXPECT_EQ(game.hasLayer("UI_Layer_NoVit"), vitality == 0);
        EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), std::max(0, vitality - 1));
    }
}

TEST(LevelEntry, TheChallengeTakesItsFeeOnce) {
    struct Case {
        int difficulty, coins, left;
    };
    // The fee follows from the numbers: 1200 - 700 = 500 at difficulty 0, and 800 at difficulty 2.
    // Exactly 800 coins are enough and leave 0, while 799 are refused and kept. As the fees are
    // above zero, left == coins marks a refusal below.
    for (const auto [difficulty, coins, left] : {Case{0, 1200, 700}, Case{2, 800, 0}, Case{2, 799, 799}}) {
        auto game = atLevelEntry({.mode = Mode::Challenge,
                                  .restaurant = 3,
                                  .coins = coins,
                                  .save = {{"Int_Level_Kind_1_Diff", difficulty}}});
        const Handle<Button> start = game.button("Btn_Id_Green_0.png");
        // The second tap would expose a double charge. A paid start must disable the button, and a
        // refusal must leave it enabled.
        game.tap(start).tap(start);
        EXPECT_EQ(start->enabled(), left == coins);
        EXPECT_EQ(game.showsText("Need_More_Value"), left == coins);
        EXPECT_EQ(reachesLevel(game), left < coins);
        EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), left);
    }
}

TEST(LevelEntry, ACountedChallengeNeverGetsLessTimeHoweverOftenItIsOpened) {
    auto game = atLevelEntry({.mode = Mode::Challenge, .restaurant = 3, .save = {{"Int_Game_Scene_Level_Diff_Tz", 3}}});
    for (int opening = 0; opening < 3; ++opening) {
        EXPECT_NE(DataSceneInfo.TzChallengeKind, Handicap::LessTime);
        // The expected text is derived from the current kind, so any kind except LessTime passes.
        EXPECT_TRUE(game.showsText(fill("Level_Info_Challenge_%d", toInt(DataSceneInfo.TzChallengeKind))));
        // GoToSettingFunc is what brings the level entry back here, once the closed panel is gone.
        game.press("Btn_Clear.png").wait(1).find<SceneHome>()->GoToSettingFunc();
        game.wait(1.5);
    }
    EXPECT_EQ(game.savedInt("Int_Game_Scene_Level_Diff_Tz"), 3);
}

TEST(LevelEntry, DishesTooCheapForTheGoalWarnOnce) {
    auto game = atLevelEntry({.level = 18});
    // The goal is replaced after the panel has opened, so the press has to judge the current
    // values in DataSceneInfo.
    DataSceneInfo.GoalKind = Goal::Coins;
    DataSceneInfo.GoalTarget = 100'000;
    EXPECT_FALSE(reachesLevel(game.press("Level_Begin")));
    EXPECT_TRUE(game.showsText("Hint_FoodsLv_Need"));
    // The hint is closed before the second press. That press starts the level with the goal
    // unchanged, so the warning does not block for good.
    game.find<Popup>()->close();
    EXPECT_TRUE(reachesLevel(game.wait(1).press("Level_Begin")));
}

TEST(Upgrades, TheEarliestIsOfferedOnceItsLevelIsReachedOrAtOnceOutsideTheCampaign) {
    struct Case {
        EntrySetup setup;
        bool available;
    };
    // At level 0 the first dish is already on offer but has no button, and Level_Next_Info is
    // shown. At level 9 the button is there, as it is in the money mode without any level given.
    for (const Case& c :
         {Case{{}, false}, Case{{.level = 9}, true}, Case{{.mode = Mode::Money, .restaurant = 1}, true}}) {
        auto game = atLevelEntry(c.setup);
        const UpgradeCard& dishes = card(game, UpgradeKind::Dish);
        EXPECT_EQ(dishes.offer()->item, 0);
        EXPECT_EQ(dishes.buyButton() != nullptr, c.available);
        EXPECT_EQ(game.showsText("Level_Next_Info"), !c.available);
    }
}

TEST(Upgrades, AStationIsPaidForToTheLastCoinAndFeltInTheLevel) {
    auto game = atLevelEntry({.level = 4});
    // Copied, because the purchase changes what the card offers while the item and price are still
    // needed.
    const UpgradeOffer oven = *card(game, UpgradeKind::Station).offer();
    // The station starts at level 0, so row 1 holds what its first upgrade gives.
    const StationRecord better = DataSceneInfo.StationTable[oven.item][1];

    DataSceneInfo.Coins = oven.price - 1;
    EXPECT_TRUE(game.tap(card(game, UpgradeKind::Station).buyButton()).step().showsText("Need_More_Value"));
    EXPECT_EQ(DataSceneInfo.StationLevel[0][oven.item], 0);

    DataSceneInfo.Coins = oven.price;
    game.tap(card(game, UpgradeKind::Station).buyButton()).wait(1.5);
    // The default of -1 keeps a missing save value from passing as 0 coins.
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value", -1), 0);
    EXPECT_EQ(game.savedInt(fill("Int_Scene_0_Kits_ID_%d_Lv", oven.item)), 1);

    ASSERT_TRUE(reachesLevel(game.press("Level_Begin")));
    EXPECT_EQ(GoodsData.StationRecords[oven.item].SlotCount, better.SlotCount);
    EXPECT_EQ(GoodsData.StationRecords[oven.item].CookTime, better.CookTime);
}

// A station's card tells both its places and its cooking time, also the one that the upgrade leaves as it is.
TEST(Upgrades, AKitchenCardTellsEachValueThatTheStationHas) {
    for (const int restaurant : {0, 9}) {  // whose first station grows in places and speed, or only in speed
        auto game = atLevelEntry({.restaurant = restaurant, .level = 4});
        const UpgradeOffer station = *card(game, UpgradeKind::Station).offer();
        // Restaurants 0 and 9 were picked for their first station, so the test stops if another
        // one is offered.
        ASSERT_EQ(station.item, 0);
        EXPECT_TRUE(game.showsText("Kits_Info_ID_0")) << restaurant;
        EXPECT_TRUE(game.showsText("Kits_Info_ID_1")) << restaurant;
    }
}

TEST(Upgrades, TheLastDishRaisesItsPriceAndTurnsTheCardIntoACouplet) {
    auto save = allDishesAt(2);
    // Dish 0 now has two entries, 2 and then 1, and the later one must win. That leaves it as the
    // one dish still to upgrade.
    save.emplace_back("Int_Scene_0_Foods_ID_0_Lv", 1);
    auto game = atLevelEntry({.level = 19, .coins = 5000, .save = save});
    game.tap(card(game, UpgradeKind::Dish).buyButton()).wait(1);
    // The cost stands in the row of the level being bought: going from 1 to 2 charges row 2.
    EXPECT_EQ(DataSceneInfo.Coins, 5000 - DataSceneInfo.DishTable[0][2].UpgradeCost);
    EXPECT_TRUE(game.showsText("Level_Foods_Max_Info"));
    EXPECT_FALSE(game.showsText("Level_Foods_Info"));
    ASSERT_TRUE(reachesLevel(game.press("Level_Begin")));
    EXPECT_EQ(GoodsData.FoodPrice[0], DataSceneInfo.DishTable[0][2].Price);
}

// The lesson is about the kitchenware that the level has unlocked, or else the dish, and the coins pay what they can.
TEST(Upgrades, TheLessonUpgradesWhatTheLevelHasUnlockedWhateverTheCoins) {
    struct Case {
        int level, coins;
        std::optional<UpgradeKind> lesson;
        bool pays;
    };
    // At level 3 the station rises even with 10 or 70 coins, which stay untouched, while from 500
    // the full price is taken. At level 4 there is no lesson, so nothing rises and nothing is
    // paid.
    const Case cases[] = {{3, 10, UpgradeKind::Station, false},
                          {3, 70, UpgradeKind::Station, false},
                          {3, 500, UpgradeKind::Station, true},
                          {4, 500, {}, false}};
    for (const Case& c : cases) {
        auto game = atLevelEntry({.level = c.level, .coins = c.coins});
        UI_Layer_Main& entry = *game.find<UI_Layer_Main>();
        EXPECT_EQ(entry.lessonUpgrade(), c.lesson);
        // Read before the lesson runs, as the upgrade changes the offer. The condition also keeps
        // an empty lesson from being dereferenced.
        const int price = c.pays ? entry.card(*c.lesson)->offer()->price : 0;
        entry.TeachGoodsUpFunc();
        // A repeated call must do nothing: the price is taken once and the levels below still add
        // up to 1.
        entry.TeachGoodsUpFunc();
        EXPECT_EQ(DataSceneInfo.Coins, c.coins - price);
        EXPECT_EQ(DataSceneInfo.DishLevel[0][0] + DataSceneInfo.StationLevel[0][0], c.lesson ? 1 : 0);
    }
}

}  // namespace
