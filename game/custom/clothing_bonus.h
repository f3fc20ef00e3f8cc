// The outfit collection bonus: eight sections of five restaurants, each of which the player activates once enough
// guest outfits are owned (level 1), and sections 0 and 1 again once both event outfits of one guest are (level 2).
// A level helps in every restaurant of its section.
#pragma once

#include <array>

#include "custom/outfit_rules.h"
#include "ui/panels/condition_dialog.h"

class SceneClothingAddInfo : public Popup {
public:
    SceneClothingAddInfo();

    // Draws the card of a section at a level; with `stamp` the done stamp comes down.
    void InitClothLvInfo(int section, int level, bool stamp);

private:
    void SelectGoodsButton(int section, int level);

    std::array<Handle<Sprite>, OutfitRules::kBonusSections> cards_;
};

// Asks to confirm one activation, and shows whether its condition is met.
class ClothingAddInfoLayer : public ConditionDialog {
public:
    ClothingAddInfoLayer(SceneClothingAddInfo* list, int section, int level);

private:
    void CreateInitLayer();
    void CreateInitLayerLv2();
    void activate();

    Handle<SceneClothingAddInfo> list_;
    int section_;
};
