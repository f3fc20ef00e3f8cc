/*
 * Checks the popups that list what a player has collected: the dish catalogue, the hero gallery,
 * the story list and the board of dishes. A test loads a game with arrivedAt, adjusts
 * DataSceneInfo where the case needs it, opens a popup and taps pictures by their order on screen.
 * What is unlocked comes from the save, from DataSceneInfo or from a KnownDishes mask, so these
 * are set before the popup is made.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/lists/dish_board.h"
#include "home/lists/dish_catalogue.h"
#include "home/lists/hero_gallery.h"
#include "home/lists/story_list.h"
#include "play/kitchen.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

namespace {

Driver arrivedAt(int restaurant, std::vector<SavedValue> save = {}) {
    auto game = Driver::loaded({.save = std::move(save)});
    // Set after loading, so that loading cannot overwrite it.
    DataSceneInfo.StorySceneId = restaurant;
    return game;
}

void show(Driver& game, Layer* popup) {
    game.add(popup);
    game.wait(1.2);
}

// A tap on the nth of the visible pictures of that name.
void tapNth(Driver& game, std::string_view picture, int nth) { game.tap(sight::pictures(picture).at(nth)).wait(1.2); }

// The tabs share one picture name and are told apart by their order, the first being 0.
void pressTab(Driver& game, int tab) { tapNth(game, "TouchFangNull.png", tab); }

TEST(DishCatalogue, DishesOfTheCurrentRestaurantAppearWithTheirFoods) {
    // Restaurant 11 at level 0 knows 34 dishes, which is three for each of the 11 before it plus
    // its own first.
    const struct { int restaurant, level, known; } cases[] = {{0, 10, 2}, {0, 11, 3}, {11, 0, 34}};
    for (const auto& [restaurant, level, known] : cases) {
        auto game = arrivedAt(restaurant, {{SaveKey::kLevel, level}});
        DataSceneInfo.PlayMode = Mode::Catalogue;
        DataSceneInfo.CurSceneId = 5;  // left over from free play
        // A bitset prints its highest bit first, so dish 0 is the rightmost character: 2 known
        // dishes read as 118 zeros followed by 11.
        EXPECT_EQ(knownCampaignDishes().to_string(), std::string(120 - known, '0') + std::string(known, '1'));
    }
}

TEST(DishCatalogue, AFinishedCampaignShowsOnlyDishesThatThePackHas) {
    // One past the last campaign restaurant, since they count from 0.
    auto game = arrivedAt(kCampaignRestaurants);
    DataSceneInfo.PlayMode = Mode::Catalogue;
    show(game, Screens::dishCatalogue());
    EXPECT_TRUE(game.showsText("Cate_Foods_Name_0"));
    EXPECT_TRUE(game.missing().files.empty());
}

TEST(DishCatalogue, ADishOpensByItsOwnLockEvenAfterALockedOne) {
    auto game = arrivedAt(0);
    // Dishes 0 and 2 are known and dish 1 is locked. Tapping 1 leaves dish 0 on show, and tapping
    // 2 must still replace it.
    show(game, make<UI_Layer_Cate>(KnownDishes(0b101)));
    tapNth(game, "Node_Goods.png", 1);
    EXPECT_TRUE(game.showsText("Cate_Foods_Name_0"));
    tapNth(game, "Node_Goods.png", 2);
    EXPECT_TRUE(game.showsText("Cate_Foods_Info_2"));
    EXPECT_FALSE(game.showsText("Cate_Foods_Name_0"));
}

TEST(DishCatalogue, EachTabKeepsItsSelectionAndTheCrossCloses) {
    auto game = arrivedAt(0);
    show(game, make<UI_Layer_Cate>(KnownDishes(0b11)));
    tapNth(game, "Node_Goods.png", 1);
    pressTab(game, 1);
    EXPECT_TRUE(game.showsText("Story_Name_Null"));
    EXPECT_FALSE(game.shows("Select_Node.png"));
    EXPECT_FALSE(game.shows("Foods_Cate_0.png"));
    // Dish 1 was chosen on this tab before the switch, so its name must return without another
    // tap.
    pressTab(game, 0);
    EXPECT_TRUE(game.showsText("Cate_Foods_Name_1"));
    game.press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Cate>());
}

// The cross hangs over the corner of the book's cover, on nothing of its own.
TEST(DishCatalogue, TheCrossHangsOffTheBooksCornerOverNothingElse) {
    const struct {
        // A function pointer delays making the popup until arrivedAt has loaded a game. The
        // lambdas spell out Layer* because one returning UI_Layer_Hero* would not convert to this
        // type.
        Layer* (*open)();
        const char* book;
    } books[] = {{[]() -> Layer* { return Screens::dishCatalogue(); }, "Cate_Node.png"},
                 {[]() -> Layer* { return make<UI_Layer_Hero>(); }, "Hero_Node.png"}};
    for (const auto& [open, book] : books) {
        auto game = arrivedAt(0);
        show(game, open());
        const engine::Sprite* cross = game.picture("Btn_Clear.png");
        ASSERT_TRUE(cross) << book;
        // Alpha 0 means that the book's picture is fully transparent under the centre of the
        // cross.
        EXPECT_EQ(sight::pictureAt(*game.picture(book), cross->worldBox().centre()).a, 0) << book;
    }
}

TEST(DishCatalogue, AFinishedNightMarketShowsItsNineDishes) {
    auto game = arrivedAt(0, {{SaveKey::kNightRestaurant, 102}});
    show(game, make<UI_Layer_GuiShi_Cate>());
    for (int dish = 0; dish < 9; ++dish) {
        tapNth(game, "Node_Goods.png", dish);
        EXPECT_TRUE(game.showsText(fill("Cate_Foods_Info_Gs_%d", dish)));
    }
}

TEST(HeroGallery, PeopleJoinWithTheCampaignAndWithFinishedActivities) {
    // The tenth activity chapter adds a fourth person whose id is 15, so `last` is an id and
    // cannot be worked out from `people`.
    const struct {
        int restaurant, activityChapters, people, last;
    } cases[] = {{0, 9, 3, 2}, {0, 10, 4, 15}, {5, 0, 11, 10}, {7, 0, 14, 13}};
    for (const auto& [restaurant, activityChapters, people, last] : cases) {
        auto game = arrivedAt(restaurant, {{"Int_Story_Activity_Id_3", activityChapters}});
        show(game, Screens::heroGallery());
        EXPECT_TRUE(game.showsText("Cate_Hero_Info_0"));
        EXPECT_EQ(std::ssize(game.findAll<Button>()), people + 1);  // and the cross
        // Swipes to the left bring the end of the row into view before the last person is pressed.
        for (int swipe = 0; swipe < 5; ++swipe) game.drag({700, 180}, {350, 180}).wait(1);
        game.press(fill("Hero_ID_%d.png", last));
        EXPECT_TRUE(game.showsText(fill("Cate_Hero_Info_%d", last)));
        EXPECT_EQ(game.count("Name_Node.png"), 1);
    }
}

TEST(StoryList, OnlyWhatHasBeenSeenCanBePlayed) {
    auto game = arrivedAt(1, {{SaveKey::kStoryId, 1}});
    show(game, Screens::storyList(false));
    EXPECT_EQ(game.count("End.png"), 1);
    tapNth(game, "Node_Goods.png", 2);
    // The tap on the locked chapter is still answered with a sound, though nothing unfolds.
    EXPECT_TRUE(game.host().played(toInt(Sound::Open)));
    EXPECT_FALSE(game.shows("Info_Node.png"));

    tapNth(game, "Node_Goods.png", 1);
    EXPECT_EQ(game.count("Tabs_True.png"), 2);
    EXPECT_TRUE(game.showsText("Story_1_Name_1"));
    EXPECT_TRUE(game.showsText("Story_Name_UnClear"));
}

TEST(StoryList, AChapterNotYetBegunStaysShut) {
    auto game = arrivedAt(0, {{SaveKey::kStoryId, -1}});
    show(game, Screens::storyList(false));
    tapNth(game, "Node_Goods.png", 0);
    EXPECT_FALSE(game.shows("Info_Node.png"));
}

TEST(StoryList, ReopensAtTheChapterLastPlayedUntilThatIsFolded) {
    auto game = arrivedAt(0, {{SaveKey::kStoryId, 9}});
    DataSceneInfo.PlayMode = Mode::StoryReplay;
    show(game, Screens::storyList(false));
    tapNth(game, "Node_Goods.png", 0);
    tapNth(game, "Tabs_True.png", 2);
    EXPECT_EQ(game.scene(), "LoadingStory");

    // A plain scene replaces LoadingStory, so that the list can be opened anew.
    game.open(make<Scene>());
    show(game, Screens::storyList(true));
    // The stories are not there yet when the popup has just opened; they must appear during the
    // further wait.
    EXPECT_FALSE(game.shows("Node_Story.png"));
    EXPECT_TRUE(game.wait(1.5).showsText("Story_Begin_0"));
    // The chapter came up unfolded, so this tap folds it, and the next opening must leave it
    // folded.
    tapNth(game, "Node_Goods.png", 0);
    EXPECT_FALSE(game.shows("Info_Node.png"));
    game.press("Btn_Clear.png").wait(1);
    show(game, Screens::storyList(false));
    EXPECT_FALSE(game.shows("Info_Node.png"));
}

TEST(DishBoard, HoldsTheLevelUntilATapBesideIt) {
    auto game = arrivedAt(0);
    int ticks = 0, taps = 0;
    auto beneath = game.add(GameControl::CreateButtonCommonTexture("PublicRes/Btn_Clear.png", {100, 100}), 0);
    onTap(beneath, [&taps] { ++taps; });
    beneath->every("tick", 0.1, [&ticks] { ++ticks; });

    show(game, Screens::dishListPopup());
    game.tap(game.picture("Menu_Scene_0.png")).wait(1);
    // By now 2.2 seconds have passed, which would be about 22 ticks if the button beneath were
    // still running.
    EXPECT_EQ(ticks, 0);

    // Both taps land where the covered button is. They close the board and let the ticks resume,
    // but neither may count as a tap on the button.
    game.tap(beneath).tap(beneath).wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Menu>());
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(taps, 0);
}

TEST(Lists, EveryKitchenBringsItsBoardItsDishesAndItsChapter) {
    // Only these boards carry a title; the others have an emblem painted in its place.
    const std::set<int> titled{7, 9, 10, 12, 14, 15, 16, 24, 30};
    auto game = arrivedAt(0);
    for (int restaurant = 0; restaurant < kCampaignRestaurants; ++restaurant) {
        if (!hasKitchen(restaurant)) continue;
        SCOPED_TRACE(restaurant);
        DataSceneInfo.CurSceneId = DataSceneInfo.StorySceneId = DataSceneInfo.StoryOpenIndex = restaurant;
        // One game serves the whole loop, and a new scene each round keeps the popups of the
        // previous restaurant out of the checks.
        game.set(SaveKey::kStoryId, 9).open(make<Scene>());
        game.add(Screens::dishListPopup());
        EXPECT_EQ(game.wait(0.5).showsText("FoodsMenu_Name"), titled.contains(restaurant));
        // The mask is moved to this restaurant's own dishes: at three a restaurant, restaurant 2
        // gets bits 6 to 8.
        game.add(make<UI_Layer_Cate>(KnownDishes(0b111) << restaurant * kDishesPerRestaurant));
        for (int column = 0; column < kDishesPerRestaurant; ++column) {
            const int dish = restaurant * kDishesPerRestaurant + column;
            EXPECT_TRUE(hasText("FoodsCate", "Cate_Foods_Name_%d", dish));
            EXPECT_TRUE(hasText("FoodsCate", "Cate_Foods_Info_%d", dish));
        }
        show(game, Screens::storyList(false));
        EXPECT_TRUE(game.showsText(fill("Story_Begin_%d", restaurant)));
    }
}

}  // namespace
