// A level's lesson, as its kitchen sees it: a gate that lets through only the expected touch, and a step counter.
#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "play/kitchen/spot.h"

class SceneGame;

// What a touch is about to do.
enum class Move {
    Tap,    // act on the spot
    Serve,  // hand the spot's dish to a guest
    Trash,  // count towards throwing something away; asked on every touch, wherever it lands, and without a spot
};

class Lesson {
public:
    // Asked while the host's `BoolTeach` is set, for the moves that the restaurant's `KitchenRules` put under its
    // lessons. A step that waits for any touch at all can end here, since the trash is always asked about.
    virtual bool TeachShowStep(Move move, Spot spot) = 0;

    // A gated tap or serve has been made, or something the lesson waits for has happened.
    virtual void AddTeachStep() = 0;

    // What the player is being shown to do, in points of the screen.
    struct Pointer {
        enum Gesture { Tap, TrashTaps, SwipeUp };
        engine::Point at;
        Gesture gesture = Tap;
    };
    virtual std::optional<Pointer> pointer() const = 0;  // nothing while the lesson waits for an event

protected:
    ~Lesson() = default;
};

// Starts the lesson of the level being played and sets the host's `BoolTeach`; null if the level has none. The lesson
// is a child of the host and lives as long as it does.
Lesson* CreateGameTeach(SceneGame& host);
