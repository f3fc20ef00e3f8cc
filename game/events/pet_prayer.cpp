/*
 * Runs a pool of six prizes from which wishes paid in activity money draw one at a time. The drawn
 * flags, the pool's number and the guaranteed wish are kept in the save, so reopening the screen
 * continues the same pool, and a new one starts only when the stored pet differs from the present
 * one. The functions in PetPrayer decide the odds and the prize from their arguments alone, while
 * the popup loads the state, takes payment, delivers and redraws. The number of prizes drawn
 * serves at once as the index of the next wish, of its price and of the guarantee.
 */
#include "events/pet_prayer.h"

#include <algorithm>

#include "data/activities.h"
#include "data/collections.h"
#include "data/currency.h"
#include "data/pet_skills.h"
#include "data/pet_tables.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "ui/panels/reward_popup.h"
#include "ui/pet_figure.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace PetPrayer;

namespace {

// The rows of groupWeights that have more than one group left add up to this, and so does the
// single weight given to a last remaining group.
constexpr int kRoll = 1000;  // weights and guarantee chances are out of so many
constexpr int kMostPools = 1'000'000;
constexpr float kStampScale = 0.6f;
constexpr Color kInk{175, 89, 15};
constexpr Color kBandTint{232, 165, 89};

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Activity/%s.png", name); }
// Of the running activity.
std::string activityPicture(std::string_view pattern) { return picture(fill(pattern, DataServerData.ActivityId)); }

// Where the prize pet stands on the shrine, and in the frame of its prize.
constexpr Point kPetAt{500, 278}, kPetOnPlateAt{160, 100};
constexpr Point kPrizeIcons[kPrizes] = {{500, 232}, {456, 152}, {574, 148}, {392, 73}, {506, 72}, {638, 72}};
// The pet has no amount, so its places here and in the sizes below are blanks that keep the arrays
// indexed by prize; the loop that reads them starts at Luxury.
constexpr Point kAmountPlaces[kPrizes] = {{}, {475, 138}, {594, 137}, {410, 60}, {514, 59}, {655, 60}};
constexpr int kAmountSizes[kPrizes] = {0, 20, 20, 18, 18, 18};
// The pet is shown as itself, not as an amount.
constexpr RewardKind kRewardKinds[kPrizes] = {RewardKind::Coins, RewardKind::Luxury, RewardKind::Jade,
                                              RewardKind::Silk,  RewardKind::Coins,  RewardKind::PlumTokens};
constexpr Point kStampPlaces[kPrizes] = {{503, 222}, {455, 150}, {577, 148}, {392, 73}, {506, 73}, {637, 73}};

// What a band pet's card lists: the skills that its band of restaurants gains, with their amounts.
constexpr PetSkill kBandSkills[] = {PetSkill::Patience, PetSkill::Refill, PetSkill::CookSpeed, PetSkill::SlowBurning};

// Gives wish 0 to 5; the pool being started stores it for the one after.
int rollGuarantee() { return guaranteeFromRoll(dice().below(kRoll)); }

int storedGuarantee(const SaveKey::Int<>& key) { return usableGuarantee(GetIntDataInfoValue(key, kNoGuarantee)); }

// A new pool takes the guarantee that the pool before it prepared, and prepares the next one's. Pools alternate
// between two prepared guarantees; the very first keeps the one stored, if any.
void startPool() {
    // Marks the pool as belonging to this pet. InitData compares the mark, and without it would
    // start a fresh pool at each opening.
    SetIntDataInfoValue(SaveKey::kPrayerPet, kPet);
    for (int prize = 0; prize < kPrizes; ++prize) SetBoolDataInfoValue(SaveKey::kPrayerPrizeDrawn, false, prize);
    // The stored number defaults to -1, so the first pool is 0. The clamp comes before the
    // addition, which keeps a wildly large stored number from overflowing and turns anything below
    // -1 into pool 0.
    const int pool = std::clamp(GetIntDataInfoValue(SaveKey::kPrayerPool, -1), -1, kMostPools) + 1;
    int guarantee = kNoGuarantee;
    // Pool 0 reads the plain key and prepares the odd one; pool 1 reads the odd key and prepares
    // the even one; pool 2 reads the even key and prepares the odd one again. A pool never
    // overwrites the guarantee it is about to use.
    if (pool % 2 != 0) {
        guarantee = storedGuarantee(SaveKey::kPrayerOddGuarantee);
        SetIntDataInfoValue(SaveKey::kPrayerEvenGuarantee, rollGuarantee());
    } else {
        guarantee = storedGuarantee(pool == 0 ? SaveKey::kPrayerGuarantee : SaveKey::kPrayerEvenGuarantee);
        SetIntDataInfoValue(SaveKey::kPrayerOddGuarantee, rollGuarantee());
    }
    SetIntDataInfoValue(SaveKey::kPrayerPool, pool);
    SetIntDataInfoValue(SaveKey::kPrayerGuarantee, guarantee);
    // The pet is had already: nothing is left to wish for.
    if (DataServerData.PetOwned[kPet]) {
        // Marking all six as drawn makes the pool empty, so the screen opens with the stamps on
        // and no button. The test is made only when a pool starts: winning the pet during a pool
        // leaves its other prizes to be drawn.
        for (int prize = 0; prize < kPrizes; ++prize) SetBoolDataInfoValue(SaveKey::kPrayerPrizeDrawn, true, prize);
    }
}

// Draws again until it meets a prize still in the pool, which gives those left in the group equal
// chances. At least one of the count prizes from first on must be undrawn, or the loop would not
// end; drawPrize keeps to this because groupWeights gives an emptied group 0.
int pickUndrawn(const Drawn& drawn, int first, int count, engine::Dice& dice) {
    int prize = first;
    do {
        prize = first + dice.below(count);
    } while (drawn[prize]);
    return prize;
}

// The pet as the prize popup shows it, hidden until the burst has opened.
Node* petOnPlate() {
    Node* pet = petFigure(kPet);
    pet->hide();
    pet->run(sequence(delay(5.0 / 12), showSelf()));
    return pet;
}

}  // namespace

