// A day's tasks in one popup: a row for each, with its reward, its progress and one button. The button leads to the
// task while it runs, claims the reward once the task is done, and then asks for a video that pays the reward again;
// after that the row bears the finished stamp. The home screen's list and the night market's are two of these.
//
// A video pays only the task that this popup asked it for, and only while that task waits for it: an answer that comes
// late, comes twice or comes after the list was closed pays nothing.
#pragma once

#include <optional>
#include <vector>

#include "bridge/live_screens.h"
#include "bridge/rewarded_videos.h"
#include "data/kinds.h"
#include "ui/popup.h"

// Where the two lists differ in their looks and their words.
struct TaskListLook {
    std::string_view panel;
    Point closeAt;
    Size view;  // of the list, which scrolls
    Point viewAt;
    std::string_view row;
    float rowX = 0;
    float textX = 0;  // of a row's name, progress and bar
    float buttonX = 0;
    std::string_view nameKey;       // filled with the task
    int smallNameTask = kNoIndex;   // the one whose long name is set smaller
    std::string_view videoCaption;  // of the button that asks for the second reward
    LiveScreen* live = nullptr;     // that the video's answer goes to
    ADSVIDEO_TYPE_ENUM video{};
};

class TaskList : public Popup {
public:
    struct Task {
        int progress = 0;
        int target = 1;
        TaskStatus state = TaskStatus::Running;
    };

    TaskStatus state(int task) const { return tasks_[task].state; }

    // The answer to a watched video.
    void AdsGetAwaySucceed();

protected:
    TaskList(const TaskListLook& look, std::vector<Task> tasks);

    // Builds the popup; each list calls it once its own part is ready.
    void InitCreateUI();
    // The popup goes, and takes its claim on the videos with it.
    void leave(bool sound);

private:
    struct Row {
        Handle<Button> button;
        Handle<Node> dress;  // the caption and icon of the button's present state
    };

    // What each list pays and shows.
    virtual void addReward(Node* row, int task) = 0;
    virtual void PushLabelState(int /*task*/, bool /*doubled*/) {}
    // True if it leads away, and the button is done with.
    virtual bool GoToTaskFunc(int task) = 0;
    virtual void pay(int task, bool byVideo) = 0;
    virtual void keepState(int task) = 0;  // in the save and wherever the game mirrors it
    virtual void refreshOpener() = 0;      // its task dot

    void CreateScrollViewInit();
    void addRow(Node* list, int task);
    void SetUpBtnStateFun(int task, bool stampAnimation);
    void SelectGoodsButton(int task);
    void ClearButtonFunc();
    void settle(int task, bool byVideo, TaskStatus paid);
    void setState(int task, TaskStatus state);

    TaskListLook look_;
    std::vector<Task> tasks_;
    std::vector<Row> rows_;
    std::optional<int> videoTask_;  // whose video this popup asked for, and has not yet been paid
};
