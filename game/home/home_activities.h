// The running activity on the home screen: its money among the counters, and its buttons down the right edge.
#pragma once

#include <array>

#include "ui/stagecraft.h"
#include "ui/texts.h"

class SceneHome;

class HomeActivities : public Node {
public:
    // Looks up today's activity and night-market event, for the global records.
    static void InitHomeData();

    // This node shows the money; the buttons go on `buttons`.
    explicit HomeActivities(Node* buttons);

    int buttonCount() const { return buttonCount_; }
    void MoneyActStateUpData();
    void SetActStatusBar(bool show) { setVisible(show); }
    // Each screen, as it closes, hides its own button's red dot once the dot's news has been seen; the other buttons'
    // dots stay as they are.
    void PushActRedHint();           // the activity's own screen
    void PushActRedHintCoin();       // its exchange shop
    void PushActHeroClothRedHint();  // the guest-outfit event

private:
    enum DotOf { ActivityDot, ShopDot, GuestOutfitsDot, kDots };
    using DotRule = bool (*)();
    struct Dot {
        Handle<Node> node;
        DotRule holds = nullptr;
    };

    Button* addButton(Node* buttons, std::string_view icon, Point iconPosition, const Text& caption,
                      Callback open = {});
    void addDot(DotOf dot, Button* button, DotRule holds);
    void retest(DotOf dot);
    // Adds the screen on the home screen, whose child this is.
    void openOnHome(engine::Layer* (*screen)(SceneHome*));

    Handle<Label> money_;
    std::array<Dot, kDots> dots_;
    int buttonCount_ = 0;
};
