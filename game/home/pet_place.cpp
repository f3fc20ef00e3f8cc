/*
 * Works out a pet's point, scale and mark offset from fixed tables. The pet's own corrections are
 * looked up first, the mark is then lowered for a sleeper, and the backdrop decides which base
 * point and which scale they are combined with.
 */
#include "home/pet_place.h"

#include "data/sizes.h"
#include "ui/pet_figure.h"
#include "ui/room/backdrops.h"

namespace {

// By the table's item.
constexpr std::array<Point, kDecoItems> kTableTops = {{{578, 198},
                                                       {570, 199},
                                                       {610, 178},
                                                       {614, 192},
                                                       {608, 197},
                                                       {664, 200},
                                                       {572, 185},
                                                       {672, 135},
                                                       {630, 148},
                                                       {0, 0}}};
// By backdrop. The temple has a table of its own.
constexpr Point kBackdropCorners[] = {{605, 105}, {499, 153}, {585, 100}};

// A pet without an entry in `kBuilds` gets these defaults, and an entry there names just the
// fields that differ from them.
struct Build {
    int pet;
    Point onTable{};
    float tableScale = 1;
    Point inCorner{};
    float cornerScale = 0.9;
    Point mark{-15, 95};
};
// The pets that differ from the usual.
constexpr Build kBuilds[] = {
    {.pet = 2, .mark = {-30, 95}},
    {.pet = 9, .onTable = {1, 4}},
    {.pet = 10, .onTable = {-2, 0}},
    {.pet = 11, .onTable = {0, 3}},
    {.pet = 12, .onTable = {4, 2}, .inCorner = {10, -5}, .cornerScale = 0.75},
    {.pet = 13, .onTable = {-2, 0}, .mark = {-30, 95}},
    {.pet = 15, .tableScale = 0.9, .inCorner = {0, -5}, .cornerScale = 0.8},
    {.pet = 16, .onTable = {0, 3}, .tableScale = 0.9, .inCorner = {0, -5}, .cornerScale = 0.8, .mark = {-25, 140}},
    {.pet = 19, .onTable = {0, 3}},
    {.pet = 21, .inCorner = {0, -5}, .cornerScale = 0.8, .mark = {-35, 120}},
    {.pet = 22, .onTable = {-1, 2}, .mark = {-35, 110}},
    {.pet = 23, .onTable = {4, 2}},
    {.pet = 24, .onTable = {-1, 2}, .mark = {-15, 120}},
};

Build buildOf(int pet) {
    for (const Build& build : kBuilds)
        if (build.pet == pet) return build;
    return {.pet = pet};
}

}  // namespace

PetPlace petPlace(int pet, int backdrop, int tableItem, bool night) {
    const Build build = buildOf(pet);
    Point mark = build.mark;
    // A pet that sleeps by day has its mark lowered when it is not night, and keeps its x: {-30,
    // 95} becomes {-30, 55}.
    if (petSleepsByDay(pet) && !night) mark.y = 55;

    // Pet 9 beside table item 0 sits at {578, 198} + {1, 4} = {579, 202}.
    if (backdrop == kNoBackdrop) return {kTableTops[tableItem] + build.onTable, build.tableScale, mark};
    // The temple ignores both `tableItem` and the pet's table scale: pet 9 sits at {579, 202} +
    // {66, -45} = {645, 157}, at 0.75.
    if (backdrop == Backdrop::Temple)
        return {kTableTops[0] + build.onTable + Point(66, -45), 0.75, mark - Point(0, 15)};
    // There are corners for backdrops 0 to 2, so no other value may come this far. Pet 12 in
    // backdrop 1 sits at {499, 153} + {10, -5} = {509, 148}, at 0.75.
    return {kBackdropCorners[backdrop] + build.inCorner, build.cornerScale, mark};
}
