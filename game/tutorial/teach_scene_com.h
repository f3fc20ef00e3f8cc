// The overlay that every lesson is drawn with: patches of light on a dimmed screen, a ring, a pointing hand, and a
// text box held by the inn's cat. It knows nothing of steps. Before it is built and once it is gone, nothing happens.
#pragma once

#include <array>
#include <optional>

#include "ui/texts.h"
#include "ui/touch_layers.h"

class TeachSceneCom : public TouchParentLayer {
public:
    static constexpr int kHighlights = 5;
    static constexpr int kItemLight = 1;        // moves from item to item
    static constexpr int kSquareHighlight = 4;  // the others are round

    // When `placed`, points are those of the 1560 x 720 content; otherwise those of the screen.
    void GameTeachInitFunc(bool placed);
    void DeleteTeachInit();

    // A highlight or a ring appears after so many turns of half a second, in place of the one before.
    void CreateShowyNode(int slot, Point at, Scale scale, int turns = 0);
    void DeleteShowyNode(int slot) { highlights_.at(slot).remove(); }
    void DeleteShowyNode();
    Node* highlight(int slot) const { return highlights_.at(slot); }
    void CrateCircleNode(Point at, Scale scale, int turns = 0);
    void DeleteCircleNode() { circle_.remove(); }

    // The hand either taps or swipes upwards.
    void CrateFingerNode(Point at, bool doubleTap);
    void CrateFingerRowNode(Point at);
    void DeleteFingerNode() { finger_.remove(); }

    // Each of these but the first also shows the box.
    void SetShowTeachNode(bool visible);
    void SetHouseTeachText(int number);  // of the restaurant being played
    void SetHouseTeachTextMenu();        // about the dish list
    void SetHomeTeachText(int number);
    void SetTeachNodePost(bool mirrored, Point at);  // mirrored, the cat stands on the right

    // The point of the screen that the hand shows, or else the ring, or else the item's highlight.
    std::optional<Point> shownPoint() const;

protected:
    Node* overlay() const { return overlay_; }

private:
    void CreateGameTeachInit();
    void say(const Text& text);
    Node* showHand(std::string_view file, Point at, Point shift);

    Handle<> overlay_, lights_, box_, mascot_, circle_, finger_;
    Handle<Label> label_;
    std::array<Handle<>, kHighlights> highlights_;
    Point fingerTip_;
};
