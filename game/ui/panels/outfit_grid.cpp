/*
 * Lays out a scrolling grid of outfits and previews the chosen one. The shelf supplies the count,
 * places, cells and preview, so OutfitGrid itself only tracks the kind, the choice and the frame.
 * showKind() must run before choose() can do anything, since it fills the cells and makes the
 * frame. Pictures, padlocks and worn labels are found again by their tags, which lets the show
 * functions update a cell long after it was built.
 */
#include "ui/panels/outfit_grid.h"

#include "data/outfits.h"
#include "data/scene_info.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kPictureTag = 7311, kLockTag = 7312, kWornTag = 7313;
constexpr Color kLockedTint{100, 100, 100};
constexpr Size kGridView{490, 440};
constexpr double kPreviewPause = 4;

// Three columns, filled from the top left: outfit 4 is in column 1 of row 1, at 90 + 155 = 245 and
// 365 - 145 = 220.
Point cellPlace(int outfit) { return {90.0f + 155 * (outfit % 3), 365.0f - 145 * (outfit / 3)}; }

// Two of the figures are wider, and one pair shows off with a happier clip.
bool showsOff(int kind, int outfit) { return kind == 3 && outfit >= 6; }
float previewX(int kind, int outfit) {
    return (kind == 2 && (outfit == 4 || outfit == 5)) || showsOff(kind, outfit) ? 935 : 945;
}

}  // namespace

Button* addLockableCell(Node* parent, std::string_view cellPicture, const std::string& picture, Point position,
                        bool locked, Scale scale, LockPlace lock) {
    Button* cell = AddGeneralButton(cellPicture, parent, 2, position, scale);
    // The tag must be set before showOutfitLocked() runs, which looks for the picture by it.
    CreateSprite(picture, cell, 1, cell->size().centre())->setTag(kPictureTag);
    showOutfitLocked(cell, locked, lock);
    return cell;
}

Button* addOutfitCell(Node* parent, int kind, int outfit, Point position, Scale scale) {
    Button* cell = addLockableCell(parent, "SceneHome/UI_Scene_Cloth/Goods_Node.png",
                                   fill("SceneHome/UI_Scene_Cloth/ClothHero/Hero_%d_Cloth_%d.png", kind, outfit),
                                   position, DataSceneInfo.GuestClothState[kind][outfit] == OutfitState::Locked, scale);
    const Point middle = cell->size().centre();
    Sprite* worn = CreateSprite("PublicRes/Label_Node.png", cell, 4, {middle.x, 22});
    worn->setTag(kWornTag);
    addLabel(worn, mainText("Name_ComeOn"), worn->size().centre(), {.size = 20, .fit = {worn->size().width - 8, 0}});
    worn->hide();
    showOutfitWorn(cell, DataSceneInfo.GuestClothState[kind][outfit] == OutfitState::Worn);
    return cell;
}

void showOutfitLocked(Node* cell, bool locked, LockPlace place) {
    if (!cell) return;
    Node* picture = cell->childWithTag(kPictureTag);
    if (picture) picture->setColor(locked ? kLockedTint : kWhite);  // the padlock on it keeps its own colours
    // The padlock may hang on the cell or on its picture, so both are searched. This lets a caller
    // unlock without naming the place, and keeps a repeated lock from adding a second padlock.
    Node* lock = cell->childWithTag(kLockTag);
    if (!lock && picture) lock = picture->childWithTag(kLockTag);
    if (!locked && lock) lock->removeFromParent();
    if (!locked || lock) return;
    // `place` is a point on the picture, so the padlock becomes the picture's child; without a
    // picture it falls back to the cell's corner.
    if (place && picture) {
        CreateSprite("PublicRes/Lock_Logo.png", picture, 3, *place)->setTag(kLockTag);
    } else {
        CreateSprite("PublicRes/Lock_Logo.png", cell, 3, {cell->size().width - 28, 34})->setTag(kLockTag);
    }
}

void showOutfitWorn(Node* cell, bool worn) {
    if (Node* tag = cell ? cell->childWithTag(kWornTag) : nullptr) tag->setVisible(worn);
}

