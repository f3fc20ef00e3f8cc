// The clothing activity's screen: five chapters of a short story bought with silk, each paying out the activity's
// money, and beside them four goods for that money: a new outfit for one of the story heroes, jade, coins (plenty
// while an allowance lasts, little after) and, for coins, more of the activity's money.
#pragma once

#include <array>
#include <optional>

#include "ui/panels/chapter_pager.h"
#include "ui/popup.h"

class SceneHome;
struct Purchase;

namespace ClothingEvent {

inline constexpr std::array kChapterSilk{5, 10, 15, 20, 40};
inline constexpr int kDefaultAllowance = 10;

enum Goods { Outfit = 0, Jade = 1, Coins = 2, ActivityMoney = 3 };
inline constexpr int kGoods = 4;

struct HeroOutfit {
    int hero = 0, outfit = 0, figure = 0;
};
// The outfit that the activity's shop sells; the activities without one of their own sell the last one's.
HeroOutfit heroOutfit(int activity);

}  // namespace ClothingEvent

class UI_Layer_Activity_Cloth : public Popup {
public:
    UI_Layer_Activity_Cloth(SceneHome* home, bool delayed);

private:
    void InitCreate();
    void InitHeroShow(Node* panel);
    void BuyGoodsLayer(Node* panel);
    void BtnBuyGoods(int goods);
    void MoneyConsumeCloth(int silk);
    void MoneyConsumeNew(int goods, const Purchase& purchase);
    void refreshBalances();
    void riseBeside(int goods, std::string_view logo, int amount);

    SceneHome* home_;
    int activity_;
    ClothingEvent::HeroOutfit outfit_;
    int allowance_ = ClothingEvent::kDefaultAllowance;
    std::optional<ChapterPager> pager_;
    std::array<Handle<Button>, ClothingEvent::kGoods> cells_;
    Handle<Node> ribbon_;
    Handle<Label> allowanceText_, coinAmount_;
};
