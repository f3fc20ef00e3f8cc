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
    const bool running = GetActKindIdOrActTime(true) != kNoEvent && DataSceneInfo.HomeFuncOpen[HomeFunc::MoneyMode];
    day.ActivityId = running ? GetActKindIdOrActTime(false) : kNoEvent;
    day.ClothActivityId = day.ActivityId == kActivityWithGuestOutfits ? 0 : kNoEvent;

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

    const bool story = GetActNormal();
    addButton(buttons, fill("SceneHome/UI/Activity_%d.png", activity), kEdgeIconCentre,
              mainText("Btn_Activity_Id_%d", activity),
              story ? DataLevelRead::BoolActRedEnd : DataLevelRead::BoolActClothRed,
              [this] { openOnHome([](SceneHome* home) { return Screens::activityScreen(home, false); }); });
    if (story) {
        addButton(buttons, fill("SceneHome/UI/Activity_Coin_%d.png", activity), kEdgeIconCentre,
                  mainText("Btn_Activity_Coin"), DataLevelRead::BoolActRedEndCoin,
                  [this] { openOnHome(Screens::activityShop); });
        addButton(buttons, fill("SceneHome/UI/Pray_%d.png", kPrayerPet), kTallIconCentre, mainText("Btn_Activity_Pray"),
                  nullptr, [this] { openOnHome(Screens::petPrayer); });
    } else if (DataServerData.ClothActivityId != kNoEvent) {
        addButton(buttons, fill("SceneHome/UI_Layer_Guest/Guest_Act_%d.png", DataServerData.ClothActivityId),
                  kTallIconCentre, mainText("Name_Limit"), DataLevelRead::BoolActGuestRed, [this] {
                      SetActStatusBar(false);
                      openOnHome(Screens::guestOutfitEvent);
                  });
    }
    PushActRedHint();
}

void HomeActivities::openOnHome(engine::Layer* (*screen)(SceneHome*)) {
    if (auto* home = dynamic_cast<SceneHome*>(parent())) home->add(screen(home), kPopupZ);
}

void HomeActivities::MoneyActStateUpData() { showText(money_, DataSceneInfo.ActivityMoney); }

void HomeActivities::PushActRedHint() {
    for (const Dot& dot : dots_)
        if (dot.node && !dot.holds()) dot.node->hide();
}

// A button whose screen is not part of the game yet only sounds.
void HomeActivities::addButton(Node* buttons, std::string_view icon, Point iconPosition, const Text& caption,
                               DotRule dot, Callback open) {
    Button* button = addEdgeButton(buttons, Edge::Right, rightEdgePlace(++buttonCount_), icon, caption, iconPosition);
    onTap(button, open ? std::move(open) : [] {}, {.sound = Sound::Button});
    if (dot) dots_.push_back({addRedDot(button), dot});
}
