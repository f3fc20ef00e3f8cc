/*
 * Builds the hub over the town: backdrop, balances, a row of buttons and the panels they open. The
 * constructor lays everything out, then opens a panel if asked and starts the fireworks. A tap in
 * the row goes through BtnInfoFunc, which adds a panel as a child, changes the scene or shows a
 * hint of what is lacking. The balances and the red dot are set from stored data while the hub is
 * built; later changes reach them through MoneyStateUpData and PushRedMonthlyFunc.
 */
#include "rooftop/scene_house_top.h"

#include "data/calendar.h"
#include "data/player_records.h"
#include "data/records.h"
#include "data/scene_info.h"
#include "home/status_bar.h"
#include "rooftop/fireworks.h"
#include "rooftop/follow_rewards.h"
#include "rooftop/rooftop_help.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

// The number does three jobs: the button's place counted from the right, its icon file and its
// caption's key. Moving an entry therefore needs its picture and text moved too.
enum Func { ExchangeShop = 0, InteriorShop = 1, EventHeroes = 2, Wardrobe = 3, NightMarket = 4, kFuncs = 5 };

// kTopPopupZ is one above kStatusZ, so a popup put there stands over the balances.
constexpr int kBackdropZ = -2, kNightZ = 2, kStatusZ = 51, kTopPopupZ = 52, kLetterboxZ = 11, kDotZ = 10;
constexpr int kInteriorRestaurant = 2, kNightMarketRestaurant = 20;  // the campaign's, counted from 0
constexpr int kHintSize = 72;
constexpr Color kCaptionColour{255, 235, 220}, kCaptionOutline{30, 15, 0};

Button* addFuncButton(Node* parent, Point place, std::string_view icon, Point iconPlace, const Text& caption,
                      int captionSize, Callback action, Sound sound = Sound::Button) {
    Button* button = AddGeneralButton("SceneHome/UI/Map_Logo.png", parent, 0, place);
    Node* holder = captionHolder(button);
    CreateSprite(icon, holder, 0, iconPlace);
    addLabel(holder, caption, {57, 26},
             {.size = captionSize, .color = kCaptionColour, .outline = {kCaptionOutline}, .fit = {106, 0}});
    return onTap(button, std::move(action), {.press = Press::Tint, .sound = sound});
}

}  // namespace

Scene* SceneHouseTop::scene(int panel) { return make<Scene>(make<SceneHouseTop>(panel)); }

Scene* Screens::rooftop(bool heroesOnArrival) {
    return SceneHouseTop::scene(heroesOnArrival ? SceneHouseTop::kEventHeroesOnArrival : -1);
}

// InitCreate comes first: the fireworks hang on backdrop_, and a panel opened on arrival may call
// MoneyStateUpData, which needs the three counters.
SceneHouseTop::SceneHouseTop(int panel) {
    InitCreate();
    GotoOpenLayer(panel);
    InitXnFireworks();
    CreateBaseTopSprete(this, kLetterboxZ);
}

void SceneHouseTop::InitCreate() {
    const Size visible = visibleSize();
    backdrop_ = add(GetHouseTopSceneSpreite(), kBackdropZ, screenCentre());
    if (DataServerData.NightFlag) CreateSprite("StoryScene/Scene/zz.png", backdrop_, kNightZ, {770, 372});
    Button* back =
        AddGeneralButton("PublicRes/Btn_Break_Red.png", this, 0, {visible.width - 90, visible.height / 2 + 280});
    onTap(back, [this] { ClearButtonFunc(); }, {.press = Press::Tint, .sound = Sound::Click, .once = true});
    InitStatusBar();
    InitFuncButton();
}

void SceneHouseTop::InitStatusBar() {
    Sprite* coins = CreateSprite("SceneHome/UI/Home_Status_Bar.png", this, kStatusZ, statusBarPlace(203, 306));
    onTap(AddGeneralButton("SceneHome/UI/Home_Status_Bar_Add.png", coins, 0, {319, 43}), [] {}, {.press = Press::Tint});
    coins_ = addCounter(coins, 0, {187, 40}, 32);
    const auto addBar = [this](float x, std::string_view icon, Point iconPlace) {
        Sprite* bar = CreateSprite("SceneHome/UI/Home_Status_Bar_Com.png", this, kStatusZ, statusBarPlace(x, 305));
        CreateSprite(icon, bar, 0, iconPlace);
        return addCounter(bar, 0, {98, 35}, 32);
    };
    plumTokens_ = addBar(540, "SceneHome/UI/House_Top_0.png", {4, 40});
    jade_ = addBar(780, "SceneHome/UI/House_Top_1.png", {4, 39});
    // Only now do all three labels exist, so this first fill has to stay after the last bar.
    MoneyStateUpData();
}

