// The wishing shrine of the story activity: its draw as a rule, and the screen as the player wishes on it.
#include "events/pet_prayer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/events/at_event.h"
#include "ui/panels/reward_popup.h"
#include "ui/sound.h"

namespace {

using namespace PetPrayer;

constexpr std::string_view kPool = "Int_Game_Activity_Pet_Pray_ID";
constexpr std::string_view kGuarantee = "Int_Game_Activity_Pray_Must_Id";
constexpr Point kBeside{280, 300};  // of the shrine's panel

std::string drawnKey(int prize) { return engine::fill("Bool_Game_Activity_Pray_Goods_%d", prize); }

// A whole pool, wish by wish, until nothing is left: the prizes in the order drawn.
std::vector<int> wishAll(int guarantee, std::uint32_t seed, Drawn drawn = {}) {
    engine::Dice dice(seed);
    std::vector<int> prizes;
    for (int prize = drawPrize(drawn, guarantee, dice); prize >= 0; prize = drawPrize(drawn, guarantee, dice)) {
        EXPECT_FALSE(drawn[prize]) << "prize " << prize << " came twice";
        if (drawn[prize] || prizes.size() > kPrizes) break;
        drawn[prize] = true;
        prizes.push_back(prize);
    }
    return prizes;
}

// On the home screen on a day of the festival, with the shrine open.
Driver atShrine(std::vector<SavedValue> save = {}) {
    return atEvent("2026-03-04", "Btn_Activity_Pray", std::move(save));
}

// A wish, and its prize popup tapped away once it has settled.
Driver& wish(Driver& game) { return game.press("Name_Pray").wait(1.2).tap(kBeside).wait(1); }

int stamps(const Driver& game) { return game.count("PublicRes/SellOut.png"); }

// The prize pet's figure, its file's own, within what shows it.
constexpr std::string_view kPetFigure = "GameAction/Pet/HongDou_BaoZang.csb";
const engine::NodeTree* petFigureIn(const engine::Node* within) {
    for (const engine::Node* node : sight::allNodes()) {
        const auto* tree = dynamic_cast<const engine::NodeTree*>(node);
        if (tree && tree->file() == kPetFigure && sight::isWithin(tree, within)) return tree;
    }
    return nullptr;
}

// How often the figure shuts its eyes in so many seconds: once in every round of its timeline.
int blinks(Driver& game, const engine::Node* figure, double seconds) {
    int blinks = 0;
    bool shut = false;
    for (double t = 0; t < seconds; t += 0.05) {
        const auto shown = sight::pictures("GameAction/Pet/HongDou_BaoZang_Blink.png");
        const bool now =
            std::ranges::any_of(shown, [figure](const engine::Node* eyes) { return sight::isWithin(eyes, figure); });
        blinks += now && !shut ? 1 : 0;
        shut = now;
        game.wait(0.05);
    }
    return blinks;
}

}  // namespace

TEST(PetPrayerDraw, TheGuaranteedWishAloneGivesThePetAndEveryPrizeComesOnce) {
    for (int guarantee = 0; guarantee < kPrizes; ++guarantee) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const std::vector<int> prizes = wishAll(guarantee, seed);
            ASSERT_EQ(prizes.size(), kPrizes) << guarantee << " seed " << seed;
            EXPECT_EQ(std::ranges::find(prizes, Pet) - prizes.begin(), guarantee) << "seed " << seed;
        }
    }
}

TEST(PetPrayerDraw, TheChancesFollowWhatIsLeftInThePool) {
    const struct {
        std::vector<int> drawn;
        std::array<int, 3> weights;
    } cases[] = {
        {{}, {68, 308, 624}},
        {{Pet}, {0, 330, 670}},
        {{Luxury, Jade}, {98, 0, 902}},
        {{Silk, Coins, PlumTokens}, {180, 820, 0}},
        {{Luxury}, {68, 308, 624}},
        {{Pet, Luxury, Jade}, {0, 0, 1000}},
        {{Pet, Silk, Coins, PlumTokens}, {0, 1000, 0}},
        {{Luxury, Jade, Silk, Coins, PlumTokens}, {1000, 0, 0}},
        {{Pet, Luxury, Jade, Silk, Coins, PlumTokens}, {0, 0, 0}},
    };
    for (const auto& [drawnPrizes, weights] : cases) {
        Drawn drawn{};
        for (int prize : drawnPrizes) drawn[prize] = true;
        EXPECT_EQ(groupWeights(drawn), weights) << drawnPrizes.size() << " drawn, the first " << drawnPrizes.front();
    }
    engine::Dice dice;
    EXPECT_EQ(drawPrize(Drawn{true, true, true, true, true, true}, kNoGuarantee, dice), -1);
}

