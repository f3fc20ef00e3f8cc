/*
 * Checks the pet tables against each other by turning each id into its series and skin and back.
 */
#include "data/pet_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(Pets, EveryCellOfASeriesNamesItsOwnPet) {
    const std::array skins{3, 1, 2, 3, 3, 3, 3, 4, 2, 1};
    for (int series = 0; series < kPetSeries; ++series) EXPECT_EQ(PetInfoData::skinCount(series), skins[series]);
    for (int id = 0; id < kPets; ++id)
        EXPECT_EQ(PetInfoData::petId(PetInfoData::pet(id).series, PetInfoData::pet(id).skin), id);
    // Series 1 has one skin, so skin 3 lies outside it and gives 0.
    EXPECT_EQ(PetInfoData::petId(1, 3), 0);
}

}  // namespace
