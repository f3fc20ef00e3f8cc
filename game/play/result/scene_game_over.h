// The panel that closes every level. It settles the result, shows what was earned beside the cheering or sulking
// hero, and leads on: to what is due next after a win, to another try or back after a loss.
#pragma once

#include <vector>

#include "play/result/rewards.h"
#include "ui/popup.h"

class SceneGameOver : public Popup {
public:
    explicit SceneGameOver(bool win);

    bool won() const { return win_; }

private:
    struct ShownDrop {
        Handle<Label> label;
        int amount;
    };

    void PlayOverHeroAct();
    void addHeading(std::string_view title, std::string_view wordsKey);
    void InitWin();
    void addDrops();
    // Drawn at `scale`, it breathes about `breathing`.
    void addDrop(std::string_view icon, float iconScale, int amount, float scale, float breathing);
    void InitFail();

    void moveOn();
    void BtnAgainFunc();
    void AdsSucceedDoubleMoney();

    bool win_;
    LevelResult::Outcome outcome_;
    Handle<Button> nextButton_, doubleButton_;
    Handle<Label> totalLabel_;
    std::vector<ShownDrop> drops_;
};
