// The clothing event as the player uses it in its month: five chapters bought with silk, each paying the event's
// money, and its four goods: the hero's outfit, jade, coins while the allowance lasts and after, and more money.
#include "events/clothing_event.h"

#include <gtest/gtest.h>

#include "data/player_records.h"
#include "data/scene_info.h"
#include "engine/widgets/slider.h"
#include "home/scene_home.h"
#include "story/scene_story_activity.h"
#include "tests/driver/sight.h"
#include "tests/events/at_event.h"
#include "tests/ui/purchase_taps.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/sound.h"

namespace {

constexpr std::string_view kSilk = "Int_Game_Cloth_SILK_Value";
constexpr std::string_view kMoney = "Int_Game_Activity_9_Value";
constexpr std::string_view kChapters = "Int_Story_Activity_Id_9";
constexpr std::string_view kAllowance = "Int_Game_Activity_9_Astrict_Sum";
constexpr std::string_view kCounter = "Int_Game_Data_Save_Inter";

// Buys the chapter on sale, and comes back from its story to the screen.
void buyChapter(Driver& game, int silk) {
    game.tap(chapterPrice(silk)).wait(2);
    if (game.has<Scene_Story_Activity>()) game.wait(1).press("Btn_Break_Skip.png");
    game.waitFor<SceneHome>(8).wait(2);
}

engine::Button* cell(const Driver& game, int goods) {
    const engine::Node* panel = game.picture("Cloth/ClothNode.png");
    const engine::Point at = panel->worldPoint({153, 475.f - 123 * goods});
    for (engine::Button* button : game.findAll<engine::Button>())
        if (button->showing() && button->worldBox().contains(at)) return button;
    return nullptr;
}

// Opens the goods' dialog, takes as many as it allows, and buys them.
Driver& buyMost(Driver& game, int goods) {
    game.tap(cell(game, goods)).wait(0.6);
    if (const auto* slider = game.find<engine::Slider>()) {
        const engine::Rect track = slider->worldBox();
        game.drag(track.centre(), {track.origin.x + track.size.width * 1.2f, track.centre().y});
    }
    return game.tap(game.button("Name_Buy")).wait(1);
}
Driver& buyTwo(Driver& game, int goods) {
    game.tap(cell(game, goods)).wait(0.6);
    return raiseAndBuy(game, 1).wait(1);
}

Driver atFashion(std::vector<SavedValue> save, int lastPlayed = 0) {
    return atEvent("2026-05-20", "Btn_Activity_Id_9", std::move(save), lastPlayed);
}

}  // namespace

TEST(ClothingEvent, FiveChaptersCostNinetySilkAndPaySevenHundredAndTwenty) {
    auto game = atFashion({{kSilk, 100}, {kMoney, 0}});
    const int prices[] = {5, 10, 15, 20, 40};
    for (int chapter = 0; chapter < 5; ++chapter) {
        ASSERT_TRUE(buyShown(prices[chapter])) << "chapter " << chapter;
        EXPECT_TRUE(game.showsText(engine::fill("Activity_9_Name_%d", chapter)));
        buyChapter(game, prices[chapter]);
        ASSERT_TRUE(game.hasLayer("UI_Layer_Activity_Cloth")) << "back after chapter " << chapter;
    }
    EXPECT_EQ(game.savedInt(kSilk), 10);
    EXPECT_EQ(game.savedInt(kMoney), 720);
    EXPECT_EQ(game.savedInt(kChapters), 5);
    EXPECT_EQ(DataServerData.ActivityViewChapter, 0);
    EXPECT_TRUE(game.showsText("Activity_9_Name_0")) << "the screen opens on the chapter played last";
    EXPECT_TRUE(game.hasButton("Story_Play"));
    for (int price : prices) EXPECT_FALSE(buyShown(price));
}

TEST(ClothingEvent, TooLittleSilkBuysNoChapter) {
    auto game = atFashion({{kSilk, 9}, {kChapters, 1}, {kMoney, 40}});
    game.host().takeEvents();
    game.tap(sight::labelSaying("-10")).step();
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::Refused)));
    EXPECT_TRUE(game.showsText("Need_More_SiChou_Value"));
    game.wait(1.5);
    EXPECT_EQ(game.scene(), "SceneHome");
    EXPECT_EQ(game.savedInt(kSilk), 9);
    EXPECT_EQ(game.savedInt(kMoney), 40);
}

