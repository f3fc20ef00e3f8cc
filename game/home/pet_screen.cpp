/*
 * Shows the pets as a grid of series on the left and the chosen pet with its skills and one button
 * beside it. `SeleteGoodsPushInfo` is the centre: the grid and the skin arrows both end there, and
 * it stores the choice and redraws what depends on it. The button is worked out afresh by
 * `petOffer` from the saved data, so equipping and buying change the data first and then redraw
 * the button. `atHome_` decides throughout whether the home pet or the carried pet is meant.
 */
#include "home/pet_screen.h"

#include <algorithm>
#include <optional>

#include "data/collections.h"
#include "data/currency.h"
#include "data/free_play.h"
#include "data/pet_skills.h"
#include "data/pet_tables.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/scene_info.h"
#include "home/appear_after.h"
#include "home/entry/entry_look.h"
#include "home/entry/new_features.h"
#include "home/home_room.h"
#include "home/lists/list_frame.h"
#include "home/scene_home.h"
#include "ui/pet_figure.h"
#include "ui/toolkit.h"

using namespace GameControl;
using PetInfoData::pet;

namespace {

constexpr std::string_view kPetInfo = "Pet_Info";
constexpr int kSaleRestaurant = 11;  // the campaign must have reached it before pets 3 and 15 are sold
constexpr int kSeriesColumns = 3;
constexpr Point kLookShift{-10, 25};
constexpr Point kButtonAt{632, 83};
constexpr float kSkillX = 632;
constexpr Color kSkillInk{181, 98, 14}, kPenaltyInk{200, 72, 50};

// Autumn's and winter's cats are sold only in their season.
constexpr int kAutumnCat = 1, kWinterCat = 4;
constexpr int kOctober = 9, kNovember = 10, kDecember = 11;  // months from 0

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Pet/%s.png", name); }
Text petText(std::string_view key, int a = kNoIndex) { return textOf(kPetInfo, key, a); }

// Fills the grid in rows of three, downwards: series 4 is in column 1 of row 1, at {68 + 128, 452
// - 130} = {196, 322}.
Point seriesButtonAt(int series) {
    return {68.f + 128 * (series % kSeriesColumns), 452.f - 130 * (series / kSeriesColumns)};
}

// Shrinks some of the figures for the preview; a pet not listed is shown at full size.
float lookScale(int pet) {
    switch (pet) {
        case 11:
        case 12:
        case 18: return 0.9f;
        case 15:
        case 16:
        case 23: return 0.85f;
        case 24: return 0.95f;
        default: return 1;
    }
}

// The day of the month, from 1.
int today() { return DataServerData.ClockDay + 1; }

// The days left of a sale in its season, or none out of it.
std::optional<int> seasonalSale(int id) {
    // The autumn count runs on across the month's end: 30 on 31 October, 29 on 1 November, 0 on 30
    // November. The winter one goes from 30 on 1 December to 0 on the 31st. A result of 0 is
    // therefore the last day of the sale and not its end, which is why "no sale" needs an empty
    // optional.
    const int month = DataServerData.ClockMonth;
    if (id == kAutumnCat && month == kOctober && today() == 31) return 30;
    if (id == kAutumnCat && month == kNovember) return 30 - today();
    if (id == kWinterCat && month == kDecember) return 31 - today();
    return std::nullopt;
}

// Empty places in the skill table hold `PetSkill::None` and are not counted.
int skillCount(int id) {
    return static_cast<int>(std::ranges::count_if(
        PetInfoData::kSkills[id], [](const PetInfoData::Skill& skill) { return skill.kind != PetSkill::None; }));
}

}  // namespace

// The free-play state is looked up just for a free-play mode; any other mode gets pet 0.
int carriedPet() { return isFreePlay(DataSceneInfo.PlayMode) ? freePlayState(DataSceneInfo.PlayMode).pet : 0; }

