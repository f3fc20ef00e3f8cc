// What a purchase or a claim pays and gives reaches the save in one write, so that a game ended at any moment has it
// whole or not at all. Each row brings a game by touches to the moment before an act, makes the act, and says what it
// gave; the save is counted in between.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "data/sizes.h"
#include "home/entry/level_entry.h"
#include "home/entry/upgrade_card.h"
#include "play/result/rewards.h"
#include "tests/driver/autoplayer.h"
#include "tests/events/at_event.h"
#include "tests/home/entry_fixture.h"
#include "tests/night/night_fixture.h"
#include "tests/rooftop/up_on_the_roof.h"
#include "tests/ui/purchase_taps.h"

namespace {

using engine::fill;

constexpr std::string_view kJade = "Int_Game_Ys_BaoYu_Value";
constexpr std::string_view kPlum = "Int_Game_MeiHua_Value";
constexpr std::string_view kSilk = "Int_Game_Cloth_SILK_Value";
constexpr int kCountedCoins = 8;  // a level of the first restaurant without a fail rule

// One row of the table. A test uses its functions in the order reach, gave, act, gave, and wants
// the first gave to be false and the second to be true.
struct Act {
    std::string name;
    std::function<Driver()> reach;            // the game, just before the act
    std::function<void(Driver&)> act;         // the touch, and as long as what it sets off takes
    std::function<bool(const Driver&)> gave;  // true once the goods are in the save
};

// GoogleTest finds this function by its name when it prints a row, and would otherwise show the
// bytes of the struct.
void PrintTo(const Act& act, std::ostream* out) { *out << act.name; }

// Leaves the game after a won level that began with 0 coins, so that the sum in the save is the
// level's own. A lost level is recorded by EXPECT_TRUE and the function still returns a game,
// since the ASSERT macros need a function that returns void.
Driver wonLevel() {
    auto game = Driver::inLevel({.level = kCountedCoins, .upgrades = 2, .save = {{kCoins, 0}}});
    EXPECT_TRUE(Autoplayer(game).play().won);
    game.wait(1);
    return game;
}

// No game is started while the table is built, since the rows hold functions; a test calls them
// and owns the game that its row's reach returns.
const std::vector<Act> kActs{
    {"RooftopInteriorSet",
     [] {
         auto game =
             upOnTheRoof({.save = {{"Int_Game_Scene_Id", 4}, {kJade, 180}, {kPlum, 150}}, .date = kRooftopNoon});
         game.press("Btn_Top_Id_1").wait(1.5).press("Scene_Name_Id_2").wait(0.5);
         return game;
     },
     [](Driver& game) { game.press("Name_Buy").wait(1); },
     [](const Driver& game) { return game.savedInt("Int_Level_Neishi_2") == 1; }},

    {"EventShopCoins",
     [] {
         auto game = atEvent("2026-03-04", "Btn_Activity_Coin", {{kFestivalMoney, 2000}, {kCoins, 0}});
         game.tap(game.picture("UI_Layer_Activity/Goods_Node_Money.png")).wait(1);
         // These nine touches belong to the approach, so that the counted part is raiseAndBuy and
         // what it sets off.
         for (int more = 0; more < 9; ++more) game.tap(game.picture("Btn_Add.png")).step();
         return game;
     },
     [](Driver& game) { raiseAndBuy(game).wait(1.5); },
     [](const Driver& game) { return game.savedInt(kCoins) == 50'000; }},

    {"PetForCoins",
     [] {
         std::vector<SavedValue> save{{"Int_Game_Scene_Id", 11}, {"Int_Fix_Cat_Id", kRepairSteps}, {kCoins, 100'000}};
         for (int lesson = 0; lesson < 4; ++lesson) save.emplace_back(fill("Bool_Teach_Id_%d", lesson), false);
         auto game = atHome({.save = std::move(save)});
         game.press("Btn_Info_Id_4").wait(1).press("Id_Pet_3.png");
         return game;
     },
     [](Driver& game) { game.press("Money_Logo.png").wait(0.5); },
     [](const Driver& game) { return game.savedBool("Bool_Pet_3_Clear"); }},

    {"GuestOutfit",
     [] {
         // The silk goes from 40 to 10, so this outfit costs 30, and gave asks for the lower sum
         // as well as for the outfit. Kind_0 starts with the 2 that Kind_1 must have in the end.
         auto game = Driver::loaded(
             {.save = {{"Int_Show_Up_Data_Id", SaveFormat::kNewestNotice}, {"Cloth_Hero_0_Kind_0", 2}, {kSilk, 40}}});
         game.open(Screens::clothing()).wait(0.2);
         game.tap(game.picture("Hero_0_Cloth_1.png")).wait(0.3);
         return game;
     },
     [](Driver& game) {
         game.tap(game.picture("Cloth_Layer.png")->worldPoint({940, 108})).wait(0.3);
     },
     [](const Driver& game) { return game.savedInt("Cloth_Hero_0_Kind_1") == 2 && game.savedInt(kSilk) == 10; }},

    {"NightMarketPiece",
     [] {
         auto game = atNightHub({.save = {{kCoins, 200'000}, {kJade, 100}}});
         game.press("Btn_Buy.png").wait(1);
         return game;
     },
     [](Driver& game) { game.press("Name_True").wait(1); },
     [](const Driver& game) { return game.savedInt("Int_GhostCity_Act_2_Index") == 1; }},

    {"EventWish",
     [] {
         return atEvent("2026-03-04", "Btn_Activity_Pray", {{kFestivalMoney, 2000}});
     },
     [](Driver& game) { game.press("Name_Pray").wait(1.2); },
     [](const Driver& game) {
         // Which of the six prizes comes is left open, so one saved flag among them is enough.
         for (int prize = 0; prize < 6; ++prize)
             if (game.savedBool(fill("Bool_Game_Activity_Pray_Goods_%d", prize))) return true;
         return false;
     }},

    {"FollowReward",
     [] {
         // The claim takes the jade from 35 to 40. The check of this row reads
         // Bool_Concern_Awary_Id_0 with true as its fallback, so a key that was never written does
         // not pass for a claim; it takes a saved false.
         auto game = upOnTheRoof({.save = {{kJade, 35}}, .date = kRooftopNoon});
         game.press("Btn_Top_Monthly").wait(1).press("Name_Monthly_0").wait(2.6);
         return game;
     },
     [](Driver& game) {
         game.tap(Point{700, 300}).wait(1);
     },
     [](const Driver& game) { return game.savedInt(kJade) == 40 && !game.savedBool("Bool_Concern_Awary_Id_0", true); }},

    {"RewardTrackFree",
     [] {
         // The free reward brings 1200 coins, from 100 to 1300, and sets Int_Agate_Play_Ads_Sum to
         // 1; both have to be in the same write.
         auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}, {kCoins, 100}}});
         game.wait(2).press("Btn_Right_Id_1").wait(1);
         return game;
     },
     [](Driver& game) { game.press("Name_Free").step(); },
     [](const Driver& game) { return game.savedInt(kCoins) == 1300 && game.savedInt("Int_Agate_Play_Ads_Sum") == 1; }},

    {"LevelWon",
     [] {
         // The act of this row is the whole level, so a write at any moment of play counts against
         // the one allowed, not just those at its end. The saved level must then be 9, one past
         // the level played.
         return Driver::inLevel({.level = kCountedCoins, .upgrades = 2, .save = {{kCoins, 0}}});
     },
     [](Driver& game) { Autoplayer(game).play(); },
     [](const Driver& game) { return game.savedInt("Int_Game_Scene_Level") == kCountedCoins + 1; }},

    {"LevelDoubledByVideo", wonLevel, [](Driver& game) { game.press("Level_double").wait(2); },
     [](const Driver& game) { return game.savedInt(kCoins) == 2 * LevelResult::totalCoins(); }},

    {"StationUpgrade", [] { return atLevelEntry({.level = 4, .coins = 100'000}); },
     [](Driver& game) { game.tap(game.find<UI_Layer_Main>()->card(UpgradeKind::Station)->buyButton()).wait(1.5); },
     [](const Driver& game) { return game.savedInt(kCoins) < 100'000; }},

    {"DecorationCheckout",
     [] {
         std::vector<SavedValue> save{{kCoins, 6000}, {"Int_Fix_Cat_Id", kRepairSteps}, {"Int_Game_Scene_Id", 2}};
         // Index 0 of each kind is owned from the start, and the purchase is index 1 of kind 1. It
         // must be saved both as owned and as the kind's Save_Id.
         for (int kind = 0; kind < kDecoKinds; ++kind) save.emplace_back(fill("Bool_Deco_Kind_%d_Index_0", kind), true);
         auto game = Driver::loaded({.save = std::move(save)});
         game.open(Screens::decoration()).step();
         game.tap(game.picture("Icon_1_1.png")).wait(0.5).press("Btn_Break_Save.png").wait(1);
         return game;
     },
     [](Driver& game) { game.press("Name_Close").wait(1); },
     [](const Driver& game) {
         return game.savedBool("Bool_Deco_Kind_1_Index_1") && game.savedInt("Int_Deco_Kind_1_Save_Id") == 1;
     }},
};

class OneWriteAnAct : public testing::TestWithParam<Act> {};

TEST_P(OneWriteAnAct, PaysAndGivesInOneWrite) {
    const Act& act = GetParam();
    auto game = act.reach();
    // A row whose starting save already held the goods would otherwise pass with an act that gives
    // nothing.
    ASSERT_FALSE(act.gave(game));
    engine::store().flush();  // so that folding the log into the file cannot fall within the act

    int writes = 0;
    engine::store().beforeEachWrite([&] { ++writes; });
    act.act(game);
    // The callback holds a reference to writes, which is destroyed before game. It is taken off
    // here, or a write made while the game closes would count into a variable that is gone.
    engine::store().beforeEachWrite({});
    EXPECT_TRUE(act.gave(game));
    // With no write the goods would not be stored, and with two there would be a moment at which
    // the save holds part of the act.
    EXPECT_EQ(writes, 1);
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, OneWriteAnAct, testing::ValuesIn(kActs),
                         [](const testing::TestParamInfo<Act>& row) { return row.param.name; });

}  // namespace
