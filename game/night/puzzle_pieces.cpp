/*
 * Runs the running event's puzzle from drawing to purchase. The board's buy button opens the
 * popup, whose answer goes through `CloseBuyValue` to `buyNextPiece`; closing the reward popup
 * then finds the board again and redraws it with animation. The number of pieces owned ties these
 * steps together: it picks the row of conditions, the pieces that are visible and the number in
 * the popup's title. Each step reads that number afresh instead of being handed it, so a purchase
 * has to be recorded before the board is redrawn.
 */
#include "night/puzzle_pieces.h"

#include "data/calendar.h"
#include "data/currency.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/reward_popup.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace NightPuzzle {

// The row index is the count of pieces owned, so the order of rows is the order of purchase. All
// progress needs read one counter per puzzle, so a row can hold at most one of them; two would be
// compared with the same number.
const std::array<std::array<Condition, 2>, kPieces> kConditions{{
    {{{Need::Coins, 188888}, {Need::Jade, 88}}},
    {{{Need::Hearts, 288}, {Need::Jade, 88}}},
    {{{Need::Silk, 88}, {Need::Jade, 88}}},
    {{{Need::Dishes, 688}, {Need::Jade, 88}}},
    {{{Need::PlumTokens, 188}, {Need::Jade, 88}}},
    {{{Need::MoneyModeWins, 58}, {Need::Jade, 88}}},
    {{{Need::Luxury, 28}, {Need::Jade, 88}}},
    {{{Need::ChallengeWins, 58}, {Need::Jade, 88}}},
    {{{Need::Orders, 888}, {Need::Jade, 88}}},
}};

namespace {

constexpr int kPuzzles = 4;  // one for each themed backdrop
constexpr std::string_view kTexts = "GuiShi";
constexpr Color kDaysColour{157, 66, 9};
constexpr int kHalfSeen = 75;  // the opacity of the whole picture under the pieces bought
constexpr double kFade = 1;

// On the board background, pieces 0 to 2 along the top row.
constexpr std::array<Point, kPieces> kPiecePlaces{{{119, 286.5f},
                                                   {308, 284.5f},
                                                   {489.2f, 287.5f},
                                                   {120, 169},
                                                   {301.2f, 168.4f},
                                                   {490.8f, 166.8f},
                                                   {117.5f, 66.5f},
                                                   {299.1f, 65.5f},
                                                   {490.6f, 68}}};
constexpr Point kBaseAt{303, 188}, kPlateAt{494, 35}, kBuyAt{400, 230}, kSoldOutAt{385, 555};
constexpr std::string_view kBoardName = "PuzzleBoard";

std::string piecePicture(int puzzle, int piece) {
    return fill("SceneHome/UI_House_Top/GuiShi/PinTu_X_%d/Logo_%d.png", puzzle, piece);
}

// The needs that a purchase takes away. This list has to agree with the cases of `pay` and
// `valueOf`: a currency left out here would still be compared but not charged.
bool isCurrency(Need need) {
    switch (need) {
        case Need::Coins:
        case Need::Silk:
        case Need::PlumTokens:
        case Need::Luxury:
        case Need::Jade: return true;
        default: return false;
    }
}

// The amount is passed on negated, so a price of 88 jade goes out as -88. Progress needs reach the
// default case and cost nothing.
void pay(const Condition& condition) {
    using enum PublicDataGame::ValuMoneyType;
    switch (condition.need) {
        case Need::Coins: return DataLevelRead::SetMoneyValue(-condition.amount);
        case Need::Silk: return DataLevelRead::SetGameMoneyKindValue(Silk, -condition.amount);
        case Need::PlumTokens: return DataLevelRead::SetGameMoneyKindValue(PlumTokens, -condition.amount);
        case Need::Luxury: return DataLevelRead::SetGameMoneyKindValue(Luxury, -condition.amount);
        case Need::Jade: return DataLevelRead::SetGameMoneyKindValue(Jade, -condition.amount);
        default: return;
    }
}

// The board's pictures, which the purchase redraws.
class PuzzleBoard : public Node {
public:
    PuzzleBoard(const BoardLinks& links, int puzzle) : links_(links) {
        // `boardOf` looks the board up by this name after a purchase.
        setName(kBoardName);
        base_ = CreateSprite(fill("SceneHome/UI_House_Top/GuiShi/PinTu_X_%d/Scene_Base.png", puzzle), this, 2, kBaseAt);
        for (int piece = 0; piece < kPieces; ++piece) {
            pieces_[piece] = CreateSprite(piecePicture(puzzle, piece), this, 5, kPiecePlaces[piece]);
        }
        Sprite* plate = CreateSprite("SceneHome/UI_House_Top/GuiShi/Buy_Base.png", this, 10, kPlateAt);
        // A negative count of days is shown as 0.
        addLabel(plate, textOf("StoryInfo", "Activity_Time").with(std::max(GetGhostAct(true), 0)), {81, 63},
                 {.size = 18, .color = kDaysColour});
        // Above the pieces, which would otherwise hide it from the sixth piece on, while there is still one to buy.
        buy_ = AddGeneralButton("SceneHome/UI_House_Top/GuiShi/Btn_Buy.png", this, 6, kBuyAt);
        // The links are captured by value because the constructor's reference may be gone by the
        // time of the tap.
        onTap(buy_, [links] { openBuyPiece(links); }, {.sound = Sound::Button});
        PushPintAct(false);
    }

