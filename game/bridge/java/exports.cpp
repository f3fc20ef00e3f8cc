// The native methods of com.brightfen.velmora.HostActivity, all static and all to be called on one thread: the game's
// life, and the host's answers. tests/bridge/HostActivity.java declares them. They do nothing while no game runs.
#include <memory>

#include "app/game_application.h"
#include "bridge/ad_and_analysis.h"
#include "bridge/java/java_host.h"
#include "bridge/rewarded_videos.h"
#include "engine/audio/audio_device.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/net/curl_http.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"

#define HOST_ACTIVITY(name) JNICALL Java_com_brightfen_velmora_HostActivity_##name

using namespace engine;

namespace {

struct HostedGame {
    HostedGame(JNIEnv* env, const std::string& saveFolder, const std::string& assetFolder, Size pixels,
               ServerAddresses addresses)
        : host(env),
          runtime(saveFolder, assetFolder, {clock, dice, http, *audioDevice}, pixels),
          application(std::move(addresses)) {}

    SystemClock clock;
    Dice dice;
    CurlHttp http;
    std::unique_ptr<AudioDevice> audioDevice = openAudioDevice();
    JavaHost host;
    Runtime runtime;
    GameApplication application;
};

std::unique_ptr<HostedGame> game;

std::string textOf(JNIEnv* env, jstring text) {
    const char* characters = text ? env->GetStringUTFChars(text, nullptr) : nullptr;
    if (!characters) return {};
    std::string copy = characters;
    env->ReleaseStringUTFChars(text, characters);
    return copy;
}

}  // namespace

extern "C" {

// The load entry. A game that is running already is ended first.
JNIEXPORT jboolean HOST_ACTIVITY(Start)(JNIEnv* env, jclass, jstring saveFolder, jstring assetFolder, jint width,
                                        jint height, jstring server, jstring statistics, jstring info) try {
    log("main: the game's library is starting");
    game.reset();
    game =
        std::make_unique<HostedGame>(env, textOf(env, saveFolder), textOf(env, assetFolder), Size(width, height),
                                     ServerAddresses{textOf(env, server), textOf(env, statistics), textOf(env, info)});
    game->application.launch();
    return true;
} catch (const std::runtime_error& error) {
    logLine(error.what());
    return false;
}

JNIEXPORT void HOST_ACTIVITY(Stop)(JNIEnv*, jclass) { game.reset(); }

// One frame. False once the game has asked to end.
JNIEXPORT jboolean HOST_ACTIVITY(Step)(JNIEnv*, jclass) {
    if (game) game->runtime.step();
    return game && !stage().quitting();
}

// The phase is 0 for down, 1 for moved, 2 for up and 3 for cancelled; pixels count from the top left.
JNIEXPORT void HOST_ACTIVITY(Touch)(JNIEnv*, jclass, jint phase, jint finger, jfloat x, jfloat y) {
    if (!game) return;
    const Point point = stage().fromWindow({x, y});
    switch (TouchPhase{phase}) {
        case TouchPhase::Began: return stage().touches().down(finger, point);
        case TouchPhase::Moved: return stage().touches().move(finger, point);
        case TouchPhase::Ended: return stage().touches().up(finger, point);
        case TouchPhase::Cancelled: return stage().touches().cancelAll();
    }
}

JNIEXPORT void HOST_ACTIVITY(EnterBackground)(JNIEnv*, jclass) {
    if (game) game->application.enterBackground();
}

JNIEXPORT void HOST_ACTIVITY(EnterForeground)(JNIEnv*, jclass) {
    if (game) game->application.enterForeground();
}

JNIEXPORT void HOST_ACTIVITY(SucceedAdsVideoAwardJava)(JNIEnv*, jclass) {
    if (game) AdAndAnalysis::SucceedAdsVideoAward();
}

JNIEXPORT void HOST_ACTIVITY(FailAdsVideoAwardJava)(JNIEnv*, jclass) {
    if (game) AdAndAnalysis::FailAdsVideoAward();
}

JNIEXPORT void HOST_ACTIVITY(GetLoginChannelId)(JNIEnv*, jclass, jint answer) {
    if (game) AdAndAnalysis::ChanneLoginReturn(answer);
}

JNIEXPORT void HOST_ACTIVITY(GetLoginChannelString)(JNIEnv* env, jclass, jstring message) {
    if (game) AdAndAnalysis::ChanneLoginReturnString(textOf(env, message));
}

JNIEXPORT void HOST_ACTIVITY(SaveUseIdString)(JNIEnv* env, jclass, jstring userId) {
    if (game) AdAndAnalysis::SaveReturnUseIdString(textOf(env, userId));
}

JNIEXPORT void HOST_ACTIVITY(GetScreenTimeId)(JNIEnv*, jclass, jint kind) {
    if (game) AdAndAnalysis::SetGameTimeLimitKind(kind);
}

// Hosts still call these; the game has no use for them.
JNIEXPORT void HOST_ACTIVITY(HippoVideoSucc)(JNIEnv*, jclass) {}
JNIEXPORT void HOST_ACTIVITY(SetHippoIntertShow)(JNIEnv*, jclass) {}
JNIEXPORT void HOST_ACTIVITY(SetHippoLevelCdTime)(JNIEnv*, jclass) {}

}  // extern "C"
