/*
 * Plays the pet screen through both of its entrances: from home, where a chosen pet moves into the
 * eatery, and from a level entry, where it is carried into the level. The tests buy, choose and
 * leaf through pets by their buttons, then compare the saved ids with what the eatery or the level
 * shows. The home choice is saved as a series and a skin within it, the level choice under keys of
 * its own, so that choosing for a level leaves the home alone. The eatery catches up only after
 * the screen has closed, so tests close it before they look there.
 */
#include "home/pet_screen.h"

#include <gtest/gtest.h>

#include "data/pet_tables.h"
#include "data/player_records.h"
#include "data/sizes.h"
#include "tests/home/at_home.h"
#include "tests/home/entry_fixture.h"

using engine::fill;

namespace {

// At home, with the eatery repaired so that the pet lives in it.
Driver petsAtHome(std::vector<SavedValue> save, std::string date = "2026-03-04T12:00:00") {
    const std::vector<SavedValue> quiet{{"Int_Game_Scene_Id", 4},   {"Int_Fix_Cat_Id", kRepairSteps},
                                        {"Bool_Teach_Id_0", false}, {"Bool_Teach_Id_1", false},
                                        {"Bool_Teach_Id_2", false}, {"Bool_Teach_Id_3", false}};
    // The defaults go in front, so that a test's own value for the same key comes later and wins:
    // a save with Int_Game_Scene_Id 11 plays at 11 and not at 4.
    save.insert(save.begin(), quiet.begin(), quiet.end());
    auto game = atHome({.save = std::move(save), .date = std::move(date)});
    game.press("Btn_Info_Id_4").wait(1);
    return game;
}

// Tells what the selected pet's button offers by the first key found. A price button is known by
// its coin picture instead of a text, so it is tried last; "none" means that no button was
// recognised.
std::string buttonOf(Driver& game) {
    for (const std::string_view key : {"Pet_Equip", "Pet_EquipIng", "Pet_Carry", "Pet_CarryIng", "Pet_NoCarry",
                                       "Name_UnLock_Act", "Name_UnLock_Chapter", "Name_UnLock_WuTop"})
        if (game.hasButton(key)) return std::string(key);
    return game.hasButton("Money_Logo.png") ? "for sale" : "none";
}

// Either of its two pictures, as it blinks.
bool showsPet(const Driver& game, std::string_view name) {
    return game.shows(fill("GameAction/Pet/%s.png", name)) || game.shows(fill("GameAction/Pet/%s_Blink.png", name));
}

// Red dots can hang on other buttons too, so only one whose parent is the pet button counts.
bool petButtonHasDot(const Driver& game) {
    const engine::Node* button = game.button("State_Pet.png");
    const auto dots = sight::pictures("Hint_Red.png");
    return std::ranges::any_of(dots, [button](const engine::Node* dot) { return dot->parent() == button; });
}

TEST(PetScreen, APetBoughtForCoinsAtHomeLivesInTheEatery) {
    auto game = petsAtHome({{"Int_Game_Scene_Id", 11}, {"Int_Game_Money_Value", 100000}});
    ASSERT_TRUE(game.hasLayer("UI_Layer_Pet"));
    EXPECT_EQ(buttonOf(game), "Pet_EquipIng");  // the house cat, at home from the start
    EXPECT_TRUE(game.showsText("Pet_Info_0"));

    game.press("Id_Pet_3.png");
    EXPECT_EQ(buttonOf(game), "for sale");
    EXPECT_TRUE(game.showsWords("80000"));
    // A purchase must be written as one save, so the counter may rise by exactly one.
    const int saves = game.savedInt("Int_Game_Data_Save_Inter");
    game.press("Money_Logo.png").wait(0.5);
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 20000);
    EXPECT_TRUE(game.savedBool("Bool_Pet_3_Clear"));
    // The picture and the owned flag go by pet, the home by series: pet 3 is skin 0 of series 2.
    EXPECT_EQ(game.savedInt("Int_Pet_Home_Id"), 2);
    EXPECT_EQ(game.savedInt("Int_Pet_Skin_Home_Id"), 0);
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), saves + 1);
    EXPECT_EQ(buttonOf(game), "Pet_EquipIng");

    // The eatery shows the new pet only once the screen has closed.
    EXPECT_TRUE(showsPet(game, "Cat"));
    game.press("Btn_Clear.png").wait(1.5);
    EXPECT_FALSE(game.hasLayer("UI_Layer_Pet"));
    EXPECT_TRUE(showsPet(game, "Zz"));
    EXPECT_FALSE(showsPet(game, "Cat"));

    // A restart drops what was in memory, so the pet shown now has to come from the save.
    game.restart().open(Screens::home()).wait(1);
    EXPECT_TRUE(showsPet(game, "Zz"));
}

