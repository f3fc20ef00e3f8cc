/*
 * Builds the clothing activity's screen and carries out its two kinds of purchase. InitCreate, run
 * through appearAfter, puts the goods, the chapter pager and the hero's preview on one panel. A
 * tap on a goods cell leads to BtnBuyGoods, which opens a quantity dialog; the dialog's callback
 * hands the Purchase to MoneyConsumeNew, which moves the money, delivers and refreshes the
 * balances. Chapters go through the pager's pay callback to MoneyConsumeCloth instead. allowance_
 * follows the saved value and decides the size and limit of the coin bundles.
 */
#include "events/clothing_event.h"

#include "data/activities.h"
#include "data/calendar.h"
#include "data/collections.h"
#include "data/currency.h"
#include "data/outfits.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "events/days_left.h"
#include "home/appear_after.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace ClothingEvent;

namespace {

constexpr double kArrivalSeconds = 1.5;
constexpr int kOutfitPrice = 2600, kJadePrice = 50, kCoinBundlePrice = 100, kMoneyBundlePrice = 12000;
// The price of a coin bundle stays at kCoinBundlePrice, so once the allowance is spent the same
// 100 buys a tenth of the coins.
constexpr int kCoinsWhileAllowed = 10000, kCoinsAfter = 1000, kMoneyPerBundle = 80;
// These limits apply to a single dialog; apart from allowance_, nothing here counts what earlier
// purchases took.
constexpr int kJadeLimit = 60, kCoinLimitAfter = 20, kMoneyLimit = 40;
constexpr std::string_view kSilkLogo = "SceneHome/UI_Scene_Cloth/Logo_Sichou.png";
constexpr std::string_view kCoinLogo = "SceneHome/UI_Layer_Main/Money_Logo.png";
constexpr Color kInk{185, 80, 35};
constexpr float kBonusX = 932;  // the middle of the hero's side, right of the story's page

struct ActivityOutfit {
    int activity;
    HeroOutfit outfit;
};
// The last row also serves activities without a row, so appending one changes what those sell.
// Activity 7 gives hero 2, outfit 1, figure 55; activity 6 has no row and gets hero 0, outfit 2,
// figure 63.
constexpr ActivityOutfit kOutfits[] = {
    {4, {0, 1, 43}}, {5, {1, 1, 48}}, {7, {2, 1, 55}}, {8, {1, 2, 60}}, {9, {0, 2, 63}},
};

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Activity/%s.png", name); }
std::string activityPicture(std::string_view pattern, int activity) { return picture(fill(pattern, activity)); }

// Goods stand in one column, 123 apart from the top down: goods 0 is at y 475 and goods 3 at 106.
// riseBeside uses the same places.
Point cellPlace(int goods) { return {153, 475.f - 123 * goods}; }

}  // namespace

HeroOutfit ClothingEvent::heroOutfit(int activity) {
    for (const auto& [id, outfit] : kOutfits)
        if (id == activity) return outfit;
    return kOutfits[std::size(kOutfits) - 1].outfit;
}

// outfit_ is looked up from activity_, so activity_ has to stay declared before outfit_ in the
// class: members are initialised in the order of their declaration.
UI_Layer_Activity_Cloth::UI_Layer_Activity_Cloth(SceneHome* home, bool delayed)
    : home_(home), activity_(DataServerData.ActivityId), outfit_(heroOutfit(activity_)) {
    appearAfter(this, delayed ? kArrivalSeconds : 0, [this, delayed] {
        if (delayed) ZpAudio::playEffect(Sound::Button);
        InitCreate();
    });
}

