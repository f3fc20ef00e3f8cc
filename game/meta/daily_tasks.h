// The two lists of daily tasks. The home screen's five each pay 500 coins and a plum token, and twice as much again for
// a video; the night market's three each pay a jade, and one more for a video. The tasks advance elsewhere (the result
// panel, the cat's quiz, the rooftop stories), and a new day sets them all back to the start.
#pragma once

#include <array>

#include "data/sizes.h"
#include "meta/task_list.h"
#include "ui/screens.h"

class SceneHome;

class UI_Layer_DayTask : public TaskList {
public:
    explicit UI_Layer_DayTask(SceneHome* home);

private:
    struct Labels {
        Handle<Label> coins, plumTokens;
    };

    void addReward(Node* row, int task) override;
    void PushLabelState(int task, bool doubled) override;
    bool GoToTaskFunc(int task) override;
    void pay(int task, bool byVideo) override;
    void keepState(int task) override;
    void refreshOpener() override;

    SceneHome* home_;  // its parent
    std::array<Labels, kDailyTasks> labels_;
};

class UI_Layer_DayTask_Gs : public TaskList {
public:
    UI_Layer_DayTask_Gs(Node* hub, Screens::NightTaskLinks links);

private:
    void addReward(Node* row, int task) override;
    bool GoToTaskFunc(int task) override;
    void pay(int task, bool byVideo) override;
    void keepState(int task) override;
    void refreshOpener() override;

    Node* hub_;  // its parent
    Screens::NightTaskLinks links_;
};
