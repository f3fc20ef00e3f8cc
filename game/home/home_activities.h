// The running activity on the home screen: its money among the counters, and its buttons down the right edge.
#pragma once

#include <vector>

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
    // Hides the red dots whose news has been seen.
    void PushActRedHint();

private:
    using DotRule = bool (*)();
    struct Dot {
        Handle<Node> node;
        DotRule holds;
    };

    void addButton(Node* buttons, std::string_view icon, Point iconPosition, const Text& caption, DotRule dot,
                   Callback open = {});
    // Adds the screen on the home screen, whose child this is.
    void openOnHome(engine::Layer* (*screen)(SceneHome*));

    Handle<Label> money_;
    std::vector<Dot> dots_;
    int buttonCount_ = 0;
};