void SceneHouseTop::InitFuncButton() {
    const Size visible = visibleSize();
    const float row = visible.height / 2 - 285;
    for (int func = 0; func < kFuncs; ++func) {
        // Button 0 stands 90 from the right edge and button 4 stands 90 + 4 * 130 = 610 from it.
        // func is captured by value, since the loop's variable is gone when a tap comes.
        addFuncButton(
            this, {visible.width - 90 - 130 * func, row}, fill("SceneHome/UI/Logo_Top_%d.png", func), {56, 59},
            mainText("Btn_Top_Id_%d", func), 32, [this, func] { BtnInfoFunc(func); },
            func == NightMarket ? Sound::Click : Sound::Button);
    }
    Button* follow = addFuncButton(this, {90, row}, "SceneHome/UI/Logo_Monthly.png", {54, 60},
                                   mainText("Btn_Top_Monthly"), 26, [this] { BtnMonthlyFunc(); });
    redDot_ = addRedDot(follow);
    redDot_->setZ(kDotZ);
    // This call can only hide the dot, so the dot is added first and put out at once when the hint
    // is no longer pending.
    PushRedMonthlyFunc();

    Button* help =
        AddGeneralButton("PublicRes/Btn_Break_Help.png", this, 0, {visible.width - 210, visible.height / 2 + 280});
    onTap(help, [this] { add(make<UI_Layer_HouseTopHelp>(), kTopPopupZ); },
          {.press = Press::Tint, .sound = Sound::Button});
}

void SceneHouseTop::BtnMonthlyFunc() { add(make<UI_Layer_Top_Monthly>(this), kTopPopupZ); }

void SceneHouseTop::GotoOpenLayer(int panel) {
    if (panel != kEventHeroesOnArrival) return;
    add(Screens::eventHeroes(this, true), kTopPopupZ);
}

// Over the festival's nights only; whether it is one is asked once, as the hub is built.
void SceneHouseTop::InitXnFireworks() {
    if (GetActXcHomeTop() == kNoEvent || !DataServerData.NightFlag) return;
    fireworkAfterFirework(backdrop_);
}

// A case that breaks hands its panel on to be added at kPopupZ; one that returns has already done
// its work.
void SceneHouseTop::BtnInfoFunc(int func) {
    const int restaurant = DataSceneInfo.StorySceneId;
    Layer* panel = nullptr;
    switch (func) {
        case ExchangeShop: panel = Screens::rooftopExchangeShop(this); break;
        case InteriorShop:
            // Restaurants count from 0 but the hint counts from 1: below restaurant 2 the shop
            // stays shut and the hint names 3.
            if (restaurant < kInteriorRestaurant)
                return NeedScreenTextShow("Clear_Chapter", kHintSize, kInteriorRestaurant + 1);
            panel = Screens::rooftopInteriorShop(this);
            break;
        case EventHeroes: add(Screens::eventHeroes(this, false), kTopPopupZ); return;
        case Wardrobe: panel = Screens::heroWardrobe(this); break;
        case NightMarket:
            // Two conditions in turn: restaurant 20, named 21 in the hint, then a night event
            // being set. With both met the whole scene is replaced, so there is no panel to add.
            if (restaurant < kNightMarketRestaurant)
                return NeedScreenTextShow("Clear_Chapter", kHintSize, kNightMarketRestaurant + 1);
            if (DataServerData.NightEventIndex != kNoEvent) return stage().replaceScene(Screens::nightHub(0), 1);
            return CustomNeedMoreHint("Hint_Guishi_Unlock", kHintSize);
    }
    // A screen function that yields null opens nothing.
    if (panel) add(panel, kPopupZ);
}

void SceneHouseTop::ClearButtonFunc() { stage().replaceScene(Screens::home(), 1); }

void SceneHouseTop::MoneyStateUpData() {
    showText(coins_, DataSceneInfo.Coins);
    showText(plumTokens_, DataSceneInfo.PlumTokens);
    showText(jade_, DataSceneInfo.Jade);
}

void SceneHouseTop::PushRedMonthlyFunc() {
    if (!DataServerData.TeachPending[UI_Layer_Top_Monthly::kFollowHint]) redDot_->setVisible(false);
}
