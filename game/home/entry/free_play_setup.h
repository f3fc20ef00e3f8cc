// The setup of the current free-play mode: difficulty, play kinds and the pool of restaurants, with what they pay.
// It takes the place of the level entry, and hands back to it.
#pragma once

#include <vector>

#include "home/entry/free_play_choices.h"
#include "ui/popup.h"

class SceneHome;

class UI_Level_Setting : public Popup {
public:
    explicit UI_Level_Setting(SceneHome* home);

private:
    // A button that is green while its choice holds.
    struct Switch {
        Handle<Button> button;
        Handle<Label> caption;
        std::function<bool()> chosen;
    };

    void InitCreateUI();
    void DiffInfoFunc();
    void PlaySeleteKind();
    void LevelSeleteInfoFunc();
    Button* addSwitch(Node* parent, const Text& caption, int fontSize, Point position, std::function<bool()> chosen,
                      Callback choose);
    void showChoices();
    void HintPushText();
    void ButtonTrueFunc();
    void handBack();

    Handle<SceneHome> home_;
    FreePlayChoices choices_;
    std::vector<Switch> switches_;
    Handle<Label> difficultyProfit_, playKindProfit_;
    Handle<Node> dropLine_;
};
