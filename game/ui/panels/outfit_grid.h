// The outfits of one kind of guest, three to a row: each on its cell, greyed and padlocked until it is owned,
// tagged while it is worn, and a frame round the one chosen, whose figure loops in a preview beside the grid.
// The wardrobe and the guest-outfit event show their outfits with it, and the rooftop wardrobe its heroes' outfits on a
// shelf of its own.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/scroll_view.h"

#include "ui/buttons.h"

// Where a locked cell's padlock stands: by the cell's lower right corner, unless a point of the outfit's picture is
// named, as the heroes' wardrobe does.
using LockPlace = std::optional<Point>;

// A cell of any wardrobe: its picture on it, greyed and padlocked while `locked`.
Button* addLockableCell(Node* parent, std::string_view cellPicture, const std::string& picture, Point position,
                        bool locked, Scale scale = 1, LockPlace lock = {});
// One guest outfit's cell alone, locked or not, with its worn tag hidden.
Button* addOutfitCell(Node* parent, int kind, int outfit, Point position, Scale scale = 1);
void showOutfitLocked(Node* cell, bool locked, LockPlace lock = {});
void showOutfitWorn(Node* cell, bool worn);
// How a preview plays: where the figure stands in its holder, its clip, and the pause before it plays again.
struct PreviewLook {
    Point at;
    std::string_view clip;
    double pause = 4;
};
// Empties `holder` first, so that only this figure stands there. It plays once, and again after every pause; without
// a look, as the wardrobe shows it.
void playOutfitPreview(Node* holder, int kind, int outfit);
void playOutfitPreview(Node* holder, int kind, int outfit, const PreviewLook& look);

// What a grid lays out for each kind: how many cells, where, what each is, and how the chosen one is previewed.
struct OutfitShelf {
    ScrollAxis axis = ScrollAxis::Vertical;
    Size view;
    std::string_view frame;  // round the chosen cell
    Sound tapSound = Sound::TakeFood;
    std::function<int(int kind)> count;
    std::function<Point(int outfit)> place;
    std::function<Button*(Node* content, int kind, int outfit, Point at)> cell;
    std::function<void(Node* preview, int kind, int outfit)> preview;
};
// The guests' outfits, as the wardrobe shows them.
OutfitShelf guestShelf();

class OutfitGrid {
public:
    // The grid's view stands at `position` in `parent`; the figure of the chosen outfit goes into `preview`.
    OutfitGrid(Node* parent, Point position, Node* preview, std::function<void(int outfit)> chosen,
               OutfitShelf shelf = guestShelf());

    // Cells for every outfit of the kind, as the save has them; nothing is chosen yet.
    void showKind(int kind);
    // The frame moves there and its figure loops. Nothing when it is chosen already.
    void choose(int outfit);
    int kind() const { return kind_; }
    int chosen() const { return chosen_; }
    Button* cell(int outfit) const;
    Node* content() const;  // what scrolls, the cells on it
    void setVisible(bool visible);

private:
    OutfitShelf shelf_;
    Handle<ScrollView> view_;
    Handle<Node> preview_;
    Handle<Sprite> frame_;
    std::function<void(int)> chosen_callback_;
    std::vector<Handle<Button>> cells_;
    int kind_ = kNoIndex, chosen_ = kNoIndex;
};