namespace PetPrayer {

// upper_bound finds the first limit greater than the roll, and its position is the wish. Rolls 0
// to 67 give wish 0, 68 already gives 1, and 394 to 999 lie past the last limit and give 5, which
// is 606 chances in 1000.
int guaranteeFromRoll(int roll) {
    constexpr int kBelow[] = {68, 136, 204, 289, 394};
    const auto wish = std::ranges::upper_bound(kBelow, roll) - std::begin(kBelow);
    return static_cast<int>(wish);
}

// The stored number may be kNoGuarantee or out of range, and both come out as kNoGuarantee. That
// value can never equal a count of drawn prizes, so it forces nothing.
int usableGuarantee(int stored) { return 0 <= stored && stored < kPrizes ? stored : kNoGuarantee; }

// A group counts as gone only when all its prizes are drawn: with luxury taken and jade left, the
// pair keeps its full weight and jade gets all of it. A group that is gone weighs 0.
std::array<int, 3> groupWeights(const Drawn& drawn) {
    const bool pet = drawn[Pet], bright = drawn[Luxury] && drawn[Jade],
               plain = drawn[Silk] && drawn[Coins] && drawn[PlumTokens];
    // With two groups gone the one left takes the whole 1000; with all three gone the weights are
    // all 0, which drawPrize reads as an empty pool.
    if (pet + bright + plain >= 2) return {pet ? 0 : kRoll, bright ? 0 : kRoll, plain ? 0 : kRoll};
    if (pet) return {0, 330, 670};
    if (bright) return {98, 0, 902};
    if (plain) return {180, 820, 0};
    return {68, 308, 624};
}

// Chooses a group by weight and then a prize within it, without changing drawn; the caller must
// mark the prize. The wish number is the count of prizes already drawn, so the first wish is 0.
int drawPrize(const Drawn& drawn, int given, engine::Dice& dice) {
    const int guarantee = usableGuarantee(given);
    auto [pet, bright, plain] = groupWeights(drawn);
    if (pet + bright + plain == 0) return -1;
    const int wish = static_cast<int>(std::ranges::count(drawn, true));
    const bool petLeft = !drawn[Pet];
    int roll = dice.below(kRoll);
    // Until its wish comes, the pet's chance goes to the other prizes, in proportion. When they are all gone the pet
    // is all that is left, whatever the guarantee says.
    if (guarantee != kNoGuarantee && petLeft && wish != guarantee && bright + plain > 0) {
        // The sum is taken before either weight changes, so both shares are measured against the
        // same total. For a full pool, 308 and 624 make 932, and the pet's 68 adds 22 and 45,
        // giving 330 and 669.
        const float others = static_cast<float>(bright + plain);
        const float share = static_cast<float>(pet);
        bright += static_cast<int>(static_cast<float>(bright) / others * share);
        plain += static_cast<int>(static_cast<float>(plain) / others * share);
        pet = 0;
        // Rounding down can leave the sum short of 1000, 999 in the case above, so the roll is
        // made again within the new sum. The old roll could fall past the last group and yield no
        // prize.
        roll = dice.below(bright + plain);
    }
    int prize = -1;
    if (roll < pet) {
        prize = Pet;
    } else if (roll < pet + bright) {
        prize = pickUndrawn(drawn, Luxury, 2, dice);
    } else if (roll < pet + bright + plain) {
        prize = pickUndrawn(drawn, Silk, 3, dice);
    }
    // On the guaranteed wish the pet replaces whatever was rolled, and the replaced prize stays in
    // the pool because it was never marked.
    return petLeft && wish == guarantee ? Pet : prize;
}

}  // namespace PetPrayer

