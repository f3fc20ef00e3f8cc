// The collection book, opened on a plain layer as the hub opens it: which keepsakes can be chosen, buying one through
// its popup, and what the free-play wins and a bought keepsake do in the kitchens.
#include "night/collection_book.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/free_play.h"
#include "data/level_records.h"
#include "tests/driver/autoplayer.h"
#include "tests/home/at_home.h"
#include "tests/night/purchase_ok.h"
#include "ui/panels/reward_popup.h"

namespace {

using namespace CollectionBook;

constexpr std::string_view kJade = "Int_Game_Ys_BaoYu_Value";

// Counts how often the book asked its hub to refresh.
struct Book {
    Driver game;
    int refreshed = 0;
};

// At home with the campaign at restaurant 8, and the book open on a stand-in for the hub.
std::unique_ptr<Book> openBook(std::vector<SavedValue> save) {
    // Restaurants count from 0, so with the campaign at 8 the keepsakes 0 to 7 can be chosen.
    save.emplace_back("Int_Game_Scene_Id", 8);
    auto book = std::make_unique<Book>(Book{atHome({.save = std::move(save)})});
    Driver& game = book->game;
    game.wait(1);
    auto* hub = game.add(make<Layer>(), 40).get();
    // Drops what was heard while the home screen started, so that the tests hear the book alone.
    game.host().takeEvents();
    // Points into the heap object, whose address survives the return. A reference to the local
    // pointer would dangle once this function ends.
    int* refreshed = &book->refreshed;
    openCollectionBook(hub, 50, [refreshed] { ++*refreshed; });
    game.wait(1);
    return book;
}

Point cellOnScreen(const Driver& game, int item) {
    const auto* book = game.find<UI_Scene_GuiShi_Collect>();
    // Cells are found by their place in the grid, five to a row. Item 12 is in column 2 of row 2,
    // so x is 63 + 240 = 303 and y is 685 - 250 = 435. Those positions are relative to the parent,
    // so other buttons could share them; only ones inside the book are considered.
    for (const Button* button : game.findAll<Button>()) {
        if (sight::isWithin(button, book) &&
            button->position() == Point{63.0f + 120 * (item % 5), 685.0f - 125 * (item / 5)})
            return button->worldPosition();
    }
    throw DriverError("no cell for item " + std::to_string(item));
}

Driver& choose(Driver& game, int item) { return game.tap(cellOnScreen(game, item)).wait(0.5); }

}  // namespace

TEST(CollectionBook, OnlyTheRestaurantsReachedCanBeChosenAndTheFirstIsChosenAtOnce) {
    auto book = openBook({});
    Driver& game = book->game;
    ASSERT_TRUE(game.has<UI_Scene_GuiShi_Collect>());
    EXPECT_EQ(game.find<UI_Scene_GuiShi_Collect>()->selected(), 0);
    EXPECT_TRUE(game.showsWords("Hearth Teapot"));
    EXPECT_TRUE(game.showsWords("Hearth"));
    // Three rows of five show items 0 to 14, and 8 to 14 are the seven locked ones.
    EXPECT_EQ(game.count("Lock_Logo.png"), 7) << "of the three rows in view, items 8 to 14 are ahead";

    // Pairs of the item pressed and the one chosen afterwards. A locked item leaves the choice as
    // it was: 9 keeps 0, and 8 keeps 3.
    for (const auto& [item, chosen] : {std::pair{9, 0}, {3, 3}, {8, 3}, {7, 7}}) {
        choose(game, item);
        EXPECT_EQ(game.find<UI_Scene_GuiShi_Collect>()->selected(), chosen) << "after item " << item;
    }
    EXPECT_TRUE(game.showsWords("Gate Key"));
    EXPECT_TRUE(game.showsWords("Gate"));
    for (int item = 0; item < kItems; ++item) EXPECT_EQ(available(item), item < 8) << item;
}

// The hub's button clicks as the book opens; the book itself is silent until a keepsake or its cross is pressed.
TEST(CollectionBook, OpensWithoutASoundOfItsOwnAndEveryCellSoundsAsItIsPressed) {
    auto book = openBook({});
    Driver& game = book->game;
    // Taking the events also empties them, so each call returns only what sounded since the last
    // one.
    const auto heard = [&game] { return game.host().takeEvents().sounds; };
    EXPECT_TRUE(heard().empty());
    for (const int item : {3, 12}) {  // one that can be chosen, one ahead of the campaign
        choose(game, item);
        EXPECT_THAT(heard(), testing::ElementsAre(std::array{1, toInt(Sound::TakeFood)})) << item;
    }
    game.press("Btn_Clear.png").wait(1);
    EXPECT_THAT(heard(), testing::ElementsAre(std::array{1, toInt(Sound::Button)}));
    EXPECT_FALSE(game.has<UI_Scene_GuiShi_Collect>());
}

