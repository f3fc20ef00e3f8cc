// How the kinds of dish follow one another in a level's orders: in turn, or by percentages, spread out evenly.
#pragma once

#include <span>
#include <vector>

struct MixPart {
    int kind;
    int percent = 0;  // none in a mix that takes turns; the last kind gets whatever the others leave
};

// The restaurant's mix for so many kinds on the menu. Empty for a restaurant that does not exist.
std::span<const MixPart> mixOf(int restaurant, int kindsOnMenu, bool hardCampaign);
// How many kinds the restaurant has with every food available.
int dishKindsOf(int restaurant);

namespace FoodsMenuFunc {

// Each gives the kinds of `count` dishes in a row.
std::vector<int> MenuCommonCount(int count, std::span<const MixPart> mix);      // in turn
std::vector<int> MenuCommonCountBili(int count, std::span<const MixPart> mix);  // by percentages
std::vector<int> kindsInOrder(int count, std::span<const MixPart> mix);         // whichever the mix asks for

}  // namespace FoodsMenuFunc
