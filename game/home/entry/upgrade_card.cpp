/*
 * Draws one upgrade card from the offer it holds. The constructor fetches the offer, and build()
 * turns it into one of three views: a couplet without an offer, a card with a buy button when it
 * is available, or a card that names the unlock level. The card buys nothing itself: its button
 * calls back to the panel, which makes the purchase and then calls refresh() to fetch the next
 * offer and draw again.
 */
#include "home/entry/upgrade_card.h"

#include "data/queries.h"
#include "data/scene_info.h"
#include "home/entry/entry_look.h"
#include "ui/toolkit.h"
#include "ui/upright_label.h"

using namespace GameControl;

namespace {

struct CardLook {
    float x;
    std::string_view titleKey, itemPicture;
    Color waitingColor;
    float coupletX;
    std::string_view coupletPicture, coupletKey;
};

// In the order of UpgradeKind.
constexpr CardLook kLooks[] = {
    {195,
     "Level_Foods_Info",
     "SceneHome/UI_Layer_Main/FoodsInfo/Foods_Logo_%d_%d.png",
     {255, 235, 221},
     197,
     "SceneHome/UI_Layer_Main/Max_Node_Left.png",
     "Level_Foods_Max_Info"},
    {811,
     "Level_Kits_Info",
     "SceneHome/UI_Layer_Main/KitsInfo/Kits_Logo_%d_%d.png",
     {255, 244, 220},
     811,
     "SceneHome/UI_Layer_Main/Max_Node.png",
     "Level_Kits_Max_Info"},
};

constexpr Size kLineRoom{168, 0};
constexpr LabelStyle kValueStyle{.size = 24, .color = kEntryInk, .fit = kLineRoom};
// Where a lone value line goes; two lines stand around it, at 148 and 113.
constexpr Point kOnlyValue{94, 128};

const CardLook& lookOf(UpgradeKind kind) { return kLooks[toInt(kind)]; }

}  // namespace

UpgradeCard::UpgradeCard(UpgradeKind kind, bool open, Callback onBuyTapped)
    : kind_(kind), onBuyTapped_(std::move(onBuyTapped)) {
    // A closed card keeps no offer, so refresh() leaves it alone too.
    if (open) offer_ = nextUpgrade(kind);
    build();
}

// In the panel's coordinates, as the card lies at its origin, and from the kind alone: x is 193
// for the dish and 809 for the station.
Point UpgradeCard::picturePosition() const { return {lookOf(kind_).x - 2, 304}; }

void UpgradeCard::refresh() {
    if (!offer_) return;
    offer_ = nextUpgrade(kind_);
    // Cleared before its node goes, and set again only if the new offer is available.
    buyButton_ = nullptr;
    removeChildren();
    build();
}

void UpgradeCard::build() {
    if (!offer_) return addCouplet();
    const CardLook& look = lookOf(kind_);
    Sprite* card = CreateSprite("SceneHome/UI_Layer_Main/Goods_Info.png", this, 0, {look.x, 250});
    addLabel(card, mainText(look.titleKey), {97, 368},
             {.size = 32, .color = {255, 210, 120}, .outline = {{96, 40, 0}}});
    addOffer(card);
    if (offer_->available) return addBuyButton(card);
    addLabel(card, mainText("Level_Next_Info").with(offer_->unlockLevel), {99, 51},
             {.size = 24, .color = look.waitingColor, .outline = {{185, 70, 40}}, .fit = kLineRoom});
}

void UpgradeCard::addOffer(Node* card) {
    CreateSprite(fill(lookOf(kind_).itemPicture, DataSceneInfo.CurSceneId, offer_->item), card, 1, {96, 253});
    // Levels are stored from 0 and shown from 1.
    addLabel(card, fill("lv : %d", offer_->level + 1), {75, 200},
             {.size = 24, .color = {255, 244, 220}, .outline = {{152, 94, 42}}, .font = kFontInSea});
    kind_ == UpgradeKind::Dish ? CreateFoodsInfo(card) : CreateKitsInfo(card);
}

void UpgradeCard::CreateFoodsInfo(Node* card) {
    const auto& levels = DataSceneInfo.DishTable[offer_->item];
    // Level + 1 is a valid index, because an item at its top level yields no offer.
    addLabel(card, mainText("Goods_Info_Price").with(levels[offer_->level].Price, levels[offer_->level + 1].Price),
             kOnlyValue, kValueStyle);
}

void UpgradeCard::CreateKitsInfo(Node* card) {
    const StationRecord& now = DataSceneInfo.StationTable[offer_->item][offer_->level];
    const StationRecord& next = DataSceneInfo.StationTable[offer_->item][offer_->level + 1];
    // A zero in the present record leaves that line out. With 2 slots and no cook time, the slots
    // stand alone at y 128; with both, they move up to 148 and the time goes to 113.
    const bool both = now.SlotCount != 0 && now.CookTime != 0;
    if (now.SlotCount != 0) {
        addLabel(card, mainText("Kits_Info_ID_%d", 0).with(now.SlotCount, next.SlotCount),
                 both ? Point{94, 148} : kOnlyValue, kValueStyle);
    }
    if (now.CookTime != 0) {
        addLabel(card, mainText("Kits_Info_ID_%d", 1).with(now.CookTime, next.CookTime),
                 both ? Point{94, 113} : kOnlyValue, kValueStyle);
    }
}

void UpgradeCard::addBuyButton(Node* card) {
    buyButton_ = onTap(CreateButtonColour(card, BtnColor::Blue, {97, 51}, 0.8f), onBuyTapped_, {.sound = Sound::None});
    Node* caption = captionHolder(buyButton_);
    CreateSprite(kEntryCoin, caption, 1, {41, 45});
    addLabel(caption, offer_->price, {85, 44},
             {.size = 32,
              .color = {255, 241, 232},
              .outline = {ClorBtnBlue},
              .font = kFontInSea,
              .anchor = {0.3f, 0.5f},
              .fit = {78, 0}});
    // The button is there for any available upgrade, but the dot only when the coins reach the
    // price.
    if (offer_->canBuy()) addRedDot(buyButton_, {146, 72});
}

void UpgradeCard::addCouplet() {
    const CardLook& look = lookOf(kind_);
    Sprite* scene = CreateSprite(look.coupletPicture, this, 0, {look.coupletX, 246});
    Sprite* strip = CreateSprite("SceneHome/UI_Layer_Main/Max_Text.png", scene, 1, {104, 215});
    // Traditional characters sit a little higher in the strip.
    const Point text = BoolLangueChineseFon() ? Point{39, 140} : Point{39, 135};
    addUprightLabel(strip, mainText(look.coupletKey), text, 224,
                    {.size = 28, .color = {255, 190, 80}, .lineHeight = 32});
    scene->setOpacity(0);
    scene->run(fadeIn(0.5));
}