PetOffer petOffer(int series, int skin, bool atHome) {
    const int id = PetInfoData::petId(series, skin);
    // The home pet is saved as a series and a skin, the carried one as a single pet id, so the two
    // are compared differently.
    const bool inUse =
        atHome ? series == DataServerData.HomePet && skin == DataServerData.HomePetSkin : id == carriedPet();
    // Being in use is tested before being owned, as a pet in use would otherwise be offered for
    // equipping again.
    if (inUse) return {PetOfferKind::InUse};
    if (DataServerData.PetOwned[id]) return {PetOfferKind::Owned};
    // Out of season these two fall through to the checks below and show how they are unlocked.
    if (id == kAutumnCat || id == kWinterCat) {
        if (const std::optional<int> days = seasonalSale(id)) return {PetOfferKind::ForSale, *days};
    }
    // `StorySceneId` counts from 0, so 11 is the twelfth restaurant. This sale has no end, and
    // `daysLeft` keeps its default.
    if (pet(id).unlock == PetInfoData::Unlock::Chapter && DataSceneInfo.StorySceneId >= kSaleRestaurant)
        return {PetOfferKind::ForSale};
    // Carries the number of the unlock straight over, so that 4 becomes `FromChapter`. Renumbering
    // one of the two enums without the other would put the wrong caption on the button.
    return {static_cast<PetOfferKind>(pet(id).unlock)};
}

Layer* Screens::pets(SceneHome* home, bool atHome) { return make<UI_Layer_Pet>(home, atHome); }

// Just the shadow is made here. The handles to the frame, info, buttons and arrows are filled by
// `InitCreateUI`, which `appearAfter` runs, with a delay when the screen is opened from the level
// entry.
UI_Layer_Pet::UI_Layer_Pet(SceneHome* home, bool atHome) : home_(home), atHome_(atHome) {
    CreateShadowLayer(this);
    appearAfter(this, atHome ? 0 : kEntryPopupDelay, [this] { InitCreateUI(); });
}

int UI_Layer_Pet::selected() const { return PetInfoData::petId(series_, skin_); }

void UI_Layer_Pet::InitCreateUI() {
    open(picture(atHome_ ? "Node_Pet" : "Node_Pet_Level"), {.offset = {0, -15}, .fadePanel = false});
    CreateSprite(picture("Back_2_Node"), panel(), 0, {630, 354});
    // The two forms have panels of different widths and different ways back: at home the room is
    // told to place its pet again, and from a level the level entry is opened once more.
    if (atHome_) {
        addCloseButton({1109, 403}, [this] { home_->room()->PetInitPostKind(); },
                       {.sound = Sound::Button, .once = true});
    } else {
        addCloseButton({824, 400}, [this] { home_->GoToSettingFunc(); }, {.sound = Sound::None, .once = true});
    }
    addNamePlate(panel(), "SceneHome/UI/Name_Base.png", {28, 368}, mainText("Btn_Info_Id_4"),
                 BoolLangueChineseFon() ? 38 : 40);

    // The list and the three holders must exist before the first selection below, which moves the
    // frame, clears `info_`, shows or hides `arrows_` and fills `buttons_`.
    CreateScrollingInit();
    info_ = panel()->add(make<Node>(), kContentZ);
    buttons_ = panel()->add(make<Node>(), kContentZ);
    arrows_ = panel()->add(make<Node>(), kContentZ);
    InitCreatePetArrowsSkin();

    // `HomePet` is already a series, while the carried pet is an id and has to be turned into its
    // series. Either way the screen opens on the first skin, even if another skin is the one in
    // use.
    int first = DataServerData.HomePet;
    if (!atHome_) {
        first = pet(carriedPet()).series;
        if (isFreePlay(DataSceneInfo.PlayMode)) markOpened(petOf(DataSceneInfo.PlayMode));
    }
    SeleteGoodsPushInfo(first, 0);
    ZpAudio::playEffect(Sound::Button);
}

