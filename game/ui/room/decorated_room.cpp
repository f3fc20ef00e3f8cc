/*
 * Shows a chosen set of decorations with one sprite for each kind. `furnish` has to come first: it
 * creates the sprites and the two ornament nodes, and then hands the items to `SetGoodsPostInit`,
 * which can be called again for each change. That method resets the pictures, after which
 * `addOrnaments` and `animatePieces` add the lights and animations of particular items. `use_` and
 * `night_`, set by `furnish`, decide how much of this appears.
 */
#include "ui/room/decorated_room.h"

#include "ui/ambience.h"
#include "ui/node_files.h"
#include "ui/pictures.h"

using namespace GameControl;
using namespace Deco;

namespace {

// Items that are more than a picture.
constexpr int kPearlLamp = 7, kGarlandLamp = 8;
constexpr int kTreasureJars = 6, kFountainDoor = 8, kStreamTable = 8;

// By lamp item: the small and the large lantern on the left, then on the right.
constexpr Grid<Point, kDecoItems, 4> kLightPoints{{
    {{{267, 44}, {61, 173}, {37, 43}, {225, 174}}},
    {{{218, 82}, {49, 185}, {35, 80}, {174, 184}}},
    {{{259, 59}, {75, 169}, {51, 54}, {220, 169}}},
    {},
    {{{264, 54}, {58, 192}, {40, 51}, {228, 185}}},
    {},
    {},
    {{{271, 50}, {66, 170}, {41, 43}, {224, 169}}},
    {{{463, 57}, {264, 179}, {960, 57}, {1151, 179}}},
}};

void addLooping(std::string_view name, Node* parent, Point position) {
    playLoop(ReturnStudioNode(fill("GameAction/Decoration/%s.csb", name), parent, 2, position));
}

}  // namespace

void addLampLights(int lampItem, Node* leftLamp, Node* rightLamp) {
    const auto& points = kLightPoints[lampItem];
    // An empty row means an item without lights, so no real row may start with the point (0, 0).
    if (points[0] == Point{}) return;
    const std::string light = roomPicture(lampItem == kPearlLamp ? "LightNode3.png" : "LightNode.png");
    // Points 0 and 1 go on the left lamp and 2 and 3 on the right, but the garland lamp has all
    // four on the left one. Odd points are the large lanterns, at scale 1.5.
    for (int i = 0; i < 4; ++i)
        CreateSprite(light, i < 2 || lampItem == kGarlandLamp ? leftLamp : rightLamp, 2, points[i], i % 2 ? 1.5 : 1);
}

void DecorationGoodsPrice::furnish(Node* room, const Items& items, RoomUse use, bool night) {
    use_ = use;
    night_ = night;
    DataLevelRead::AddDayNightScene(room);
    lampOrnament_ = room->add(make<Node>(), 14);
    floorOrnament_ = room->add(make<Node>(), 2);
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        // At night the lamps are drawn over the shade, which would otherwise cover them.
        const bool lit = night && (kind == Lamp || kind == RightLamp);
        pieces_[kind] = room->add(make<Sprite>(), lit ? kAboveShadeZ : drawingOrder(kind));
    }
    SetGoodsPostInit(items);
}

void DecorationGoodsPrice::SetGoodsPostInit(const Items& stored) {
    // A save may name an item that its kind does not have.
    Items items = stored;
    for (int kind = 0; kind < kDecoKinds; ++kind)
        if (items[kind] >= itemCount(kind)) items[kind] = 0;

    const bool level = use_ == RoomUse::Level;
    for (int kind = 0; kind < kDecoKinds; ++kind) {
        const Look look = lookOf(kind, items, night_);
        const bool overhead = kind == Valance || kind == Lamp || kind == RightLamp;
        const bool raised = level && (kind == Table || kind == RightTable);
        Sprite* sprite = pieces_[kind];
        // The lights and animations of the last items hang on the sprite and would pile up with
        // each change.
        sprite->removeChildren();
        sprite->setVisible(!look.picture.empty());
        sprite->setPicture(look.picture.empty() || (level && overhead) ? "bai.png" : look.picture);
        sprite->setPosition(raised ? look.point + kLevelTableRise : look.point);
    }
    // This follows the loop, which would otherwise clear the children and pictures that these
    // calls set.
    addOrnaments(items);
    if (use_ != RoomUse::Preview) animatePieces(items);
}

void DecorationGoodsPrice::addOrnaments(const Items& items) {
    floorOrnament_->removeChildren();
    if (items[Floor] == kSeaShell && items[Wall] == kSeaShell)
        CreateSprite(roomPicture("Other/LZ_ID_0.png"), floorOrnament_, 2, {780, 112});
    lampOrnament_->removeChildren();
    if (items[Lamp] == kCarouselLamp) addLooping("Dec_ID_2_Deng", lampOrnament_, {777, 555});
    if (!night_) return;
    addLampLights(items[Lamp], pieces_[Lamp], pieces_[RightLamp]);
}

void DecorationGoodsPrice::animatePieces(const Items& items) {
    // The number in a file name is not the item's: this door is item 8, and its water is
    // `Dec_ID_6_Shui`.
    if (items[Door] == kFountainDoor) addLooping("Dec_ID_6_Shui", pieces_[Door], {192, 137});
    if (items[Table] == kStreamTable) {
        pieces_[Table]->setPicture("PublicRes/TouchFangNull.png");
        addLooping("Dec_ID_6_ZhuoZi", pieces_[Table], {30, 0});
    }
    if (items[Jars] == kTreasureJars) {
        pieces_[Jars]->setPicture("SceneGame/Null_T.png");
        addLooping("Dec_ID_3_YuanBao", pieces_[Jars], {50, 50});
    }
    if (items[Lamp] == kMoonLamp && use_ == RoomUse::Live) {
        Sprite* moon = pieces_[Lamp];
        CreateSprite(roomPicture("LightNode2.png"), moon, 2, {94, 94});
        // Down 6 and up 6 again, so the moon ends each round at the height where it began.
        moon->run(forever(sequence(moveBy(2.1, {0, -6}), moveBy(2.25, {0, 6}))));
        moon->run(forever(rotateBy(33, 360)));
    }
}
