// Plays the running level of any restaurant by its recipes, through touches, at most three a second. It follows
// lessons, uncovers hidden orders, picks up coins and declines rescues.
#pragma once

#include <deque>
#include <map>

#include "tests/driver/driver.h"
#include "tests/driver/pace.h"
#include "tests/driver/planner.h"

class SceneGame;

struct PlayResult {
    bool won = false;
    int taps = 0;
    double seconds = 0;
};

class Autoplayer {
public:
    explicit Autoplayer(Driver& game, Pace pace = {});  // throws DriverError unless a level is running

    PlayResult play();  // to the result panel
    PlayResult idle();  // the same, but beyond a lesson it does nothing
    // Stops early once `done`; false if the level ended first.
    bool playUntil(const std::function<bool()>& done);
    // Makes one thing and nothing else, and leaves it standing. Throws DriverError if that does not succeed.
    Slot& make(const Thing& thing);
    // The same for so many of it side by side, wherever they stand.
    std::vector<Slot*> make(const Thing& thing, int count);

    KitchenFrame& kitchen() const { return *kitchen_; }
    const Recipes& recipes() const { return recipes_; }

private:
    bool over() const;
    void takeTurn();
    std::vector<int> wantedDishes();
    bool attendToGuests();
    bool cook(const Wishes& wishes);
    void perform(Point at, Chore::Gesture gesture = Chore::Gesture::Tap);
    std::vector<int> counterState() const;

    Driver& game_;
    Pace pace_;
    bool idling_ = false;
    Handle<SceneGame> host_;
    Handle<KitchenFrame> kitchen_;
    Recipes recipes_;
    int taps_ = 0;
    std::deque<double> lastTaps_;
    std::map<const Node*, double> readAt_;        // when each open order will have been read
    std::map<const Node*, double> uselessUntil_;  // touch areas whose last tap changed nothing
};
