// How many there are of everything: the sizes of the global records, and the ids of the restaurants.
#pragma once

#include <array>
#include <cstddef>

template <class T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

// Restaurants. The id after the last one of the campaign (32) or of the night market (102) means "all finished"
// and has no content.
inline constexpr int kCampaignRestaurants = 32;
inline constexpr int kFirstNightRestaurant = 100;
inline constexpr int kNightRestaurants = 2;

constexpr bool isCampaignRestaurant(int id) { return 0 <= id && id < kCampaignRestaurants; }
constexpr bool isNightRestaurant(int id) {
    return kFirstNightRestaurant <= id && id < kFirstNightRestaurant + kNightRestaurants;
}
constexpr bool hasContent(int id) { return isCampaignRestaurant(id) || isNightRestaurant(id); }

// One restaurant.
inline constexpr int kMaxLevels = 40;
inline constexpr int kHardLevels = 30;
inline constexpr int kFreePlayLevels = 18;
inline constexpr int kMaxFoods = 20;
inline constexpr int kMaxStations = 15;
inline constexpr int kStationSlots = 4;
inline constexpr int kMaxOtherItems = 10;
inline constexpr int kUpgradeLevels = 3;  // of a food or a station: 0 to 2
inline constexpr int kGoodsKinds = 5;
inline constexpr int kNightGoodsKinds = 6;                     // the night market's, with its candies
inline constexpr int kNightCandyGoods = kNightGoodsKinds - 1;  // whose level is the candies a stall starts with
inline constexpr int kTopCandyLevel = 5;
inline constexpr int kTopGoodsLevel = 10;
inline constexpr int kNightLevels = 30;                                 // of a stall's main run
inline constexpr int kSecondRunLevels = 54, kSecondRunHardLevels = 12;  // a third of them for each goal

// One level.
inline constexpr int kMaxGuests = 40;
inline constexpr int kMaxOrderedDishes = 100;
inline constexpr int kMaxDishKinds = 10;
inline constexpr int kMaxDishes = 50;

// The player's collections.
inline constexpr int kDecoKinds = 17;
inline constexpr int kDecoItems = 10;
inline constexpr int kRepairSteps = 10;
inline constexpr int kHomeFuncs = 6;
inline constexpr int kGuestKinds = 6;
inline constexpr int kGuestOutfits = 8;
inline constexpr int kHeroes = 3;
inline constexpr int kHeroOutfits = 4;
inline constexpr int kPets = 25;
inline constexpr int kPetSeries = 10;
inline constexpr int kPetSkins = 4;
inline constexpr int kTutorials = 10;
inline constexpr int kDailyTasks = 5;
inline constexpr int kNightTasks = 3;
inline constexpr int kAdTrackBoxes = 5;

// Counts that only fall from where they start, or rise no further than here.
inline constexpr int kPlumTokensAWeek = 25;         // of the rooftop's plum tokens, each Monday
inline constexpr int kUsualExchangeAllowance = 20;  // of an activity's coin bundles at the generous rate
inline constexpr int kFirstFreeRevives = 3;         // of lost levels, never given again
inline constexpr int kReportedLossesInARow = 5;     // as the statistics server hears of them
