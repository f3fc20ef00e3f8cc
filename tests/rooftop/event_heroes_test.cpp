/*
 * Checks the board of event heroes on the rooftop: when a hero opens, how its stages are coloured
 * and when its rewards pay. Each test writes a save, starts the game on the roof from it and goes
 * to the heroes with one press. The saved restaurant id decides which heroes are open, and the
 * saved stage and reward values decide what their boards show. Results are read from buttons,
 * pictures and words on the screen and from the save, which a collected reward or a played stage
 * changes.
 */
#include <gtest/gtest.h>

#include "tests/driver/driver.h"
#include "tests/rooftop/scene_thing_pack.h"
#include "tests/rooftop/up_on_the_roof.h"
#include "ui/stagecraft.h"

namespace {

// The first point moves the story on while no question is up, and the second picks answer A when
// one is.
constexpr Point kAnywhere{780, 300}, kOptionA{780, 532};

// Up from the home's rooftop button by day, and on to the event heroes.
Driver atTheHeroes(int restaurant, std::vector<SavedValue> save = {}) {
    // Both currencies start at 5, so the tests can read a payment as a difference from 5, or from
    // 10 for the two together.
    save.insert(save.end(), {{"Int_Game_Scene_Id", restaurant},
                             {"Bool_Play_Story", false},
                             {"Int_Game_Cloth_Luxury_Value", 5},
                             {"Int_Game_Cloth_SILK_Value", 5}});
    auto game = upOnTheRoof({.save = std::move(save), .date = kRooftopNoon, .assetFolder = heroPack().path()});
    game.press("Btn_Top_Id_2").wait(0.5);
    return game;
}

Driver& chooseHero(Driver& game, int event) { return game.press(fill("Hero_ID_%d.png", event)).wait(0.2); }

// Comparing the sprites with the button itself ties the picture to this one stage; the same
// picture elsewhere on the board does not count. A missing button gives false.
bool looks(const Driver& game, const std::string& caption, std::string_view picture) {
    const Button* button = game.button(caption);
    return button && std::ranges::count(sight::pictures(picture), button) == 1;
}

// At restaurant 5 the first two heroes are open; each of the others says what it waits for.
TEST(EventHeroes, EachHeroOpensOnceTheCampaignHasComeFarEnough) {
    auto game = atTheHeroes(5);
    ASSERT_EQ(game.count("Hero_ID_0.png") + game.count("Hero_ID_5.png"), 2);
    // Listed in the order they open, which is not the order of their event numbers. A null hint
    // means the hero is open: at restaurant 5 event 3 still waits, since it needs 6.
    const std::pair<int, const char*> heroes[] = {{0, nullptr},
                                                  {2, nullptr},
                                                  {3, "Opens after 6 restaurants"},
                                                  {1, "Opens after 8 restaurants"},
                                                  {5, "Opens after 10 restaurants"},
                                                  {4, "Opens after 12 restaurants"}};
    for (const auto& [event, hint] : heroes) {
        chooseHero(game, event);
        EXPECT_EQ(game.shows("Info_Bg.png"), hint == nullptr) << event;
        EXPECT_TRUE(hint ? game.showsWords(hint) : game.showsText(fill("Thing_Name_%d", event))) << event;
    }
}

TEST(EventHeroes, TheFirstHeroWaitsForTheThirdRestaurant) {
    // Nobody is chosen first, so this hint belongs to the hero the screen starts with. The saved
    // id 1 is short of the 2 it asks for, while the next test starts at 2 and finds the hero open.
    EXPECT_TRUE(atTheHeroes(1).showsWords("Opens after 2 restaurants"));
}

TEST(EventHeroes, ANewHerosBoardOpensOnlyItsFirstStageAndItsRewardsWait) {
    auto game = atTheHeroes(2);
    EXPECT_TRUE(looks(game, "Name_0_Section_0", "Btn_Event_Green.png"));
    EXPECT_EQ(game.count("Btn_Event_Gray.png"), 6);
    EXPECT_TRUE(looks(game, "Name_Unknown", "Btn_Event_Gray.png"));
    const auto locks = sight::pictures("Baby_Lock.png");
    ASSERT_EQ(locks.size(), 4u);
    // The pause after each lock lets its hint go away, so the next check cannot pass on the hint
    // of the lock before.
    for (const Sprite* lock : locks) {
        game.tap(lock).wait(0.1);
        EXPECT_TRUE(game.showsText("Hint_Awards_Con"));
        game.wait(2);
    }
    for (int stage = 3; stage < 7; ++stage) EXPECT_EQ(game.savedInt(fill("Int_Event_0_Baby_%d", stage)), 0);
    // The sum covers both currencies, so a reward paid in either of them would break the 10.
    EXPECT_EQ(game.savedInt("Int_Game_Cloth_Luxury_Value") + game.savedInt("Int_Game_Cloth_SILK_Value"), 10);
}

TEST(EventHeroes, AHeroWhoseStoryIsNotToldHasNothingOpen) {
    // Restaurant 12 is past the 10 that hero 5 asks for, so the hero's name shows, but all seven
    // of its stages stay grey.
    auto game = atTheHeroes(12);
    chooseHero(game, 5);
    EXPECT_EQ(game.count("Btn_Event_Gray.png"), 7);
    EXPECT_TRUE(game.showsText("Thing_Name_5"));
}

// Event 3's story went from stage 1 to stage 4 and ended there, and has also reached stage 3 without ending it.
TEST(EventHeroes, AnEndedStageIsGreenAndPaysItsRewardOnce) {
    // A reward value of 1 can be collected and 2 has been collected, so stage 4's is waiting and
    // stage 5's is already gone.
    auto game = atTheHeroes(6, {{"Bool_Event_3_Stage_1", true},
                                {"Bool_Event_3_Stage_3", true},
                                {"Bool_Event_3_Stage_4", true},
                                {"Int_Event_3_Baby_4", 1},
                                {"Int_Event_3_Baby_5", 2}});
    chooseHero(game, 3);
    EXPECT_TRUE(looks(game, "Name_3_Section_1", "Btn_Event_Green.png"));
    EXPECT_TRUE(looks(game, "Name_3_Section_3", "Btn_Event_Blue.png")) << "reached, not yet ended";
    EXPECT_TRUE(looks(game, "Name_3_Section_4", "Btn_Event_Green.png"));
    EXPECT_EQ(game.count("Btn_Event_Gray.png"), 3);
    EXPECT_EQ(game.count("Baby_Clear.png"), 1) << "stage 5's was collected before";

    const auto locks = sight::pictures("Baby_Lock.png");
    ASSERT_EQ(locks.size(), 3u);
    // Rewards belong to stages 3 to 6 and stage 5's no longer has a lock, which leaves 3, 4 and 6;
    // index 1 is therefore stage 4.
    Sprite* stage4 = locks[1];
    game.tap(stage4).wait(0.2);
    EXPECT_TRUE(game.showsWords("X2"));
    // The X2 on the screen matches the payment: 5 + 2 = 7.
    EXPECT_EQ(game.savedInt("Int_Game_Cloth_Luxury_Value"), 7);
    EXPECT_EQ(game.savedInt("Int_Event_3_Baby_4"), 2);
    EXPECT_EQ(game.count("Baby_Clear.png"), 2);
    // The same sprite is tapped again after the reward is collected. It must neither pay a second
    // time nor say that the reward still has to wait.
    game.wait(2).tap(stage4).wait(0.2);
    EXPECT_EQ(game.savedInt("Int_Game_Cloth_Luxury_Value"), 7) << "collected once";
    EXPECT_FALSE(game.showsText("Hint_Awards_Con"));
}

// Played from the board and answered A: the hero's board comes back with stage 1 open and stage 2 not.
TEST(EventHeroes, AStagePlayedFromTheBoardOpensItsBranch) {
    auto game = atTheHeroes(2);
    game.press("Name_0_Section_0").wait(1.2);
    ASSERT_EQ(game.scene(), "Scene_Thing");
    // The limit of 300 taps ends the loop if the story gets stuck, and the scene check below then
    // fails instead of the test running on for ever.
    for (int taps = 0; game.scene() == "Scene_Thing" && taps < 300; ++taps)
        game.tap(game.shows("OptionNode.png") ? kOptionA : kAnywhere).wait(0.5);
    game.wait(2);
    ASSERT_EQ(game.scene(), "SceneHouseTop");
    EXPECT_TRUE(looks(game, "Name_0_Section_1", "Btn_Event_Green.png"));
    // A new board has six grey stages, so five means that answer A opened exactly one more.
    EXPECT_EQ(game.count("Btn_Event_Gray.png"), 5);
    EXPECT_FALSE(game.savedBool("Bool_Event_0_Stage_2"));
}

}  // namespace
