/*
 * Runs start-up as a chain of methods that hand over by timer, tap, callback or direct call, from
 * the logo to the scene that the saved flags choose. LogInGameFunc is where the host's accepted
 * login and the direct way in for adults meet. Two shared flags steer the chain: LoginFlag says
 * whether the start button reacts, and StartupFlag stays set until the progress is loaded.
 */
#include "app/start_up_scene.h"

#include "app/privacy_layer.h"
#include "app/start_up_steps.h"
#include "bridge/ad_and_analysis.h"
#include "bridge/http_request.h"
#include "bridge/live_screens.h"
#include "data/account.h"
#include "data/records.h"
#include "data/save_format.h"
#include "data/save_keys.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

namespace {

using namespace GameControl;
using AdAndAnalysis::ChanneLoginGame;

constexpr double kLogoSeconds = 2;
constexpr double kLoadingSeconds = 2;
constexpr int kTitleShownAnalytics = 3;
constexpr int kDaysBetweenCloudSaves = 3;
constexpr std::string_view kAwaitLogin = "awaitLogin";

}  // namespace

Scene* Screens::startUp() { return make<Scene>(make<SceneBrightfen>()); }

SceneBrightfen::SceneBrightfen() {
    DataSceneInfo.StartupFlag = true;
    GoNextGameScene();
    // ChanneLoginReturn calls answer() on this same object when the host accepts a login, which
    // brings the player to LogInGameFunc.
    Scene_Brightfen_This.set(this, [this] { LogInGameFunc(); });
}

void SceneBrightfen::GoNextGameScene() {
    add(make<ColorLayer>(kBlack));
    Node* holder = add(make(), kContentZ);
    Sprite* logo = CreateSprite("SceneLoading/logo.png", holder, kContentZ, AdaptiveGamePost(30));
    logo->setOpacity(100);
    logo->run(fadeTo(0.5, 255));
    CreateSprite("SceneLoading/logo_bg.png", holder, 0, logo->position(), 6)->setOpacity(200);

    SceneShadowInit();
    SceneReplaceTime(kLogoSeconds);
    // The logo hides itself before PrivacyFunc runs, so it does not show behind what comes next.
    holder->run(sequence(delay(kLogoSeconds), hideSelf(), call([this] { PrivacyFunc(); })));
}

void SceneBrightfen::PrivacyFunc() {
    SaveFormat::UpVersionsInitData();
    // Nothing here waits for the version answer; it sets flags in DataServerData whenever it
    // arrives. The consent below decides the way on: if it is stored, loading begins at once,
    // otherwise only the popup's callback leads there.
    HttpRequestFunc::ReadHttpGameVersions();
    if (GetBoolDataInfoValue(SaveKey::kPrivacyAccepted)) {
        ChanneLoginGame(Java_Type_Enum::PrivacyAcceptedEarlier);
        return LoadingInitFunc();
    }
    after(1, [this] { add(make<PrivacyLayer>([this] { TruePrivacyFunc(); }), kContentZ); });
}

void SceneBrightfen::TruePrivacyFunc() {
    SceneReplaceTimeOut(1.5);
    ChanneLoginGame(Java_Type_Enum::PrivacyAcceptedNow);
    LoadingInitFunc();
}

void SceneBrightfen::LoadingInitFunc() {
    StartUp::beginLoading();
    titlePicture_ = CreateSprite("SceneLoading/WelCome.png", this, kContentZ, screenCentre());
    CreateLoadingHintText(titlePicture_);
    // The height is reckoned from the screen's centre, so the text keeps its place relative to the
    // content area when the screen is taller. For content 720 high it would lie 318 below the
    // centre.
    const Point corner{visibleSize().width - 155, screenCentre().y - kContentSize.height / 2 + 42};
    loadingText_ =
        addLabel(this, textOf("LoadingHintText", "Loading_Lag"), corner, {.size = 48, .shadow = {{66, 28, 0}}, .z = 3});
    ChanneLoginGame(Java_Type_Enum::LoadSounds);
    // Loading has a fixed length: the title's button comes after these two seconds, whatever the
    // host has done about LoadSounds by then.
    after(kLoadingSeconds, [this] { LoadingEnd(); });
    CreateBaseTopSprete(this, kOverlayZ);
}