void UI_Layer_Pet::CreateScrollingInit() {
    Node* list = CreateScrollView(panel(), ScrollAxis::Vertical, {390, 413}, {390, 522}, {111, 45})->content();
    // The frame lies at 3, above the series buttons at 1 and the badges at 2. There is a single
    // one, and a selection moves it.
    frame_ = CreateSprite(picture("Select_Node"), list, 3, seriesButtonAt(0));
    for (int series = 0; series < kPetSeries; ++series) {
        const Point at = seriesButtonAt(series);
        Button* button = AddGeneralButton(picture(fill("Id_Pet_%d", PetInfoData::petId(series, 0))), list, 1, at);
        onTap(button, [this, series] {
            // Tapping the series already chosen does nothing, so the skin picked with the arrows
            // is kept.
            if (series != series_) SeleteGoodsPushInfo(series, 0);
        });
        // The badge gives the number of skins, and a series with a single skin has none.
        if (const int skins = PetInfoData::skinCount(series); skins > 1) {
            Sprite* badge = CreateSprite(picture("NoteNode"), list, 2, at - Point{0, 43});
            addLabel(badge, skins, badge->size().centre(),
                     {.size = 22, .color = kWhite, .outline = {{150, 70, 20}}, .font = kFontInSea});
        }
    }
}

// Both arrows are made once and stay; a selection shows or hides their common holder.
void UI_Layer_Pet::InitCreatePetArrowsSkin() {
    for (const bool left : {true, false}) {
        Button* arrow =
            AddGeneralButton(picture(left ? "Arrows_Left" : "Arrows_Right"), arrows_, 0, {left ? 540.f : 725.f, 360});
        ZpAnimation::ActNodeBreatheAct(arrow, 1, 0.06f, 0.8);
        onTap(arrow, [this, left] { ButtnChangePetSelete(left); }, {.press = Press::Tint});
    }
}

void UI_Layer_Pet::ButtnChangePetSelete(bool left) {
    const int skins = PetInfoData::skinCount(series_);
    // Goes round in both directions. Stepping left adds `skins - 1` instead of taking 1 away, so
    // the remainder is never negative: with 4 skins, left from 0 gives 3 % 4 = 3, and right from 3
    // gives 4 % 4 = 0.
    SeleteGoodsPushInfo(series_, (skin_ + (left ? skins - 1 : 1)) % skins);
}

void UI_Layer_Pet::SeleteGoodsPushInfo(int series, int skin) {
    // The choice is stored before anything is drawn, because `selected()` and the drawing methods
    // read it from these fields.
    series_ = series;
    skin_ = skin;
    frame_->setPosition(seriesButtonAt(series));
    // Clears the figure, the texts and the skill lines together. The button has a holder of its
    // own, so that it can be redrawn without them.
    info_->removeChildren();
    arrows_->setVisible(PetInfoData::skinCount(series) >= 2);

    const int id = selected();
    PushPetLook(id);
    // The name and the story are left out in the level form, whose panel is narrower: the name
    // stands at x 896, and the close button there is already at 824.
    if (atHome_) PushPetNameInfo();
    PushSkillLines(id);
    PushPetInfoBtnNew();
}

void UI_Layer_Pet::PushPetLook(int id) {
    Node* look = info_->add(petFigure(id), 0, pet(id).lookPoint + kLookShift);
    look->setScale(lookScale(id));
    look->setTag(kFadingTreeTag);
}

// The house cat's two seasonal sisters have words of their own; the other series share those of their first skin.
void UI_Layer_Pet::PushPetNameInfo() {
    const int textPet = series_ == 0 ? selected() : PetInfoData::petId(series_, 0);
    addLabel(info_, petText("Pet_Name_%d", textPet), {896, 420}, {.size = 26, .color = kPageInk});
    const int size = BoolLangueChineseFon() ? 17 : 24;  // the English face is narrow for its size
    addProse(info_, petText("Pet_Info_%d", textPet), {.window = {{788, 72}, {220, 320}}, .wrap = 218, .size = size});
}

