/*
 * Settles what was previewed in the decoration editor, and asks before the editor is left. The
 * checkout copies the items to buy into its entries when it is built and shows a card for each; a
 * tap flips the entry's tick. The label, the coin check and the charge all use total, so they
 * agree on the price. Confirming grants the ticked items, has the editor put the others back, and
 * then places the preview.
 */
#include "custom/decoration_dialogs.h"

#include "custom/goods_card.h"
#include "custom/scene_decoration.h"
#include "data/currency.h"
#include "data/decoration_state.h"
#include "data/scene_info.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kTickedMark = "PublicRes/Little_Minus.png", kUntickedMark = "PublicRes/Little_Add.png";

Text totalText(int coins) { return mainText("Name_CloseSum").with(coins); }

}  // namespace

CloseDecoLayer::CloseDecoLayer(SceneDecoration* editor) : editor_(editor) {
    // Filled once, before the cards are made, as each card's handler finds its entry by index.
    for (const int kind : Deco::kindsToBuy()) entries_.push_back({kind, DataSceneInfo.DecoEditing[kind]});

    Sprite* panel = open(editorPicture("SaveCloseUI"), {.scale = 0.94f, .offset = {0, -20}});
    totalLabel_ =
        addLabel(panel, totalText(total()), {378, 530}, {.size = 40, .color = {168, 97, 28}, .font = kFontInSea});
    CreateListView();
    const ColourButtonLook look{.scale = 0.9f, .fontSize = 42};
    // The button is silent because CloseButtonFunc picks the sound by the outcome. It can be
    // tapped again, since a refusal for lack of coins leaves the dialog open.
    onTap(addColourButton(panel, BtnColor::Green, mainText("Name_Close"), {501, 86}, look),
          [this] { CloseButtonFunc(); }, {.sound = Sound::None});
    onTap(addColourButton(panel, BtnColor::Yellow, mainText("Name_Break"), {253, 86}, look), [this] { close(); },
          {.once = true});
}

void CloseDecoLayer::CreateListView() {
    constexpr int kColumns = 4, kRowHeight = 145;
    constexpr Size kView{660, 318};
    const int count = static_cast<int>(entries_.size());
    // Rounds up, so 9 items take 3 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const bool scrolls = rows > 2;
    // Two rows fit the view, at y 240 and 95. Three rows make the content 3 * 145 + 15 = 450 high,
    // with rows at 372, 227 and 82.
    const int firstRowY = scrolls ? rows * kRowHeight - 63 : 240;
    ScrollView* list = CreateScrollViewZoder(panel(), 2, ScrollAxis::Vertical, kView,
                                             scrolls ? Size{kView.width, rows * kRowHeight + 15} : kView, {45, 165});
    for (int i = 0; i < count; ++i) {
        // Item 5 stands in column 1 of the second row: x is 160 + 92 = 252, and y is 145 below the
        // first row.
        Button* card = addGoodsCard(list->content(), {i % kColumns * 160 + 92, firstRowY - i / kColumns * kRowHeight});
        showItemOnCard(card, entries_[i].kind, entries_[i].item);
        Sprite* mark = CreateSprite(kTickedMark, card, 3, {115, 113});
        mark->setTag(kKeepColourTag);
        onTap(card, [this, i, card, mark] { SeleteGoodsButtonFunc(entries_[i], card, mark); },
              {.press = Press::Shrink});
    }
}

void CloseDecoLayer::SeleteGoodsButtonFunc(Entry& entry, Node* card, Sprite* mark) {
    entry.ticked = !entry.ticked;
    SetGoodsColourGray(card, !entry.ticked);
    mark->setPicture(entry.ticked ? kTickedMark : kUntickedMark);
    showText(totalLabel_, totalText(total()));
}

void CloseDecoLayer::CloseButtonFunc() {
    SaveTogether together;
    // Checked before anything changes, so after a refusal the ticks and the preview are as they
    // were. Coins equal to the total are enough.
    if (DataSceneInfo.Coins < total()) {
        ZpAudio::playEffect(Sound::Click);
        CustomNeedMoreHint("Need_More_Value", 36);
        return;
    }
    ZpAudio::playEffect(Sound::CoinsMoved);
    // With nothing ticked the charge is 0, and the loop below puts all the items back.
    DataLevelRead::SetMoneyValue(-total());
    for (const Entry& entry : entries_) {
        if (entry.ticked) {
            Deco::grant(entry.kind, entry.item);
            editor_->InitGoodsBtnInfo(entry.kind, entry.item);
        } else {
            editor_->ErrorGoodsInfo(entry.kind);
        }
    }
    // Has to follow the loop: by then the unticked kinds are put back and do not get placed with
    // the bought ones.
    Deco::placePreview();
    editor_->MoneyStateUpData();
    CustomNeedMoreHint("Save_Succeed", 48);
    close();
}

int CloseDecoLayer::total() const {
    int sum = 0;
    // With prices of 300, 200 and 500 and the second unticked, the sum is 800.
    for (const Entry& entry : entries_) sum += entry.ticked ? Deco::price(entry.kind, entry.item) : 0;
    return sum;
}

// The prompt's panel without a crest, and with larger captions.
ExitDecoraLayer::ExitDecoraLayer() {
    open("PublicRes/Info_Base.png");
    addLine("Hint_DecoSave", 30, 206);
    const ColourButtonLook look{.scale = kButtonScale, .fontSize = 42};
    onTap(addColourButton(panel(), BtnColor::Green, mainText("Name_True"), kRightButton, look),
          [] { stage().replaceScene(Screens::home(), 1); }, {.once = true});
    onTap(addColourButton(panel(), BtnColor::Yellow, mainText("Name_Break"), kLeftButton, look), [this] { close(); },
          {.once = true});
}
