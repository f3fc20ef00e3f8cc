/*
 * Loads the built game library into a real Java process, with a small activity as its host, and
 * judges the run by its exit code, its printed messages and what it left in the save folder.
 */
#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/store/store.h"
#include "tests/support/child_process.h"
#include "tests/support/paths.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

std::string libraryHolding(const char* symbol) {
    Dl_info info{};
    // If the symbol is not loaded, the lookup fails and the name is empty, so an unsanitized build
    // preloads nothing for it.
    return dladdr(dlsym(RTLD_DEFAULT, symbol), &info) ? info.dli_fname : "";
}

TEST(JavaHost, HearsTheGamesMessagesAndIsHeard) {
    TempFolder save;
    engine::Store(save.path()).setBool("Bool_Privacy_Value", true);

    // A sanitized library needs its runtime loaded first, and the JVM needs its own signals and leaks.
    ChildProcess java({"env", "LD_PRELOAD=" + libraryHolding("__asan_init") + " " + libraryHolding("__cxa_rethrow"),
                       "ASAN_OPTIONS=detect_leaks=0:handle_segv=0", "SDL_AUDIODRIVER=dummy", "java", "-Xcheck:jni",
                       "-XX:TieredStopAtLevel=1", sourceFolder() / "tests/bridge/HostActivity.java",
                       buildFolder() / "libombrix.so", save.path(), packFolder()});
    ASSERT_EQ(java.wait(), 0) << java.output();
    EXPECT_THAT(java.output(), ContainsRegex("message 3 Null.*volume 100.*message 99 Null.*"
                                             "message 2 [a-z]{26}.*message 5 Null.*sound 1 4 0"));
    // The JNI checker reports misuse as a printed warning and may still let the process end
    // normally, so the exit code is not enough.
    EXPECT_THAT(java.output(), Not(HasSubstr("WARNING in native method")));

    // Opened after the child has ended, to read what it saved.
    const engine::Store store(save.path());
    EXPECT_EQ(store.getString("String_Use_Id"), "player-7");
    EXPECT_EQ(store.getString("String_Login_Info"), "你好");
    EXPECT_EQ(store.getInt("ScreenTime_Int_Set_People_Kind"), 2);
    EXPECT_EQ(store.getInt("Int_Ads_Video_Day_Play_Num"), 1);
}

}  // namespace
