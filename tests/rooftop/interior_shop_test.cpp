// The rooftop's interior shop, opened from the hub: a set bought and upgraded restaurant by restaurant, switched on
// and off, and felt in that restaurant's next level as the shop's lines say.
#include "rooftop/interior_shop.h"

#include <gtest/gtest.h>

#include "data/level_records.h"
#include "data/records.h"
#include "data/save_format.h"
#include "play/result/rewards.h"
#include "play/result/scene_game_over.h"
#include "rooftop/scene_house_top.h"
#include "tests/driver/autoplayer.h"
#include "tests/driver/driver.h"
#include "tests/driver/sight.h"
#include "ui/sound.h"

namespace {

constexpr std::string_view kJade = "Int_Game_Ys_BaoYu_Value";
constexpr std::string_view kPlum = "Int_Game_MeiHua_Value";
constexpr std::string_view kCounter = "Int_Game_Data_Save_Inter";
constexpr std::string_view kBoughtMark = "PublicRes/Logo_True_2.png";
constexpr std::string_view kTopMark = "PublicRes/Max_Logo.png";

// On the rooftop of a player who has reached `reached`, with the interior shop opened from its button.
Driver atShop(int reached, std::vector<SavedValue> save = {}, int language = 0) {
    // Both keys go into the shop's own copy of the save, so callers list just the balances and
    // sets that their test is about.
    save.emplace_back("Int_Show_Up_Data_Id", SaveFormat::kNewestNotice);
    save.emplace_back("Int_Game_Scene_Id", reached);
    auto game = Driver::loaded({.save = std::move(save), .language = language});
    game.open(SceneHouseTop::scene(-1)).wait(1);
    game.press("Btn_Top_Id_1").wait(1.5);
    return game;
}

// The same key names a cell's button and the label with the restaurant's name, so it serves to
// find either.
std::string cell(int restaurant) { return engine::fill("Scene_Name_Id_%d", restaurant); }
std::string interior(int restaurant) { return engine::fill("Neishi_ID_%d.png", restaurant); }

// The line's opacity, or 0 when it is hidden.
int lit(std::string_view line) {
    // Three states can be told apart by the result: 255 for a bonus in force, 150 for one offered
    // by the next purchase, and 0 for one not shown.
    const engine::Label* label = sight::label(line);
    return label && label->visible() ? label->opacity() : 0;
}

}  // namespace

TEST(RooftopInteriors, TheGridOffersTheRestaurantsReachedAndOpensOnTheSecond) {
    // The sets' levels are 1 for bought and 2 for upgraded. Both sets here carry the bought mark
    // and one of them the top mark as well, hence the counts of two and one below.
    auto game = atShop(5, {{"Int_Level_Neishi_3", 2}, {"Int_Level_Neishi_4", 1}});
    for (int restaurant = 0; restaurant <= 6; ++restaurant)
        EXPECT_EQ(game.hasButton(cell(restaurant)), restaurant <= 5) << restaurant;
    EXPECT_EQ(game.count("LevelSetting/Btn_Gray.png"), 21)
        << "the first row is open, the three in sight below it are grey";
    EXPECT_EQ(game.count("LevelSetting/Btn_Green.png"), 1);
    EXPECT_TRUE(game.shows("NeiShi_Logo_1.png")) << "the second restaurant is selected, whatever was reached";
    EXPECT_EQ(game.count(kBoughtMark), 2);
    EXPECT_EQ(game.count(kTopMark), 1);

    game.tap(game.button(cell(5))).wait(0.5);
    EXPECT_TRUE(game.shows("NeiShi_Logo_5.png"));
    EXPECT_EQ(game.count("LevelSetting/Btn_Green.png"), 1) << "the selected look moves with the selection";
    EXPECT_TRUE(game.hasButton("Name_Buy"));

    // The tap lands on a locked cell, and the selection must stay on restaurant 5.
    game.tap(game.picture("Btn_Gray.png")).wait(0.5);
    EXPECT_TRUE(game.shows("NeiShi_Logo_5.png")) << "a locked cell only sounds";
}

