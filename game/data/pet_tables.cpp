/*
 * Holds one row for each pet and finds rows by id or by series and skin. A row's position is the
 * pet's id, which also indexes `kSkills` and `PetOwned`, so rows must not be reordered. The rows
 * with a section are those that `kSkills` leaves at `SectionBonus`, and the two must be kept in
 * step.
 */
#include "data/pet_tables.h"

#include <algorithm>

#include "data/player_records.h"

namespace PetInfoData {
namespace {

using enum Unlock;

// Animation, series, skin, story figure, look point, section, unlock, price, carried.
constexpr std::array<Pet, kPets> kPetTable{{
    {"Cat", 0, 0, 49, {645, 280}, kNone, Free, 0, true},
    {"Cat_Ng", 0, 1, 46, {645, 280}, kNone, Event, 88888, true},
    {"YiYi", 3, 0, 31, {647, 282}, kNone, Event, 0, true},
    {"Zz", 2, 0, 29, {645, 280}, kNone, Chapter, 80000, true},
    {"Cat_Lu", 0, 2, 56, {645, 280}, kNone, Event, 88888, true},
    {"MaoMao", 6, 0, 41, {646, 270}, kNone, Event, 0, true},
    {"Nian", 7, 0, 33, {645, 270}, kNone, Event, 0, true},
    {"Ahuang", 1, 0, 40, {645, 272}, kNone, Rooftop, 0, true},
    {"Cat_WcLong", 5, 0, 39, {645, 274}, kNone, Event, 0, true},
    {"ID_09_HongDou", 4, 0, 51, {645, 275}, kNone, Event, 0, true},
    {"ID_10_Jc", 8, 0, 54, {643, 270}, kNone, Coins, 388888, false},
    {"ID_06_1", 7, 1, 53, {645, 265}, 0, Event, 0, false},
    {"ID_10_1", 8, 1, 57, {655, 260}, kNone, Coins, 688888, false},
    {"YiYi_Bl", 3, 1, 58, {645, 280}, 1, Event, 0, false},
    {"WcLong_1", 5, 1, 59, {646, 277}, 2, Event, 0, false},
    {"Zz_1", 2, 1, 62, {647, 267}, kNone, Chapter, 588888, true},
    {"MaoMao_1", 6, 1, 61, {652, 260}, 3, Event, 0, false},
    {"HongDou_BaoZang", 4, 1, 64, {648, 282}, 4, Event, 0, false},
    {"Nian_2_She", 7, 2, 65, {646, 272}, 5, Event, 0, false},
    {"YiYi_Yl", 3, 2, 66, {645, 273}, 0, Event, 0, false},
    {"Wc_Yl", 5, 2, 68, {650, 260}, 1, Event, 0, false},
    {"HongDou_Jiuwei", 4, 2, 69, {650, 260}, 2, Event, 0, false},
    {"MaoMao_2", 6, 2, 70, {650, 265}, 3, Event, 0, false},
    {"Bai_0_BaiShu", 9, 0, 71, {648, 270}, kNone, Event, 0, true},
    {"Pet_ID_24_Nian", 7, 3, 72, {640, 262}, 4, Event, 0, false},
}};

}  // namespace

const Pet& pet(int id) { return kPetTable[0 <= id && id < kPets ? id : 0]; }

// Series 7 with skin 2 gives id 18. A pair that no row has gives 0, which is also the id of a real
// pet.
int petId(int series, int skin) {
    for (int id = 0; id < kPets; ++id)
        if (kPetTable[id].series == series && kPetTable[id].skin == skin) return id;
    return 0;
}

// Within each series the skins run from 0 without gaps, so the count is also one past the last
// skin: series 7 has 4, skins 0 to 3.
int skinCount(int series) { return static_cast<int>(std::ranges::count(kPetTable, series, &Pet::series)); }

// `HomePet` is a series and not an id, so it has to go through `petId`: series 2 with skin 1 is
// pet 15, not pet 2.
const Pet& homePet() { return pet(petId(DataServerData.HomePet, DataServerData.HomePetSkin)); }

}  // namespace PetInfoData
