/*
 * Lets the player try decorations on a working copy, DecoEditing, while DecoChoice keeps what is
 * placed. A tap on an item or a suit goes through preview, which changes the copy, refurnishes the
 * small room and redraws the two cards concerned. A backdrop is an alternative to the furnished
 * room: previewBackdrop_ says which of the two is shown, and saving and leaving both depend on it.
 * Saving places the preview, or opens the checkout if something in it must be bought first.
 */
#include "custom/scene_decoration.h"

#include <algorithm>
#include <utility>

#include "custom/decoration_dialogs.h"
#include "custom/goods_card.h"
#include "data/decoration_state.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/status_bar.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace Deco;

namespace {

// The last tab, which is not listed here, holds the suits.
constexpr Grid<Kind, 7, 2> kTabKinds{{{Floor, Hall},
                                      {Wall, Valance},
                                      {Table, Plant},
                                      {Counter, Jars},
                                      {Painting, Window},
                                      {Shelf, Charm},
                                      {Lamp, Door}}};

constexpr int kDialogZ = 100;
constexpr int kCardPitch = 145, kListHeight = 138;

// Card 3 stands at 145 * 3 + 80 = 515.
Point cardPosition(int index) { return {kCardPitch * index + 80, 69}; }

}  // namespace

Scene* Screens::decoration() { return make<Scene>(make<SceneDecoration>()); }

SceneDecoration::SceneDecoration() {
    // Must come first, since the room and the cards' marks are drawn from DecoEditing. It also
    // drops whatever was tried but not saved on an earlier visit.
    DataSceneInfo.DecoEditing = DataSceneInfo.DecoChoice;
    InitCreateUI();
    InitStatusBar();
    CreateBaseTopSprete(this, 100);
}

void SceneDecoration::InitCreateUI() {
    Sprite* base = CreateSprite(editorPicture("Decorate_Base"), this, 0, screenCentre());
    Button* leave = AddGeneralButton("PublicRes/Btn_Break_Red.png", base, 2, {1283, 636});
    onTap(leave, [this, leave] { ClearButtonFunc(leave); }, {.sound = Sound::None});
    onTap(AddGeneralButton("PublicRes/Btn_Break_Save.png", base, 2, {1283, 285}), [this] { SaveButtonFunc(); },
          {.sound = Sound::None});

    // Both views get the same place and scale, because one stands in for the other.
    for (Handle<Node>* view : {&room_, &backdropView_}) {
        *view = base->add(make<Node>(), -1, {156, 176});
        (*view)->setScale(0.8);
    }
    CreateSprite("PublicRes/ShadowZ.png", room_, kShadeZ, kRoomCentre, 2);
    furnish(room_, DataSceneInfo.DecoEditing, RoomUse::Preview);

    // All tabs have to exist before SetKindBtnInfo, which goes through every one of them.
    for (int tab = 0; tab < kTabs; ++tab) addTab(tab);
    SetKindBtnInfo(0);
    SetShowGuiShiNode(savedBackdrop());
}

void SceneDecoration::InitStatusBar() { coins_ = addCoinBar(this, 101, AdaptiveGamePostXY(-392, 298)); }

void SceneDecoration::addTab(int index) {
    // On a screen 200 wider than the content, the margin is 100 on each side; on a narrower one it
    // is 0, never negative.
    const float margin = std::max(0.0f, (visibleSize().width - kContentSize.width) / 2);
    const float middle = screenCentre().y;
    Tab& tab = tabs_[index];
    tab.button =
        AddGeneralButton(editorPicture("Btn_Cancel"), this, 10 - index, {margin + 90 + 134 * index, middle - 181});
    onTap(tab.button, [this, index] { SetKindBtnInfo(index); }, {.sound = Sound::Button});
    tab.caption = addLabel(tab.button, mainText("Deco_Kind_ID_%d", index), {66, 25}, {.size = 26, .fit = {116, 0}});

    const Size view{visibleSize().width - 2 * margin, kListHeight};
    tab.list = CreateScrollViewZoder(this, 2, ScrollAxis::Horizontal, view, view, {margin, middle - 346});
    // The seven rows of kTabKinds serve tabs 0 to 6, and tab 7 gets the suits. The returned count
    // of cards sets how far the list scrolls.
    const int cards =
        index < std::ssize(kTabKinds) ? addItemCards(tab.list->content(), index) : addSuitCards(tab.list->content());
    tab.list->setContentSize({kCardPitch * cards + 15, kListHeight});
}