// The seal of an upgraded set takes the cell's right end, and the restaurant's name the room beside it, in both
// languages; so too once an upgrade has put the seal on.
TEST(RooftopInteriors, AnUpgradedSetsSealLeavesTheRestaurantsNameWhole) {
    // Takes the seal lying in this restaurant's own button, since several are on the screen at
    // once. Without such a seal the result is false, so a missing one fails the test instead of
    // passing as clear.
    const auto nameClearOfSeal = [](int restaurant) {
        const engine::Button* button = sight::button(cell(restaurant));
        const engine::Label* name = sight::label(cell(restaurant));
        for (const engine::Sprite* seal : sight::pictures(kTopMark)) {
            if (!sight::isWithin(seal, button)) continue;
            const auto ink = sight::inkOnScreen(*seal);
            const auto words = sight::boxOnScreen(*name);
            return ink && words && !sight::overlap(*ink, *words);
        }
        return false;
    };
    for (const int language : {0, 1}) {
        // Restaurant 4 starts one level below the others, with exactly the 120 jade and 100 plum
        // tokens that its upgrade costs, so its seal is put on while the shop is open.
        std::vector<SavedValue> save{{kJade, 120}, {kPlum, 100}, {"Int_Level_Neishi_4", 1}};
        for (const int restaurant : {0, 1, 2, 3}) save.emplace_back(engine::fill("Int_Level_Neishi_%d", restaurant), 2);
        auto game = atShop(4, save, language);
        for (const int restaurant : {0, 1, 2, 3}) EXPECT_TRUE(nameClearOfSeal(restaurant)) << language << restaurant;
        game.tap(game.button(cell(4))).wait(0.5).press("Name_UpGoods").wait(1);
        EXPECT_TRUE(nameClearOfSeal(4)) << language;
    }
}

// The English lines are larger than the Chinese, whose spacing keeps the outlines apart; they stand as much further
// apart as their letters are larger.
TEST(RooftopInteriors, TheBonusLinesStandApartInProportionToTheirLetters) {
    // Ends up with four values, two gaps for language 0 followed by two for language 1, which is
    // why the comparison pairs `gap` with `2 + gap`.
    std::vector<float> spacings;  // from line to line, for each letter's point
    for (const int language : {0, 1}) {
        auto game = atShop(4, {{"Int_Level_Neishi_1", 2}}, language);
        std::vector<const engine::Label*> lines;
        for (const char* key : {"Info_Game_Add_Combo", "Info_Game_Add_Resume", "Info_Game_Add_BaoYu"})
            lines.push_back(sight::label(key));
        const auto middle = [](const engine::Label* line) { return sight::boxOnScreen(*line)->centre().y; };
        // The letters' size as drawn: the font size times the scale that the label has on the
        // screen. A 30-point label drawn at half its height counts as 15, so lines shrunk to fit
        // are compared fairly.
        const float letters = lines[0]->fontSize() * lines[0]->worldBox().size.height / lines[0]->size().height;
        for (int below = 0; below < 2; ++below)
            spacings.push_back((middle(lines[below + 1]) - middle(lines[below])) / letters);
    }
    for (int gap = 0; gap < 2; ++gap) EXPECT_GE(spacings[gap], spacings[2 + gap] - 0.01f) << "gap " << gap;
}