void UI_Layer_Activity_Cloth::InitCreate() {
    Sprite* panel = open(picture("Cloth/ClothNode"), {.offset = {0, -30}, .fadePanel = false});
    CreateSprite(picture("Cloth/Cloth_Base_0"), panel, -1, {154, 292});
    CreateSprite(picture("Cloth/Cloth_Base_1"), panel, -1, {893, 352});
    // Pinned small to the frame, beside the goods.
    CreateSprite(activityPicture("Activity_Logo_%d", activity_), panel, kBadgeZ, GetActivityLogoPost(0), 0.5f);
    addDaysLeft(panel, {321, 511}, 18);
    addLabel(panel, mainText("Btn_Activity_Id_%d", activity_), {507, 518},
             {.size = 42, .color = {254, 212, 0}, .outline = {{97, 37, 0}, 2}, .fit = {230, 0}});
    // The home screen may have no activities to show, so the pointer is checked before it is told
    // to look at its red hint again.
    addCloseButton({1052, 480},
                   [this] {
                       if (HomeActivities* activities = home_->activities()) activities->PushActRedHint();
                   },
                   {.sound = Sound::Button, .once = true});
    BuyGoodsLayer(panel);

    addLabel(panel, textOf("StoryMain/Activity_Info", "Act_Story_Info_%d", activity_), {505, 343},
             {.size = 18,
              .color = {255, 236, 216},
              .wrap = 278,
              .lineHeight = BoolLangueChineseFon() ? 22 : 21,
              .fit = {280, 190}});
    const ChapterPagerLayout layout{
        .button = {505, 99},
        .left = {320, 129},
        .right = {691, 129},
        .name = {504, 176},
        .nameStyle = {.size = 20, .color = kInk, .fit = {300, 0}},
    };
    // pay takes the silk first and then credits the activity's money for that chapter. The chapter
    // number indexes ActStoryMoney directly, so it counts from zero, in the same order as
    // kChapterSilk.
    pager_.emplace(panel, activity_, layout,
                   ChapterSale{.prices = kChapterSilk,
                               .priceLogo = std::string(kSilkLogo),
                               .balance = [] { return DataSceneInfo.Silk; },
                               .refusal = "Need_More_SiChou_Value",
                               .pay =
                                   [this](int silk, int chapter) {
                                       MoneyConsumeCloth(silk);
                                       DataLevelRead::SetMoneyActValue(MainHeroClothInfoData::ActStoryMoney[chapter]);
                                   },
                               .award = true});
    InitHeroShow(panel);
    // Stored at the end of InitCreate, so a delayed screen marks the activity as seen when it is
    // built and not when it is constructed.
    SetIntDataInfoValue(SaveKey::kActivitySeen, activity_);
}

void UI_Layer_Activity_Cloth::InitHeroShow(Node* panel) {
    using namespace MainHeroClothInfoData;
    const HeroBonus bonus = HeroClothKind[outfit_.hero][outfit_.outfit];
    const int amount = HeroClothValue[outfit_.hero][outfit_.outfit];
    const int kind = static_cast<int>(bonus);
    addLabel(panel, mainText("Info_Name_0"), {kBonusX, 140}, {.size = 22, .color = kInk});
    // The bonus kind picks the sentence and its amount is filled in. Both tables are indexed by
    // hero and then outfit, so an outfit added to kOutfits needs an entry in each of them.
    const Text line = mainText("Add_Info_Name_%d", kind).with(amount);
    // The Combo sentence is set smaller and wrapped at 300; the others stay on one line, fitted to
    // a width of 240.
    if (bonus == HeroBonus::Combo) {
        addLabel(panel, line, {kBonusX, 80}, {.size = 16, .color = kInk, .wrap = 300, .align = Align::Centre});
    } else {
        addLabel(panel, line, {kBonusX, 80}, {.size = 22, .color = kInk, .fit = {240, 0}});
    }

    Node* window = panel->add(make(), kContentZ, {770, 168});
    window->setSize({248, 368});
    // The hero is placed 12 below the window's lower edge, and clipping cuts off what reaches
    // beyond the 248 by 368 window.
    window->setClips(true);
    NodeTree* hero = ReturnStudioNode(fill("GameAction/StoryHero/Hero_%02d_Node.csb", outfit_.figure), window, 1,
                                      {outfit_.figure == 63 ? 130.f : 120.f, -12});
    // The negative horizontal scale mirrors the figure, so that it faces the other way.
    hero->setScale({-0.48f, 0.48f});
    playLoop(hero, "Story");
}

