// The decoration editor: the player tries items, suits and themed backdrops on a small copy of the room.
// Nothing is kept until it is saved, and what is not owned is bought then.
#pragma once

#include "ui/room/backdrops.h"
#include "ui/room/decorated_room.h"
#include "ui/touch_layers.h"

class SceneDecoration : public TouchParentLayer, private DecorationGoodsPrice {
public:
    SceneDecoration();

    // For the checkout.
    void InitGoodsBtnInfo(int kind, int item);  // redraws the item's card
    void ErrorGoodsInfo(int kind);              // puts the kind's preview back to the placed item
    void MoneyStateUpData();

private:
    static constexpr int kTabs = 8;

    struct Tab {
        Handle<Button> button;
        Handle<Label> caption;
        Handle<ScrollView> list;
    };

    void InitCreateUI();
    void InitStatusBar();
    void addTab(int index);
    int addItemCards(Node* list, int tab);
    int addSuitCards(Node* list);
    void SetKindBtnInfo(int tab);
    void preview(int kind, int item);
    void SetSuitTzButtonFunc(int suit);
    void SetShowGuiShiNode(int backdrop);
    void SaveButtonFunc();
    void ClearButtonFunc(Button* button);

    Handle<Node> room_, backdropView_;
    std::array<Tab, kTabs> tabs_;
    Grid<Handle<Button>, kDecoKinds, kDecoItems> cards_;
    Handle<Label> coins_;
    int previewBackdrop_ = kNoBackdrop;
};