void UI_Layer_Pet::PushSkillLines(int id) {
    // Each line is centred on the same x as the button and held to a width of 220.
    const auto line = [this](const Text& text, float y, int size, Color color = kSkillInk) {
        addLabel(info_, text, {kSkillX, y}, {.size = size, .color = color, .fit = {220, 0}});
    };
    const auto& skills = PetInfoData::kSkills[id];
    const int count = skillCount(id);
    const auto skillText = [](const PetInfoData::Skill& skill) {
        const Text text = petText("Info_Id_%d", toInt(skill.kind));
        // The text for this skill is used without an amount; the others have theirs filled in.
        return skill.kind == PetSkill::DoubleTrackCoins ? text : text.with(skill.amount);
    };

    // Tested before the count, since this skill needs three lines of its own: the section and then
    // two pairs of prayer numbers.
    if (skills[0].kind == PetSkill::SectionBonus) {
        line(petText("Name_AddInfo_Section_%d", pet(id).section), 190, 16);
        const auto& numbers = PetInfoData::kPrayerNumbers;
        line(petText("Info_Pray_Id_%d", 0).with(numbers[0][0], numbers[0][1]), 162, 17);
        line(petText("Info_Pray_Id_%d", 1).with(numbers[1][0], numbers[1][1]), 137, 17);
    } else if (count == 1 && skills[0].kind == PetSkill::Company) {
        line(petText("Info_Id_%d", 0), 156, 30);
    } else if (count == 1) {
        line(skillText(skills[0]), 156, 22);
    } else {
        // Draws the first two skills of the table whatever the count, so a pet's skills have to
        // stand in its first two places.
        for (int index = 0; index < 2; ++index) {
            const PetSkill kind = skills[index].kind;
            // Skills that work against the player are written in red.
            const bool penalty = kind == PetSkill::LessPatience || kind == PetSkill::LessMoney;
            line(skillText(skills[index]), index == 0 ? 168 : 140, 20, penalty ? kPenaltyInk : kSkillInk);
        }
    }

    const bool carried = pet(id).carried;
    // A carried pet has the larger heading as soon as it has one skill, the others when they have
    // exactly two. The larger sizes go with lower positions, 226 and 201 instead of 232 and 210.
    const bool large = carried ? count >= 1 : count == 2;
    const auto [headingSize, noteSize, headingY, noteY] =
        large ? std::array{26, 18, 226, 201} : std::array{24, 16, 232, 210};
    line(petText(carried ? "Name_CatInfo" : "Name_GatherInfo"), headingY, headingSize, kPageInk);
    line(petText(carried ? "Pet_State_Carry" : "Pet_State_Pasv"), noteY, noteSize);
}