void playOutfitPreview(Node* holder, int kind, int outfit) {
    playOutfitPreview(holder, kind, outfit,
                      {.at = {previewX(kind, outfit), 158},
                       .clip = showsOff(kind, outfit) ? "happy" : "normal",
                       .pause = kPreviewPause});
}

void playOutfitPreview(Node* holder, int kind, int outfit, const PreviewLook& look) {
    holder->removeChildren();
    // The loop runs on this stand and not on the figure, because playOnce() stops the actions of
    // the node it plays and would end the loop with them.
    Node* stand = holder->add(make<Node>(), 0, look.at);
    NodeTree* figure =
        ReturnStudioNode(fill("GameAction/PeopleAct/PeopleID_%d_Cloth_%d.csb", kind, outfit), stand, 0, {});
    // Counts 60 frames to a second: 90 frames give 1.5 seconds, and with a pause of 4 the clip
    // starts again every 5.5 seconds.
    const double seconds = timelineFrames(figure->file()) / 60.0;
    Handle<NodeTree> kept(figure);
    // The clip is kept as a view, so the text that `look.clip` points to must outlive the loop; a
    // string literal does.
    stand->run(forever(sequence(call([kept, clip = look.clip] {
                                    if (kept) playOnce(kept, clip);
                                }),
                                delay(seconds + look.pause))));
}

OutfitShelf guestShelf() {
    return {
        .axis = ScrollAxis::Vertical,
        .view = kGridView,
        .frame = "SceneHome/UI_Scene_Cloth/Goods_Node_Top.png",
        .tapSound = Sound::TakeFood,
        .count = [](int kind) { return DataGuestCloth::GuestClothSum[kind]; },
        .place = cellPlace,
        .cell = [](Node* content, int kind, int outfit, Point at) { return addOutfitCell(content, kind, outfit, at); },
        .preview = [](Node* preview, int kind, int outfit) { playOutfitPreview(preview, kind, outfit); }};
}

// shelf_ is declared before view_ and so is initialised first, which the scroll view's axis and
// size depend on.
OutfitGrid::OutfitGrid(Node* parent, Point position, Node* preview, std::function<void(int)> chosen, OutfitShelf shelf)
    : shelf_(std::move(shelf)),
      view_(CreateScrollViewZoder(parent, kContentZ, shelf_.axis, shelf_.view, shelf_.view, position)),
      preview_(preview),
      chosen_callback_(std::move(chosen)) {}

void OutfitGrid::showKind(int kind) {
    Node* content = view_->content();
    // The old frame goes with the cells, as it lies on the same content; a new one is made below.
    content->removeChildren();
    cells_.clear();
    kind_ = kind;
    // Without this reset, choosing the same index in the new kind would count as chosen already
    // and do nothing.
    chosen_ = kNoIndex;
    const int count = shelf_.count(kind);
    for (int outfit = 0; outfit < count; ++outfit) {
        Button* cell = shelf_.cell(content, kind, outfit, shelf_.place(outfit));
        // The callback holds `this`, so the grid must not move or go away while its cells can be
        // tapped.
        onTap(cell, [this, outfit] { choose(outfit); }, {.press = Press::Shrink, .sound = shelf_.tapSound});
        cells_.emplace_back(cell);
    }
    frame_ = CreateSprite(shelf_.frame, content, 5, shelf_.place(0));
    frame_->hide();
}

void OutfitGrid::choose(int outfit) {
    // Before showKind() there are no cells, so every index is turned away here and the missing
    // frame is never touched.
    if (outfit == chosen_ || outfit < 0 || outfit >= std::ssize(cells_)) return;
    chosen_ = outfit;
    frame_->setPosition(shelf_.place(outfit));
    frame_->show();
    if (preview_) shelf_.preview(preview_, kind_, outfit);
    // Called last, so that a callback asking chosen() gets the new outfit. It runs for choices
    // made in code as well as for taps.
    if (chosen_callback_) chosen_callback_(outfit);
}

// Gives null for an index outside the current kind, so callers must check the result.
Button* OutfitGrid::cell(int outfit) const {
    return 0 <= outfit && outfit < std::ssize(cells_) ? cells_[outfit].get() : nullptr;
}

Node* OutfitGrid::content() const { return view_->content(); }

void OutfitGrid::setVisible(bool visible) { view_->setVisible(visible); }
