// A purchase, a claim and a cloud load, each ended by a power cut at every one of its writes to the save: the game that
// starts again finds all of the act or none of it, and what is left undone can still be done, once.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>

#include "data/save_format.h"
#include "data/save_keys.h"
#include "rooftop/scene_house_top.h"
#include "tests/driver/driver.h"
#include "tests/support/loopback_server.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/purchase_taps.h"
#include "ui/screens.h"

namespace {

namespace fs = std::filesystem;
using namespace SaveKey;

// A saved int as it was before the act and as the act leaves it.
struct Touched {
    std::string key;
    int before, after;
};

struct Flow {
    std::string name;
    std::vector<Touched> touched;
    std::vector<SavedValue> alsoSaved;
    std::function<void(Driver&)> reach;  // from an empty scene to the moment before the act
    std::function<void(Driver&)> act;
    // After a restart, told whether the act was found done: what the player may still do, which must end in the
    // state after the act.
    std::function<void(Driver&, bool done)> again;
};

void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

std::vector<int> valuesOf(const Flow& flow, int Touched::*when) {
    std::vector<int> values;
    for (const Touched& value : flow.touched) values.push_back(value.*when);
    return values;
}
std::vector<int> saved(const Flow& flow) {
    std::vector<int> values;
    for (const Touched& value : flow.touched) values.push_back(engine::store().getInt(value.key, -1));
    return values;
}
std::string shown(const Flow& flow, const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += fmt::format("{} {}; ", flow.touched[i].key, values[i]);
    return text;
}

// The cloud's copy of the save, in the order of its lines: further on than the one on this machine in all that the
// load touches. Its counter comes early, so that a load cut after it would be refused from then on as not newer.
constexpr std::string_view kUser = "mei";
const std::vector<Touched> kLoaded{
    {std::string(kSilk.spelling), 7, 77},       {std::string(kProgressCounter.spelling), 41, 60},
    {std::string(kCoins.spelling), 100, 999},   {std::string(kJade.spelling), 5, 55},
    {std::string(kPlumTokens.spelling), 6, 66}, {std::string(kRestaurant.spelling), 3, 4},
    {std::string(kLevel.spelling), 5, 2},
};

std::string cloudCopy() {
    std::string map = "ReadSucceed<map>\n";
    for (const Touched& value : kLoaded)
        map += fmt::format("    <int name=\"{}\" value=\"{}\" />\n", value.key, value.after);
    return map + "</map>";
}

// A game on the save of `folder`, with a server that holds the cloud's copy.
struct Game {
    Game(const fs::path& folder, std::vector<SavedValue> save)
        : server([](const LoopbackServer::Request& request) {
              if (request.body.find("<ReadNameId>") != std::string::npos) return engine::HttpResponse{200, cloudCopy()};
              return engine::HttpResponse{200, "ok"};
          }),
          driver(Driver::loaded({.save = std::move(save), .addresses = {.game = server.url()}, .saveFolder = folder})) {
    }

