/*
 * Closes a level: the outcome is settled during construction, and the panel is then filled in
 * along one of two paths, win or loss. What settling returns stays in `outcome_`, which later
 * decides the drop bubbles, the next screen and what is paid a second time. On a win the next
 * button, the total and the drop figures are kept as handles, so that a watched video can rewrite
 * the open panel in place. After a loss the panel shows the goal and the broken rule, if there was
 * one, and offers the way back or a paid new try.
 */
#include "play/result/scene_game_over.h"

#include "bridge/live_screens.h"
#include "bridge/rewarded_videos.h"
#include "data/outfits.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "play/level_preparation.h"
#include "play/level_rules.h"
#include "ui/screens.h"
#include "ui/toolkit.h"
#include "ui/video_button.h"

using namespace GameControl;
using namespace LevelRules;

namespace {

constexpr Color kBrown{170, 92, 18}, kGreen{37, 152, 65}, kRed{204, 74, 72};
// The only button stands halfway between the other two: (398 + 558) / 2 = 478.
constexpr Point kLeftButton{398, 90}, kOnlyButton{478, 90}, kRightButton{558, 90};
constexpr ColourButtonLook kButtonLook{.fontSize = 32};
constexpr Point kRightAligned{1, 0.5};
constexpr int kLastLevelWithoutVideo = 5;  // of the first restaurant
constexpr int kTotalRow = 2;               // of the texts "Level_Win_Close_%d"

// How each of the first hero's outfits stands in the window.
struct HeroPose {
    Point feet;
    float scale;
};
// Indexed by outfit, in step with `HeroClothList`. The feet are points of the clipped window, so a
// negative y puts them below its lower edge, where they are cut off.
constexpr HeroPose kHeroPoses[] = {{{103, -20}, 0.52f}, {{110, -10}, 0.46f}, {{100, -15}, 0.5f}};

struct DropIcon {
    std::string_view picture;
    float scale;
};

// Whatever is neither silk nor luxury falls through to the house picture.
DropIcon iconOf(PublicDataGame::ValuMoneyType drop) {
    using enum PublicDataGame::ValuMoneyType;
    if (drop == Silk) return {"SceneHome/UI_Scene_Cloth/Logo_Sichou.png", 0.85f};
    if (drop == Luxury) return {"SceneHome/UI_Scene_Cloth/Logo_SheHua.png", 0.84f};
    return {"SceneHome/UI/House_Top_1.png", 0.85f};
}

// A line of the bill, its figure flush right at `right`. Returns the figure.
Label* addRow(Node* panel, const Text& name, Point position, const Text& figure, float right, Color color) {
    addLabel(panel, name, position, {.color = kBrown});
    return GetNumLabel(figure, panel, {right, position.y}, kFontInSea, 24, {.color = color, .anchor = kRightAligned});
}

void addFailRuleRow(Node* panel, FailOn rule) {
    // This text gets a smaller size and 20 more units of width. Its right edge moves by the same
    // 20, so both variants keep the same left limit: 620 - 190 = 600 - 170 = 430.
    const bool longest = rule == FailOn::Anything;
    addLabel(panel, mainText("Level_Fail_Con"), {401, 217}, {.color = kBrown});
    addLabel(panel, mainText("Level_Fail_Con_%d", toInt(rule)), {longest ? 620 : 600, 217},
             {.size = longest ? 22 : 24,
              .color = DataSceneInfo.RescueRefused ? kRed : kGreen,
              .anchor = kRightAligned,
              .fit = {longest ? 190 : 170, 0}});
}

void showCost(Node* panel, std::string_view icon, Point position, int amount, Point textPosition, int textSize) {
    // The figure is a child of the icon, so `textPosition` is measured from the icon and the two
    // move as one.
    Sprite* sign = CreateSprite(icon, panel, 10, position);
    GetNumLabel(fill("-%d", amount), sign, textPosition, kFontInSea, textSize,
                {.color = {244, 255, 236}, .outline = {ClorBtnGreen}});
    LabelMoveHintTextVanish(sign);
}

void goTo(Scene* next) { stage().replaceScene(next, 1); }

// The fallback of `moveOn`, for when neither a chapter nor a repair is due.
Scene* levelEntry() {
    if (inNightMarket()) return Screens::nightHub(inSecondRun() ? 4 : 1);
    return Screens::home(Screens::Reopen::LevelEntry);
}

}  // namespace