TEST(CollectionBook, AKeepsakeIsBoughtWhenBothConditionsAreMetAndNeverTwice) {
    const struct {
        int wins, jade;
        bool buys;
        // The price is 100 wins and 188 jade. Both lines stop at the price, so 130 wins read
        // 100/100 and 500 jade read 188/188. The last two cases each miss one condition by one.
        const char *winsLine, *jadeLine;
    } cases[] = {{100, 200, true, "Hardest free-play wins 100/100", "Jade 188/188"},
                 {130, 188, true, "Hardest free-play wins 100/100", "Jade 188/188"},
                 {99, 500, false, "Hardest free-play wins 99/100", "Jade 188/188"},
                 {100, 187, false, "Hardest free-play wins 100/100", "Jade 187/188"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins, " << c.jade << " jade");
        auto book = openBook({{"Int_Collect_3_Plan", c.wins}, {kJade, c.jade}});
        Driver& game = book->game;
        choose(game, 3).press("Name_Clear").wait(1);
        ASSERT_TRUE(game.hasLayer("UI_Scene_BuyCollect_Layer"));
        EXPECT_TRUE(game.showsWords(c.winsLine));
        EXPECT_TRUE(game.showsWords(c.jadeLine));
        EXPECT_TRUE(game.showsWords("· Canal"));

        // Kept from before the press, because a refused purchase must leave this same dialog open
        // to carry the hint.
        const auto* dialog = game.find<UI_Scene_BuyCollect_Layer>();
        // The purchase itself clicks; the fanfare is the reward's.
        EXPECT_EQ(pressOk(game), (c.buys ? Heard{.clicks = 1, .fanfares = 1} : Heard{.refusals = 1}));
        EXPECT_EQ(game.savedInt("Int_Collect_3"), c.buys ? 1 : 0);
        EXPECT_EQ(game.savedInt("Int_Collect_3_Plan"), c.wins) << "the wins are not spent";
        // Only the jade is spent: 200 leaves 12, and exactly 188 leaves 0.
        EXPECT_EQ(game.savedInt(kJade), c.buys ? c.jade - 188 : c.jade);
        EXPECT_EQ(game.has<RewardPopup>(), c.buys);
        EXPECT_EQ(book->refreshed, c.buys ? 1 : 0);
        if (!c.buys) {
            expectRefusalHintOn(dialog);
            continue;
        }
        EXPECT_TRUE(game.shows("Collect/ID_Name_3.png")) << "in the reward";
        // Closes the reward, so that the book's own button and finished mark can be checked.
        game.tap(Point{700, 300}).wait(1.5);
        EXPECT_FALSE(game.hasButton("Name_Clear")) << "a bought keepsake cannot be bought again";
        EXPECT_TRUE(game.shows("TaskEnd.png"));
        EXPECT_TRUE(game.showsText("Name_Collect"));
        // Buying directly is refused as well, so the rule does not rest on the hidden button
        // alone.
        EXPECT_FALSE(buy(3));
        // Another keepsake brings the button back: the finished state belongs to the item and not
        // to the book.
        choose(game, 2);
        EXPECT_TRUE(game.hasButton("Name_Clear"));
        EXPECT_FALSE(game.shows("TaskEnd.png"));
    }
}

TEST(CollectionBook, TheHardestFreePlayWinsCountUpToAHundredAndABoughtKeepsakeStopsBurning) {
    const struct {
        Mode mode;
        Difficulty difficulty;
        // Both free-play modes count a win at the top difficulty, up to 100 and no further. A win
        // at the next difficulty or in the campaign leaves the number alone.
        int before, after;
    } cases[] = {{Mode::Money, Difficulty::Top, 99, 100},
                 {Mode::Challenge, Difficulty::Top, 98, 99},
                 {Mode::Challenge, Difficulty::Top, 100, 100},
                 {Mode::Money, Difficulty::Hard, 99, 99},
                 {Mode::Campaign, Difficulty::Top, 5, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " from " << c.before);
        std::vector<SavedValue> save{{"Int_Collect_0_Plan", c.before}};
        // The difficulty is saved for each free-play mode under its own key; the campaign has no
        // such entry to look up.
        if (c.mode != Mode::Campaign)
            save.emplace_back(SaveKey::kDifficulty.at(freePlayState(c.mode).index), toInt(c.difficulty));
        auto game = Driver::inLevel({.mode = c.mode, .upgrades = 2, .save = save});
        // The level has to be won, or an unchanged count would prove nothing.
        ASSERT_TRUE(Autoplayer(game).play().won);
        EXPECT_EQ(game.savedInt("Int_Collect_0_Plan"), c.after);
    }
    // Owning the keepsake takes effect in the two free-play modes, while the campaign goes on
    // burning food as before.
    for (const Mode mode : {Mode::Money, Mode::Challenge, Mode::Campaign}) {
        auto game = Driver::inLevel({.mode = mode, .save = {{"Int_Collect_0", 1}}});
        EXPECT_EQ(GoodsData.BurnFree, mode != Mode::Campaign) << static_cast<int>(mode);
    }
}