TEST(PetScreen, TooFewCoinsBuyNothing) {
    auto game = petsAtHome({{"Int_Game_Scene_Id", 11}, {"Int_Game_Money_Value", 79999}});
    game.press("Id_Pet_3.png").press("Money_Logo.png");
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 79999);
    EXPECT_FALSE(game.savedBool("Bool_Pet_3_Clear"));
    EXPECT_EQ(game.savedInt("Int_Pet_Home_Id"), 0);
    EXPECT_EQ(buttonOf(game), "for sale");
}

TEST(PetScreen, APetTakenFromTheLevelEntryGoesIntoTheLevel) {
    auto game = atLevelEntry(
        {.mode = Mode::Money, .restaurant = 1, .save = {{"Local_Game_Teach_2_Id", true}, {"Bool_Pet_9_Clear", true}}});
    EXPECT_TRUE(petButtonHasDot(game));

    game.press("State_Pet.png").wait(1);
    ASSERT_TRUE(game.hasLayer("UI_Layer_Pet"));
    EXPECT_FALSE(game.has<UI_Layer_Main>());
    // The default is true, so a key missing from the save would fail here: the screen has to have
    // stored false.
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_2_Id", true));
    EXPECT_FALSE(game.showsText("Pet_Info_0"));  // no words in level mode
    EXPECT_EQ(buttonOf(game), "Pet_CarryIng");   // the house cat goes along by default

    game.press("Id_Pet_9.png").press("Pet_Carry");
    EXPECT_EQ(buttonOf(game), "Pet_CarryIng");
    // The pet's id goes under Ys while Tz stays 0, and the home pet is left as it was.
    EXPECT_EQ(game.savedInt("Int_Pet_Game_Id_Ys"), 9);
    EXPECT_EQ(game.savedInt("Int_Pet_Game_Id_Tz"), 0);
    EXPECT_EQ(game.savedInt("Int_Pet_Home_Id"), 0);

    game.press("Btn_Clear.png").wait(1.5);
    ASSERT_TRUE(game.has<UI_Layer_Main>());
    EXPECT_FALSE(petButtonHasDot(game));
    game.press("Level_Begin");
    ASSERT_TRUE(reachesLevel(game));
    EXPECT_EQ(DataServerData.LevelPet, 9);
}

TEST(PetScreen, PetsThatStayHomeAreBoughtButNotCarried) {
    {
        // Bought from a level entry, the pet becomes owned but is not set to go along, and no
        // carry button is offered.
        auto game = atLevelEntry({.mode = Mode::Challenge, .restaurant = 3, .coins = 400000});
        game.press("State_Pet.png").wait(1).press("Id_Pet_10.png");
        EXPECT_TRUE(game.showsWords("388888"));
        game.press("Money_Logo.png");
        EXPECT_TRUE(game.savedBool("Bool_Pet_10_Clear"));
        EXPECT_EQ(game.savedInt("Int_Pet_Game_Id_Tz"), 0);
        EXPECT_EQ(buttonOf(game), "Pet_NoCarry");
        EXPECT_TRUE(game.showsText("Name_GatherInfo"));
    }
    // The same purchase made at home moves the pet in at once, as series 8.
    auto game = petsAtHome({{"Int_Game_Money_Value", 400000}});
    game.press("Id_Pet_10.png").press("Money_Logo.png");
    EXPECT_EQ(game.savedInt("Int_Pet_Home_Id"), 8);
    EXPECT_EQ(buttonOf(game), "Pet_EquipIng");
}

TEST(PetScreen, TheSeasonalCatsAreSoldOnlyInTheirWindows) {
    struct Case {
        std::string date;
        std::string autumnCat, winterCat;  // what each cell's button offers, and the days left
    };
    // Both ends of a window are days of sale. On 31 October 30 days are left until 30 November, on
    // 12 November 18, and on the last day 0 with the cat still for sale; a day later the winter
    // cat takes over.
    const Case cases[] = {
        {"2026-10-30", "Name_UnLock_Act", "Name_UnLock_Act"},
        {"2026-10-31", "for sale, 30 days left", "Name_UnLock_Act"},
        {"2026-11-12", "for sale, 18 days left", "Name_UnLock_Act"},
        {"2026-11-30", "for sale, 0 days left", "Name_UnLock_Act"},
        {"2026-12-01", "Name_UnLock_Act", "for sale, 30 days left"},
        {"2026-12-31", "Name_UnLock_Act", "for sale, 0 days left"},
    };
    const auto offer = [](Driver& game) {
        std::string shown = buttonOf(game);
        if (shown == "for sale") {
            EXPECT_TRUE(game.showsWords("88888"));
            shown += ", " + game.text("Astrict_Day_Name");
        }
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        auto game = petsAtHome({}, c.date + "T12:00:00");
        EXPECT_EQ(offer(game.press("Arrows_Right.png")), c.autumnCat);
        EXPECT_EQ(offer(game.press("Arrows_Right.png")), c.winterCat);
        EXPECT_EQ(buttonOf(game.press("Arrows_Right.png")), "Pet_EquipIng");  // round to the house cat
    }
}

