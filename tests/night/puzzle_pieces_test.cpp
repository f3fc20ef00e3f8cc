// The night market's puzzle, on a board drawn on a plain layer as the hub draws it, and on the hub itself: pieces
// bought through their popup, the ninth finishing the puzzle and dressing the inn, and what a won level adds to the
// progress.
#include "night/puzzle_pieces.h"

#include <gtest/gtest.h>

#include "data/player_records.h"
#include "data/sizes.h"
#include "home/home_activities.h"
#include "night/collection_book.h"
#include "tests/driver/autoplayer.h"
#include "tests/home/at_home.h"
#include "tests/night/night_fixture.h"
#include "tests/night/purchase_ok.h"
#include "ui/panels/reward_popup.h"
#include "ui/pictures.h"

namespace {

using namespace NightPuzzle;

// 2026-03-04 falls in the event of puzzle 2.
constexpr std::string_view kOwned = "Int_GhostCity_Act_2_Index", kPlan = "Int_GhostCity_Act_2_Plan";
constexpr std::string_view kCoins = "Int_Game_Money_Value", kJade = "Int_Game_Ys_BaoYu_Value";
constexpr std::string_view kSilk = "Int_Game_Cloth_SILK_Value";

struct Board {
    Driver game;
    int refreshed = 0;  // how often the stand-in hub was asked to redraw its balances
};

// At home, where the day's night-market event is read, with a stand-in for the hub on top.
std::unique_ptr<Board> onBoard(std::vector<SavedValue> save, std::string date = "2026-03-04T12:00:00") {
    auto board = std::make_unique<Board>(Board{atHome({.save = std::move(save), .date = std::move(date)})});
    Driver& game = board->game;
    game.wait(1);
    auto* hub = game.add(make<Layer>(), 40).get();
    Sprite* backdrop = GameControl::CreateSprite("SceneHome/UI_House_Top/GuiShi/Logo_Base.png", hub, 0, {40, 40});
    Node* boardBackground = hub->add(make<Node>(), 1, {150, 120});
    // The redraw callback stays with the board after this function returns, so it captures the
    // counter's address. Board lives on the heap, so that address still holds once the unique_ptr
    // is handed to the caller; a Board returned by value could leave it dangling.
    int* refreshed = &board->refreshed;
    drawPuzzleBoard({.background = backdrop, .board = boardBackground, .popups = hub, .balancesChanged = [refreshed] {
                         ++*refreshed;
                     }});
    game.wait(0.5);
    return board;
}

// Counts matches in the whole scene, not just on the board, so a piece pictured in the reward
// popup counts as well. A test that means the board alone must close the popup first.
int piecesShown(const Driver& game) {
    int shown = 0;
    for (int piece = 0; piece < kPieces; ++piece) {
        shown += game.count(fill("PinTu_X_2/Logo_%d.png", piece));
    }
    return shown;
}

Driver& tapToBuy(Driver& game) { return game.press("Btn_Buy.png").wait(1); }

}  // namespace

TEST(PuzzlePieces, APieceIsBoughtItsRewardShownAndThenStampedIntoTheBoard) {
    auto board = onBoard({{kCoins, 200000}, {kJade, 100}});
    Driver& game = board->game;
    EXPECT_TRUE(game.shows("PinTu_X_2/Scene_Base.png"));
    EXPECT_EQ(game.picture("PinTu_X_2/Scene_Base.png")->opacity(), 255) << "before the first piece, the whole picture";
    EXPECT_EQ(piecesShown(game), 0);
    EXPECT_TRUE(game.showsWords("41 days left"));

    tapToBuy(game);
    ASSERT_TRUE(game.hasLayer("UI_Scene_BuyGuiShiLayer"));
    EXPECT_TRUE(game.showsWords("Piece 1 of 9"));
    // The balance shown stops at the price: the save holds 200000 coins and 100 jade, yet the
    // popup reads 188888 and 88.
    EXPECT_TRUE(game.showsWords("Coins 188888/188888"));
    EXPECT_TRUE(game.showsWords("Jade 88/88"));

    game.press("Name_True").wait(1);
    EXPECT_FALSE(game.hasLayer("UI_Scene_BuyGuiShiLayer"));
    EXPECT_EQ(game.savedInt(kCoins), 200000 - 188888);
    EXPECT_EQ(game.savedInt(kJade), 12);
    EXPECT_EQ(game.savedInt(kOwned), 1);
    EXPECT_EQ(board->refreshed, 1);
    ASSERT_TRUE(game.has<RewardPopup>());
    EXPECT_TRUE(game.shows("PinTu_X_2/Logo_0.png")) << "the reward shows the piece";
    EXPECT_EQ(piecesShown(game), 1) << "and the board waits for the reward to close";

    // The tap closes the reward, and the piece is stamped after that. The count below is 1 again,
    // but now from the board, whose whole picture has faded to 75 of 255.
    game.tap(Point{700, 300}).wait(1.5);
    EXPECT_FALSE(game.has<RewardPopup>());
    EXPECT_EQ(piecesShown(game), 1);
    EXPECT_EQ(game.picture("PinTu_X_2/Scene_Base.png")->opacity(), 75);
    EXPECT_TRUE(game.shows("Btn_Buy.png"));

    tapToBuy(game);
    EXPECT_TRUE(game.showsWords("Piece 2 of 9"));
    EXPECT_TRUE(game.showsWords("Jade 12/88")) << "the balance after the first piece";
}