    // Draws the state for the current count. With 3 pieces owned, pieces 0, 1 and 2 are visible
    // over the dimmed base, and an animated call stamps piece 2. It takes the last piece owned for
    // the new one, so an animated call belongs after a recorded purchase.
    void PushPintAct(bool animated) {
        // Without an event the count is -1 and becomes 0 here: the board shows the bare base, and
        // the button is hidden because there are no next conditions.
        const int owned = std::clamp(piecesOwned(), 0, kPieces);
        if (owned == kPieces) return finish(animated);
        buy_->setVisible(nextConditions() != nullptr);
        for (int piece = 0; piece < kPieces; ++piece) pieces_[piece]->setVisible(piece < owned);
        base_->setOpacity(owned == 0 ? 255 : kHalfSeen);
        if (!animated || owned == 0) return;
        ZpAnimation::ActNodeSignStamp(pieces_[owned - 1].get());
        // The base changes from fully seen to half seen with the first piece. It has already been
        // dimmed above, so it goes back to 255 first; otherwise the fade to 75 would have nothing
        // to show.
        if (owned == 1) {
            base_->setOpacity(255);
            base_->run(fadeTo(kFade, kHalfSeen));
        }
    }

private:
    // Adds a stamp at each call, so it is meant to run once for a board: from the constructor if
    // the puzzle was already finished, or from the redraw after the ninth purchase. A finished
    // puzzle has no next conditions, so no further purchase leads here again.
    void finish(bool animated) {
        buy_->hide();
        // Without a backdrop the stamp goes on the board itself, at the same numbers but in the
        // board's own coordinates.
        Node* stampOn = links_.background ? links_.background : this;
        Sprite* stamp = CreateSprite(kSoldOutPicture, stampOn, 10, kSoldOutAt);
        if (!animated) {
            for (auto& piece : pieces_) piece->hide();
            base_->setOpacity(255);
            return;
        }
        // The ninth piece is still hidden when this starts, so every piece is shown before it
        // fades. The base rises to 255 during the same second, and the pieces give way to one
        // whole picture.
        for (auto& piece : pieces_) {
            piece->show();
            piece->run(sequence(fadeOut(kFade), hideSelf()));
        }
        base_->run(fadeTo(kFade, 255));
        stamp->setRotation(-10);
        ZpAnimation::ActNodeSignStamp(stamp);
    }

    BoardLinks links_;
    Handle<Sprite> base_;
    std::array<Handle<Sprite>, kPieces> pieces_;
    Handle<Button> buy_;
};

// Null when no board has been drawn under `links.board`, so the result needs a test before use.
PuzzleBoard* boardOf(const BoardLinks& links) {
    return links.board ? dynamic_cast<PuzzleBoard*>(links.board->childNamed(kBoardName)) : nullptr;
}

}  // namespace

// Puzzle numbers run from 0 to 3; an index of 4 or of -1 both give `kNoEvent`. Code that builds a
// picture path or a save slot from the result relies on that range.
int runningPuzzle() {
    const int puzzle = DataServerData.NightEventIndex;
    return 0 <= puzzle && puzzle < kPuzzles ? puzzle : kNoEvent;
}

int piecesOwned() { return runningPuzzle() == kNoEvent ? kNoEvent : DataServerData.NightEventKind; }

// Both ends give null: -1 pieces without an event fails the first test, and 9 pieces fails the
// second. The pointer leads into the constant table, so it stays valid while the count changes.
const std::array<Condition, 2>* nextConditions() {
    const int owned = piecesOwned();
    return 0 <= owned && owned < kPieces ? &kConditions[owned] : nullptr;
}

int valueOf(Need need) {
    switch (need) {
        case Need::Coins: return GetIntDataInfoValue(SaveKey::kCoins);
        case Need::Silk: return GetIntDataInfoValue(SaveKey::kSilk);
        case Need::PlumTokens: return GetIntDataInfoValue(SaveKey::kPlumTokens);
        case Need::Luxury: return GetIntDataInfoValue(SaveKey::kLuxury);
        case Need::Jade: return GetIntDataInfoValue(SaveKey::kJade);
        default:
            // The counter belongs to the puzzle, not to the need. Hearts, dishes, wins and orders
            // can share it because one piece is on sale at a time and each purchase sets it back
            // to 0.
            return runningPuzzle() == kNoEvent ? 0 : GetIntDataInfoValue(SaveKey::kPuzzleProgress, 0, runningPuzzle());
    }
}

bool met(const Condition& condition) { return valueOf(condition.need) >= condition.amount; }

