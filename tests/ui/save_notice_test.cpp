/*
 * Plays on while writes fail and follows the notice from level to home, through its folding into a
 * small sign, until saving works again and the value survives a restart.
 */
#include "ui/save_notice.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "data/save_keys.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

namespace {

// A disc that refuses writes as a full one does: no file may grow beyond a few bytes.
void limitFileSize(rlim_t bytes) {
    // By default this signal would end the process; ignored, the write merely fails.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit drops. The hard one stays unlimited, so the limit can be raised again
    // later.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST(SaveNotice, StaysOverEveryScreenWhileTheDiscIsFullAndGoesOnceItSavesAgain) {
    // Runs in a child process, because the file limit holds for a whole process.
    const auto playOnAFullDisc = [] {
        auto game = Driver::inLevel({.restaurant = 0, .level = 3});
        const bool notAtFirst = !game.wait(1).shows("Save_Trouble.png");
        limitFileSize(10);
        game.set(SaveKey::kCoins, 1234).step();
        const bool inLevel = game.shows("Save_Trouble.png") && game.showsText("Save_Trouble_Info");
        const bool atHome = game.open(Screens::home()).wait(3).shows("Save_Trouble.png");
        game.wait(6);
        const bool folded = game.shows("Save_Trouble_Sign.png") && !game.shows("Save_Trouble.png");

        limitFileSize(RLIM_INFINITY);
        const bool gone = !game.wait(6).shows("Save_Trouble_Sign.png");
        const bool kept = game.restart().savedInt(SaveKey::kCoins) == 1234;
        // Every finding goes into the exit code, the one result the parent reads besides the error
        // output.
        _exit(notAtFirst && inLevel && atHome && folded && gone && kept ? 0 : 1);
    };
    EXPECT_EXIT(playOnAFullDisc(), testing::ExitedWithCode(0), "works again");
}

}  // namespace