void UI_Layer_Activity_Cloth::BuyGoodsLayer(Node* panel) {
    // Saved under the activity's number, so one activity's allowance does not use up another's.
    // Until a purchase has stored a value, the default of 10 holds.
    allowance_ = GetIntDataInfoValue(SaveKey::kActivityExchangeAllowance, kDefaultAllowance, activity_);
    // The three arrays below are indexed by the Goods values, so their entries must keep the order
    // of that enum.
    const std::string goodsPictures[kGoods] = {activityPicture("Cloth/Cloth_Logo_%d", activity_),
                                               picture("Goods_Node_BaoYu"), picture("Goods_Node_Money"),
                                               activityPicture("Goods_Act_%d_Money", activity_)};
    const int prices[kGoods] = {kOutfitPrice, kJadePrice, kCoinBundlePrice, kMoneyBundlePrice};
    // An amount of 0 means that no number is drawn on the picture, as for the outfit. The coins'
    // number follows the allowance just loaded and has to agree with the bundle that BtnBuyGoods
    // offers.
    const int amounts[kGoods] = {0, 1, allowance_ < 1 ? kCoinsAfter : kCoinsWhileAllowed, kMoneyPerBundle};
    const std::string moneyLogo = activityPicture("Act_Money_%d", activity_);
    for (int goods = 0; goods < kGoods; ++goods) {
        Button* cell = cells_[goods] = addGoodsCell(panel, picture("Cloth/Cloth_Goods_Node"), cellPlace(goods));
        onTap(cell, [this, goods] { BtnBuyGoods(goods); }, {.press = Press::Shrink, .sound = Sound::None});
        Sprite* shown = CreateSprite(goodsPictures[goods], cell, 1, {74, 56}, 0.8f);
        if (amounts[goods] > 0) {
            Label* amount = GetNumLabel(fill("%d", amounts[goods]), shown, {52, 14}, kFontInSea, 20);
            // Kept because MoneyConsumeNew rewrites this number when the allowance runs out while
            // the screen is open.
            if (goods == Coins) coinAmount_ = amount;
        }
        // ActivityMoney is the one cell paid in coins; the others show the activity's own money.
        CreateSprite(goods == ActivityMoney ? std::string(kCoinLogo) : moneyLogo, cell, 1, {132, 56}, 0.7f);
        GetNumLabel(fill("%d", prices[goods]), cell, {150, 56}, kFontInSea, 22,
                    {.outline = {{107, 71, 35}, 2}, .anchor = {0, 0.5f}});
    }
    // BtnBuyGoods asks the cell, not the player's records, whether the outfit is gone, so an
    // outfit owned from before must be stamped here.
    if (DataServerData.HeroOutfitOwned[outfit_.hero][outfit_.outfit]) stampSoldOut(cells_[Outfit], false);

    const auto [sash, words] = addCornerSash(
        cells_[Coins], {41, 71}, 0.75f, textOf("StoryInfo", "Astrict_Name").with(allowance_), {.size = 14, .z = 3});
    // The sash is created even when the allowance is already 0 and is then just hidden, so later
    // code can use its handles without a separate case.
    ribbon_ = sash;
    allowanceText_ = words;
    ribbon_->setVisible(allowance_ > 0);
}

// Takes the silk as a positive amount and books it as negative. The home screen's balance is
// refreshed before the paid amount rises over the pager.
void UI_Layer_Activity_Cloth::MoneyConsumeCloth(int silk) {
    DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Silk, -silk);
    home_->MoneyStateUpData();
    Sprite* logo = CreateSprite(kSilkLogo, panel(), kBadgeZ + 2, {483, 102});
    GetNumLabel(fill("-%d", silk), logo, {logo->size().width + 6, logo->size().height / 2}, kFontInSea, 56,
                {.outline = {ClorBtnGreen, 2}, .anchor = {0, 0.5f}});
    LabelMoveHintTextVanish(logo);
}

void UI_Layer_Activity_Cloth::BtnBuyGoods(int goods) {
    if (goods == Outfit && soldOut(cells_[Outfit])) return ZpAudio::playEffect(Sound::TakeFood);
    struct Offer {
        int limit, unitPrice, unitAmount;
    };
    // One entry for each of the Goods values: the most that one dialog may sell, the price and the
    // content of a unit. With an allowance of 3, coins come as up to 3 bundles of 10000; with 0,
    // as up to 20 bundles of 1000. Capping the dialog at the allowance keeps one purchase from
    // mixing both sizes.
    const Offer offers[kGoods] = {{1, kOutfitPrice, 1},
                                  {kJadeLimit, kJadePrice, 1},
                                  allowance_ < 1 ? Offer{kCoinLimitAfter, kCoinBundlePrice, kCoinsAfter}
                                                 : Offer{allowance_, kCoinBundlePrice, kCoinsWhileAllowed},
                                  {kMoneyLimit, kMoneyBundlePrice, kMoneyPerBundle}};
    const Offer& offer = offers[goods];
    auto* dialog = add(UI_Layer_Actvity_Buy::create(), 3);
    dialog->BuyClothKindLayer(goods, offer.limit, offer.unitPrice, offer.unitAmount,
                              [this, goods](const Purchase& purchase) { MoneyConsumeNew(goods, purchase); });
}

