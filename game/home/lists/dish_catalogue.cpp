/*
 * Builds the catalogue's pages and shows the chosen dish. A page and an item on it give the dish's
 * number, which selects its bit among the known dishes, its picture and its texts. Each page keeps
 * its own choice, so changing tabs doesn't disturb it. The derived books supply the formats and
 * decide how many pages to build, and whether there are tabs to choose between.
 */
#include "home/lists/dish_catalogue.h"

#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kFoodsCate = "FoodsCate";
constexpr int kItemsPerPage = 60;
constexpr float kGridHeight = 2780;
constexpr ProseLook kDescription{.window = {{609, 64}, {350, 328}}, .wrap = 342, .lineHeight = 28, .topMargin = 14};

// Item 5 of page 1 is dish 65. The last item of the second page is 119, which just fits the 120
// bits of KnownDishes.
int dishAt(int page, int item) { return page * kItemsPerPage + item; }

// Rows count from the top while y grows upwards: item 4 is in row 1, column 1, at {224, 2560}. The
// twentieth row ends up at y 76, so a change of row height needs a new kGridHeight.
Point placeOf(int item) {
    const int row = item / kDishesPerRestaurant, column = item % kDishesPerRestaurant;
    return {column * 135.f + 89, kGridHeight - row * 138 - 82};
}

}  // namespace

DishCatalogue::DishCatalogue(const Entries& entries, const KnownDishes& known) : entries_(entries), known_(known) {
    openFrame("SceneHome/UI_Layer_Cate/Cate_Node.png", 437);
    addLabel(panel(), textOf(kFoodsCate, "Cate_Name"), {310, 465},
             {.size = 38, .color = {254, 212, 0}, .outline = {{97, 37, 0}}});
    // The grid scrolls between this and the panel, which has a window for it.
    CreateSprite("SceneHome/UI_Layer_Cate/Cate_Node_Base.png", panel(), -2, {315, 234});
}

Node* DishCatalogue::InitGoodsInfo(int page) {
    Node* rightSide = addTabPage(page, kContentZ);
    // The grid gets a second holder, behind the panel, registered for the same tab so that both
    // halves show and hide together.
    Node* grid = CreateScrollView(addTabPage(page, -1), ScrollAxis::Vertical, {450, 400}, {450, kGridHeight}, {89, 32})
                     ->content();
    // The words have a holder of their own, so that a new choice can clear them without taking
    // what the derived class puts on the right side.
    pages_[page].info = rightSide->add(make<Node>(), kContentZ);
    pages_[page].frame = CreateSprite("SceneHome/UI_Layer_Cate/Select_Node.png", grid, 3, {});
    pages_[page].frame->hide();

    for (int item = 0; item < kItemsPerPage; ++item) {
        Button* tile = AddGeneralButton("SceneHome/UI_Layer_Cate/Node_Goods.png", grid, kContentZ, placeOf(item));
        onTap(tile, [this, page, item] { SetSeleteGoodsId(page, item); });
        if (const int dish = dishAt(page, item); known_[dish]) {
            CreateSprite(fill(entries_.picture, dish), tile, kContentZ, {66, 66}, 0.75f);
        } else {
            CreateSprite("PublicRes/Lock_Logo.png", tile, kContentZ, {66, 60});
        }
    }
    // If the page's first dish is still locked this does nothing, and the page starts with no
    // frame and no words.
    SetSeleteGoodsId(page, 0);
    return rightSide;
}

bool DishCatalogue::knowsAnyOn(int page) const {
    for (int item = 0; item < kItemsPerPage; ++item) {
        if (known_[dishAt(page, item)]) return true;
    }
    return false;
}

void DishCatalogue::SetSeleteGoodsId(int page, int item) {
    auto& [selected, info, frame] = pages_[page];
    const int dish = dishAt(page, item);
    // Locked tiles are tappable too, and are turned away here; the earlier choice stays.
    if (item == selected || !known_[dish]) return;
    selected = item;
    frame->show();
    frame->setPosition(placeOf(item) + Point{0, 2});
    info->removeChildren();
    addLabel(info, textOf(kFoodsCate, entries_.name, dish), {789, 443},
             {.size = 54, .color = kPageInk, .fit = {400, 0}});
    addProse(info, textOf(kFoodsCate, entries_.description, dish), kDescription);
}

UI_Layer_Cate::UI_Layer_Cate(const KnownDishes& known)
    : DishCatalogue({"SceneHome/UI_Layer_Cate/Foods_Cate_%d.png", "Cate_Foods_Name_%d", "Cate_Foods_Info_%d"}, known) {
    for (int page = 0; page < kTabs; ++page) {
        Node* rightSide = InitGoodsInfo(page);
        if (knowsAnyOn(page)) {
            CreateSprite("SceneHome/UI_Layer_Cate/Gang.png", rightSide, kContentZ, {789, 400});
        } else {
            addNotYetColumn(rightSide, {789, 280}, 80, 100);
        }
    }
    InitOptionInfo(0);
}

UI_Layer_GuiShi_Cate::UI_Layer_GuiShi_Cate(const KnownDishes& known)
    : DishCatalogue(
          {"SceneHome/UI_Layer_Cate/Cate_Gs/Foods_Cate_%d.png", "Cate_Foods_Name_Gs_%d", "Cate_Foods_Info_Gs_%d"},
          known) {
    // A single page needs no choosing, so the tab is just a picture and InitOptionInfo isn't
    // called.
    InitGoodsInfo(0);
    addTabPicture(0);
}

Layer* Screens::dishCatalogue() { return make<UI_Layer_Cate>(); }
