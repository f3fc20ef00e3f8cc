/*
 * Shows a scrolling grid of items beside a page on the selected one, and sells that item through a
 * confirming popup. What the player owns and has won is read from the save each time; the book
 * itself keeps only the selection. A tap on a cell ends in `SetSeleteGoodsId`, which redraws the
 * page and lets `InitPushClearBtn` choose between the buy button and the finished stamp. The
 * popup's `buyItem` calls `buy` and then the book's `MoneyState`, so that balances, button and
 * cell label follow the purchase.
 */
#include "night/collection_book.h"

#include <algorithm>

#include "data/currency.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "night/puzzle_pieces.h"
#include "ui/panels/reward_popup.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace CollectionBook;

namespace {

constexpr std::string_view kTexts = "GuiShi";
constexpr int kColumns = 5;
constexpr float kCellScale = 0.78f;
constexpr Size kView{600, 352}, kContent{600, 750};
constexpr int kLongName = 4;        // letters past which a name is drawn smaller
constexpr float kPageMiddle = 860;  // of the right-hand page
constexpr float kPageRoom = 300;    // for a line centred on the page under the picture

std::string itemPicture(int item) { return fill("SceneHome/UI_House_Top/GuiShi/Collect/ID_Name_%d.png", item); }
// Counts characters of UTF-8 text, not bytes: continuation bytes have the form 10xxxxxx and are
// skipped, so a three-byte Chinese character counts once. The cast matters where `char` is signed,
// since a negative value masked as an int would never equal 0x80.
int letters(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Fills rows from the top left, with y growing upwards. Item 7 is in column 2 of row 1, at 303,
// 560; the last item, 29, comes to 543, 60, still inside the content.
Point cellPlace(int item) { return {63.0f + 120 * (item % kColumns), 685.0f - 125 * (item / kColumns)}; }

}  // namespace

namespace CollectionBook {

// The saved number must be greater than the item: with 3 saved, items 0 to 2 are available. Items
// 24 to 29 stay locked whatever the save says.
bool available(int item) {
    return 0 <= item && item <= kLastOpenItem && item < GetIntDataInfoValue(SaveKey::kRestaurant);
}

bool bought(int item) { return GetIntDataInfoValue(SaveKey::kCollectible, 0, item) != 0; }

int wins(int item) { return GetIntDataInfoValue(SaveKey::kCollectibleProgress, 0, item); }

// Reads every condition from the save again instead of relying on the dialog, which judged them
// when it was built. All the tests stand before the first write, so a refusal costs nothing, and a
// second call for the same item fails on `bought`.
bool buy(int item) {
    SaveTogether together;
    if (!available(item) || bought(item) || wins(item) < kWinsNeeded ||
        GetIntDataInfoValue(SaveKey::kJade) < kJadePrice) {
        return false;
    }
    DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Jade, -kJadePrice);
    SetIntDataInfoValue(SaveKey::kCollectible, 1, item);
    return true;
}

}  // namespace CollectionBook