TEST(RooftopInteriors, ASetIsBoughtThenUpgradedAndSwitchedOnEachTime) {
    // Just enough for both steps: the set costs 60 jade and 50 plum tokens and the upgrade 120 and
    // 100, so both balances end at 0.
    auto game = atShop(4, {{kJade, 180}, {kPlum, 150}, {kCounter, 0}});
    game.tap(game.button(cell(2))).wait(0.5);
    // Before the purchase the combo line is dimmed as what the set would bring, and the line that
    // needs the upgrade is hidden. Buying lights the first and shows the upgrade's bonus dimmed in
    // its turn.
    EXPECT_EQ(lit("Info_Game_Add_Combo"), 150);
    EXPECT_EQ(lit("Info_Game_Add_Resume"), 0);

    game.press("Name_Buy").wait(1);
    EXPECT_EQ(game.savedInt("Int_Level_Neishi_2"), 1);
    // Buying switches the set on by itself, without a press of the switch.
    EXPECT_TRUE(game.savedBool("Bool_Equip_Neishi_2"));
    EXPECT_EQ(game.savedInt(kJade), 120);
    EXPECT_EQ(game.savedInt(kPlum), 100);
    EXPECT_TRUE(game.showsWords("120") && game.showsWords("100")) << "the hub's balances, and the upgrade's prices";
    EXPECT_EQ(game.count(kBoughtMark), 1);
    EXPECT_EQ(lit("Info_Game_Add_Combo"), 255);
    EXPECT_EQ(lit("Info_Game_Add_BaoYu"), 150);
    EXPECT_TRUE(game.shows("Logo_Xx.png")) << "a set that is on offers to be taken down";

    game.press("Name_UpGoods").wait(1);
    EXPECT_EQ(game.savedInt("Int_Level_Neishi_2"), 2);
    EXPECT_EQ(game.savedInt(kJade), 0);
    EXPECT_EQ(game.savedInt(kPlum), 0);
    // The purchase and the upgrade count one each.
    EXPECT_EQ(game.savedInt(kCounter), 2);
    EXPECT_EQ(game.count(kTopMark), 1);
    EXPECT_FALSE(game.hasButton("Name_UpGoods")) << "nothing is above the upgrade";
    for (const char* line : {"Info_Game_Add_Combo", "Info_Game_Add_Resume", "Info_Game_Add_BaoYu"})
        EXPECT_EQ(lit(line), 255) << line;

    EXPECT_TRUE(game.hasButton("Name_Y_Open"));
    // The button and the icon work the same saved switch. The icon shows what a press would do:
    // `Logo_Xx.png` while the set is on, `Logo_Zb.png` while it is off.
    game.press("Name_NoOpen").wait(0.5);
    EXPECT_FALSE(game.savedBool("Bool_Equip_Neishi_2"));
    EXPECT_TRUE(game.shows("Logo_Zb.png"));
    game.press("Name_Open").wait(0.5);
    EXPECT_TRUE(game.savedBool("Bool_Equip_Neishi_2"));
    game.tap(game.picture("Logo_Xx.png")).wait(0.5);
    EXPECT_FALSE(game.savedBool("Bool_Equip_Neishi_2")) << "the icon switches it as well";
    EXPECT_TRUE(game.hasButton("Name_Open"));
}

TEST(RooftopInteriors, WithoutTheJadeOrTheTokensOrTheSetNothingChanges) {
    // The jade is exactly the price and the tokens are one short of 50, so the jade must not be
    // taken before the tokens are checked. No cell is tapped, so the purchase is for restaurant 1,
    // the one selected on opening.
    auto game = atShop(4, {{kJade, 60}, {kPlum, 49}});
    // Empties the host's record first, so that the refusal heard below belongs to this purchase.
    game.host().takeEvents();
    game.press("Name_Buy").step(10);
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::Refused)));
    EXPECT_EQ(game.savedInt("Int_Level_Neishi_1"), 0);
    EXPECT_EQ(game.savedInt(kJade), 60);

    // The icon of a set not yet bought gives a hint and leaves the switch alone.
    game.wait(2).tap(game.picture("Logo_Zb.png")).step(10);
    EXPECT_TRUE(game.showsText("Hint_NeiShi_UnLock"));
    EXPECT_FALSE(game.savedBool("Bool_Equip_Neishi_1"));
}

