// The pets: the ten series of up to four skins, what each pet can do, and how it is had. At home the pet chosen here
// lives in the eatery; from the level entry it is carried into the next level of the free-play mode, and closing hands
// back to the level entry. Pets sold for coins are bought here.
#pragma once

#include "ui/popup.h"

class SceneHome;

// What the button under a pet offers. The numbers of the last three are those of `PetInfoData::Unlock`.
enum class PetOfferKind { Owned = 0, InUse = 1, ForSale = 2, FromEvent = 3, FromChapter = 4, FromRooftop = 5 };

struct PetOffer {
    PetOfferKind kind;
    int daysLeft = kNoIndex;  // of a sale that ends
};

// For the pet of a cell, today, at home or for the current play mode.
PetOffer petOffer(int series, int skin, bool atHome);
// The pet taken into a level of the current play mode; the house cat outside free play.
int carriedPet();

class UI_Layer_Pet : public Popup {
public:
    UI_Layer_Pet(SceneHome* home, bool atHome);

    int series() const { return series_; }
    int skin() const { return skin_; }

private:
    void InitCreateUI();
    void CreateScrollingInit();
    void InitCreatePetArrowsSkin();
    void SeleteGoodsPushInfo(int series, int skin);
    void ButtnChangePetSelete(bool left);
    void PushPetLook(int pet);
    void PushPetNameInfo();
    void PushSkillLines(int pet);
    void PushPetInfoBtnNew();
    void ButtonEquipFuncNew();
    void ButtonBuyGoodsNew(int price);
    void MoneyConsume(int price);
    void TimeLimitFunc(int days);

    int selected() const;  // the pet of the chosen cell

    Handle<SceneHome> home_;
    bool atHome_;
    int series_ = 0, skin_ = 0;
    Handle<Node> frame_, info_, buttons_, arrows_;
};