engine::Layer* Screens::petPrayer(SceneHome* home) { return make<UI_Layer_PetPray>(home); }

// InitData has to run before InitGoodsFunc, which stamps the prizes already drawn and shows the
// price of the next wish.
UI_Layer_PetPray::UI_Layer_PetPray(SceneHome* home) : home_(home) {
    Sprite* panel = open(picture("PetPray/PrayNode"), {.scale = 0.94f, .offset = {0, -35}});
    CreateSprite(activityPicture("Activity_Logo_%d"), panel, kBadgeZ, GetActivityLogoPost(2));
    addCloseButton({976, 521}, {}, {.sound = Sound::Button, .once = true});
    playLoop(ReturnStudioNode("GameAction/CommonAct/Pray_Kmd.csb", panel, 1, {500, 327}), {}, 0.8f);
    InitCreateRule(panel);
    InitData();
    InitPetActFunc(panel);
    InitGoodsFunc(panel);
}

void UI_Layer_PetPray::InitCreateRule(Node* panel) {
    playLoop(ReturnStudioNode("GameAction/CommonAct/Pray_Guize.csb", panel, 3, {190, 502}), {}, 0.8f);
    Button* rules = AddGeneralButton("ClickTouch/Touch_Pray.png", panel, 4, {187, 505});
    onTap(rules, [this] { add(make<UI_Layer_PrayHelp>(), kHomeOverlayZ); },
          {.press = Press::None, .sound = Sound::Button});
}

// Loads the pool, starting one first if the stored pet is another, so that what is read below is
// the new pool's state. A stored guarantee that is out of range is replaced by kNoGuarantee in the
// save as well.
void UI_Layer_PetPray::InitData() {
    SaveTogether together;
    if (GetIntDataInfoValue(SaveKey::kPrayerPet) != kPet) startPool();
    for (int prize = 0; prize < kPrizes; ++prize)
        drawn_[prize] = GetBoolDataInfoValue(SaveKey::kPrayerPrizeDrawn, false, prize);
    const int stored = GetIntDataInfoValue(SaveKey::kPrayerGuarantee, kNoGuarantee);
    guarantee_ = usableGuarantee(stored);
    if (guarantee_ != stored) SetIntDataInfoValue(SaveKey::kPrayerGuarantee, guarantee_);
}