TEST(PetScreen, TheChosenSeriesOpensAtItsFirstSkinAndTheArrowsGoRound) {
    // The saved skin is 2, owned as pet 19, yet the screen opens at skin 0 of the series, which
    // this save does not own.
    auto game = petsAtHome({{"Int_Pet_Home_Id", 3}, {"Int_Pet_Skin_Home_Id", 2}, {"Bool_Pet_19_Clear", true}});
    const auto* screen = game.find<UI_Layer_Pet>();
    EXPECT_EQ(screen->series(), 3);
    EXPECT_EQ(screen->skin(), 0);
    EXPECT_EQ(buttonOf(game), "Name_UnLock_Act");
    EXPECT_TRUE(game.showsText("Pet_Name_2"));

    // Left from skin 0 wraps round to the last skin, 2, which is the one in use.
    game.press("Arrows_Left.png");
    EXPECT_EQ(screen->skin(), 2);
    EXPECT_EQ(buttonOf(game), "Pet_EquipIng");
    EXPECT_TRUE(game.showsText("Pet_Name_2"));  // the skins of a series share its words
    EXPECT_TRUE(game.showsText("Name_AddInfo_Section_0"));
    game.press("Arrows_Right.png");
    EXPECT_EQ(screen->skin(), 0);

    // A series with a single skin has nothing to leaf through, so it gets no arrows.
    for (const int single : {7, 23}) {
        game.press(fill("Id_Pet_%d.png", single));
        EXPECT_FALSE(game.hasButton("Arrows_Right.png")) << single;
    }
    game.press("Id_Pet_0.png").press("Arrows_Right.png");
    EXPECT_TRUE(game.showsText("Pet_Name_1"));  // but the cats have their own
}

TEST(PetScreen, TheTwoBigSpendersWaitForTheTwelfthRestaurant) {
    // Restaurants count from 0, so 10 is the eleventh and still too early, while 11 is the
    // twelfth.
    for (const int restaurant : {10, 11}) {
        auto game = petsAtHome({{"Int_Game_Scene_Id", restaurant}});
        const bool sold = restaurant >= 11;
        game.press("Id_Pet_3.png");
        EXPECT_EQ(buttonOf(game), sold ? "for sale" : "Name_UnLock_Chapter");
        game.press("Arrows_Right.png");
        EXPECT_EQ(buttonOf(game), sold ? "for sale" : "Name_UnLock_Chapter");
        EXPECT_EQ(game.showsWords("588888"), sold);
    }
}

TEST(PetScreen, BothWaysInAreRefusedBeforeTheSecondRestaurant) {
    {
        auto game = atHome();
        game.press("Btn_Info_Id_4").wait(1);
        EXPECT_FALSE(game.hasLayer("UI_Layer_Pet"));
    }
    auto game = atLevelEntry({.mode = Mode::Money});
    game.press("State_Pet.png");
    EXPECT_TRUE(game.showsText("Clear_Chapter"));
    game.wait(1);
    EXPECT_FALSE(game.hasLayer("UI_Layer_Pet"));
    EXPECT_TRUE(game.has<UI_Layer_Main>());
}

TEST(PetScreen, EveryPetLivesInTheEateryAndTheOwlsSleepByDay) {
    for (int id = 0; id < kPets; ++id) {
        const PetInfoData::Pet& pet = PetInfoData::pet(id);
        const std::string name(pet.animation);
        for (const bool night : {false, true}) {
            SCOPED_TRACE(name + (night ? " at night" : " by day"));
            // The save names a pet by series and skin without marking it as bought; the eatery
            // shows it all the same.
            const std::vector<SavedValue> save{{"Int_Pet_Home_Id", pet.series}, {"Int_Pet_Skin_Home_Id", pet.skin}};
            auto game = petsAtHome(save, night ? "2026-03-04T21:00:00" : "2026-03-04T12:00:00");
            EXPECT_TRUE(showsPet(game, std::string(PetInfoData::pet(PetInfoData::petId(pet.series, 0)).animation)));
            // The screen has to go first, or its own picture of the pet could pass for the one in
            // the eatery.
            game.press("Btn_Clear.png").wait(1);
            // Only pets 2 and 13 sleep, and only at noon; at 21:00 they are awake like the rest.
            const bool asleep = (id == 2 || id == 13) && !night;
            EXPECT_EQ(game.shows(fill("GameAction/Pet/%s_Sleep.png", name)), asleep);
            EXPECT_EQ(showsPet(game, name), !asleep);
            // Going through every pet by day and night also checks that no picture file or text
            // key was found missing on the way.
            EXPECT_TRUE(game.missing().files.empty() && game.missing().keys.empty());
        }
    }
}

}  // namespace
