/*
 * Sets up the game-wide state when the application object is made, then follows the loss and
 * return of the screen until the object ends. Leaving stamps the time and pauses the sound;
 * returning measures the absence against that stamp and either starts over at the start-up scene
 * or has DataLevelRead deal with the elapsed time. loadSavedState takes the start-up scene's
 * loading steps in the scene's own order, but opens no scene.
 */
#include "app/game_application.h"

#include "app/start_up_steps.h"
#include "data/calendar.h"
#include "data/records.h"
#include "data/save_format.h"
#include "data/save_keys.h"
#include "data/vitality.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/store/store.h"
#include "ui/full_screen.h"
#include "ui/save_notice.h"
#include "ui/screens.h"
#include "ui/texts.h"
#include "ui/utils.h"
#include "ui/wait_overlay.h"

namespace {

using namespace GameControl;

constexpr float kWideScreenRatio = 1.64f;
constexpr Size kNarrowDesign{1180, 720};
constexpr int kLongAbsenceSeconds = 7200;
constexpr int kDaysAfterLongAbsence = 5;  // enough for the start button to run the cloud save

void chooseDesignSize() {
    // A 1280 by 720 window has a ratio of 1.78 and keeps the full content size, fitted by height.
    // One of 1024 by 768 has 1.33, below 1.64, and takes the narrow design, fitted by width.
    const Size window = stage().windowSize();
    if (window.width / window.height < kWideScreenRatio)
        stage().setDesignSize(kNarrowDesign, Fit::FixedWidth);
    else
        stage().setDesignSize(kContentSize, Fit::FixedHeight);
}

}  // namespace

GameApplication::GameApplication(ServerAddresses addresses) {
    resetGlobalRecords();
    Servers = std::move(addresses);
    chooseDesignSize();
    setFallbackFont(fmt::format("GameFonts/{}.ttf", kFontInSea));
    Utils::initRandomSeed();
    SaveNotice::follow();
}

GameApplication::~GameApplication() {
    SaveNotice::stopFollowing();
    audio().stopMusic();
    audio().stopAllEffects();
}

void GameApplication::launch() { stage().replaceScene(Screens::startUp()); }

void GameApplication::enterBackground() {
    TimeSetNowTime(SaveKey::kLeftAtStamp);
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void GameApplication::enterForeground() {
    log("----------- Break Game");
    PayRemoveChildLayerIng(1.5);
    // An absence of exactly 7200 seconds already counts as long. While StartupFlag is set, the
    // start-up scene has not yet loaded the progress, so it is left to go on and not replaced.
    const int secondsAway = TimeGetNowTimeDiffTimeSec(SaveKey::kLeftAtStamp);
    // After a cloud load nothing can be saved, so the only way on is its dialog's exit.
    if (secondsAway >= kLongAbsenceSeconds && !DataSceneInfo.StartupFlag && !store().frozen()) {
        SetIntDataInfoValue(SaveKey::kDaysSinceCloudCheck, kDaysAfterLongAbsence);
        restart();
    } else {
        DataLevelRead::VitDiffTimeSec();
    }
    audio().resumeMusic();
    audio().resumeAllEffects();
}

void GameApplication::restart() { stage().replaceScene(Screens::startUp(), 0.5); }

void GameApplication::loadSavedState() {
    SaveFormat::UpVersionsInitData();
    StartUp::beginLoading();
    StartUp::loadProgress();
}
