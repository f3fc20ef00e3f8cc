// The guests' wardrobe and the outfit shop. In the wardrobe the player unlocks outfits with silk or luxury and
// chooses which of the owned ones each kind of guest wears in the levels. The shop earns both: four slots pay silk
// (now and then luxury) for a video, one draws new goods for a video, four sell luxury for silk; its goods are drawn
// anew every twenty minutes, in real time, whether the screen is open or not.
#pragma once

#include <array>
#include <optional>

#include "custom/outfit_rules.h"
#include "ui/panels/outfit_grid.h"
#include "ui/touch_layers.h"

class SceneClothing : public TouchParentLayer {
public:
    SceneClothing();

    // The reward of a watched shop video.
    void VideoSuccess();
    // The purchase dialog has taken the silk of a luxury slot and credited its luxury.
    void BuySuccessClothChip(int slot);

private:
    struct Slot {
        bool forSale = true;
        bool luxury = false;
        Handle<Button> cell;
    };

    void InitData();
    void InitShopGoodsInfo();
    void InitStatusBar();
    void CreateInitUI();
    void CreateOtherBtn();
    void InitClothData();
    void InitClothShop();

    void SetClothBtnInfo(int tab);
    void SetSeleteHeroId(int kind);
    void SetSeleteClothId(int outfit);
    void ClearClothShowFunc(int kind, int outfit);
    void BtnClothClearFunc(Button* button, int kind, int outfit);
    void BtnClothEquipFunc(bool wear);
    void ShopGoodsButton(int slot);
    void AutoShopTime();
    void restartPeriod();
    void ShopSellOutAct(int slot);
    void ShopGetGoodsAct(int currency, int amount);
    void ClearClothValueAct(int currency, int amount);
    void MoneyKindStateUpData();
    void ClearButtonFunc(Button* button);
    void BtnAddInfoFunc();

    int remaining_ = OutfitRules::kShopPeriod;
    std::array<Slot, OutfitRules::kShopSlots> slots_;
    std::optional<int> pendingSlot_;
    bool pendingLuxury_ = false;

    Handle<Node> panel_, preview_, unlockHolder_, shop_;
    std::array<Handle<Button>, 2> tabs_;
    std::array<Handle<Label>, 2> tabTitles_;
    std::optional<OutfitGrid> grid_;
    Handle<Sprite> heroFrame_;
    Handle<Button> equip_, unequip_;
    Handle<Label> countdown_, coins_, silk_, luxury_;
    Handle<Sprite> bonusHint_;
    int kind_ = kNoIndex;
};