TEST(ClothingEvent, TenCoinBundlesUseTheAllowanceAndThenBundlesAreSmall) {
    auto game = atFashion({{kMoney, 3000}, {kCoins, 0}, {kCounter, 0}});
    EXPECT_TRUE(game.showsWords("10000"));
    EXPECT_TRUE(game.showsText("Astrict_Name"));
    buyMost(game, ClothingEvent::Coins);
    EXPECT_EQ(game.savedInt(kCoins), 100000);
    EXPECT_EQ(game.savedInt(kMoney), 2000);
    EXPECT_EQ(game.savedInt(kAllowance, -1), 0);
    EXPECT_EQ(game.savedInt(kCounter), 20);
    EXPECT_TRUE(game.showsWords("1000")) << "the cell's amount";
    EXPECT_FALSE(game.showsText("Astrict_Name")) << "the ribbon is gone";

    buyMost(game, ClothingEvent::Coins);
    EXPECT_EQ(game.savedInt(kCoins), 120000) << "at most twenty small bundles at once";
    EXPECT_EQ(game.savedInt(kMoney), 0);
    EXPECT_EQ(game.savedInt(kCounter), 40);
    EXPECT_EQ(game.savedInt(kAllowance, -1), 0);
}

// A save from elsewhere may hold an allowance below zero: it loads as none left, and the cell then says what it sells.
TEST(ClothingEvent, AnAllowanceBelowZeroSellsAndShowsSmallBundles) {
    auto game = atFashion({{kMoney, 100}, {kCoins, 0}, {kAllowance, -3}});
    EXPECT_FALSE(game.showsWords("10000"));
    EXPECT_TRUE(game.showsWords("1000"));
    game.tap(cell(game, ClothingEvent::Coins)).wait(0.6).tap(game.button("Name_Buy")).wait(1);
    EXPECT_EQ(game.savedInt(kCoins), 1000);
    EXPECT_EQ(game.savedInt(kMoney), 0);
    EXPECT_EQ(game.savedInt(kAllowance, -1), 0);
}

TEST(ClothingEvent, TheOutfitIsBoughtOnceAndWornAtOnce) {
    auto game = atFashion({{kMoney, 2700}});
    EXPECT_FALSE(soldOut(cell(game, ClothingEvent::Outfit)));
    buyMost(game, ClothingEvent::Outfit);
    EXPECT_EQ(game.savedInt(kMoney), 100);
    EXPECT_TRUE(game.savedBool("Bool_Main_0_Cloth_2_Clear"));
    EXPECT_EQ(game.savedInt("Int_Main_0_Cloth_Euip_Id"), 2);
    EXPECT_EQ(game.savedInt("Int_Main_0_Cloth_Show_Id"), 2);
    EXPECT_TRUE(soldOut(cell(game, ClothingEvent::Outfit)));

    game.host().takeEvents();
    game.tap(cell(game, ClothingEvent::Outfit)).wait(0.6);
    EXPECT_TRUE(game.host().played(static_cast<int>(Sound::TakeFood)));
    EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>());

    // The stamp is there when the screen opens again.
    game.press("Btn_Clear.png").wait(1).press("Btn_Activity_Id_9").wait(1.5);
    EXPECT_TRUE(soldOut(cell(game, ClothingEvent::Outfit)));
}

TEST(ClothingEvent, JadeAndMoneyBundlesPayInTheirOwnCurrencies) {
    auto game = atFashion({{kMoney, 100}, {kCoins, 25000}, {"Int_Game_Ys_BaoYu_Value", 0}});
    buyTwo(game, ClothingEvent::Jade);
    EXPECT_EQ(game.savedInt("Int_Game_Ys_BaoYu_Value"), 2);
    EXPECT_EQ(game.savedInt(kMoney), 0);
    buyTwo(game, ClothingEvent::ActivityMoney);
    EXPECT_EQ(game.savedInt(kCoins), 1000);
    EXPECT_EQ(game.savedInt(kMoney), 160);
}