void UI_Layer_PetPray::InitPetActFunc(Node* panel) {
    panel->add(petFigure(kPet), 3, kPetAt);

    // The pet of a band helps every restaurant of its band in free play.
    const LabelStyle ink{.size = 20, .color = kInk};
    addLabel(panel, textOf("Pet_Info", "Name_GatherInfo"), {230, 322}, ink);
    addLabel(panel, textOf("Pet_Info", "Name_AddInfo_Section_%d", PetInfoData::pet(kPet).section), {230, 299},
             {.size = 14, .color = kInk, .fit = {200, 0}});
    CreateSprite(picture("PetPray/Info_Gang"), panel, kContentZ, {230, 282})->setColor(kBandTint);
    const auto& amounts = PetInfoData::kPrayerNumbers;
    for (int line = 0; line < std::ssize(kBandSkills); ++line) {
        const int amount = amounts[line / 2][line % 2];
        addLabel(panel, textOf("Pet_Info", "Info_Id_%d", toInt(kBandSkills[line])).with(amount),
                 {232, 262.f - 20 * line}, {.size = 15, .color = kInk, .fit = {200, 0}});
    }
}

void UI_Layer_PetPray::InitGoodsFunc(Node* panel) {
    CreateSprite(fill("SceneHome/UI/Pray_%d.png", kPet), panel, 4, kPrizeIcons[Pet], 0.65f);
    for (int prize = Luxury; prize < kPrizes; ++prize) {
        CreateSprite(picture(fill("PetPray/x_logo_%d", prize)), panel, 4, kPrizeIcons[prize]);
        GetNumLabel(fill("%d", kAmounts[prize]), panel, kAmountPlaces[prize], kFontKl, kAmountSizes[prize],
                    {.color = {255, 246, 228}, .outline = {{120, 52, 16}, 2}, .z = 5});
    }
    // Prizes drawn on an earlier visit get their stamp at once, without the stamping movement.
    for (int prize = 0; prize < kPrizes; ++prize)
        if (drawn_[prize]) PlaySellOutAct(prize, false);

    wish_ = AddGeneralButton(picture("PetPray/Btn_Pray"), panel, kBadgeZ, {812, 85}, 0.9f);
    Node* holder = captionHolder(wish_);
    CreateSprite(activityPicture("Act_Money_%d"), holder, 1, {60, 49});
    addLabel(holder, mainText("Name_Pray"), {131, 59},
             {.size = 22, .color = kCaptionColor, .outline = {{120, 40, 12}, 2}, .fit = {100, 0}});
    price_ = GetNumLabel("", holder, {131, 33}, kFontInSea, 20, {.color = {255, 236, 160}});
    onTap(wish_, [this] { BtnPetPrayFunc(); }, {.sound = Sound::None});
    UpGoodsPrice();
}

int UI_Layer_PetPray::drawnCount() const { return static_cast<int>(std::ranges::count(drawn_, true)); }

// Carries out one wish: check, draw, pay, deliver, mark, show. The drawn flag is set both in
// memory and in the save; the first drives the next price and draw, the second the next opening.
void UI_Layer_PetPray::BtnPetPrayFunc() {
    SaveTogether together;
    const int wish = drawnCount();
    // An empty pool must stop here, since kPrices has no entry for a seventh wish. Otherwise the
    // count picks the price: 108 with nothing drawn, 1288 with five drawn, 3798 for all six.
    if (wish >= kPrizes) return;
    const int price = kPrices[wish];
    if (DataSceneInfo.ActivityMoney < price) {
        ZpAudio::playEffect(Sound::Refused);
        return CustomNeedMoreHint("Need_More_Value", 36);
    }
    // The draw comes before the payment, so a result of -1 costs nothing.
    const int prize = drawPrize(drawn_, guarantee_, dice());
    if (prize < 0) return;

    DataLevelRead::SetMoneyActValue(-price);
    if (HomeActivities* activities = home_->activities()) activities->MoneyActStateUpData();
    HintMoneyConsume(price);

    SendGoodsValue(prize);
    drawn_[prize] = true;
    SetBoolDataInfoValue(SaveKey::kPrayerPrizeDrawn, true, prize);
    PlaySellOutAct(prize, true);

    RewardPopup* popup = RewardPopup::create({.wait = 1});
    if (prize == Pet) {
        popup->showPicture(petOnPlate(), kPetOnPlateAt, 1);
    } else {
        popup->showAmount(kRewardKinds[prize], kAmounts[prize]);
    }
    if (prize == Coins) {
        SceneHome* home = home_;
        // The coins themselves were added by SendGoodsValue; the home scene's own coin calls wait
        // until the popup closes. The callback holds the home scene rather than this screen,
        // because the popup is the home's child and does not depend on the shrine staying open.
        popup->onClose([home] {
            home->MoneyStateUpData();
            home->AddMoneyAct(kAmounts[Coins], true);
        });
    }
    home_->add(popup, kHomeOverlayZ);
    UpGoodsPrice();
}