int buyNextPiece() {
    SaveTogether together;
    const auto* conditions = nextConditions();
    // Both conditions are tested before either is paid, so a refusal takes nothing from the
    // player.
    if (!conditions || !std::ranges::all_of(*conditions, met)) return kNoEvent;
    for (const Condition& condition : *conditions) {
        if (isCurrency(condition.need)) pay(condition);
    }
    // `piece` keeps the count from before the purchase, which is also the index of the piece
    // bought. With 8 owned, it is 8, the new count is 9 and the puzzle is finished.
    const int puzzle = runningPuzzle(), piece = piecesOwned();
    DataServerData.NightEventKind = piece + 1;
    // `piecesOwned` reads the count in `DataServerData`, so the running value and the saved one
    // are written together to stay equal.
    SetIntDataInfoValue(SaveKey::kPuzzlePieces, piece + 1, puzzle);
    // Reset after currency pieces too. Orders gathered while a luxury piece is on sale, for
    // instance, do not count toward a later piece.
    SetIntDataInfoValue(SaveKey::kPuzzleProgress, 0, puzzle);
    if (piece + 1 == kPieces) {
        SetBoolDataInfoValue(SaveKey::kPuzzleFinished, true, puzzle);
        SetIntDataInfoValue(SaveKey::kPuzzleShownAtHome, puzzle);
    }
    return piece;
}

void drawPuzzleBoard(const BoardLinks& links) {
    if (!links.board || runningPuzzle() == kNoEvent) return;
    links.board->add(make<PuzzleBoard>(links, runningPuzzle()), 0);
}

UI_Scene_BuyGuiShiLayer* openBuyPiece(const BoardLinks& links) {
    if (!links.popups || !nextConditions()) return nullptr;
    return links.popups->add(make<UI_Scene_BuyGuiShiLayer>(links), NightPuzzle::kPiecePopupZ);
}

}  // namespace NightPuzzle

using namespace NightPuzzle;

// The title's number and `canBuy` are fixed when the popup opens. `buyNextPiece` tests the
// conditions again at the press, so a balance that has changed meanwhile is still respected.
UI_Scene_BuyGuiShiLayer::UI_Scene_BuyGuiShiLayer(const BoardLinks& links) : links_(links), owned_(piecesOwned()) {
    const auto* conditions = nextConditions();
    const bool canBuy = conditions && std::ranges::all_of(*conditions, met);
    Sprite* panel = openCondition({.panel = "PublicRes/Private_Node.png",
                                   .crest = "SceneHome/UI_House_Top/GuiShi/Logo_Base.png",
                                   .divider = "PublicRes/Goods_Info_Gang.png",
                                   .dividerScale = {2.5f, 1},
                                   .dividerTint = kDividerTint,
                                   .titleAt = {408, 412},
                                   .titleSize = 30,
                                   .dividerAt = {408, 345},
                                   .crestAt = {-54, 308},
                                   .bonusAt = {408, 374},
                                   .okAt = {272, 74},
                                   .cancelAt = {548, 74},
                                   .captionSize = kDialogCaptionSize,
                                   .titleInk = kDialogInk,
                                   .bonusInk = kDialogInk,
                                   .answer = kPurchaseAnswer},
                                  textOf(kTexts, "PinTu_Name").with(owned_ + 1), textOf(kTexts, "PinTu_Info"), canBuy,
                                  [this] { CloseBuyValue(); });
    CreateSprite("PublicRes/Goods_Info_Gang.png", panel, 1, {408, 204}, {1.8f, 1})->setColor(kDividerTint);
    addLabel(panel, textOf(kTexts, "PinTu_Clear"), {408, 317}, {.size = 28, .color = kDoneInk});
    addLabel(panel, textOf(kTexts, "PinTu_Buy"), {408, 168}, {.size = 42, .color = kDialogInk});
    if (!conditions) return;
    for (int row = 0; row < 2; ++row) {
        const Condition& condition = (*conditions)[row];
        // The number of the `Need` is part of the text key, so renumbering the enum would put the
        // wrong wording beside an amount.
        addConditionRow(panel, textOf(kTexts, "Buy_Term_%d", static_cast<int>(condition.need)), valueOf(condition.need),
                        condition.amount, {408, row == 0 ? 279.0f : 241.0f}, 26, kDialogInk, kUnmetInk);
    }
}

// Buys first and shows afterwards: a refused purchase returns before any label or popup changes.
// The board is redrawn when the reward popup closes, so the new piece's stamp is not played
// underneath it.
void UI_Scene_BuyGuiShiLayer::CloseBuyValue() {
    const int piece = buyNextPiece();
    if (piece == kNoEvent) return;
    if (links_.balancesChanged) links_.balancesChanged();
    Node* popups = links_.popups ? links_.popups : parent();
    if (!popups) return;
    const int puzzle = runningPuzzle();
    // A local copy for the callback, which may run after this popup has gone and so must not
    // capture `this`.
    BoardLinks links = links_;
    popups->add(RewardPopup::create({.sound = Sound::Click})
                    ->showPicture(piecePicture(puzzle, piece), {162, 165}, 0.9f)
                    ->onClose([links] {
                        if (PuzzleBoard* board = boardOf(links)) board->PushPintAct(true);
                    }),
                NightPuzzle::kPiecePopupZ);
}