// Creating the panel settles the result, so a finished level must create it just once.
SceneGameOver::SceneGameOver(bool win) : win_(win), outcome_(LevelResult::settle(win)) {
    Sprite* panel = open("SceneGame/OverNode/OverCloseNode.png", {.z = 2, .fadePanel = false});
    CreateSprite("SceneGame/OverNode/OverCloseBase.png", panel, -10, {176, 227});
    // `win` is captured by value, for the constructor has returned by the time this runs.
    after(0.1, [win] { ZpAudio::playEffect(win ? Sound::Won : Sound::Lost); });
    PlayOverHeroAct();
    win ? InitWin() : InitFail();
    // Registered last, when the handles that the callback uses have been filled. After a loss
    // there is no double button, and the callback returns at once.
    Scene_Game_Over_This.set(this, [this] { AdsSucceedDoubleMoney(); });
}

void SceneGameOver::PlayOverHeroAct() {
    // Depth -5 puts the hero in front of the base picture at -10.
    Node* window = panel()->add(make(), -5, {68, 60});
    window->setSize({214, 333});
    window->setClips(true);

    // The range is that of `kHeroPoses`, 0 to 2, with 0 as the fallback, because the number
    // indexes two tables below. A new outfit needs its pose there before it can appear here.
    const int outfit = GetIntWithin(SaveKey::kHeroOutfitShown, {0, std::ssize(kHeroPoses) - 1}, 0);
    const auto file = fill("GameAction/StoryHero/Hero_%02d_Node.csb", MainHeroClothInfoData::HeroClothList[outfit]);
    Node* hero = ReturnStudioNode(file, window, 0, kHeroPoses[outfit].feet);
    hero->setScale(kHeroPoses[outfit].scale);
    playLoop(hero, win_ ? "GameWin" : "GameLost");
}

void SceneGameOver::addHeading(std::string_view title, std::string_view wordsKey) {
    CreateSprite(title, panel(), 2, {479, 431});
    CreateSprite("SceneGame/OverNode/Goods_Info_Gang.png", panel(), 2, {479, 284});
    addLabel(panel(), mainText(wordsKey), {479, 307}, {.color = kBrown});
}

void SceneGameOver::InitWin() {
    const auto& info = DataSceneInfo;
    CreateParticle("game_win_pop", panel(), -20, {350, 410});
    addHeading("SceneGame/OverNode/Name_Win.png", "Level_Win_Info");
    const auto addSum = [this](int row, int coins) {
        // Rows are 38 apart: coins at 255, tips at 217, the total at 179.
        return addRow(panel(), mainText("Level_Win_Close_%d", row), {407, 255 - 38 * row}, coins, 596, kGreen);
    };
    addSum(0, info.LevelCoins);
    addSum(1, info.LevelTips);
    totalLabel_ = addSum(kTotalRow, LevelResult::totalCoins());

    // In the first restaurant's campaign, level 5 still has the single centred button; level 6 is
    // the first with the video offer beside it.
    const bool beginner = playing(Mode::Campaign) && info.CurSceneId == 0 && info.StoryLevel <= kLastLevelWithoutVideo;
    nextButton_ = addColourButton(panel(), BtnColor::Green, mainText("Level_Next"),
                                  beginner ? kOnlyButton : kLeftButton, kButtonLook);
    // Limited to one tap, since a second would replace the scene again while the first change is
    // under way.
    onTap(nextButton_, [this] { moveOn(); }, {.once = true});
    if (!beginner) {
        // The tap merely starts the video. The doubling itself is done by `AdsSucceedDoubleMoney`,
        // which takes an empty `doubleButton_` to mean that nothing may be doubled.
        doubleButton_ = onTap(addVideoButton(panel(), mainText("Level_double"), kRightButton),
                              [] { AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM::DoubleCoins); });
    }
    addDrops();
}

void SceneGameOver::addDrops() {
    if (outcome_.activityMoney > 0) {
        const auto icon = fill("SceneHome/UI_Layer_Activity/Win_Money_%d.png", DataServerData.ActivityId);
        addDrop(icon, 1, outcome_.activityMoney, 0.9f, 0.8f);
    }
    if (outcome_.drop) {
        const DropIcon icon = iconOf(*outcome_.drop);
        // `drops_` is still empty if no activity money was shown. A drop that comes alone is drawn
        // at 0.9, one below another bubble at 0.75.
        const float scale = drops_.empty() ? 0.9f : 0.75f;
        addDrop(icon.picture, icon.scale, 1, scale, scale);
    }
}

