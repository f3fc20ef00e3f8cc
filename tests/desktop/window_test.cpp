// The built programs, run as a player would run them.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/store/store.h"
#include "engine/store/store_format.h"
#include "tests/driver/sanitizer_options.h"
#include "tests/support/child_process.h"
#include "tests/support/paths.h"

namespace {

using testing::HasSubstr;

// The limit is only there to end a test that has failed.
bool eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 600; ++tries, usleep(200'000))
        if (done()) return true;
    return false;
}

// An int of the save of a game that is running on it, as the store would read it.
int savedInt(const std::filesystem::path& save, std::string_view key) {
    const std::string document = engine::readFile(save / "prefs.xml").value_or("");
    engine::Store::Values values = engine::parseStoreDocument(document).value_or(engine::Store::Values{});
    engine::LogNames names;
    const std::string log = engine::readFile(save / "prefs.log").value_or("");
    engine::applyStoreLog(log, values, names, engine::storeFileCheck(document));
    const auto value = values.find(key);
    return value != values.end() && std::holds_alternative<int>(value->second) ? std::get<int>(value->second) : -1;
}

TEST(DesktopWindow, RealClickOnTheStartButtonStartsTheGame) {
    const ChildProcess screen(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(eventually([&] { return screen.output().ends_with('\n') && std::isdigit(screen.output().end()[-2]); }));
    const std::string said = screen.output();
    const std::string display =
        "DISPLAY=:" + std::to_string(std::stoi(said.substr(said.rfind('\n', said.size() - 2) + 1)));

    TempFolder data;
    const auto save = data.path() / "ombrix";
    engine::Store(save).setBool("Bool_Privacy_Value", true);
    // Under the sanitizers the game runs as the tests do, and a leak of its own fails it as it ends.
    data.write("leaks", __lsan_default_suppressions());
    ChildProcess game({"env", display, "XDG_DATA_HOME=" + data.path().string(), "SDL_VIDEODRIVER=x11",
                       "SDL_AUDIODRIVER=none", fmt::format("ASAN_OPTIONS={}", __asan_default_options()),
                       "LSAN_OPTIONS=suppressions=" + (data.path() / "leaks").string(), buildFolder() / "ombrix",
                       "--size", "520x240"});

    // The button lies at (780, 150) of a screen three times as large, and continuing migrates the save.
    const auto clickAndSeeItContinue = [&] {
        ChildProcess({"env", display, "xdotool", "search", "--name", "Ombrix", "mousemove", "--window", "%1", "260",
                      "190", "click", "1"})
            .wait();
        return savedInt(save, "Int_Save_Up_Versions_Id") == 17;
    };
    EXPECT_TRUE(eventually(clickAndSeeItContinue)) << game.output();
    EXPECT_EQ(game.end(), 0) << game.output();
}

TEST(DesktopWindow, WhatCannotWorkGivesOneLineAndFails) {
    TempFolder save;
    const std::pair<std::string, std::string> cases[] = {
        {"--colour", "--colour"},
        {"--size=12", "WxH"},
        {"--date=2026-02-30", "YYYY"},
        {"--assets=/nowhere", "pack"},
        {"--fullscreen", "display"},
        {"--server=example.org", "http"},
        {"--date=2038-01-19T03:14:08", "2038"},
        {"--date=2100-01-01", "2038"},
        {"--date=1969-12-31T23:59:59", "1970"},
        {"--info=http://a\nb", "--info"},  // the line feed is written as one
    };
    for (const auto& [option, complaint] : cases) {
        ChildProcess game({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u",
                           "XDG_RUNTIME_DIR", "TZ=UTC", buildFolder() / "ombrix", "--save-dir", save.path(), option});
        EXPECT_EQ(game.wait(), 1) << option;
        EXPECT_THAT(game.output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.output(), '\n'), 1) << game.output();
    }
}

// A file changed within is found as the game first reads it, and the game ends; a pack without its sums is refused
// before the window opens, where there is no display to open it on.
TEST(DesktopWindow, ADamagedPackIsRefusedNamingItsFiles) {
    TempFolder save, pack;
    linkPack(pack.path());
    const auto run = [&](const std::string& videoDriver) {
        // A game that took the pack would play on.
        ChildProcess game({"timeout", "60", "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY",
                           "SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
                           buildFolder() / "ombrix", "--save-dir", save.path(), "--assets", pack.path()});
        EXPECT_EQ(game.wait(), 1);
        return game.output();
    };
    const auto refusalOf = [](std::string_view file) {
        return fmt::format("ombrix: Some of the game's files are missing or damaged; ./play bakes them anew:\n    {}\n",
                           file);
    };
    damagePack(pack.path(), "GameFonts/Cn/MainInfo.xml", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; });
    EXPECT_THAT(run("offscreen"), testing::EndsWith(refusalOf("GameFonts/Cn/MainInfo.xml")));
    std::filesystem::remove(pack.path() / "pack.sums");
    EXPECT_THAT(run("x11"), testing::EndsWith(refusalOf("pack.sums")));
}

// The limit is in blocks of 512 bytes: the save outgrows it after some hundred values.
TEST(DriverProgram, AFileSizeLimitFailsTheSaveWithItsNoticeAndTheGamePlaysOn) {
    TempFolder save;
    std::string commands;
    for (int key = 0; key < 400; ++key) commands += fmt::format("set Int_Filler_Under_A_Rather_Long_Name_{} 1\n", key);
    commands += "wait 1\nlook\n";
    ChildProcess game(
        {"sh", "-c", "ulimit -f 16 && exec \"$0\" \"$@\"", buildFolder() / "ombrix-drive", "--save-dir", save.path()},
        commands);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_THAT(game.output(), HasSubstr("File too large"));
    EXPECT_THAT(game.output().substr(game.output().rfind('\n', game.output().size() - 2)), HasSubstr("Save_Trouble"));
}

TEST(DriverProgram, AnswersEachLineAndKeepsItsSave) {
    TempFolder save;
    ChildProcess first({buildFolder() / "ombrix-drive", "--save-dir", save.path()}, "set K 5\n");
    EXPECT_EQ(first.wait(), 0);
    ChildProcess second({buildFolder() / "ombrix-drive", "--save-dir", save.path(), "--seed", "4"}, "dance\nget K\n");
    EXPECT_EQ(second.wait(), 0);
    EXPECT_THAT(second.output(), testing::EndsWith("unknown command: dance\"}\n{\"ok\":true,\"value\":5}\n"));
}

}  // namespace
