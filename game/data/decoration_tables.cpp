/*
 * Holds the catalogue of decorations and works out the picture and place of each piece. Everything
 * is looked up in kKinds, whose rows stand in the order of the Kind enum, so a row must not move
 * without its enumerator. lookOf is the entry for drawing: it sends windows, paintings and
 * followers to helpers of their own, because their look depends on the other items placed, and
 * gives the rest their usual picture and point. Nothing here is stored or changed.
 */
#include "data/decoration_tables.h"

#include "engine/base/fill.h"

namespace Deco {
namespace {

using engine::fill;
using engine::Point;

using Prices = std::array<int, kDecoItems>;
// Indexed by item. Items without a price here are 0, which isSpecial reads as not for sale, so a
// forgotten price turns an item into a special one.
constexpr Prices kLargePrices{0, 3500, 4375, 0, 5500};
constexpr Prices kSmallPrices{0, 3000, 3750, 0, 4800};

// pictureId numbers the kind in the picture files and differs from its Kind: Wall is 2 in both,
// but Charm is 4 and its pictures carry 13. An itemCount of 0 marks a kind that follows another.
struct KindRow {
    int pictureId, z, itemCount;
    Prices prices;
    std::array<Point, kDecoItems> points;  // by item; a single one serves them all
};

// clang-format off
constexpr std::array<KindRow, kDecoKinds> kKinds{{
    {1, 2, 10, {0, 5000, 5000, 6250, 0, 7800}, {{{780, 390}}}},
    {0, 1, 10, {0, 4500, 4500, 5625, 0, 7000}, {{{780, 116}}}},
    {2, 5, 10, {0, 4000, 4000, 5000, 0, 6250},
     {{{780, 330}, {780, 330}, {780, 330}, {780, 330}, {780, 330}, {780, 330}, {780, 317}, {780, 323}, {780, 313}, {780, 337}}}},
    {3, 4, 9, kLargePrices,
     {{{750, 601}, {750, 601}, {750, 601}, {750, 601}, {750, 601}, {790, 590}, {750, 601}, {750, 601}, {750, 601}}}},
    {13, 8, 9, kSmallPrices,
     {{{1248, 448}, {1244, 459}, {1236, 439}, {1240, 450}, {1243, 456}, {1237, 434}, {1252, 460}, {1237, 479}, {1255, 418}}}},
    {16, 9, 9, kLargePrices,
     {{{1372, 404}, {1372, 404}, {1372, 404}, {1345, 362}, {1370, 405}, {1344, 123}, {1361, 402}, {1316, 244}, {1368, 282}}}},
    {10, 10, 9, kSmallPrices,
     {{{459, 408}, {464, 398}, {457, 400}, {461, 401}, {461, 403}, {461, 395}, {462, 409}, {463, 398}, {462, 381}}}},
    {11, 11, 9, kSmallPrices,
     {{{657, 399}, {657, 397}, {665, 390}, {593, 425}, {654, 400}, {650, 394}, {652, 398}, {646, 400}, {680, 398}}}},
    {5, 12, 9, kSmallPrices,
     {{{562, 250}, {562, 248}, {562, 248}, {562, 249}, {560, 268}, {588, 246}, {587, 284}, {560, 281}, {576, 244}}}},
    {6, 13, 9, kLargePrices,
     {{{907, 398}, {905, 396}, {905, 395}, {915, 336}, {905, 396}, {909, 394}, {909, 398}, {847, 400}, {922, 402}}}},
    {14, 14, 9, kLargePrices,
     {{{402, 580}, {401, 559}, {390, 582}, {773, 561}, {406, 574}, {400, 570}, {384, 584}, {410, 574}, {780, 575}}}},
    {15, 15, 0, {},
     {{{1147, 577}, {1155, 558}, {1160, 580}, {}, {1145, 573}, {1152, 568}, {1144, 584}, {1124, 573}}}},
    {12, 16, 9, kSmallPrices,
     {{{762, 270}, {769, 277}, {785, 265}, {750, 326}, {780, 287}, {767, 272}, {767, 272}, {746, 268}, {768, 276}}}},
    {9, 17, 0, {}, {{{547, 276.5}, {567, 314}, {554, 315}, {557, 301}}}},
    {4, 18, 9, {0, 3800, 4750, 0, 5500},
     {{{388, 296}, {394, 290}, {388, 290}, {380, 220}, {384, 290}, {334, 228}, {348, 298}, {382, 270}, {402, 259}}}},
    {7, 19, 9, {0, 4000, 5000, 0, 6250},
     {{{567, 111}, {560, 139}, {811, 122}, {795, 137}, {800, 114}, {795, 138}, {758, 137}, {762, 140}, {820, 140}}}},
    {8, 20, 0, {}, {{{997, 114}, {1001, 138}}}},
}};
// clang-format on

constexpr int kHighWallDrop = 15;

Look usual(int kind, int item) { return {itemPicture(kind, item), kKinds[kind].points[item]}; }

// The second picture of an item has the usual name with "_0" added.
Look variant(int kind, int item, Point point) {
    return {roomPicture(fill("Adron_ID_%d_%d_0.png", kKinds[kind].pictureId, item)), point};
}

// A follower is shown only beside the items that have a place for it.
Look following(int kind, int leadersItem) {
    // A point left at zero means no place. Lamp item 3 has an empty entry in the RightLamp row,
    // and item 8 lies past its last entry, so both hide the right lamp. The follower's picture
    // takes the leader's item number.
    return kKinds[kind].points[leadersItem] == Point{} ? Look{} : usual(kind, leadersItem);
}

// A smaller y is lower here: window item 0 has y 398 and hangs at 383 on wall 1, but stays at 398
// on wall 2.
Look hung(Look look, const Items& items, int drop = kHighWallDrop) {
    if (!BoolWallHight(items[Wall])) look.point.y -= static_cast<float>(drop);
    return look;
}

Look windowLook(const Items& items, bool night) {
    const int item = items[Window];
    // Beside its own hall the window joins up and keeps its exact place, whatever the wall; apart
    // from it, it takes the other picture and drops with the wall like an ordinary one.
    if (item == kSeaItem)
        return items[Hall] == kSeaShell ? usual(Window, item) : hung(variant(Window, item, {900, 398}), items);
    if (item == kMoonItem)
        return items[Hall] == kMoonShell ? usual(Window, item) : hung(variant(Window, item, {910, 399}), items);
    const Look look = usual(Window, item);
    // The night picture uses the day's point, so only the image changes.
    return hung(night && item == kLotusWindow ? variant(Window, item, look.point) : look, items);
}

Look paintingLook(const Items& items) {
    const int item = items[Painting];
    // The moon painting joins up with the lamp, not with the hall as the moon window does.
    if (item == kMoonItem)
        return items[Lamp] == kMoonItem ? usual(Painting, item) : hung(variant(Painting, item, {650, 397}), items);
    // Here the second picture is the joined one, the reverse of the sea window. Apart from the
    // hall the painting falls through to its usual look.
    if (item == kSeaItem && items[Hall] == kSeaShell) return variant(Painting, item, {630, 373});
    return hung(usual(Painting, item), items, item == 5 ? 10 : kHighWallDrop);
}

}  // namespace

int itemCount(int kind) { return kKinds[kind].itemCount; }
int price(int kind, int item) { return kKinds[kind].prices[item]; }
// Item 0 also has price 0 but does not count as special.
bool isSpecial(int kind, int item) { return item > 0 && price(kind, item) == 0; }
int drawingOrder(int kind) { return kKinds[kind].z; }

int suitItem(int suit, int kind) {
    constexpr std::array<int, kSuits> kShellItems{0, 1, 3, 5, 4, 6, 7, 8, 9};
    // Both arrays are kSuits long with nine values given, so suits 9 to 12 get item 0. Suit 4 maps
    // to the moon pieces, item 4 for the shell and 3 for the rest.
    constexpr std::array<int, kSuits> kOtherItems{0, 1, 2, 4, 3, 5, 6, 7, 8};
    if (!hasItems(kind)) return 0;
    // Wall item 1 belongs to no suit; for hall and floor it is item 2 that is left out.
    if (suit == 1 && kind == Wall) return 2;
    // Relies on Hall, Floor and Wall being the first three enumerators.
    return kind <= Wall ? kShellItems[suit] : kOtherItems[suit];
}

std::string roomPicture(std::string_view name) { return "SceneHome/UI_Scene_Adron/" + std::string(name); }
std::string itemPicture(int kind, int item) {
    return roomPicture(fill("Adron_ID_%d_%d.png", kKinds[kind].pictureId, item));
}
// Icons are numbered by the Kind itself, not by pictureId.
std::string itemIcon(int kind, int item) { return roomPicture(fill("IconUI/Icon_%d_%d.png", kind, item)); }

bool BoolWallHight(int wallItem) { return wallItem == 0 || wallItem == 2 || wallItem == 4 || wallItem == 7; }

// These are the pieces that suitItem gives for suit 5: shell item 6, window item 5.
bool hasShutters(const Items& items) { return items[Window] == 5 && items[Wall] == 6 && items[Hall] == 6; }

Look lookOf(int kind, const Items& items, bool night) {
    const int item = items[kind];
    switch (kind) {
        case Hall:
        // Hall and floor have one point for all items; the other entries of their rows are zero.
        case Floor: return {itemPicture(kind, item), kKinds[kind].points[0]};
        case Window: return windowLook(items, night);
        case Painting: return paintingLook(items);
        case RightLamp: return following(kind, items[Lamp]);
        case CounterTop: return following(kind, items[Counter]);
        case RightTable: return following(kind, items[Table]);
        case Door:
        case Table:
            // The sea door and table join up with the floor, and only their picture changes when
            // it is another.
            if (item == kSeaItem && items[Floor] != kSeaShell) return variant(kind, item, kKinds[kind].points[item]);
            [[fallthrough]];
        default: return usual(kind, item);
    }
}

}  // namespace Deco
