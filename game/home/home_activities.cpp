/*
 * Decides which timed activity home shows and puts its counter, edge buttons and red dots on the
 * screen. InitHomeData() stores the activity and event ids in DataServerData; the constructor
 * names pictures and reads saves by the activity id, so it needs that to have run and an activity
 * to be on. Each dot carries its own rule, and the Push methods later test that rule again.
 */
#include "home/home_activities.h"

#include "data/activities.h"
#include "data/calendar.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "home/edge_button.h"
#include "home/scene_home.h"
#include "home/status_bar.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kActivityWithGuestOutfits = 9;
constexpr int kPrayerPet = 17;
constexpr Point kTallIconCentre{57, 74};

}  // namespace

void HomeActivities::InitHomeData() {
    auto& day = DataServerData;
    // The call with true tells whether an activity is on, the one with false which it is. It
    // counts only if the money mode is open.
    const bool running = GetActKindIdOrActTime(true) != kNoEvent && DataSceneInfo.HomeFuncOpen[HomeFunc::MoneyMode];
    day.ActivityId = running ? GetActKindIdOrActTime(false) : kNoEvent;
    // Activity 9 brings outfit event 0; with any other id that event is off.
    day.ClothActivityId = day.ActivityId == kActivityWithGuestOutfits ? 0 : kNoEvent;

    // Reset before the early return, so an event that has ended leaves no old id behind.
    day.NightEventIndex = day.NightEventKind = kNoEvent;
    if (GetGhostAct(true) == kNoEvent) return;
    day.NightEventIndex = GetGhostAct(false);
    day.NightEventKind = GetIntDataInfoValue(SaveKey::kPuzzlePieces, 0, day.NightEventIndex);
}

HomeActivities::HomeActivities(Node* buttons) {
    const int activity = DataServerData.ActivityId;
    DataServerData.ActivityProgress = GetIntDataInfoValue(SaveKey::kActivityChapters, 0, activity);
    DataSceneInfo.ActivityMoney = GetIntDataInfoValue(SaveKey::kActivityMoney, 0, activity);

    Sprite* bar = CreateSprite(fill("SceneHome/UI/Home_Bar_Act_%d.png", activity), this, 0, statusBarPlace(522, 317));
    money_ = addCounter(bar, DataSceneInfo.ActivityMoney, {170, 60}, 30);

    // A story activity gets the shop and the prayer as well; another one gets at most the outfit
    // button.
    const bool story = GetActNormal();
    addDot(ActivityDot,
           addButton(buttons, fill("SceneHome/UI/Activity_%d.png", activity), kEdgeIconCentre,
                     mainText("Btn_Activity_Id_%d", activity),
                     [this] { openOnHome([](SceneHome* home) { return Screens::activityScreen(home, false); }); }),
           story ? DataLevelRead::BoolActRedEnd : DataLevelRead::BoolActClothRed);
    if (story) {
        addDot(ShopDot,
               addButton(buttons, fill("SceneHome/UI/Activity_Coin_%d.png", activity), kEdgeIconCentre,
                         mainText("Btn_Activity_Coin"), [this] { openOnHome(Screens::activityShop); }),
               DataLevelRead::BoolActRedEndCoin);
        addButton(buttons, fill("SceneHome/UI/Pray_%d.png", kPrayerPet), kTallIconCentre, mainText("Btn_Activity_Pray"),
                  [this] { openOnHome(Screens::petPrayer); });
    } else if (DataServerData.ClothActivityId != kNoEvent) {
        addDot(GuestOutfitsDot,
               addButton(buttons, fill("SceneHome/UI_Layer_Guest/Guest_Act_%d.png", DataServerData.ClothActivityId),
                         kTallIconCentre, mainText("Name_Limit"),
                         [this] {
                             SetActStatusBar(false);
                             openOnHome(Screens::guestOutfitEvent);
                         }),
               DataLevelRead::BoolActGuestRed);
    }
    // The dots are added first and tested here; a slot whose button was not made has no node and
    // is skipped.
    for (const DotOf dot : {ActivityDot, ShopDot, GuestOutfitsDot}) retest(dot);
}

// The parent is looked up at the tap, because in the constructor this node has none yet.
void HomeActivities::openOnHome(engine::Layer* (*screen)(SceneHome*)) {
    if (auto* home = dynamic_cast<SceneHome*>(parent())) home->add(screen(home), kPopupZ);
}

void HomeActivities::MoneyActStateUpData() { showText(money_, DataSceneInfo.ActivityMoney); }

void HomeActivities::PushActRedHint() { retest(ActivityDot); }
void HomeActivities::PushActRedHintCoin() { retest(ShopDot); }
void HomeActivities::PushActHeroClothRedHint() { retest(GuestOutfitsDot); }

// It only hides: a dot that has gone does not come back through a later test.
void HomeActivities::retest(DotOf dot) {
    if (dots_[dot].node && !dots_[dot].holds()) dots_[dot].node->hide();
}

// A button whose screen is not part of the game yet only sounds.
Button* HomeActivities::addButton(Node* buttons, std::string_view icon, Point iconPosition, const Text& caption,
                                  Callback open) {
    // Each call takes the next place on the edge, so the calls in the constructor set the order of
    // the buttons.
    Button* button = addEdgeButton(buttons, Edge::Right, rightEdgePlace(++buttonCount_), icon, caption, iconPosition);
    return onTap(button, open ? std::move(open) : [] {}, {.sound = Sound::Button});
}

void HomeActivities::addDot(DotOf dot, Button* button, DotRule holds) { dots_[dot] = {addRedDot(button), holds}; }
