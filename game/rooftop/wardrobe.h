// The story heroes' wardrobe on the rooftop: for each of the three heroes, the outfits the clothing event has brought.
// An owned outfit can be equipped, so that its bonus counts in the levels, and shown, so that the hero wears it in the
// stories and on the result panel; the two are chosen apart. Nothing is sold here.
#pragma once

#include <optional>

#include "ui/panels/outfit_grid.h"
#include "ui/popup.h"

class SceneHouseTop;

class UI_Layer_Top_Cloth : public Popup {
public:
    // Added by the hub to itself, which it leaves alone: the wardrobe changes no balance.
    explicit UI_Layer_Top_Cloth(SceneHouseTop* hub);

private:
    void InitCreate();
    void InitCreateHero(Node* panel);
    void InitCreateCloth();
    void SetClothInfoShow(int outfit);
    void SetSeleteBtn(int hero, int outfit);
    void PushShowNode(int hero, int outfit);

    void SelectHeroIdButton(int hero);
    void SelectClothButton(int outfit);
    void BtnClothEquipFunc(int hero, int outfit);
    void ButtonShowFunc();

    void moveShownTag(int outfit);

    std::optional<OutfitGrid> row_;
    Handle<Sprite> heroFrame_, shownTag_;
    Handle<Button> showButton_;
    Handle<Node> description_, equip_, figure_;
    int hero_ = 0, outfit_ = 0, shown_ = 0;
};