void UI_Layer_Pet::PushPetInfoBtnNew() {
    // Run again after equipping and buying, so the old button and its sale tag have to go first.
    buttons_->removeChildren();
    const PetOffer offer = petOffer(series_, skin_, atHome_);
    const auto add = [this](BtnColor color, std::string_view key, int fontSize) {
        return addColourButton(buttons_, color, petText(key), kButtonAt, {.scale = 0.75f, .fontSize = fontSize});
    };
    // For buttons that merely tell a state: the tap is taken, and nothing follows.
    const auto nothing = [this](Button* button) { onTap(button, [] {}); };

    switch (offer.kind) {
        case PetOfferKind::Owned:
            // At home an owned pet can be put in the eatery whatever its kind. From the level
            // entry this holds just for pets marked as carried; the others get a grey caption.
            if (atHome_ || pet(selected()).carried) {
                onTap(add(BtnColor::Green, atHome_ ? "Pet_Equip" : "Pet_Carry", 36), [this] { ButtonEquipFuncNew(); });
            } else {
                nothing(add(BtnColor::Grey, "Pet_NoCarry", 32));
            }
            break;
        case PetOfferKind::InUse: nothing(add(BtnColor::Blue, atHome_ ? "Pet_EquipIng" : "Pet_CarryIng", 36)); break;
        case PetOfferKind::ForSale: {
            const int price = pet(selected()).price;
            Button* buy = CreateButtonColour(buttons_, BtnColor::Yellow, kButtonAt, 0.75f);
            Node* caption = captionHolder(buy);
            CreateSprite(kEntryCoin, caption, 1, {30, 46});
            addLabel(caption, price, {94, 44},
                     {.size = 28, .outline = {ClorBtnYellow}, .font = kFontKl, .fit = {96, 0}});
            onTap(buy, [this, price] { ButtonBuyGoodsNew(price); }, {.sound = Sound::None});
            // Set for the seasonal cats alone; the pets sold by chapter have no tag.
            if (offer.daysLeft != kNoIndex) TimeLimitFunc(offer.daysLeft);
            break;
        }
        case PetOfferKind::FromEvent: nothing(add(BtnColor::Grey, "Name_UnLock_Act", 32)); break;
        case PetOfferKind::FromChapter: nothing(add(BtnColor::Grey, "Name_UnLock_Chapter", 26)); break;
        case PetOfferKind::FromRooftop: nothing(add(BtnColor::Grey, "Name_UnLock_WuTop", 32)); break;
    }
}

// The tag hangs on `buttons_` and so disappears with the button when that is redrawn.
void UI_Layer_Pet::TimeLimitFunc(int days) {
    Sprite* tag = CreateSprite("SceneHome/UI_Layer_Activity/Astrict_Node.png", buttons_, 1, {568, 414});
    tag->setRotation(-45);
    addLabel(tag, mainText("Astrict_Day_Name").with(days), tag->size().centre(),
             {.size = 15, .outline = {{150, 40, 20}}, .fit = {tag->size().width - 10, 0}});
}

void UI_Layer_Pet::ButtonEquipFuncNew() {
    if (atHome_) {
        // The arguments change their meaning with the flag: series and skin for the home, but the
        // pet's id and 0 for a level. This matches how `petOffer` compares them.
        DataLevelRead::SetPetHomeGameEquip(true, series_, skin_);
    } else {
        DataLevelRead::SetPetHomeGameEquip(false, selected(), 0);
    }
    PushPetInfoBtnNew();
}

void UI_Layer_Pet::ButtonBuyGoodsNew(int price) {
    // Lives to the end of the function, and so spans the payment, the purchase and the equipping.
    SaveTogether together;
    // Checked before anything is changed, so a refusal leaves coins and pets as they were. Having
    // exactly the price is enough.
    if (DataSceneInfo.Coins < price) {
        ZpAudio::playEffect(Sound::Click);
        return hintTooFewCoins(this);
    }
    ZpAudio::playFanfare();
    playUpgradeBurst(panel(), kBadgeZ, {633, 365});
    DataLevelRead::SetMoneyValue(-price);
    home_->MoneyStateUpData();
    MoneyConsume(price);
    DataLevelRead::SetPetClaerValue(selected());
    // A bought pet is put to use at once. From the level entry this is skipped for a pet that is
    // not carried, just as the button would not offer it.
    if (atHome_) {
        DataLevelRead::SetPetHomeGameEquip(true, series_, skin_);
    } else if (pet(selected()).carried) {
        DataLevelRead::SetPetHomeGameEquip(false, selected(), 0);
    }
    PushPetInfoBtnNew();
}

// Shows the price floating away, as "-500" for 500 coins. The coins themselves have been taken by
// the caller.
void UI_Layer_Pet::MoneyConsume(int price) {
    LabelMoveHintTextVanish(
        GetNumLabel(fill("-%d", price), panel(), {633, 85}, kFontKl, 30, {.outline = {ClorBtnYellow}, .z = kBadgeZ}));
}
