// The two lists of daily tasks: the home screen's, reached from its button, and the night market's, which its hub adds
// to itself and which here stands on a stand-in hub.
#include "meta/daily_tasks.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "data/player_records.h"
#include "data/scene_info.h"
#include "data/tasks.h"
#include "engine/render/progress_timer.h"
#include "home/scene_home.h"
#include "tests/home/at_home.h"
#include "ui/panels/reward_popup.h"
#include "ui/pictures.h"

namespace {

// State 0 offers the way to the task, 1 a reward to claim, 2 a video that doubles it, and 3 is
// finished. The progress is saved apart from it, so tests set both.
SavedValue stateOf(int task, int state) { return {fill("Int_Task_%d_State", task), state}; }
SavedValue progressOf(int task, int progress) { return {fill("Int_Task_%d_Plan", task), progress}; }

// Gives a home screen with no red dot besides the task list's own, which lets a test count dots on
// the whole screen. The caller's values come first and the fixed ones are added behind them.
Driver homeWithTasks(std::vector<SavedValue> save, std::string date = "2026-03-04T12:00:00") {
    save.emplace_back("Bool_Clear_Home_Func_0", true);
    save.emplace_back("String_Use_Id", "mei");     // logged in, so that the cloud button has no dot of its own
    save.emplace_back("Int_Activity_Hint_Id", 6);  // the event's screens seen, and so for their buttons
    save.emplace_back("Int_Activity_Hint_Coin_Id", 6);
    return atHome({.save = std::move(save), .date = std::move(date)});
}

Driver& openHomeList(Driver& game) { return game.press("Btn_Right_Id_0").wait(1.5); }

// The row buttons of the open list, hidden ones too, from the top.
std::vector<Button*> taskButtons(const Driver& game) {
    // Rows are told from other buttons by their picture's folder, which stays the same when a
    // claim changes the colour. Hidden buttons must be kept, or finishing one task would shift the
    // index of those below it.
    std::vector<Button*> found;
    for (Button* button : game.findAll<Button>())
        if (button->picture().starts_with("SceneHome/UI_DayTask/Btn_")) found.push_back(button);
    return found;
}
// The list shows its tasks in number order, so the position is the task number. A missing row
// throws here and does not read past the end.
Button* taskButton(const Driver& game, int task) { return taskButtons(game).at(task); }

// The reward popup takes a moment before a tap closes it.
Driver& tapRow(Driver& game, int task) { return game.tap(taskButton(game, task)).wait(2); }
Driver& closeReward(Driver& game) {
    // Does nothing without a popup, so a stray tap cannot hit the list beneath.
    if (game.has<RewardPopup>()) game.tap(Point{100, 100}).wait(1);
    return game;
}

// One sum over the currencies, so a payment that should not happen shows up whichever of them it
// lands in.
int wealth() { return DataSceneInfo.Coins + DataSceneInfo.PlumTokens + DataSceneInfo.Jade; }

// Stands in for the night market's hub, which is not built yet.
struct NightHub {
    // Stays where it was built once the list is open: the callbacks hold its address to reach the
    // counters.
    explicit NightHub(std::vector<SavedValue> save) : game(atHome({.save = std::move(save)})) {}

    Driver& open() {
        // The home scene itself serves as the hub, looked up on opening because the game must have
        // built it first.
        hub = game.find<SceneHome>();
        game.add(Screens::nightTasks(hub, {.refreshBalances = [this] { ++balances; },
                                           .refreshTaskDot = [this] { ++dots; },
                                           .openSecondRun = [this] { ++secondRuns; }}),
                 kPopupZ);
        return game.wait(1.5);
    }

    Driver game;
    Node* hub = nullptr;
    int balances = 0, dots = 0, secondRuns = 0;
};

SavedValue nightStateOf(int task, int state) { return {fill("Int_Task_Gs_%d_State", task), state}; }

}  // namespace

