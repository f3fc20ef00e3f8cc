// The rooftop's interior shop. Every campaign restaurant has an interior set, bought with jade and plum tokens and then
// upgraded once. A set that is on stands behind that restaurant's levels and adds 30% to their combo rewards; once it
// is upgraded, each dish served there wins back 30% more patience while it is on, and the restaurant's money-mode wins
// drop jade more often either way. The three lines on the panel say so, lit as far as the set has come.
#pragma once

#include <array>
#include <functional>

#include "data/sizes.h"
#include "ui/popup.h"

namespace RooftopInteriors {

inline constexpr int kTopLevel = 2;
inline constexpr int kGridCells = 41;

struct Price {
    int jade, plumTokens;
};
// To buy the set, and to upgrade it.
inline constexpr std::array<Price, kTopLevel> kPrices{{{60, 50}, {120, 100}}};

}  // namespace RooftopInteriors

class UI_Layer_Top_Trim : public Popup {
public:
    // `refreshBalances` is the hub's, called after each purchase.
    explicit UI_Layer_Top_Trim(std::function<void()> refreshBalances);

    int selected() const { return selected_; }

private:
    void InitCreate();
    void InitCreateLevel(Node* panel);
    void addGridCell(Node* grid, int index, int reached);
    void SeleteScenelInfo(int restaurant, bool animate);
    void showLines(int level, bool animate);
    void addPrices(const RooftopInteriors::Price& price);
    Button* addActionButton(BtnColor colour, std::string_view caption, Point position, Callback action,
                            Sound sound = Sound::Click);
    void SetChangeButtonColor(int selected, int cell);
    void UpDataBtnState(int restaurant);
    void UpdataSceneBuyState(int restaurant);

    void SetLevelSelete(int restaurant);
    void ButtonBuyClearGoods(int restaurant);
    void ButtonEquipFuncLogo(bool on);
    void ButtonEquipFunc(int restaurant, bool on);

    std::function<void()> refreshBalances_;
    int selected_ = 1;
    std::array<Handle<Button>, kCampaignRestaurants> cells_;
    std::array<Handle<Label>, kCampaignRestaurants> captions_;
    std::array<Handle<Sprite>, kCampaignRestaurants> boughtMarks_, topMarks_;
    Handle<Sprite> setPicture_, actions_;
    std::array<Handle<Label>, 3> lines_;  // combo tips, patience, jade
    Handle<Button> switchOn_, switchOff_, openButton_, alreadyOpen_;
};
