// The night market's picture puzzle. Each night-market event has a puzzle of nine pieces, earned one after another:
// the next piece asks for an amount of a currency or of the event's progress, and for 88 jade. The ninth piece
// finishes the puzzle, which makes its picture the inn's themed backdrop of that number and shows it at home.
//
//     drawPuzzleBoard({.background = backdrop, .board = boardBackground, .popups = hub, .balancesChanged = refresh});
#pragma once

#include <array>

#include "ui/panels/condition_dialog.h"

class UI_Scene_BuyGuiShiLayer;

namespace NightPuzzle {

inline constexpr int kPieces = 9;
inline constexpr int kPiecePopupZ = 55;  // of the buy popup and the reward popup on the hub

// The ink of the night market's purchase dialogs, the puzzle's and the collection book's.
inline constexpr Color kDialogInk{170, 82, 3}, kUnmetInk{201, 16, 6}, kDoneInk{0, 155, 6};
inline constexpr Color kDividerTint{255, 240, 231};
inline constexpr int kDialogCaptionSize = 38;

// What a condition compares. Currencies are paid at the purchase; progress is only compared, and every purchase
// starts it again from nothing.
enum class Need {
    Coins = 0,
    Hearts = 1,
    Silk = 2,
    Dishes = 3,
    PlumTokens = 4,
    MoneyModeWins = 5,
    Luxury = 6,
    ChallengeWins = 7,
    Orders = 8,
    Jade = 9
};
struct Condition {
    Need need;
    int amount;
};
// Row n: the two conditions of the piece bought when n pieces are owned.
extern const std::array<std::array<Condition, 2>, kPieces> kConditions;

// The running event's puzzle and the pieces owned of it; -1 when no event runs.
int runningPuzzle();
int piecesOwned();
// The conditions of the next piece; null when there is none (no event, or the puzzle finished).
const std::array<Condition, 2>* nextConditions();
// The value a condition is compared with, for the running puzzle.
int valueOf(Need need);
bool met(const Condition& condition);

// Pays for the next piece and records it; on the ninth the puzzle is finished and its backdrop shown at home.
// Returns the piece bought, or -1 when there was none to buy or a condition was not met.
int buyNextPiece();

struct BoardLinks {
    Node* background = nullptr;  // the hub's backdrop, where the sold-out stamp goes
    Node* board = nullptr;       // the board background, where the puzzle and its buy button stand
    Node* popups = nullptr;      // the hub, on which the popups open
    Callback balancesChanged;    // after a purchase: the hub's coin and jade labels
};

// Draws the running puzzle's board, its days-left plate and, while pieces remain, its buy button. With no event
// running nothing is drawn.
void drawPuzzleBoard(const BoardLinks& links);

// Opens the buy popup on the hub; nothing when there is no piece to buy.
UI_Scene_BuyGuiShiLayer* openBuyPiece(const BoardLinks& links);

}  // namespace NightPuzzle

// The popup that shows the next piece's two conditions and buys it. Opened by the board's buy button.
class UI_Scene_BuyGuiShiLayer : public ConditionDialog {
public:
    explicit UI_Scene_BuyGuiShiLayer(const NightPuzzle::BoardLinks& links);

private:
    void CloseBuyValue();

    NightPuzzle::BoardLinks links_;
    int owned_;
};