TEST(DailyTasks, EachTaskIsClaimedThenDoubledByAVideoAndNeverPaidTwice) {
    std::vector<SavedValue> save;
    for (int task = 0; task < kDailyTasks; ++task) {
        save.push_back(stateOf(task, 1));
        save.push_back(progressOf(task, kDailyTaskTargets[task]));
    }
    auto game = homeWithTasks(save);
    // Read before the list opens, so that opening it is also shown not to move the counter.
    const int counter = game.savedInt("Int_Game_Data_Save_Inter");
    openHomeList(game);
    for (int task = 0; task < kDailyTasks; ++task) {
        // Taken anew for each task, so the sums below are that task's own: 500 coins and 1 token
        // for the claim, then 1000 and 2 more for the video, making 1500 and 3.
        const int coins = DataSceneInfo.Coins, plumTokens = DataSceneInfo.PlumTokens;
        EXPECT_TRUE(tapRow(game, task).has<RewardPopup>()) << task;
        EXPECT_EQ(DataSceneInfo.Coins, coins + 500) << task;
        EXPECT_EQ(DataSceneInfo.PlumTokens, plumTokens + 1) << task;
        EXPECT_EQ(game.savedInt(fill("Int_Task_%d_State", task)), 2) << task;
        // A claim moves the save counter by one and a video leaves it alone, so after task 2 it
        // stands at 3 above the start.
        EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), counter + task + 1) << task;
        EXPECT_EQ(taskButton(game, task)->picture(), "SceneHome/UI_DayTask/Btn_Blue.png") << task;

        closeReward(game);
        EXPECT_TRUE(tapRow(game, task).has<RewardPopup>()) << task;
        EXPECT_EQ(DataSceneInfo.Coins, coins + 1500) << task;
        EXPECT_EQ(DataSceneInfo.PlumTokens, plumTokens + 3) << task;
        EXPECT_EQ(game.savedInt(fill("Int_Task_%d_State", task)), 3) << task;
        EXPECT_EQ(game.count("PublicRes/TaskEnd.png"), task + 1) << task;
        EXPECT_FALSE(taskButton(game, task)->visible()) << task;

        closeReward(game);
        // Sends the same video's answer again when its task is already finished; nothing more may
        // be paid.
        Scene_Home_Task_This.answer();
        game.wait(1);
        EXPECT_EQ(DataSceneInfo.Coins, coins + 1500) << "a second answer to one video, task " << task;
        game.wait(3);  // until the next video is allowed
    }
    // Five tasks at 1500 coins each, on a save that started with none.
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), 7500);
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), counter + kDailyTasks) << "videos do not count";
}

TEST(DailyTasks, AClaimedTaskShowsItsRewardDoubledAndProgressStopsAtTheTarget) {
    // Task 1 is claimed, task 3 is past its target of 100 and task 4 is partly done; the others
    // have no progress.
    auto game = homeWithTasks({stateOf(1, 2), progressOf(1, 1), progressOf(3, 150), progressOf(4, 4200)});
    openHomeList(game);
    // The claimed task offers twice its 500 coins.
    EXPECT_TRUE(game.showsWords("1000"));
    EXPECT_TRUE(game.showsText("Level_double"));
    EXPECT_TRUE(game.showsWords("100/100"));
    EXPECT_FALSE(game.showsWords("4200/8000")) << "below the fold";
    // The last row has to be scrolled into view before its words count as shown.
    EXPECT_TRUE(game.drag({780, 300}, {780, 450}).wait(1).showsWords("4200/8000"));
    std::vector<float> bars;
    for (const auto* bar : game.findAll<ProgressTimer>())
        if (bar->picture().ends_with("UI_DayTask/Pro_Bar.png")) bars.push_back(bar->percent());
    // Task 3 stops at 100 although 150 was saved, and task 4 has 4200 of 8000, which is 52.5
    // percent.
    EXPECT_EQ(bars, (std::vector<float>{0, 100, 0, 100, 52.5f}));
}

TEST(DailyTasks, AStateOutsideTheFourInTheSaveShowsAsTheNearestOne) {
    // One value below the range and one above: -1 is shown as 0, with the yellow button, and 9 as
    // 3, with no button and the finished mark.
    auto game = homeWithTasks({stateOf(0, -1), stateOf(1, 9)});
    openHomeList(game);
    EXPECT_EQ(taskButton(game, 0)->picture(), "SceneHome/UI_DayTask/Btn_Yellow.png");
    EXPECT_FALSE(taskButton(game, 1)->visible());
    EXPECT_EQ(game.count("PublicRes/TaskEnd.png"), 1);
}