// What the lines promise is what the next level of that restaurant gives.
TEST(RooftopInteriors, TheSetIsFeltInTheNextLevelOfItsRestaurant) {
    // An upgrade raises the refill from 3 s by three tenths, to 3.9 s, while the tips' bonus is
    // there from the first purchase. The last row owns the upgraded set but has it switched off:
    // the switch decides, not the level alone.
    const struct {
        const char* what;
        std::vector<std::string_view> presses;
        bool behind;
        float refill;  // seconds of patience won back by a dish
        float tipsBonus;
    } cases[] = {
        {"bought", {"Name_Buy"}, true, 3, 0.3f},
        {"upgraded", {"Name_Buy", "Name_UpGoods"}, true, 3.9f, 0.3f},
        {"taken down", {"Name_Buy", "Name_UpGoods", "Name_NoOpen"}, false, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = atShop(3, {{kJade, 500}, {kPlum, 500}});
        game.tap(game.button(cell(2))).wait(0.5);
        for (const std::string_view button : c.presses) game.press(button).wait(1);
        // The level belongs to the restaurant whose set was bought, and it opens after the
        // presses, so it starts with the set as they left it.
        game.openLevel({.restaurant = 2, .level = 20, .upgrades = 2});
        EXPECT_EQ(game.shows(interior(2)), c.behind) << "the set stands behind the level while it is on";
        EXPECT_FLOAT_EQ(GoodsData.PatienceRefill, c.refill);

        // Keeps the tips as they stood on the last frame before the result scene, because the
        // bonus is added to the same field when the level is settled.
        int tipsInPlay = 0;
        game.afterEachFrame([&] {
            if (!game.has<SceneGameOver>()) tipsInPlay = DataSceneInfo.LevelTips;
        });
        Autoplayer(game).play();
        // Takes the callback away before `tipsInPlay`, which it writes to, goes out of scope at
        // the end of this round.
        game.afterEachFrame({});
        ASSERT_GT(tipsInPlay, 0) << "the level needs combos to show it";
        // The bonus is cut to a whole number before it is added: 47 tips at 0.3 give 14.1, so 14
        // more, 61 in all.
        EXPECT_EQ(DataSceneInfo.LevelTips, tipsInPlay + static_cast<int>(tipsInPlay * c.tipsBonus))
            << "the combo rewards";
    }
}

// Money-mode wins drop jade only at a good chance or after a long run of misses: without other help, only the upgraded
// set makes them drop at all.
TEST(RooftopInteriors, AnUpgradedSetDropsJadeInMoneyModeWins) {
    for (const int upgrades : {1, 2}) {
        SCOPED_TRACE(upgrades);
        auto game = atShop(3, {{kJade, 500}, {kPlum, 500}});
        game.tap(game.button(cell(2))).wait(0.5).press("Name_Buy").wait(1);
        if (upgrades == 2) game.press("Name_UpGoods").wait(1);
        // Read after the set is paid for, so that the difference at the end is made of drops
        // alone.
        const int jade = game.savedInt(kJade);

        // Clears what else could affect the drops, so that the two rounds differ by the upgrade
        // alone. These are shared records, written directly because no level is opened here.
        DataServerData.ActivityId = -1;
        DataServerData.LevelPet = 0;
        DataSceneInfo.PlayMode = Mode::Money;
        DataSceneInfo.CurSceneId = 2;
        DataSceneInfo.YsRooftopChance = 0;
        int drops = 0;
        for (int win = 0; win < 200; ++win) {
            // The level's takings are put back before each win, so that every settlement starts
            // from the same figures.
            DataSceneInfo.LevelCoins = 100;
            DataSceneInfo.LevelTips = 0;
            // Adds one for a win that dropped jade and nothing otherwise. The balance must rise by
            // the same number, so a drop is worth one jade.
            drops += LevelResult::settle(true).drop.has_value();
        }
        EXPECT_EQ(game.savedInt(kJade) - jade, drops);
        if (upgrades == 1) {
            EXPECT_EQ(drops, 0);
        } else {
            // One in twenty makes about 10 drops in 200 wins, with a usual spread of about 3. The
            // bounds accept 3 to 24, wide enough for chance and still narrow enough to notice a
            // rate that is far off.
            EXPECT_GT(drops, 2) << "about one win in twenty";
            EXPECT_LT(drops, 25);
        }
    }
}
