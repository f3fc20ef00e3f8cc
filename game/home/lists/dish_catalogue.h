// The recipe book: every dish on the left page, locked until the player has met it, and the chosen one's name and
// description on the right.
#pragma once

#include "home/lists/known_dishes.h"
#include "home/lists/list_frame.h"

class DishCatalogue : public ListFrame {
protected:
    // Formats, each filled with a dish's number.
    struct Entries {
        std::string_view picture, name, description;
    };

    DishCatalogue(const Entries& entries, const KnownDishes& known);
    Node* InitGoodsInfo(int page);  // returns the holder of the page's right side
    bool knowsAnyOn(int page) const;

private:
    struct Page {
        int selected = -1;
        Handle<Node> info, frame;
    };

    void SetSeleteGoodsId(int page, int item);

    Entries entries_;
    KnownDishes known_;
    std::array<Page, kTabs> pages_;
};

// The campaign's: a row for each restaurant, on two tabs.
class UI_Layer_Cate : public DishCatalogue {
public:
    explicit UI_Layer_Cate(const KnownDishes& known = knownCampaignDishes());
};

// The night market's, of one page.
class UI_Layer_GuiShi_Cate : public DishCatalogue {
public:
    explicit UI_Layer_GuiShi_Cate(const KnownDishes& known = knownNightDishes());
};