TEST(ClothingEvent, EachClothingEventSellsItsHerosOutfit) {
    const struct {
        int activity, hero, outfit, figure;
    } cases[] = {{4, 0, 1, 43}, {5, 1, 1, 48}, {7, 2, 1, 55}, {8, 1, 2, 60}, {9, 0, 2, 63}};
    for (const auto& [activity, hero, outfit, figure] : cases) {
        const ClothingEvent::HeroOutfit sold = ClothingEvent::heroOutfit(activity);
        EXPECT_EQ(std::tuple(sold.hero, sold.outfit, sold.figure), std::tuple(hero, outfit, figure)) << activity;
    }
}

// The clothing events that the calendar does not hold, reached by their id: each in its own colours and with its
// own texts, nothing missing.
TEST(ClothingEvent, EveryClothingEventOpensWhole) {
    for (int activity : {4, 5, 7, 8}) {
        auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = "2026-05-20"});
        DataServerData.ActivityId = activity;
        game.add(engine::make<UI_Layer_Activity_Cloth>(game.find<SceneHome>(), false), 50);
        game.wait(1);
        EXPECT_TRUE(game.showsText(engine::fill("Btn_Activity_Id_%d", activity)));
        EXPECT_TRUE(game.showsText(engine::fill("Act_Story_Info_%d", activity)));
        EXPECT_TRUE(game.shows(engine::fill("Cloth/Cloth_Logo_%d.png", activity)));
        EXPECT_TRUE(game.missing().files.empty()) << activity;
        EXPECT_TRUE(game.missing().keys.empty()) << activity;
    }
}

namespace {

const engine::Button* buttonUnder(const engine::Node* node) {
    while (node && !dynamic_cast<const engine::Button*>(node)) node = node->parent();
    return static_cast<const engine::Button*>(node);
}

bool holds(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
}

// The dearest price, in the wider Chinese figures too, ends on its pill with room to spare, and the silk's spool
// stays on the button that it is the price of.
TEST(ClothingEvent, TheDearestPriceAndTheSilkSpoolStayOnWhatHoldsThem) {
    for (const int language : {0, 1}) {
        auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .language = language, .date = "2026-05-20"});
        game.press("Btn_Activity_Id_9").wait(1.5);
        const auto price = sight::boxOnScreen(*sight::labelSaying("12000"));
        const auto cellBox = sight::boxOnScreen(*cell(game, 3));
        ASSERT_TRUE(price && cellBox);
        EXPECT_TRUE(holds(*cellBox, *price));
        EXPECT_LE(price->right(), cellBox->right() - 16)
            << "the pill stops 8 short of the cell's edge; the figures 8 more";

        const auto spool = sight::inkOnScreen(*game.picture("Logo_Sichou.png"));
        const auto buy = sight::boxOnScreen(*buttonUnder(chapterPrice(5)));
        ASSERT_TRUE(spool && buy);
        EXPECT_TRUE(holds(*buy, *spool));
    }
}

// The middle page and its lanterns stand between the frame's bars: across the page, each bar is the bar alone. The
// well of the goods runs on under the bars, so that no edge of it shows above the first goods like another row.
TEST(ClothingEvent, ThePageAndTheGoodsWellMeetTheFramesBarsCleanly) {
    auto game = atEvent("2026-05-20", "Btn_Activity_Id_9");
    const engine::Sprite* frame = game.picture("Cloth/ClothNode.png");
    ASSERT_TRUE(frame);
    const auto colourAt = [&](float x, float y) { return sight::pictureAt(*frame, frame->worldPoint({x, y})); };
    for (const float bar : {571.f, 25.f}) {  // the middles of the top and the bottom bar
        const engine::Color bare = colourAt(1000, bar);
        for (const float x : {355.f, 530.f, 709.f}) EXPECT_EQ(colourAt(x, bar), bare) << x << ", " << bar;
    }
    const engine::Sprite* well = game.picture("Cloth/Cloth_Base_0.png");
    ASSERT_TRUE(well);
    const engine::Rect shown = well->worldBox();
    const engine::Point underTheTopBar = frame->worldPoint({154, 560}), overTheBottomBar = frame->worldPoint({154, 40});
    EXPECT_EQ(sight::pictureAt(*well, underTheTopBar), sight::pictureAt(*well, shown.centre()));
    EXPECT_EQ(sight::pictureAt(*well, overTheBottomBar), sight::pictureAt(*well, shown.centre()));
}

}  // namespace
