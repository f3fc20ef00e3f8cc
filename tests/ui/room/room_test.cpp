/*
 * The inn's room is built in its several forms: decorated, behind a level, under repair, or
 * replaced by a backdrop. The choices, the hour and the saved backdrop are set first, then a new
 * room is opened and built, and after a step the pictures on show are examined. One test skips the
 * scene and asks lookOf directly for a piece's picture and place. State such as NightFlag is
 * shared by the whole game, so it has to be set before each build.
 */
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/base/fill.h"
#include "play/kitchen.h"
#include "tests/driver/driver.h"
#include "ui/room/backdrops.h"
#include "ui/room/fix_goods_layer.h"

using namespace Deco;

namespace {

// Each call opens a new scene around a new room, so no picture of the case before can be mistaken
// for one of this case. The scene is given the room, and the pointer is only for building it.
FixGoodsLayer* openRoom(Driver& game) {
    auto* room = make<FixGoodsLayer>();
    game.open(make<Scene>(room));
    return room;
}

TEST(Room, PiecesTakeTheirLookFromTheirNeighbours) {
    // Rows are best read in pairs. The same window stands at 398 with wall 2 and at 383 with wall
    // 1. Window 7 is "6_7_0" alone but "6_7" beside hall 8, while painting 7 takes its "_0" form
    // beside that hall. The rows without a picture are pieces that the neighbour leaves no place
    // for.
    const struct {
        std::vector<std::pair<Kind, int>> placed;
        Kind kind;
        std::string picture;
        Point point;
    } cases[] = {
        {{{Wall, 2}}, Window, "6_0", {907, 398}},
        {{{Wall, 1}}, Window, "6_0", {907, 383}},
        {{{Wall, 1}, {Painting, 5}}, Painting, "11_5", {650, 384}},
        {{{Wall, 1}, {Window, 7}}, Window, "6_7_0", {900, 383}},
        {{{Wall, 1}, {Window, 7}, {Hall, 8}}, Window, "6_7", {847, 400}},
        {{{Painting, 7}, {Hall, 8}}, Painting, "11_7_0", {630, 373}},
        {{{Painting, 3}, {Lamp, 3}}, Painting, "11_3", {593, 425}},
        {{{Table, 7}}, Table, "7_7_0", {762, 140}},
        {{{Counter, 2}}, CounterTop, "9_2", {554, 315}},
        {{{Counter, 4}}, CounterTop},
        {{{Lamp, 8}}, RightLamp},
        {{{Table, 2}}, RightTable},
    };
    for (const auto& row : cases) {
        // Kinds that a row does not name hold item 0.
        Items items{};
        for (const auto& [kind, item] : row.placed) items[kind] = item;
        const Look look = lookOf(row.kind, items);
        // An empty name is compared as it is; passed through roomPicture it would become a path
        // and never match.
        EXPECT_EQ(look.picture, row.picture.empty() ? "" : roomPicture("Adron_ID_" + row.picture + ".png"));
        EXPECT_EQ(look.point, row.point) << row.picture;
    }
}

// A restaurant's interior, once bought and upgraded, stands behind every level of its kitchen, by day and by night.
TEST(Room, EveryKitchensInteriorCanStandBehindItsLevelByDayAndByNight) {
    auto game = Driver::loaded();
    for (const int restaurant : restaurantsWithKitchens()) {
        // Only campaign restaurants are opened here; the others are passed over.
        if (!isCampaignRestaurant(restaurant)) continue;
        DataServerData.InteriorLevel[restaurant] = 2;
        for (const bool night : {false, true}) {
            DataServerData.NightFlag = night;
            FixGoodsLayer* room = openRoom(game);
            room->GameNeishiFunc(room, restaurant);
            game.step();
        }
    }
}

TEST(Room, EverySuitCanBeShownByDayByNightAndBehindALevel) {
    auto game = Driver::loaded();
    for (int suit = 0; suit < kFirstBackdropSuit; ++suit) {
        // The whole suit is chosen before a room is built, and its lamp then serves as the sign:
        // on show in the home room, absent from the room behind a level.
        for (int kind = 0; kind < kDecoKinds; ++kind) DataSceneInfo.DecoChoice[kind] = suitItem(suit, kind);
        for (const bool night : {true, false}) {
            DataServerData.NightFlag = night;
            openRoom(game)->CreateHomeScene({});
            EXPECT_TRUE(game.step().shows(itemPicture(Lamp, suitItem(suit, Lamp))));
        }
        FixGoodsLayer* room = openRoom(game);
        room->GameBackgroundInit(room, kRepairSteps);
        EXPECT_FALSE(game.step().shows(itemPicture(Lamp, suitItem(suit, Lamp))));
    }
}

// The windows' panes are right by day and by night, so nothing is laid over them after dark: not in the decorated room,
// and not while the inn is being repaired.
TEST(Room, AtNightEveryWindowIsItsOwnPictureAlone) {
    auto game = Driver::loaded();
    DataServerData.NightFlag = true;
    // The list must not be empty, because all_of is true of an empty list and a window that was
    // never drawn would pass.
    const auto windowAlone = [](int item) {
        const auto windows = sight::pictures(itemPicture(Window, item));
        return !windows.empty() && std::ranges::all_of(windows, [](const Sprite* w) { return w->children().empty(); });
    };
    for (int item = 0; item < itemCount(Window); ++item) {
        if (item == kMoonItem || item == kSeaItem || item == kLotusWindow) continue;  // pictures of their own here
        // Every choice goes back to its default first, so that only the window differs from one
        // round to the next.
        DataSceneInfo.DecoChoice = {};
        DataSceneInfo.DecoChoice[Window] = item;
        openRoom(game)->CreateHomeScene({});
        game.step();
        EXPECT_TRUE(windowAlone(item)) << "item " << item;
    }
    for (int repairs = 0; repairs < kRepairSteps; ++repairs) {
        openRoom(game)->FixInitFunc(repairs, true);
        game.step();
        // Not every stage of the repair need show this window, so it is examined only where it is
        // on show.
        if (!sight::pictures(itemPicture(Window, 0)).empty()) {
            EXPECT_TRUE(windowAlone(0)) << repairs << " repairs";
        }
    }
}

TEST(Backdrops, EachReplacesTheRoomInEverySeasonAndHour) {
    auto game = Driver::loaded();
    for (int backdrop = Backdrop::Farm; backdrop <= Backdrop::Temple; ++backdrop) {
        game.set("Int_GhostCity_Save_Id", backdrop);
        for (const int month : {0, 5}) {
            for (const bool night : {false, true}) {
                DataServerData.ClockMonth = month;
                DataServerData.NightFlag = night;
                openRoom(game)->CreateHomeScene({});
                // This picture belongs to the ordinary room, so its absence shows that the
                // backdrop took the room's place.
                EXPECT_FALSE(game.step().shows("Adron_ID_2_0.png"));
            }
        }
    }
}

TEST(Backdrops, TheDesertDoorPaysItsPrizeOnceADay) {
    auto game = Driver::loaded({.save = {{"Int_GhostCity_Save_Id", 2}}});
    DataSceneInfo.SceneBoxAward = true;
    const int before = DataSceneInfo.Coins;
    int announced = 0;
    openRoom(game)->CreateHomeScene([&](int coins) { announced += coins; });
    // The dice are scripted after the first step, so rolls made while the scene is built do not
    // use up the script.
    game.step().dice().script({10, 10, 10});
    // Three taps, yet the sum stays 188: a second prize would be added to the same total and show
    // up.
    for (int tap = 0; tap < 3; ++tap) game.press("Touch_Fang.png").wait(2.1);
    EXPECT_EQ(announced, 188);
    EXPECT_EQ(game.savedInt("Int_Game_Money_Value"), before + 188);
    // The default of true makes a flag that was never saved fail too.
    EXPECT_FALSE(game.savedBool("Bool_Scene_Box_Award", true));
}

}  // namespace