void SceneGameOver::addDrop(std::string_view icon, float iconScale, int amount, float scale, float breathing) {
    // The number of bubbles so far gives the place: the first goes to (125, 340), the second to
    // (120, 250).
    const auto shown = std::ssize(drops_);
    Sprite* bubble = CreateSprite("SceneHome/UI_Layer_Activity/Win_Pop.png", panel(), 5,
                                  {125 - 5 * shown, 340 - 90 * shown}, scale, {1, 0});
    CreateSprite(icon, bubble, 1, {57, 72}, iconScale);
    // The amount is kept beside its label so that doubling can work from the number and not from
    // the text.
    drops_.push_back({GetNumLabel(fill("x%d", amount), bubble, {90, 49}, kFontInSea, 32,
                                  {.color = {255, 247, 241}, .outline = {{168, 104, 57}, 3}}),
                      amount});
    ZpAnimation::ActNodeBreatheAct(bubble, breathing, 0.05f, 2);
}

void SceneGameOver::InitFail() {
    const auto& info = DataSceneInfo;
    // With a rule there are three rows, at 255, 217 and 179. Without one the two that remain move
    // closer together, to 244 and 193.
    const bool hasRule = info.FailRule != FailOn::Nothing;
    addHeading("SceneGame/OverNode/Name_Fail.png", "Level_Fail_Info");
    // Green tells that the goal was met and the rule alone lost the level, as with 12 / 10 and a
    // rule. Without a rule the figure is red.
    addRow(panel(), mainText("Level_Fail_Target_%d", toInt(info.GoalKind)), {401, hasRule ? 255 : 244},
           fill("%d / %d", info.GoalProgress, info.GoalTarget), 600,
           hasRule && info.GoalProgress >= info.GoalTarget ? kGreen : kRed);
    if (hasRule) addFailRuleRow(panel(), info.FailRule);
    addRow(panel(), mainText("Level_Win_Close_%d", kTotalRow), {401, hasRule ? 179 : 193}, LevelResult::totalCoins(),
           600, kGreen);

    // The wording differs by mode, but either button runs `moveOn`, so a chapter or repair that is
    // due comes first after a loss too.
    const Text back = inFreePlay() || inNightMarket() ? mainText("Pause_Name_%d", 0) : mainText("Level_UpGoods");
    onTap(addColourButton(panel(), BtnColor::Yellow, back, kLeftButton, kButtonLook), [this] { moveOn(); },
          {.once = true});
    onTap(addColourButton(panel(), BtnColor::Green, mainText("Level_Again"), kRightButton, kButtonLook),
          [this] { BtnAgainFunc(); });
}

// To the chapter or the repair that is due, or else back to the level entry.
void SceneGameOver::moveOn() {
    const int restaurant = DataSceneInfo.CurSceneId;
    ZpAudio::playBGM(Tune::Map);  // first, for the next screen may have a tune of its own
    // A chapter goes before a repair: if both are due, the repair is not opened from here.
    if (const auto chapter = outcome_.chapterDue) {
        goTo(restaurant == 0 ? Screens::storyLoading(restaurant, *chapter) : Screens::story(restaurant, *chapter));
    } else {
        goTo(outcome_.repairDue ? Screens::repair(*outcome_.repairDue, false) : levelEntry());
    }
}

void SceneGameOver::BtnAgainFunc() {
    // Fetched before paying, since both the hint for a failed payment and the floating signs
    // depend on these amounts.
    const auto [vitality, coins] = LevelPreparation::entryCost();
    // On failure the panel stays open with a hint. It speaks of vitality if the entry costs any,
    // and of coins otherwise.
    if (!LevelPreparation::payEntryCost())
        return NeedMoreValueBold(this, vitality > 0 ? "Need_More_Vit" : "Need_More_Value", screenCentre());
    if (vitality > 0) showCost(panel(), "SceneHome/UI_Layer_Main/Vit_Logo.png", {540, 125}, vitality, {58.5, 17}, 24);
    if (coins > 0) showCost(panel(), "SceneHome/UI_Layer_Main/Money_Logo.png", {528, 125}, coins, {92, 22}, 34);
    goTo(Screens::level());
}

void SceneGameOver::AdsSucceedDoubleMoney() {
    // Also stops a second call: the button is removed below, which empties the handle.
    if (!doubleButton_) return;
    doubleButton_.remove();
    nextButton_->setPosition(kOnlyButton);
    // The total is shown as a product, 150 becoming "150 x 2", while the drops show the result, x3
    // becoming x6.
    showText(totalLabel_, fill("%d x 2", LevelResult::totalCoins()));
    for (const auto& [label, amount] : drops_) showText(label, fill("x%d", 2 * amount));
    // Pays from the stored outcome, so the second payment rests on the same result as the first.
    LevelResult::payAgain(outcome_);
}