UI_Scene_GuiShi_Collect::UI_Scene_GuiShi_Collect(Node* popups, Callback balancesChanged)
    : popups_(popups), balancesChanged_(std::move(balancesChanged)) {
    Sprite* panel = open("SceneHome/UI_House_Top/GuiShi/Collect/Collect_Base.png",
                         {.scale = 0.95f, .offset = {0, -30}});  // the button that opens it clicks
    CreateSprite("SceneHome/UI_House_Top/GuiShi/Collect/Light_Logo.png", panel, 1, {28, 514});
    addCloseButton({1076, 518}, {}, {.sound = Sound::Button, .once = true});

    buy_ = addColourButton(panel, BtnColor::Blue, textOf(kTexts, "Name_Clear"), {kPageMiddle, 93}, {.scale = 0.92f});
    // The selection is read at the tap, so this one button serves whichever item the page shows.
    // The popup goes on the book's parent, not on the book.
    onTap(buy_.get(), [this] {
        if (selected_ < 0 || closing()) return;
        if (Node* popups = popups_.get()) {
            popups->add(make<UI_Scene_BuyCollect_Layer>(this, popups, selected_), kBuyZ);
        }
    });
    done_ = CreateSprite("PublicRes/TaskEnd.png", panel, 2, {kPageMiddle, 97}, 1.3f);
    detail_ = panel->add(make<Node>(), 2);
    addLabel(panel, textOf(kTexts, "Collect_NoBad"), {kPageMiddle, 170},
             {.size = 30, .color = {166, 94, 42}, .fit = {kPageRoom, 0}});

    Node* content = CreateScrollView(panel, ScrollAxis::Vertical, kView, kContent, {88, 224})->content();
    // A cell is made for each item, also for those that cannot be chosen yet; these show a lock in
    // place of their picture, and `SelectClothButton` drops their taps.
    for (int item = 0; item < kItems; ++item) {
        Button* cell =
            AddGeneralButton("SceneHome/UI_Scene_Cloth/Goods_Node.png", content, 1, cellPlace(item), kCellScale);
        Sprite* label = CreateSprite("PublicRes/Label_Node.png", cell, 4, {103, 41});
        addLabel(label, mainText("Name_Collect"), {45, 26},
                 {.size = 18, .color = {255, 232, 210}, .fit = {label->size().width - 10, 0}});
        label->setRotation(-45);
        label->setVisible(bought(item));
        labels_[item] = label;
        if (available(item)) {
            CreateSprite(itemPicture(item), cell, 2, {72, 72}, 0.52f);
        } else {
            CreateSprite("PublicRes/Lock_Logo.png", cell, 2, {72, 69});
        }
        onTap(cell, [this, item] { SelectClothButton(item); }, {.sound = Sound::TakeFood});
    }
    // One frame serves the whole grid; `SetSeleteGoodsId` moves it to the chosen cell.
    frame_ =
        CreateSprite("SceneHome/UI_House_Top/GuiShi/Collect/Goods_Node_Top.png", content, 3, cellPlace(0), kCellScale);
    // Has to come last, since it uses the frame, the detail node, the button, the stamp and the
    // labels made above. If even item 0 is not available, nothing is selected and neither button
    // nor stamp is shown.
    SetSeleteGoodsId(0);
}

void UI_Scene_GuiShi_Collect::SelectClothButton(int item) {
    if (available(item)) SetSeleteGoodsId(item);
}

// Choosing the present item again leaves the page as it is, and an unavailable item never replaces
// a valid selection.
void UI_Scene_GuiShi_Collect::SetSeleteGoodsId(int item) {
    if (item == selected_ || !available(item)) {
        if (selected_ < 0) InitPushClearBtn(kNoIndex);
        return;
    }
    selected_ = item;
    frame_->setPosition(cellPlace(item));
    Node* detail = detail_.get();
    detail->removeChildren();
    CreateSprite(itemPicture(item), detail, 1, {kPageMiddle, 410}, 0.95f);
    Label* name = addLabel(detail, textOf(kTexts, "Collect_Name_%d", item), {859, 545},
                           {.size = 40, .color = {255, 229, 218}, .outline = {{112, 40, 0}}});
    // A name of four letters keeps its size; one of five is drawn at 0.8.
    if (letters(name->text()) > kLongName) name->setScale(0.8f);
    // Language 1 takes one off both the letter size and the line height. Item 3 is then set at 17
    // with lines of 19, and item 7 at 19 with lines of 21.
    const int smaller = DataSceneInfo.Language == 1 ? 1 : 0;
    const bool early = item <= 4;
    addLabel(detail, textOf(kTexts, "Collect_Info_%d", item), {392, 122},
             {.size = (early ? 18 : 20) - smaller,
              .color = {146, 66, 33},
              .wrap = 545,
              .lineHeight = (early ? 20 : 22) - smaller});
    addLabel(detail, mainText("Scene_Name_Id_%d", item), {kPageMiddle, 226},
             {.size = 30, .color = {145, 70, 20}, .fit = {kPageRoom, 0}});
    InitPushClearBtn(item);
}