void SceneBrightfen::LoadingEnd() {
    AdAndAnalysis::AnalyticsRegisterExitSend(kTitleShownAnalytics);
    accountText_ = Account::IosAntiInfo();
    loadingText_->run(fadeOut(0.3));
    DataSceneInfo.LoginFlag = true;

    Button* start = addColourButton(titlePicture_, BtnColor::Green, mainText("Level_BeginGame"), {780, 150},
                                    {.scale = 1.25, .fontSize = 32});
    onTap(start, [this] { BtnGoGameFunc(); });
    ZpAnimation::ActNodePopupAct(start, true, 1);
}

// Takes one of three ways on a tap. A stored adult account skips the login. A tap that finds no
// account text only obtains one, so the login itself takes a later tap, which sends that text to
// the host.
void SceneBrightfen::BtnGoGameFunc() {
    if (!DataSceneInfo.LoginFlag) return;
    DataServerData.SaveId = kNoText;
    if (GetBoolDataInfoValue(SaveKey::kAdultAccount))
        GoToSaveDataGame();
    else if (accountText_ == kNoText)
        accountText_ = Account::IosRandAntiText();
    else
        askHostToLogIn();
}

void SceneBrightfen::askHostToLogIn() {
    // Lowered before the host is asked, so that further taps do nothing while the login is
    // pending.
    DataSceneInfo.LoginFlag = false;
    // The host may never answer, so the button works again as soon as the wait overlay has gone.
    every(kAwaitLogin, 0, [this] {
        if (GetNowGetRunningScene(kWaitOverlayTag)) return;
        DataSceneInfo.LoginFlag = true;
        unschedule(kAwaitLogin);
    });
    // Besides asking the host, this puts up the wait overlay that the check above looks for.
    // Without the overlay, that check would make the button work again at once.
    ChanneLoginGame(Java_Type_Enum::StartLogin, accountText_);
}

void SceneBrightfen::GoToSaveDataGame() {
    const std::string userId = GetStringValue(SaveKey::kUserId);
    // With 2 days counted, or without a user id, the player goes straight in; with an id and 3
    // days or more, the cloud save opens. The 5 that enterForeground stores after a long absence
    // therefore passes.
    if (!Account::hasUserId(userId) || GetIntDataInfoValue(SaveKey::kDaysSinceCloudCheck) < kDaysBetweenCloudSaves)
        return LogInGameFunc();
    // The count starts again when the cloud save is opened, not when it succeeds.
    SetIntDataInfoValue(SaveKey::kDaysSinceCloudCheck, 0);
    DataServerData.SaveId = userId;
    add(Screens::startUpCloudSave(), kContentZ);
}

void SceneBrightfen::LogInGameFunc() {
    // Stops the login check, which would otherwise raise LoginFlag again. A second answer may
    // bring control here before the scene has changed: StartupFlag is down by then, so the
    // progress is not loaded twice.
    unschedule(kAwaitLogin);
    DataSceneInfo.LoginFlag = false;
    ChanneLoginGame(Java_Type_Enum::EnterGame);
    if (DataSceneInfo.StartupFlag) StartUp::loadProgress();
    after(1, [this] { GoBeginGameScene(); });
}

void SceneBrightfen::GoBeginGameScene() {
    if (stage().scene() != parent()) return;  // an earlier answer has opened it already
    // A save that lacks the story flag counts as having a story pending, and a story goes before a
    // repair. Restaurant 0 with chapter 2 opens storyLoading(0, 2), while restaurant 3 opens
    // story(3, 2) directly.
    if (GetBoolDataInfoValue(SaveKey::kStoryPending, true)) {
        const int restaurant = DataSceneInfo.CurSceneId;
        const int chapter = GetIntDataInfoValue(SaveKey::kStoryId);
        Scene* story = restaurant == 0 ? Screens::storyLoading(0, chapter) : Screens::story(restaurant, chapter);
        stage().replaceScene(story, 0.5);
    } else if (GetBoolDataInfoValue(SaveKey::kRepairPending)) {
        stage().replaceScene(Screens::repair(DataSceneInfo.FixCatStep, false), 1);
    } else {
        stage().replaceScene(Screens::home(), 0.5);
    }
}
