// The rooftop's event heroes: six visitors, each with a story of seven stages told by the hero story scene. A hero
// opens once the campaign has come far enough. Its board shows the stages the story has reached; choosing one tells
// it. The four endings each earn a little silk or luxury, collected here once.
#pragma once

#include <array>

#include "data/kinds.h"
#include "ui/popup.h"

namespace EventHeroes {

inline constexpr int kEventHeroes = 6;
inline constexpr int kFirstEnding = 3, kStages = 7;

// By hero button: the event whose story it tells, and the campaign restaurant that opens it.
inline constexpr std::array<int, kEventHeroes> kEventOfButton{0, 2, 3, 1, 5, 4};
inline constexpr std::array<int, kEventHeroes> kRestaurantNeeded{2, 4, 6, 8, 10, 12};

constexpr int buttonOfEvent(int event) {
    for (int button = 0; button < kEventHeroes; ++button) {
        if (kEventOfButton[button] == event) return button;
    }
    return 0;
}

struct Reward {
    PublicDataGame::ValuMoneyType currency;
    int amount;
};
// By event and ending (stages 3 to 6).
Reward rewardOf(int event, int stage);

}  // namespace EventHeroes

class SceneHouseTop;

class UI_Layer_Top_Event : public Popup {
public:
    // `delayed` when coming back from a hero's story: the panel appears a moment after the rooftop.
    UI_Layer_Top_Event(SceneHouseTop* hub, bool delayed);

private:
    void InitCreate();
    void InitCreateHero(Node* panel);
    void SetSeleteHeroId(int button);
    void addStageButton(Node* board, int event, int button, int stage);
    void addRewardButton(Node* board, int event, int button, int stage);

    void SelectGoodsButton(int button, int chosen);
    void GetBabyButton(bool earned, int button, int stage, Button* reward);

    SceneHouseTop* hub_;  // whose child this is, where rewards and hints rise
    Handle<Node> content_;
    Handle<Sprite> frame_;
    int selected_ = -1;
};