// A video answer used to pay the list's first task twice over, whatever its state, and finish it.
TEST(DailyTasks, AVideoPaysOnlyTheTaskWhoseVideoThisListAskedFor) {
    // Tasks 0, 1 and 2 stand in states 0, 1 and 2, so an answer that paid the wrong row would show
    // in one of them.
    auto game = homeWithTasks({stateOf(1, 1), progressOf(1, 1), stateOf(2, 2), progressOf(2, 1)});
    openHomeList(game);
    const int before = wealth();
    Scene_Home_Task_This.answer();
    game.wait(1);
    EXPECT_EQ(wealth(), before) << "an answer to nothing that was asked";
    for (const auto& [task, state] : {std::pair{0, 0}, {1, 1}, {2, 2}})
        EXPECT_EQ(game.savedInt(fill("Int_Task_%d_State", task)), state) << task;

    // The host now gives no answer by itself, so the test decides when it arrives: first while the
    // list is closing, then once a new list is open.
    game.host().videoSucceeds = std::nullopt;
    tapRow(game, 2).background(30).wait(2).press("PublicRes/Btn_Clear.png").wait(0.1);
    Scene_Home_Task_This.answer();
    openHomeList(game.wait(1.5));
    Scene_Home_Task_This.answer();
    game.wait(1);
    EXPECT_EQ(wealth(), before) << "answers for a list that has closed";
    EXPECT_EQ(game.savedInt("Int_Task_2_State"), 2);

    game.host().videoSucceeds = true;
    tapRow(game, 2);
    // The video for a claimed task pays 1000 coins and 2 tokens, which is 1002 in the summed
    // wealth.
    EXPECT_EQ(wealth(), before + 1002);
    EXPECT_EQ(game.savedInt("Int_Task_2_State"), 3);
}

TEST(DailyTasks, EachGoButtonLeadsToItsTaskAndTheListCloses) {
    const struct {
        // Tasks without an entry only close the list. Task 1 needs the challenge to be open and
        // otherwise does the same, while task 4 reaches its mode even with the challenge closed.
        int task;
        bool challengeOpen;
        std::optional<Mode> entry;
    } cases[] = {{0, true, {}}, {1, true, Mode::Challenge}, {1, false, {}},
                 {2, true, {}}, {3, true, Mode::Money},     {4, false, Mode::Money}};
    for (const auto& [task, challengeOpen, entry] : cases) {
        auto game = homeWithTasks({{"Bool_Clear_Home_Func_1", challengeOpen}});
        // The button is looked up after the list has opened, because the object of a member call
        // is evaluated before its arguments.
        openHomeList(game).tap(taskButton(game, task)).wait(2);
        EXPECT_FALSE(game.has<UI_Layer_DayTask>()) << task;
        EXPECT_EQ(game.hasLayer("UI_Layer_Main"), entry.has_value()) << task << challengeOpen;
        if (entry) {
            EXPECT_EQ(DataSceneInfo.PlayMode, *entry) << task;
        }
    }
}

TEST(DailyTasks, TheDotShowsWhileATaskWaitsToBeClaimed) {
    auto game = homeWithTasks({stateOf(3, 1), progressOf(3, 100)});
    // An exact count works because the helper has silenced the other buttons' dots.
    const auto dotShown = [&] { return game.count("Hint_Red.png") == 1; };
    EXPECT_TRUE(dotShown());
    tapRow(openHomeList(game), 3);
    closeReward(game).press("PublicRes/Btn_Clear.png").wait(1);
    EXPECT_FALSE(dotShown());
    // A fresh home screen works the dot out from the save again, so this also checks that the
    // claim was stored.
    game.open(Screens::home());
    EXPECT_FALSE(dotShown()) << "at the next visit";
}

TEST(DailyTasks, ANewDayStartsEveryTaskAgain) {
    std::vector<SavedValue> save;
    for (int task = 0; task < kDailyTasks; ++task) {
        save.push_back(stateOf(task, 3));
        save.push_back(progressOf(task, kDailyTaskTargets[task]));
    }
    save.emplace_back("Game_Time_Bool_New_Day", 10);  // the day last seen
    auto game = homeWithTasks(save);
    openHomeList(game);
    for (const Button* button : taskButtons(game)) EXPECT_EQ(button->picture(), "SceneHome/UI_DayTask/Btn_Yellow.png");
    EXPECT_EQ(game.count("PublicRes/TaskEnd.png"), 0);
    // The -1 keeps a missing value from passing for a stored 0.
    EXPECT_EQ(game.savedInt("Int_Task_4_Plan", -1), 0);
}

