// The furnished room: one sprite for each kind of decoration, with the lights and animations of the finer items.
#pragma once

#include "data/decoration_tables.h"
#include "ui/stagecraft.h"

enum class RoomUse {
    Live,     // the home screen and the cat's scene
    Level,    // behind the guests: no lamps or valance, and the tables a little higher
    Preview,  // the editor: nothing but the pieces
};

inline constexpr int kShadeZ = 100;
inline constexpr int kAboveShadeZ = 101;
inline constexpr Point kRoomCentre{780, 360};
inline constexpr Point kLevelTableRise{0, 10};

// The night glow of a lamp item's lanterns.
void addLampLights(int lampItem, Node* leftLamp, Node* rightLamp);

class DecorationGoodsPrice {
public:
    // Adds the view out of doors and the pieces to `room`, whose children use the coordinates of the content.
    void furnish(Node* room, const Deco::Items& items, RoomUse use, bool night = false);
    // Shows these items in place of the last.
    void SetGoodsPostInit(const Deco::Items& items);
    Sprite* piece(int kind) const { return pieces_[kind]; }

private:
    void addOrnaments(const Deco::Items& items);
    void animatePieces(const Deco::Items& items);

    std::array<Handle<Sprite>, kDecoKinds> pieces_;
    Handle<Node> lampOrnament_, floorOrnament_;
    RoomUse use_ = RoomUse::Preview;
    bool night_ = false;
};