int SceneDecoration::addItemCards(Node* list, int tab) {
    int count = 0;
    for (const Kind kind : kTabKinds[tab]) {
        for (int item = 0; item < itemCount(kind); ++item) {
            // A special item that is not owned gets no card and leaves no gap, because count
            // advances only for cards that are made.
            if (isSpecial(kind, item) && !owned(kind, item)) continue;
            const auto choose = [this, kind, item] {
                SetShowGuiShiNode(kNoBackdrop);
                preview(kind, item);
            };
            // The card is entered in cards_ before InitGoodsBtnInfo, which finds it there.
            cards_[kind][item] = onTap(addGoodsCard(list, cardPosition(count++)), choose, {.sound = Sound::TakeFood});
            InitGoodsBtnInfo(kind, item);
        }
    }
    return count;
}

int SceneDecoration::addSuitCards(Node* list) {
    for (int suit = 0; suit < kSuits; ++suit) {
        Button* card = addGoodsCard(list, cardPosition(suit));
        showSuitOnCard(card, suit);
        onTap(card, [this, suit] { SetSuitTzButtonFunc(suit); }, {.sound = Sound::TakeFood});
    }
    return kSuits;
}

void SceneDecoration::InitGoodsBtnInfo(int kind, int item) {
    Button* card = cards_[kind][item];
    // Empty for the special items that addItemCards passed over.
    if (!card) return;
    showItemOnCard(card, kind, item);
    // The mark goes on last, since showItemOnCard replaces everything the card showed, an old mark
    // included.
    if (DataSceneInfo.DecoEditing[kind] == item) CreateSprite("PublicRes/Hint_Green.png", card, 3, {112, 112}, 0.6);
}

void SceneDecoration::ErrorGoodsInfo(int kind) { preview(kind, DataSceneInfo.DecoChoice[kind]); }

void SceneDecoration::MoneyStateUpData() { showText(coins_, DataSceneInfo.Coins); }

void SceneDecoration::SetKindBtnInfo(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        const bool chosen = i == tab;
        tabs_[i].button->setPictures(editorPicture(chosen ? "Btn_Select" : "Btn_Cancel"));
        tabs_[i].caption->setColor(chosen ? Color{247, 255, 213} : Color{255, 236, 206});
        tabs_[i].list->setVisible(chosen);
    }
}

void SceneDecoration::preview(int kind, int item) {
    // The new item is written before the redraw, because the room and both cards read DecoEditing.
    // Going from item 2 to item 5, card 2 loses its mark and card 5 gains it.
    const int before = std::exchange(DataSceneInfo.DecoEditing[kind], item);
    if (before == item) return;
    SetGoodsPostInit(DataSceneInfo.DecoEditing);
    InitGoodsBtnInfo(kind, before);
    InitGoodsBtnInfo(kind, item);
}

void SceneDecoration::SetSuitTzButtonFunc(int suit) {
    // Suits from here on stand for backdrops, numbered from 0. A tap on one that is not won
    // changes nothing.
    if (suit >= kFirstBackdropSuit) {
        if (backdropWon(suit - kFirstBackdropSuit)) SetShowGuiShiNode(suit - kFirstBackdropSuit);
        return;
    }
    SetShowGuiShiNode(kNoBackdrop);
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        const int item = suitItem(suit, kind);
        // Suits below kFirstCollectedSuit are tried on whole, owned or not. Of the later ones only
        // the owned pieces are, and the other kinds keep what they show.
        if (hasItems(kind) && (suit < kFirstCollectedSuit || owned(kind, item))) preview(kind, item);
    }
}

void SceneDecoration::SetShowGuiShiNode(int backdrop) {
    previewBackdrop_ = backdrop;
    // The room is only hidden, so the items tried on are still there when the backdrop is taken
    // away.
    room_->setVisible(backdrop == kNoBackdrop);
    backdropView_->removeChildren();
    Class_GuiShi_Scene::CreateGuiShiSprite(backdropView_, backdrop, kRoomCentre);
}

void SceneDecoration::SaveButtonFunc() {
    SaveTogether together;
    SetIntDataInfoValue(SaveKey::kPuzzleShownAtHome, previewBackdrop_);
    if (previewBackdrop_ == kNoBackdrop) {
        if (!kindsToBuy().empty()) {
            // The checkout takes over from here, so neither the placing nor the success hint below
            // runs.
            add(make<CloseDecoLayer>(this), kDialogZ);
            return;
        }
        placePreview();
    }
    CustomNeedMoreHint("Save_Succeed", 48);
    ZpAudio::playEffect(Sound::Poured);
}

void SceneDecoration::ClearButtonFunc(Button* button) {
    // Items tried behind a backdrop do not count, just as SaveButtonFunc does not place them. With
    // backdrop 2 saved and shown again, the player leaves without being asked, even if DecoEditing
    // differs.
    const bool itemsChanged = previewBackdrop_ == kNoBackdrop && DataSceneInfo.DecoEditing != DataSceneInfo.DecoChoice;
    if (itemsChanged || previewBackdrop_ != savedBackdrop()) {
        add(make<ExitDecoraLayer>(), kDialogZ);
        return;
    }
    BtnEndedSetParameter(button, true, false);
    stage().replaceScene(Screens::home(), 1);
}
