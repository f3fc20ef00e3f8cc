/*
 * Draws the lesson overlay and keeps a handle to each part of it. GameTeachInitFunc has to come
 * first, since the drawing methods return early without their parent layer or box. Highlights hang
 * under lights_, the ring and hand under overlay_, and the cat and text under box_. A new
 * highlight, ring or hand replaces the old one, and shownPoint reads back what is on screen.
 */
#include "tutorial/teach_scene_com.h"

#include "data/scene_info.h"
#include "ui/highlight.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kDictionary = "GameTeach";
constexpr std::string_view kLevelText = "Game_Teach_%d_Step_%d";
constexpr int kRestaurantOfDishListText = 7;
constexpr int kCircleZ = 2, kBoxZ = 3, kFingerZ = 3;

}  // namespace

void TeachSceneCom::GameTeachInitFunc(bool placed) {
    overlay_ = placed ? addContentLayer(this) : add(make<Layer>());
    CreateGameTeachInit();
}

void TeachSceneCom::CreateGameTeachInit() {
    lights_ = overlay_->add(make());
    box_ = CreateSprite("TeachGame/teach_text_bg.png", overlay_, kBoxZ, {775, 356});
    mascot_ = CreateSprite("TeachGame/teach_logo.png", box_, 5, {554, 130});
    label_ = addLabel(box_, textOf(kDictionary, kLevelText, 0, 0), {251, 107},
                      {.size = 30, .color = {147, 59, 0}, .wrap = 340, .lineHeight = 35, .letterSpacing = 3});
}

// Parts go before the overlay that holds them; the cat and the label need no entry here, as they
// are children of the box.
void TeachSceneCom::DeleteTeachInit() {
    DeleteShowyNode();
    for (Handle<>* part : {&lights_, &box_, &circle_, &finger_, &overlay_}) part->remove();
}

void TeachSceneCom::CreateShowyNode(int slot, Point at, Scale scale, int turns) {
    if (!lights_) return;
    HighlightLook look{.scale = scale, .turn = turns};
    if (slot == kSquareHighlight) look.picture = "TeachGame/Teach_Circle2.png";
    // This looks the slot up with at(), so a number outside 0 to 4 throws before the unchecked
    // write below.
    DeleteShowyNode(slot);
    highlights_[slot] = addHighlight(lights_, at, look);
}

void TeachSceneCom::DeleteShowyNode() {
    for (Handle<>& each : highlights_) each.remove();
}

void TeachSceneCom::CrateCircleNode(Point at, Scale scale, int turns) {
    if (!overlay_) return;
    DeleteCircleNode();
    Node* circle = ReturnStudioNode("GameAction/TeachAction/CircleNode.csb", overlay_, kCircleZ, at);
    circle->setScale(scale);
    circle->hide();
    // The extra 0.2 s applies even with no turns: 0 turns wait 0.2 s and 1 turn waits 0.7 s, then
    // sound and animation start together.
    circle->after(turns * 0.5 + 0.2, [circle] {
        ZpAudio::playEffect(Sound::Highlight);
        playOnce(circle);
    });
    circle_ = circle;
}

void TeachSceneCom::CrateFingerNode(Point at, bool doubleTap) {
    if (overlay_)
        playLoop(showHand("GameAction/TeachAction/FingerNode.csb", at, {120, -40}), doubleTap ? "double" : "one");
}

void TeachSceneCom::CrateFingerRowNode(Point at) {
    if (overlay_) playLoop(showHand("GameAction/TeachAction/ClothingRow.csb", at, {}));
}

// The picture is shifted but fingerTip_ keeps the target itself: a tap at {989, 165} puts the node
// at {1109, 125}, and shownPoint still answers for {989, 165}.
Node* TeachSceneCom::showHand(std::string_view file, Point at, Point shift) {
    DeleteFingerNode();
    fingerTip_ = at;
    finger_ = ReturnStudioNode(file, overlay_, kFingerZ, at + shift);
    finger_->setScale(0.8f);
    return finger_;
}

void TeachSceneCom::SetShowTeachNode(bool visible) {
    if (box_) box_->setVisible(visible);
}

void TeachSceneCom::SetHouseTeachText(int number) {
    say(textOf(kDictionary, kLevelText, DataSceneInfo.CurSceneId, number));
}

// The restaurant number is fixed, so the key is Game_Teach_7_Step_0 wherever the player is.
void TeachSceneCom::SetHouseTeachTextMenu() { say(textOf(kDictionary, kLevelText, kRestaurantOfDishListText, 0)); }

void TeachSceneCom::SetHomeTeachText(int number) { say(textOf(kDictionary, "Home_Teach_Clear_%d", number)); }

void TeachSceneCom::say(const Text& text) {
    if (!box_) return;
    box_->show();
    showText(label_, text);
}

// Cat and text swap sides together so they don't overlap: x 554 and 251 when mirrored, 26 and 334
// otherwise.
void TeachSceneCom::SetTeachNodePost(bool mirrored, Point at) {
    if (!box_) return;
    mascot_->setScale({mirrored ? -1.f : 1.f, 1.f});
    mascot_->setX(mirrored ? 554 : 26);
    label_->setX(mirrored ? 251 : 334);
    box_->setPosition(at);
    box_->show();
}

std::optional<Point> TeachSceneCom::shownPoint() const {
    if (finger_) return overlay_->worldPoint(fingerTip_);
    if (circle_) return circle_->worldPosition();
    if (highlight(kItemLight)) return highlight(kItemLight)->worldPosition();
    return {};
}