TEST(PuzzlePieces, EachConditionIsComparedAndOnlyCurrenciesArePaid) {
    // The rows sit on the edges of the prices: 188888 coins buy and 188887 do not, 88 jade buy and
    // 87 do not, 288 progress buys and 287 does not. Where one condition fails, the other balance
    // stays whole too, so nothing is paid in part.
    const struct {
        int owned;
        std::vector<SavedValue> save;
        bool buys;
        std::string_view paidKey;  // what is paid besides the jade
        // The balance under paidKey after the press: the silk row pays 88 of 90 and keeps 2, while
        // a refused row keeps what it had.
        int left;
    } cases[] = {
        {0, {{kCoins, 188888}, {kJade, 88}}, true, kCoins, 0},
        {0, {{kCoins, 188888}, {kJade, 87}}, false, kCoins, 188888},
        {0, {{kCoins, 188887}, {kJade, 500}}, false, kCoins, 188887},
        {1, {{kPlan, 288}, {kJade, 88}}, true, kPlan, 0},  // progress is not paid, but starts again
        {1, {{kPlan, 287}, {kJade, 88}}, false, kPlan, 287},
        {2, {{kSilk, 90}, {kJade, 88}, {kPlan, 999}}, true, kSilk, 2},
        {8, {{kPlan, 888}, {kJade, 100}}, true, kPlan, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "piece " << c.owned << " " << c.left);
        auto save = c.save;
        save.emplace_back(kOwned, c.owned);
        auto board = onBoard(save);
        Driver& game = board->game;
        const int jade = game.savedInt(kJade);
        tapToBuy(game);
        // Looked up before OK is pressed, since a purchase removes the popup. The pointer is used
        // again just in the refused branch, where the popup is still open.
        const auto* dialog = game.find<UI_Scene_BuyGuiShiLayer>();
        // A purchase clicks, and so does the reward that shows the piece; a refusal sounds as one.
        EXPECT_EQ(pressOk(game), c.buys ? Heard{.clicks = 2} : Heard{.refusals = 1});
        EXPECT_EQ(game.savedInt(kOwned), c.owned + (c.buys ? 1 : 0));
        EXPECT_EQ(game.savedInt(c.paidKey), c.left);
        EXPECT_EQ(game.savedInt(kJade), c.buys ? jade - 88 : jade);
        EXPECT_EQ(game.hasLayer("UI_Scene_BuyGuiShiLayer"), !c.buys) << "a refusal leaves the popup open";
        EXPECT_EQ(game.has<RewardPopup>(), c.buys);
        EXPECT_EQ(game.showsText("NoNeed_Name"), !c.buys);
        if (!c.buys) {
            expectRefusalHintOn(dialog);
            // pressOk reads the host's sounds without taking them, so the refusal is still listed.
            // Emptying the list here leaves cancel's sound as the one that ElementsAre finds.
            game.host().takeEvents();
            game.press("Name_Cancel").wait(1);
            EXPECT_THAT(game.host().events().sounds, testing::ElementsAre(std::array{1, toInt(Sound::Button)}))
                << "cancel is a plain button";
            EXPECT_FALSE(game.hasLayer("UI_Scene_BuyGuiShiLayer"));
        }
    }
}