// Adds the prize to the player's holdings; marking it as drawn is left to the caller. Coins also
// raise the progress counter by one.
void UI_Layer_PetPray::SendGoodsValue(int prize) {
    using PublicDataGame::ValuMoneyType;
    switch (prize) {
        case Pet: return DataLevelRead::SetPetClaerValue(kPet);
        case Luxury: return DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::Luxury, kAmounts[prize]);
        case Jade: return DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::Jade, kAmounts[prize]);
        case Silk: return DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::Silk, kAmounts[prize]);
        case Coins:
            DataLevelRead::SetMoneyValue(kAmounts[prize]);
            return SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
        case PlumTokens: return DataLevelRead::SetGameMoneyKindValue(ValuMoneyType::PlumTokens, kAmounts[prize]);
        default: return;
    }
}

// Once the pool is empty the button goes, and its price with it.
void UI_Layer_PetPray::UpGoodsPrice() {
    // Counts afresh, so after a wish it must be called once the prize is marked: with one prize
    // drawn it shows 258.
    const int wish = drawnCount();
    wish_->setVisible(wish < kPrizes);
    showText(price_, wish < kPrizes ? fill("%d", kPrices[wish]) : std::string());
}

void UI_Layer_PetPray::PlaySellOutAct(int prize, bool stamp) {
    Sprite* sold = CreateSprite("PublicRes/SellOut.png", panel(), 6, kStampPlaces[prize], kStampScale);
    if (stamp) ZpAnimation::ActNodeSignStamp(sold, kStampScale);
}

// The amount is a child of the money picture, placed just past its right edge, so that the two
// move and vanish as one.
void UI_Layer_PetPray::HintMoneyConsume(int price) {
    Sprite* money = CreateSprite(activityPicture("Act_Money_%d"), panel(), kBadgeZ + 1, {769, 87});
    GetNumLabel(fill("-%d", price), money, {money->size().width + 6, money->size().height / 2}, kFontInSea, 22,
                {.color = {255, 236, 160}, .outline = {{120, 40, 12}, 2}, .anchor = {0, 0.5f}});
    LabelMoveHintTextVanish(money);
}

UI_Layer_PrayHelp::UI_Layer_PrayHelp() {
    Sprite* panel = open("SceneHome/UI_Layer_Updata/Updata_Node.png");
    addLabel(panel, mainText("Name_Pray_Help"), {315, 393}, {.size = 28, .color = kInk});
    for (int rule = 0; rule < 4; ++rule) {
        // The top left corner is the anchor, so a rule that wraps grows downwards from its place.
        // The places are 58 apart, which holds two lines of 23 with room to spare.
        addLabel(panel, textOf("UpInfo", "PetPray_Help_%d", rule), {115, 365.f - 58 * rule},
                 {.size = 18, .color = kInk, .wrap = 412, .lineHeight = 23, .anchor = {0, 1}});
    }
    Button* ok =
        addColourButton(panel, BtnColor::Green, mainText("Name_True"), {315, 75}, {.scale = 0.7f, .fontSize = 38});
    onTap(ok, [this] { close(); }, {.sound = Sound::Button, .once = true});
    addCloseButton({607, 382}, {}, {.sound = Sound::Button, .once = true});
}
