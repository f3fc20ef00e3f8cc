/*
 * Turns a HostCall into a call of a static Java method through JNI. JavaHost::call finds the
 * method's row in a fixed table and opens a frame for local references; invoke then looks up the
 * class and the method by name, builds the arguments and makes the call. A method without a row, a
 * frame that cannot be opened and a failed lookup all give the game 0.
 */
#include "bridge/java/java_host.h"

#include <algorithm>
#include <vector>

namespace {

using enum HostMethod;

constexpr const char* kActivity = "com/brightfen/velmora/HostActivity";
constexpr const char* kSoundManager = "com/brightfen/velmora/SoundManager";

struct JavaMethod {
    HostMethod method;
    const char* name;
    const char* signature;
    // A row that leaves this out belongs to the activity.
    const char* owner = kActivity;
};

// The signature does more than find the overload: invoke reads from it whether text is passed and
// whether an int comes back.
constexpr JavaMethod kMethods[] = {
    {ChannelLoginGameMsg, "ChannelLoginGameMsg", "(Ljava/lang/String;I)V"},
    {PlayQarvVideoMsg, "PlayQarvVideoMsg", "()V"},
    {playSoundAsync, "playSoundAsync", "(III)V", kSoundManager},
    {SetAndroidSoundValueMsg, "SetAndroidSoundValueMsg", "(I)V"},
    {AnalyticsRegisterExitMsg, "AnalyticsRegisterExitMsg", "(I)V"},
    {CommentGoodGameMsg, "CommentGoodGameMsg", "()V"},
    {isAdmobVideoMeg, "isAdmobVideoMeg", "()V"},
    {PlayAdmobVideoMeg, "PlayAdmobVideoMeg", "()V"},
    {ReadyAdmobVideo, "ReadyAdmobVideo", "()I"},
    {PlayVungleMeg, "PlayVungleMeg", "()V"},
    {sendViewInMarketMsg, "sendViewInMarketMsg", "()V"},
    {StarAndroidGameMsg, "StarAndroidGameMsg", "()V"},
    {AndroidSoundAPlayIdMsg, "AndroidSoundAPlayIdMsg", "(II)V"},
    {AndroidSoundPeopleSoundMsg, "AndroidSoundPeopleSoundMsg", "(II)V"},
    {FirebasePlaySendMeg, "FirebasePlaySendMeg", "(Ljava/lang/String;)V"},
    {IsQarvVideoReadyMeg, "IsQarvVideoReadyMeg", "()I"},
    {PlayQarvInsertMsg, "PlayQarvInsertMsg", "()V"},
    {AnalyticsLevelMsg, "AnalyticsLevelMsg", "(Ljava/lang/String;I)V"},
    {AntiAddictionKitMsg, "AntiAddictionKitMsg", "(I)V"},
};

int invoke(JNIEnv& env, const JavaMethod& method, const HostCall& call) {
    const jclass owner = env.FindClass(method.owner);
    const jmethodID id = owner ? env.GetStaticMethodID(owner, method.name, method.signature) : nullptr;
    // A failed lookup leaves a Java exception pending, which the caller clears.
    if (!id) return 0;

    const std::string_view signature = method.signature;
    std::vector<jvalue> arguments;
    // Text can only be the first parameter. For "(Ljava/lang/String;I)V" the arguments become the
    // text and then the number.
    if (signature.starts_with("(L")) arguments.push_back({.l = env.NewStringUTF(call.text.c_str())});
    for (const int number : call.numbers) arguments.push_back({.i = number});  // the method takes as many as it needs
    if (signature.ends_with('I')) return env.CallStaticIntMethodA(owner, id, arguments.data());
    env.CallStaticVoidMethodA(owner, id, arguments.data());
    return 0;
}

}  // namespace

int JavaHost::call(const HostCall& call) {
    // At most two are made here, the class and the string.
    constexpr int kLocalReferences = 4;
    const auto* method = std::ranges::find(kMethods, call.method, &JavaMethod::method);
    if (method == std::end(kMethods) || env_->PushLocalFrame(kLocalReferences) != JNI_OK) return 0;
    const int result = invoke(*env_, *method, call);
    // A pending exception would rule out most further JNI calls, and would be thrown once control
    // is back in Java.
    env_->ExceptionClear();  // a method that the host lacks, or that throws, is no concern of the game's
    env_->PopLocalFrame(nullptr);
    return result;
}
