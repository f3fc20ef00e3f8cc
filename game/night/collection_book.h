// The night market's collection book: thirty keepsakes, one for each campaign restaurant. A keepsake is earned by
// winning its restaurant a hundred times in free play at the hardest difficulty and is then bought for 188 jade; from
// then on that restaurant's cooking never burns in free play.
//
//     openCollectionBook(hub, 50, [hub] { hub->MoneyStateUpData(); });
#pragma once

#include <array>

#include "ui/panels/condition_dialog.h"

namespace CollectionBook {

inline constexpr int kItems = 30;
inline constexpr int kLastOpenItem = 23;  // the book's later pages are still blank
inline constexpr int kWinsNeeded = 100, kJadePrice = 188;
inline constexpr int kBuyZ = 55;

// Whether the player has reached the restaurant of item k, and its page is written.
bool available(int item);
bool bought(int item);
int wins(int item);
// Pays 188 jade for an available item that is earned and not yet bought; false, and nothing changes, otherwise.
bool buy(int item);

}  // namespace CollectionBook

class UI_Scene_GuiShi_Collect : public Popup {
public:
    explicit UI_Scene_GuiShi_Collect(Node* popups, Callback balancesChanged);

    int selected() const { return selected_; }
    void SetSeleteGoodsId(int item);
    // After a purchase: the opener's balances and the selected item's bought state.
    void MoneyState();

private:
    void SelectClothButton(int item);
    void InitPushClearBtn(int item);

    Handle<Node> popups_;
    Callback balancesChanged_;
    int selected_ = -1;
    Handle<Node> frame_, detail_, done_;
    Handle<Button> buy_;
    std::array<Handle<Node>, CollectionBook::kItems> labels_;
};

// Asks to confirm the purchase of one item, and shows whether its two conditions are met.
class UI_Scene_BuyCollect_Layer : public ConditionDialog {
public:
    UI_Scene_BuyCollect_Layer(UI_Scene_GuiShi_Collect* book, Node* popups, int item);

private:
    void buyItem();

    Handle<UI_Scene_GuiShi_Collect> book_;
    Handle<Node> popups_;
    int item_;
};

// Opens the book on `parent` at `z`; its purchase popup and reward open on the same parent.
UI_Scene_GuiShi_Collect* openCollectionBook(Node* parent, int z, Callback balancesChanged);