TEST(NightTasks, EachTaskPaysAJadeWhenClaimedAndOneMoreOnceForAVideo) {
    // Task 2 has 12 saved against a target of 10, so it must read 10/10.
    NightHub night({nightStateOf(0, 1), nightStateOf(2, 1), {"Int_Task_Gs_2_Plan", 12}});
    Driver& game = night.open();
    EXPECT_TRUE(game.showsWords("10/10"));
    const int counter = game.savedInt("Int_Game_Data_Save_Inter");
    for (const int task : {0, 2}) {
        const int jade = DataSceneInfo.Jade;
        EXPECT_TRUE(tapRow(game, task).has<RewardPopup>()) << task;
        EXPECT_EQ(DataSceneInfo.Jade, jade + 1) << task;
        EXPECT_EQ(game.savedInt(fill("Int_Task_Gs_%d_State", task)), 2) << task;
        EXPECT_EQ(taskButton(game, task)->picture(), "SceneHome/UI_DayTask/Btn_Blue.png") << task;
        EXPECT_TRUE(game.shows("PublicRes/VideoLogo.png")) << task;

        tapRow(closeReward(game), task);
        EXPECT_EQ(DataSceneInfo.Jade, jade + 2) << task;
        EXPECT_EQ(game.savedInt(fill("Int_Task_Gs_%d_State", task)), 3) << task;
        closeReward(game);
        // A repeated answer, sent after the task reached state 3, must not add a third jade.
        Scene_Home_Task_Gs_This.answer();
        EXPECT_EQ(DataSceneInfo.Jade, jade + 2) << task;
        game.wait(3);
    }
    // Two tasks, each with a claim and a video. Unlike in the home list, the video moves the save
    // counter too, and each payment also refreshes the hub's balances.
    EXPECT_EQ(game.savedInt("Int_Game_Data_Save_Inter"), counter + 4);
    EXPECT_EQ(night.balances, 4);
    EXPECT_EQ(game.count("PublicRes/TaskEnd.png"), 2);
}

TEST(NightTasks, AVideoPaysOnlyATaskWaitingForTheVideoItAskedFor) {
    // Task 0 can be claimed and task 1 waits for its video, but no video has been asked for yet,
    // so the first answer must change neither.
    NightHub night({nightStateOf(0, 1), nightStateOf(1, 2)});
    Driver& game = night.open();
    Scene_Home_Task_Gs_This.answer();
    game.wait(1);
    EXPECT_EQ(DataSceneInfo.Jade, 0);
    EXPECT_EQ(game.savedInt("Int_Task_Gs_0_State"), 1);
    EXPECT_EQ(game.savedInt("Int_Task_Gs_1_State"), 2);

    game.host().videoSucceeds = std::nullopt;
    tapRow(game, 1).background(30).wait(2).press("PublicRes/Btn_Clear.png").wait(0.1);
    Scene_Home_Task_Gs_This.answer();
    EXPECT_EQ(DataSceneInfo.Jade, 0) << "the list is closing";
    // Closing the list tells the hub once to refresh its dot, even though nothing was paid.
    EXPECT_EQ(night.dots, 1);
}

TEST(NightTasks, GoWaitsForTheSecondStallAndThenOpensItsEntry) {
    for (const int stall : {100, 101}) {
        NightHub night({{"Int_Game_Gs_Scene_Id", stall}});
        // Opening comes first here, so the button lookup finds the rows already built.
        Driver& game = night.open().tap(taskButton(night.game, 1)).wait(0.5);
        const bool open = stall == 101;
        EXPECT_EQ(game.showsWords("First finish the Lantern stall"), !open) << stall;
        EXPECT_EQ(night.secondRuns, open ? 1 : 0) << stall;
        EXPECT_EQ(night.dots, open ? 1 : 0) << stall;
        // At stall 100 the list stays open under the hint; at 101 it has closed and the second run
        // was opened once.
        EXPECT_NE(game.wait(1).has<UI_Layer_DayTask_Gs>(), open) << stall;
    }
}