// Button and stamp exclude each other, and with `kNoIndex` both are hidden. The button also shows
// while wins or jade are short, because the popup is where the player sees which condition is
// unmet.
void UI_Scene_GuiShi_Collect::InitPushClearBtn(int item) {
    const bool had = item != kNoIndex && bought(item);
    buy_->setVisible(item != kNoIndex && !had);
    done_->setVisible(had);
    // The index is tested first, so `kNoIndex` never reaches the array.
    if (item != kNoIndex && labels_[item]) labels_[item]->setVisible(had);
}

// Runs after `buy` has written the save, so `bought` is now true and the button gives way to the
// stamp and the cell's label.
void UI_Scene_GuiShi_Collect::MoneyState() {
    if (balancesChanged_) balancesChanged_();
    InitPushClearBtn(selected_);
}

UI_Scene_GuiShi_Collect* openCollectionBook(Node* parent, int z, Callback balancesChanged) {
    return parent ? parent->add(make<UI_Scene_GuiShi_Collect>(parent, std::move(balancesChanged)), z) : nullptr;
}

// Tests only wins and jade: the book offers its button just for an available item not yet bought,
// and `buy` tests all four conditions again.
UI_Scene_BuyCollect_Layer::UI_Scene_BuyCollect_Layer(UI_Scene_GuiShi_Collect* book, Node* popups, int item)
    : book_(book), popups_(popups), item_(item) {
    const bool canBuy = wins(item) >= kWinsNeeded && GetIntDataInfoValue(SaveKey::kJade) >= kJadePrice;
    Sprite* panel =
        openCondition({.scale = 1.2f,
                       .crest = "SceneHome/UI_House_Top/GuiShi/Logo_Base.png",
                       .divider = "PublicRes/Goods_Info_Gang.png",
                       .dividerScale = {1.5f, 1},
                       .dividerTint = NightPuzzle::kDividerTint,
                       .titleAt = {250, 258},
                       .titleSize = 20,
                       .dividerAt = {288, 172},
                       .crestAt = {-53, 197},
                       .bonusAt = {288, 148},
                       .okAt = {187, 68},
                       .cancelAt = {392, 68},
                       .buttonScale = 0.9f,
                       .captionSize = NightPuzzle::kDialogCaptionSize,
                       .titleInk = NightPuzzle::kDoneInk,
                       .bonusInk = NightPuzzle::kDialogInk,
                       .answer = kPurchaseAnswer},
                      textOf(kTexts, "PinTu_Clear"), textOf(kTexts, "PinTu_Buy"), canBuy, [this] { buyItem(); });
    addLabel(panel, mainText("Level_Info_Name").with(mainText("Scene_Name_Id_%d", item).words), {296, 258},
             {.size = 20, .color = NightPuzzle::kDoneInk, .anchor = {0, 0.5f}});
    using NightPuzzle::kDialogInk, NightPuzzle::kUnmetInk;
    addConditionRow(panel, textOf(kTexts, "Buy_Collect_%d", 0), wins(item), kWinsNeeded, {288, 226}, 20, kDialogInk,
                    kUnmetInk);
    addConditionRow(panel, textOf(kTexts, "Buy_Collect_%d", 1), GetIntDataInfoValue(SaveKey::kJade), kJadePrice,
                    {288, 196}, 20, kDialogInk, kUnmetInk);
}

// A failed purchase shows no reward and leaves the book as it is. The book and the parent are held
// by handles and tested separately, so the reward can appear even if the book has gone.
void UI_Scene_BuyCollect_Layer::buyItem() {
    if (!buy(item_)) return;
    if (book_) book_->MoneyState();
    if (Node* popups = popups_.get()) {
        popups->add(RewardPopup::create()->showPicture(itemPicture(item_), {163, 165}, 0.9f), kBuyZ);
    }
}
