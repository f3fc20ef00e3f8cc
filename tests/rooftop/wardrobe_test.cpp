/*
 * Drives the rooftop's wardrobe by touch and compares three things after each step: the pictures
 * and texts on the screen, the keys in the save, and what the story and level code reads from
 * them. Most tests enter through inTheWardrobe, then go to a hero with chooseHero and to an outfit
 * with chooseOutfit, in that order, since the wardrobe opens on hero 0. Each game starts from its
 * own save, and an outfit counts as owned there when its `Bool_Main_<hero>_Cloth_<outfit>_Clear`
 * is true. The padlock test also opens the guests' wardrobe, to compare the two screens.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/outfits.h"
#include "story/figures.h"
#include "tests/driver/driver.h"
#include "tests/rooftop/up_on_the_roof.h"

namespace {

constexpr int kWen = 3;  // the person whose figure the stories dress

// The entries given here land behind those that upOnTheRoof puts at the front, so a test can add
// owned or shown outfits without losing the way in.
Driver inTheWardrobe(std::vector<SavedValue> save = {}) {
    auto game = upOnTheRoof({.save = std::move(save), .date = kRooftopNoon});
    game.press("Btn_Top_Id_3").wait(1);
    return game;
}

// The hero buttons go down the list in the order of their pictures' numbers reversed.
Driver& chooseHero(Driver& game, int hero) { return game.press(fill("Hero_ID_%d.png", 2 - hero)).wait(0.5); }
// The hero's list has to be open already, because the touch goes to the outfit's picture on the
// screen.
Driver& chooseOutfit(Driver& game, int hero, int outfit) {
    return game.tap(game.picture(fill("Hero_%d_%d.png", hero, outfit))).wait(0.5);
}

// Whether the tag of the outfit that the stories show stands on that outfit's cell.
bool tagOn(const Driver& game, int hero, int outfit) {
    // Only the tag's centre has to lie in the cell, so a tag that hangs over the cell's edge still
    // counts.
    const auto tag = sight::boxOnScreen(*game.picture("Huan_Tag.png"));
    const auto cell = sight::boxOnScreen(*game.picture(fill("Hero_%d_%d.png", hero, outfit)));
    return tag && cell && cell->contains(tag->centre());
}

TEST(HeroWardrobe, ANewGameOpensOnTaoInHerOwnOutfitEquippedAndShown) {
    auto game = inTheWardrobe();
    ASSERT_TRUE(game.hasLayer("UI_Layer_Top_Cloth"));
    EXPECT_TRUE(game.showsText("Cloth_EquipIng"));
    EXPECT_TRUE(game.shows("Huan_Btn_Gray.png"));
    EXPECT_TRUE(tagOn(game, 0, 0));
    EXPECT_TRUE(game.showsText("Name_Info_0_0"));
    EXPECT_FALSE(game.showsText("Add_Info_Hero_0_0")) << "the everyday outfit has no bonus";

    game.press("Huan_Btn_Gray.png").wait(0.2);
    EXPECT_TRUE(game.showsText("Hint_HuanHua_Info")) << "it is shown already";
    // The fallback of -1 is no outfit's number, so it tells a key that was never written from a
    // saved outfit 0.
    EXPECT_EQ(game.savedInt("Int_Main_0_Cloth_Show_Id", -1), -1) << "and nothing is written";
}

TEST(HeroWardrobe, TheListAndTheFigureCardStayInsideTheFrameAndClearOfTheCloseButton) {
    // One wide screen, about 2.17 to 1, and one of 4 to 3, each in another language and in a game
    // of its own.
    for (const GameLook look : {GameLook{0, {1560, 720}}, GameLook{1, {1024, 768}}}) {
        auto game = upOnTheRoof({.language = look.language, .date = kRooftopNoon, .size = look.size});
        game.press("Btn_Top_Id_3").wait(1);
        const auto frame = sight::boxOnScreen(*game.picture("Cloth_Layer.png"));
        const auto close = sight::boxOnScreen(*game.picture("Btn_Clear.png"));
        ASSERT_TRUE(frame && close);
        for (const char* card : {"Base_0.png", "Base_2.png"}) {
            const auto drawn = sight::inkOnScreen(*game.picture(card));
            ASSERT_TRUE(drawn) << card;
            // Heights grow upwards, so the lower of two edges has the smaller number.
            EXPECT_LT(drawn->top(), frame->top()) << card << " stands below the frame's top edge";
            EXPECT_FALSE(sight::overlap(*drawn, *close)) << card;
        }
    }
}

TEST(HeroWardrobe, EachHeroListsItsOwnOutfitsAndOpensOnTheFirst) {
    auto game = inTheWardrobe({{"Bool_Main_1_Cloth_1_Clear", true}});
    // Tao is left with outfit 2 chosen, so that the return to her at the end of the loop would
    // reveal a remembered choice.
    chooseOutfit(game, 0, 2);
    // Hero 0 comes last because the padlocks counted after the loop are those of her list.
    for (const int hero : {1, 2, 0}) {
        chooseHero(game, hero);
        const int outfits = MainHeroClothInfoData::HeroClothSum[hero];
        EXPECT_EQ(outfits, hero == 2 ? 2 : 3);
        // The loop runs to 3 for every hero, so for hero 2, who has two outfits, it also checks
        // that no picture of an outfit 2 appears.
        for (int outfit = 0; outfit < 3; ++outfit)
            EXPECT_EQ(game.shows(fill("Hero_%d_%d.png", hero, outfit)), outfit < outfits) << hero << outfit;
        EXPECT_TRUE(game.showsText(fill("Name_Info_%d_0", hero))) << "outfit 0 is chosen, whatever was before";
        EXPECT_TRUE(game.showsText("Cloth_EquipIng")) << hero;
    }
    EXPECT_EQ(game.count("Lock_Logo.png"), 2) << "Tao has two outfits still to win";
}

// The outfit whose bonus counts and the one the stories show are chosen apart.
TEST(HeroWardrobe, EquippingAndShowingAnOwnedOutfitAreSeparate) {
    // Without this key outfit 1 would be locked, and neither button would write anything.
    auto game = inTheWardrobe({{"Bool_Main_1_Cloth_1_Clear", true}});
    chooseHero(game, 1);
    chooseOutfit(game, 1, 1);
    EXPECT_TRUE(game.showsText("Add_Info_Hero_1_1"));
    EXPECT_TRUE(game.shows("Huan_Btn_Green.png"));

    game.press("Cloth_Equip").wait(0.2);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Euip_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Show_Id"), 0) << "equipping leaves the stories alone";
    EXPECT_TRUE(game.showsText("Cloth_EquipIng"));
    EXPECT_FALSE(game.hasButton("Cloth_Equip"));
    EXPECT_EQ(MainHeroClothInfoData::wornBonus(HeroBonus::Patience), 6) << "the levels count it";
    // Figure 3 is still the everyday one: dressedFigure follows the `Show_Id` key, which equipping
    // has not moved. It turns to 48 once the green button is pressed.
    EXPECT_EQ(dressedFigure(kWen), 3);

    game.press("Huan_Btn_Green.png").wait(0.2);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Show_Id"), 1);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Euip_Id"), 1);
    EXPECT_TRUE(game.shows("Huan_Btn_Gray.png"));
    EXPECT_TRUE(tagOn(game, 1, 1));
    EXPECT_EQ(dressedFigure(kWen), 48) << "the stories dress him so";
    // Nothing done to hero 1 may write under another hero's keys, not even a 0, which the fallback
    // of -1 would expose.
    for (const char* untouched : {"Int_Main_0_Cloth_Euip_Id", "Int_Main_0_Cloth_Show_Id", "Int_Main_2_Cloth_Show_Id"})
        EXPECT_EQ(game.savedInt(untouched, -1), -1) << untouched;

    // Both saved numbers are 1 by now, so choosing outfit 0 brings back both buttons while the tag
    // stays behind on outfit 1.
    chooseOutfit(game, 1, 0);
    EXPECT_TRUE(game.hasButton("Cloth_Equip")) << "back to the everyday outfit, which is no longer equipped";
    EXPECT_TRUE(game.shows("Huan_Btn_Green.png"));
    EXPECT_TRUE(tagOn(game, 1, 1)) << "the tag stays on what is shown";
}

TEST(HeroWardrobe, ALockedOutfitCanBeLookedAtButNotEquippedOrShown) {
    // With no outfit saved as won, outfit 2 is locked.
    auto game = inTheWardrobe();
    chooseOutfit(game, 0, 2);
    EXPECT_TRUE(game.showsText("Add_Info_Hero_0_2"));
    EXPECT_TRUE(game.shows("Huan_Btn_Gray.png"));
    game.press("Name_UnLock_Act").wait(0.2);
    EXPECT_TRUE(game.hasLayer("UI_Layer_Top_Cloth"));
    EXPECT_EQ(game.savedInt("Int_Main_0_Cloth_Euip_Id", -1), -1);

    // The grey button gives the same hint for a locked outfit as for one that is shown already.
    game.press("Huan_Btn_Gray.png").wait(0.2);
    EXPECT_TRUE(game.showsText("Hint_HuanHua_Info"));
    EXPECT_EQ(game.savedInt("Int_Main_0_Cloth_Show_Id", -1), -1);
    EXPECT_TRUE(tagOn(game, 0, 0));
}

// The heroes' wardrobe hangs a locked outfit's padlock on the outfit's picture; the guests' keeps it by the cell's
// lower right corner.
TEST(OutfitPadlock, EachWardrobeHangsItWhereItsScreenSays) {
    // Each case opens its own screen and works out, in the screen's coordinates, where the
    // padlock's centre belongs.
    const struct {
        std::string_view screen, picture;
        std::function<Driver()> open;
        std::function<engine::Point(const engine::Node& cell, const engine::Node& picture)> lockAt;
    } cases[] = {
        {"heroes", "Hero_0_1.png", [] { return inTheWardrobe(); },
         [](const engine::Node&, const engine::Node& picture) {
             // The point is given in the picture's own coordinates, so the expected place moves
             // along with the picture.
             return picture.worldPoint({53, 49});
         }},
        {"guests", "Hero_0_Cloth_1.png",
         [] {
             auto game = atHome({.save = {{"Bool_Clear_Home_Func_2", true}}});
             game.press("Btn_Info_Id_2").wait(2);
             return game;
         },
         [](const engine::Node& cell, const engine::Node&) {
             // Measured from the cell's right edge and its bottom: in a cell 200 wide the centre
             // would be at 172, 34.
             return cell.worldPoint({cell.size().width - 28, 34});
         }},
    };
    for (const auto& [screen, pictureName, open, lockAt] : cases) {
        // The nodes below belong to this game, so their pointers serve only within this round of
        // the loop.
        auto game = open();
        const engine::Sprite* picture = game.picture(pictureName);
        ASSERT_TRUE(picture) << screen;
        const engine::Node* cell = picture->parent();
        const engine::Sprite* lock = nullptr;
        // Other locked outfits carry the same picture, so only the padlock inside this outfit's
        // cell is taken.
        for (const engine::Sprite* each : sight::pictures("Lock_Logo.png"))
            if (sight::isWithin(each, cell)) lock = each;
        ASSERT_TRUE(lock) << screen;
        const engine::Point centre = sight::boxOnScreen(*lock)->centre(), wanted = lockAt(*cell, *picture);
        EXPECT_NEAR(centre.x, wanted.x, 0.5f) << screen;
        EXPECT_NEAR(centre.y, wanted.y, 0.5f) << screen;
    }
}

// Each hero's shown outfit is read as the hero is chosen, so one hero's choice never stands in for another's.
TEST(HeroWardrobe, TheShownOutfitIsReadForEachHeroAsItIsChosen) {
    // Hero 1 starts with outfit 2 shown while hero 0 has nothing saved, so a number carried from
    // one to the other would put the tag on the wrong cell.
    auto game = inTheWardrobe({{"Bool_Main_1_Cloth_2_Clear", true}, {"Int_Main_1_Cloth_Show_Id", 2}});
    EXPECT_TRUE(tagOn(game, 0, 0));
    chooseHero(game, 1);
    EXPECT_TRUE(tagOn(game, 1, 2));
    EXPECT_TRUE(game.shows("Huan_Btn_Green.png")) << "outfit 0 is chosen and is not the shown one";
    game.press("Huan_Btn_Green.png").wait(0.2);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Show_Id"), 0);

    chooseOutfit(game, 1, 2);
    game.press("Huan_Btn_Green.png").wait(0.2);
    EXPECT_EQ(game.savedInt("Int_Main_1_Cloth_Show_Id"), 2);
    // Outfit 2 was shown last, for hero 1. Were it taken for Tao's, her outfit 0 would lack the
    // tag and its button would be green.
    chooseHero(game, 0);
    EXPECT_TRUE(tagOn(game, 0, 0));
    game.press("Huan_Btn_Gray.png").wait(0.2);
    EXPECT_TRUE(game.showsText("Hint_HuanHua_Info")) << "Tao's everyday outfit is hers to show already";
}

}  // namespace