TEST(PetPrayerDraw, AGuaranteeRollsMostlyTheLastWish) {
    const std::pair<int, int> rolls[] = {{0, 0},   {67, 0},  {68, 1},  {135, 1}, {136, 2}, {203, 2},
                                         {204, 3}, {288, 3}, {289, 4}, {393, 4}, {394, 5}, {999, 5}};
    for (const auto& [roll, wish] : rolls) EXPECT_EQ(guaranteeFromRoll(roll), wish) << roll;
}

// A save from elsewhere may hold any index. Out of range, it is no guarantee; and whatever it is, a pool ends after
// six prizes, each drawn once, without drawing from a group that is empty.
TEST(PetPrayerDraw, AnyStoredGuaranteeEndsThePoolAfterSixDifferentPrizes) {
    for (int stored : {-7, -1, 6, 7, 1000}) EXPECT_EQ(usableGuarantee(stored), kNoGuarantee) << stored;
    for (int guarantee : {-7, 6, 9}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed)
            EXPECT_EQ(wishAll(guarantee, seed).size(), kPrizes) << guarantee << " seed " << seed;
    }
    // Only the pet is left, past a guarantee that has not come: it is all there is to draw.
    Drawn allButThePet{false, true, true, true, true, true};
    for (int guarantee : {0, 2, 4}) {
        engine::Dice dice;
        EXPECT_EQ(drawPrize(allButThePet, guarantee, dice), Pet) << guarantee;
    }
}

TEST(PetPrayer, AGuaranteedPoolGivesThePetOnTheFourthWishAndChargesEachPrice) {
    auto game = atShrine({{kFestivalMoney, 5000}, {kGuarantee, 3}});
    EXPECT_TRUE(game.showsWords("108"));
    int money = 5000;
    for (int done = 0; done < 4; ++done) {
        EXPECT_FALSE(game.savedBool("Bool_Pet_17_Clear")) << "before wish " << done + 1;
        wish(game);
        money -= kPrices[done];
        EXPECT_EQ(game.savedInt(kFestivalMoney), money) << "wish " << done + 1;
        EXPECT_TRUE(game.showsWords(engine::fill("%d", money))) << "the home's balance";
        EXPECT_EQ(stamps(game), done + 1);
    }
    EXPECT_TRUE(game.savedBool("Bool_Pet_17_Clear"));
    EXPECT_TRUE(game.savedBool(drawnKey(Pet)));
    EXPECT_TRUE(game.showsWords("1088")) << "the next price";
    int drawn = 0;
    for (int prize = 0; prize < kPrizes; ++prize) drawn += game.savedBool(drawnKey(prize)) ? 1 : 0;
    EXPECT_EQ(drawn, 4);

    wish(game);
    wish(game);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 5000 - 108 - 258 - 368 - 688 - 1088 - 1288);
    EXPECT_EQ(stamps(game), kPrizes);
    EXPECT_FALSE(game.hasButton("Name_Pray")) << "an empty pool";
    EXPECT_EQ(game.savedInt("Int_Game_Cloth_Luxury_Value"), 5);
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 5);
    EXPECT_EQ(game.savedInt("Int_Game_Cloth_SILK_Value"), 10);
    EXPECT_EQ(game.savedInt("Int_Game_MeiHua_Value"), 10);
    EXPECT_EQ(game.savedInt(kCoins), 5000);
}

TEST(PetPrayer, TheCoinsArePaidAtOnceAndCountedAtHomeWhenThePopupIsTapped) {
    auto game = atShrine({{kFestivalMoney, 500}, {kCoins, 100}, {"Int_Game_Data_Save_Inter", 4}, {kGuarantee, 5}});
    game.dice().script({0, 500, 1});  // past the pet's share, into the plain prizes, and their second
    game.press("Name_Pray").step();
    EXPECT_EQ(game.savedInt(kCoins), 5100);
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), 5);
    EXPECT_TRUE(game.has<RewardPopup>());
    EXPECT_FALSE(game.showsWords("5100"));

    game.wait(0.5).tap(kBeside).wait(0.2);
    EXPECT_TRUE(game.has<RewardPopup>()) << "a tap before the popup has settled";
    game.wait(1).tap(kBeside).wait(1);
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_TRUE(game.showsWords("5100"));
}