TEST(PuzzlePieces, TheNinthPieceFinishesThePuzzleAndItsPictureDressesTheInn) {
    auto board = onBoard({{kOwned, 8}, {kPlan, 900}, {kJade, 88}, {"Int_Fix_Cat_Id", kRepairSteps}});
    Driver& game = board->game;
    EXPECT_EQ(piecesShown(game), 8);
    tapToBuy(game);
    EXPECT_TRUE(game.showsWords("Guests served 888/888"));
    // OK buys the piece and opens its reward; the board changes once the tap has closed that, so
    // the checks on its pictures come after both.
    game.press("Name_True").wait(1).tap(Point{700, 300}).wait(2);

    EXPECT_EQ(game.savedInt(kOwned), 9);
    // The save held 900 and the piece asks for 888: progress is set back to 0, not lowered to 12.
    // A row with the exact amount could not tell the two apart.
    EXPECT_EQ(game.savedInt(kPlan), 0);
    EXPECT_TRUE(game.savedBool("Bool_GhostCity_Act_2"));
    EXPECT_EQ(game.savedInt("Int_GhostCity_Save_Id"), 2);
    EXPECT_EQ(piecesShown(game), 0) << "the pieces give way to the whole picture";
    EXPECT_EQ(game.picture("PinTu_X_2/Scene_Base.png")->opacity(), 255);
    EXPECT_TRUE(game.shows("SellOut.png"));
    EXPECT_FALSE(game.shows("Btn_Buy.png"));

    game.open(Screens::home()).wait(1.5);
    EXPECT_TRUE(game.shows("Gui_Scene_2/Base_Day.png")) << "home stands in the puzzle's picture";
}

TEST(PuzzlePieces, WithNoPuzzleToBuyFromNothingIsDrawnAndNoRowIsRead) {
    // The first two dates have no event running. The third has one, but with 12 pieces owned, more
    // than the puzzle's nine: the board is drawn without its buy button, and the count must not
    // pick a row. Jade and coins would cover the first piece, so a short balance cannot explain a
    // refusal.
    const struct {
        const char* date;
        int owned;
        bool board;
    } cases[] = {
        {"2026-08-15T12:00:00", 0, false}, {"2027-03-04T12:00:00", 3, false}, {"2026-03-04T12:00:00", 12, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date << " with " << c.owned);
        auto board = onBoard({{kOwned, c.owned}, {kJade, 500}, {kCoins, 500000}}, c.date);
        Driver& game = board->game;
        EXPECT_EQ(game.shows("Scene_Base.png"), c.board);
        EXPECT_EQ(game.shows("Buy_Base.png"), c.board) << "the days-left plate";
        EXPECT_FALSE(game.shows("Btn_Buy.png"));
        // Called directly, because no button leads here: each function must find by itself that
        // nothing is on sale, and no jade may go.
        EXPECT_EQ(nextConditions(), nullptr);
        EXPECT_EQ(openBuyPiece({.popups = stage().scene()}), nullptr);
        EXPECT_EQ(buyNextPiece(), -1);
        EXPECT_EQ(game.savedInt(kJade), 500);
    }
}

TEST(PuzzlePieces, AWonLevelAddsOnlyWhatTheNextPieceAsksFor) {
    // After five pieces a win in Mode::Money counts towards the next, and after seven one in
    // Mode::Challenge, so the matching win adds 1 and the other mode adds 0. After two pieces the
    // next is paid in silk and jade, so a win adds nothing.
    const struct {
        int owned;
        Mode mode;
        int plan;
    } cases[] = {{5, Mode::Money, 1}, {7, Mode::Challenge, 1}, {5, Mode::Challenge, 0}, {2, Mode::Money, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "piece " << c.owned);
        auto game = atHome({.save = {{kOwned, c.owned}}, .date = "2026-03-04T12:00:00"});
        game.openLevel({.mode = c.mode, .upgrades = 2});
        HomeActivities::InitHomeData();  // as the home screen left it before the level
        ASSERT_TRUE(Autoplayer(game).play().won);
        EXPECT_EQ(game.savedInt(kPlan), c.plan);
    }
}

TEST(PuzzlePieces, OnTheHubAPurchaseRedrawsTheBalancesAndTheBoardAndTheBookOpens) {
    auto game = atNightHub({.save = {{kCoins, 200000}, {kJade, 100}}, .date = "2026-03-04T12:00:00"});
    tapToBuy(game).press("Name_True").wait(1);
    // 200000 - 188888 = 11112 and 100 - 88 = 12. The hub itself has no counter to read, so the new
    // numbers on show are the sign that it redrew.
    EXPECT_TRUE(game.showsWords("11112")) << "the hub's coins";
    EXPECT_TRUE(game.showsWords("12")) << "and its jade";
    game.tap(Point{700, 300}).wait(1.5);
    EXPECT_EQ(piecesShown(game), 1);

    game.press("Btn_GuiShi_Id_1").wait(1);
    EXPECT_TRUE(game.has<UI_Scene_GuiShi_Collect>());
}