    LoopbackServer server;
    Driver driver;
};

engine::Button* firstTaskButton(const Driver& game) {
    for (engine::Button* button : game.findAll<engine::Button>())
        if (button->picture().starts_with("SceneHome/UI_DayTask/Btn_")) return button;
    throw DriverError("the daily tasks show no button");
}

Driver& openTasks(Driver& game) {
    game.open(Screens::home());
    return game.press("Btn_Right_Id_0").wait(1.5);
}

Driver& openCloud(Driver& game) {
    game.open(Screens::home());
    return game.press("Btn_Map_Id_5").wait(1.5);
}

const Flow kFlows[] = {
    {
        .name = "RooftopPlumTokens",
        .touched = {{std::string(kJade.spelling), 10, 8},
                    {std::string(kCoins.spelling), 5000, 4000},
                    {std::string(kPlumTokens.spelling), 3, 7},
                    {std::string(kWeeklyPlumTokens.spelling), 25, 23}},
        .reach =
            [](Driver& game) {
                game.open(SceneHouseTop::scene(-1)).wait(1).press("Btn_Top_Id_0").wait(1.5);
                game.tap(game.picture("Buy_Node_4.png")).wait(1).tap(game.picture("Btn_Add.png")).step();
            },
        .act = [](Driver& game) { raiseAndBuy(game).wait(0.5); },
    },
    {
        .name = "DailyTaskClaim",
        .touched = {{std::string(kCoins.spelling), 200, 700},
                    {std::string(kPlumTokens.spelling), 5, 6},
                    {kTaskState.at(0).text(), 1, 2},
                    {std::string(kProgressCounter.spelling), 41, 42}},
        .alsoSaved = {{kTaskProgress.at(0), 1}, {"Bool_Clear_Home_Func_0", true}, {kUserId, std::string(kUser)}},
        .reach = [](Driver& game) { openTasks(game); },
        .act = [](Driver& game) { game.tap(firstTaskButton(game)).wait(0.5); },
        .again =
            [](Driver& game, bool) {
                openTasks(game);
                if (firstTaskButton(game)->picture() == "SceneHome/UI_DayTask/Btn_Green.png")
                    game.tap(firstTaskButton(game)).wait(0.5);
            },
    },
    {
        .name = "CloudLoad",
        .touched = kLoaded,
        .alsoSaved = {{kUserId, std::string(kUser)}},
        .reach = [](Driver& game) { openCloud(game); },
        .act = [](Driver& game) { game.press("Name_Read").wait(1); },
        .again =
            [](Driver& game, bool done) {
                if (done) return;
                openCloud(game).press("Name_Read").wait(1);
                EXPECT_TRUE(game.showsText("ReadEnd_Succse")) << "the load is done again";
            },
    },
};

constexpr int kCut = 200, kLost = 201;  // exit codes of a child; under them, the writes that it made

class PowerCut : public testing::TestWithParam<Flow> {
protected:
    // Starts the game on a new save in a child process, brings it to the act and, at the act's write `cutAt` (from 1),
    // ends the child as the power would; with 0 it lets the act end, and says how many writes it made.
    int runAct(const fs::path& folder, int cutAt) {
        const pid_t child = fork();
        if (child == 0) {
            try {
                const Flow& flow = GetParam();
                std::vector<SavedValue> save = flow.alsoSaved;
                save.emplace_back(kWhatsNewSeen, SaveFormat::kNewestNotice);
                for (const Touched& value : flow.touched) save.emplace_back(value.key, value.before);
                Game game(folder, std::move(save));
                flow.reach(game.driver);
                int writes = 0;
                engine::store().beforeEachWrite([&] {
                    if (++writes == cutAt) _exit(kCut);
                });
                flow.act(game.driver);
                _exit(writes);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s\n", error.what());
                _exit(kLost);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : kLost;
    }

    // Starts the game again on what the child left, and holds it to all or nothing of the act.
    void restartOn(const fs::path& folder, const std::string& cut) {
        const Flow& flow = GetParam();
        Game game(folder, {});
        const std::vector<int> values = saved(flow), before = valuesOf(flow, &Touched::before),
                               after = valuesOf(flow, &Touched::after);
        const bool done = values == after;
        EXPECT_TRUE(done || values == before) << cut << ": " << shown(flow, values) << "neither before ("
                                              << shown(flow, before) << ") nor after (" << shown(flow, after) << ")";
        if (!flow.again) return;
        flow.again(game.driver, done);
        EXPECT_EQ(saved(flow), after) << cut << ", then done again: " << shown(flow, saved(flow));
    }
};

TEST_P(PowerCut, AtEachWriteOfTheActTheRestartFindsAllOfItOrNone) {
    TempFolder whole;
    const int writes = runAct(whole.path(), 0);
    ASSERT_GE(writes, 1);
    ASSERT_LT(writes, kCut) << "the act did not finish";
    restartOn(whole.path(), "not cut");
    for (int cutAt = 1; cutAt <= writes; ++cutAt) {
        TempFolder folder;
        ASSERT_EQ(runAct(folder.path(), cutAt), kCut);
        restartOn(folder.path(), fmt::format("cut at write {} of {}", cutAt, writes));
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, PowerCut, testing::ValuesIn(kFlows),
                         [](const testing::TestParamInfo<Flow>& flow) { return flow.param.name; });

}  // namespace