// Books a confirmed purchase. The price and the amount are used as totals for the whole purchase,
// while quantity counts its units. SaveTogether lives until the function returns, so payment,
// delivery and counters fall within it.
void UI_Layer_Activity_Cloth::MoneyConsumeNew(int goods, const Purchase& purchase) {
    SaveTogether together;
    ZpAudio::playEffect(Sound::Ready);
    const std::string moneyLogo = activityPicture("Act_Money_%d", activity_);
    switch (goods) {
        case Outfit:
            DataLevelRead::SetMoneyActValue(-purchase.price);
            DataLevelRead::SetMainHeroClearValue(outfit_.hero, outfit_.outfit);
            // The new outfit is also put on at once, and saved as the one shown for this hero.
            DataLevelRead::SetMainHeroEquip(outfit_.hero, outfit_.outfit);
            SetIntDataInfoValue(SaveKey::kHeroOutfitShown, outfit_.outfit, outfit_.hero);
            stampSoldOut(cells_[Outfit], true);
            break;
        case Jade:
            DataLevelRead::SetMoneyActValue(-purchase.price);
            DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Jade, purchase.quantity);
            break;
        case Coins:
            // The branch goes by the allowance before this purchase. With 3 left, buying 2 leaves
            // 1 and adds 4 to the progress counter; with none left, buying 5 adds 5 and the
            // allowance stays untouched.
            if (allowance_ < 1) {
                SetAddIntDataInfoValue(SaveKey::kProgressCounter, purchase.quantity);
            } else {
                allowance_ = std::max(0, allowance_ - purchase.quantity);
                SetIntDataInfoValue(SaveKey::kActivityExchangeAllowance, allowance_, activity_);
                showText(allowanceText_, textOf("StoryInfo", "Astrict_Name").with(allowance_));
                SetAddIntDataInfoValue(SaveKey::kProgressCounter, 2 * purchase.quantity);
                // The cell switches to the small bundle right away, so that its number matches
                // what the next tap will offer.
                if (allowance_ == 0) {
                    showText(coinAmount_, fill("%d", kCoinsAfter));
                    ribbon_->hide();
                }
            }
            DataLevelRead::SetMoneyActValue(-purchase.price);
            DataLevelRead::SetMoneyValue(purchase.amount);
            break;
        case ActivityMoney:
            DataLevelRead::SetMoneyValue(-purchase.price);
            DataLevelRead::SetMoneyActValue(purchase.amount);
            break;
        // Goods outside the enum leave before the refresh and the rising price, since nothing was
        // paid.
        default: return;
    }
    refreshBalances();
    riseBeside(goods, goods == ActivityMoney ? std::string(kCoinLogo) : moneyLogo, purchase.price);
}

void UI_Layer_Activity_Cloth::refreshBalances() {
    if (HomeActivities* activities = home_->activities()) activities->MoneyActStateUpData();
    home_->MoneyStateUpData();
}

// Shows the price going up beside its cell: for goods 3 at {153, 106} the logo starts at {303,
// 126}. The number is a child of the logo, so both move and vanish as one.
void UI_Layer_Activity_Cloth::riseBeside(int goods, std::string_view logo, int amount) {
    Sprite* rising = CreateSprite(logo, panel(), kBadgeZ + 2, cellPlace(goods) + Point{150, 20});
    GetNumLabel(fill("-%d", amount), rising, {rising->size().width + 6, rising->size().height / 2}, kFontInSea, 26,
                {.outline = {{107, 71, 35}, 2}, .anchor = {0, 0.5f}});
    LabelMoveHintTextVanish(rising);
}