TEST(PetPrayer, TooLittleMoneyIsRefusedAndNothingChanges) {
    auto game = atShrine({{kFestivalMoney, 257}, {kPool, 17}, {"Int_Pray_Versions", 1}, {drawnKey(Silk), true}});
    EXPECT_TRUE(game.showsWords("258"));
    game.host().takeEvents();
    game.press("Name_Pray").step();
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::Refused)));
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    game.wait(1.5);
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_EQ(game.savedInt(kFestivalMoney), 257);
    EXPECT_EQ(stamps(game), 1);
    for (int prize = 0; prize < kPrizes; ++prize) EXPECT_EQ(game.savedBool(drawnKey(prize)), prize == Silk) << prize;
}

TEST(PetPrayer, ReopeningTheShrineContinuesThePool) {
    auto game = atShrine({{kFestivalMoney, 5000}, {kGuarantee, 4}});
    wish(game);
    wish(game);
    game.press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(game.hasLayer("UI_Layer_PetPray"));

    game.press("Btn_Activity_Pray").wait(1.5);
    EXPECT_EQ(stamps(game), 2);
    EXPECT_TRUE(game.showsWords("368"));
    EXPECT_EQ(game.savedInt(kGuarantee), 4);
    EXPECT_EQ(game.savedInt("Int_Pray_IndexId"), 0);
}

// The calendar clears the pool's pet once, and the next opening starts a new pool with the guarantee that the one
// before prepared. An index out of range is held to the nearest as the save loads, so that one below is none.
TEST(PetPrayer, EachNewPoolTakesTheGuaranteeThatThePoolBeforePrepared) {
    const struct {
        int pool;            // stored before the opening
        int odd, even, now;  // prepared, and the guarantee stored
        int guarantee;       // of the new pool
        std::string_view prepared;
    } cases[] = {
        {-1, 1, 1, 2, 2, "Int_Pary_Odd_Pro"},   {-1, 1, 1, 9, 5, "Int_Pary_Odd_Pro"},
        {0, 3, 1, 2, 3, "Int_Pary_Even_Pro"},   {1, 3, 0, 2, 0, "Int_Pary_Odd_Pro"},
        {2, -4, 1, 2, -1, "Int_Pary_Even_Pro"},
    };
    for (const auto& [pool, odd, even, now, guarantee, prepared] : cases) {
        auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true},
                                     {"Int_Pray_IndexId", pool},
                                     {"Int_Pary_Odd_Pro", odd},
                                     {"Int_Pary_Even_Pro", even},
                                     {kGuarantee, now},
                                     {kPool, -1}},
                            .date = "2026-03-04"});
        game.dice().script({300});  // a guarantee of the fifth wish
        game.press("Btn_Activity_Pray").wait(1.5);
        EXPECT_EQ(game.savedInt("Int_Pray_IndexId"), pool + 1);
        EXPECT_EQ(game.savedInt(kGuarantee), guarantee) << "pool " << pool + 1;
        EXPECT_EQ(game.savedInt(prepared), 4) << "pool " << pool + 1;
        EXPECT_EQ(game.savedInt(kPool), kPet);
    }
}

TEST(PetPrayer, ANewPoolIsEmptyAtOnceForAPlayerWhoHasThePet) {
    auto game = atShrine({{kFestivalMoney, 5000}, {"Bool_Pet_17_Clear", true}, {drawnKey(Silk), true}});
    EXPECT_EQ(stamps(game), kPrizes);
    EXPECT_FALSE(game.hasButton("Name_Pray"));
    EXPECT_FALSE(game.showsWords("108"));
    for (int prize = 0; prize < kPrizes; ++prize) EXPECT_TRUE(game.savedBool(drawnKey(prize))) << prize;
}

// The pet is itself, on the shrine and in its prize, breathing and blinking round and round as on the pet screen.
TEST(PetPrayer, ThePrizePetStandsOnTheShrineAndInItsPrizeAsItsOwnLoopingFigure) {
    auto game = atShrine({{kFestivalMoney, 500}, {kGuarantee, 0}});
    const engine::NodeTree* onShrine = petFigureIn(game.find<UI_Layer_PetPray>());
    ASSERT_TRUE(onShrine);
    EXPECT_EQ(blinks(game, onShrine, 7), 2);

    game.press("Name_Pray").step();
    ASSERT_TRUE(game.savedBool("Bool_Pet_17_Clear"));
    const engine::NodeTree* inPrize = petFigureIn(game.find<RewardPopup>());
    ASSERT_TRUE(inPrize);
    EXPECT_FALSE(inPrize->showing()) << "until the burst has opened";
    game.wait(0.5);
    EXPECT_TRUE(inPrize->showing());
    EXPECT_EQ(blinks(game, inPrize, 7), 2);
}
