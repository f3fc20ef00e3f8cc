/*
 * Settles which kind each dish in a level's orders has. `mixOf` finds the restaurant's row in a
 * fixed table and hands out a view of one of its mixes, and `kindsInOrder` turns that mix and a
 * dish count into a list of kinds, either in plain rotation or by percentages. The views point
 * into tables that last as long as the program, so they stay valid after the call. An unknown
 * restaurant gives an empty mix, which in turn gives an empty list.
 */
#include "play/orders/mixes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace {

using Mix = std::vector<MixPart>;

struct MixRow {
    // Each number stands in one row; `rowOf` takes the first match, so a second row for the same
    // restaurant would have no effect.
    std::vector<int> restaurants;
    Mix twoKinds;
    Mix threeKinds;
    Mix fourKinds;  // empty where there are only three
    Mix hard;       // empty where the hard campaign has no mix of its own
};

// These must stay above `kMixes`, which copies them while the program starts up, in order of
// definition.
const Mix kOneKind{{0}};
const Mix kTwoInTurn{{0}, {1}};
const Mix kThreeInTurn{{0}, {1}, {2}};
const Mix kFourInTurn{{0}, {1}, {2}, {3}};
const Mix kThirds{{2, 33}, {1, 33}, {0, 34}};

// A percent of 40 gives {1, 40}, {0, 60}. Up to 50 the second kind is the rarer one and rightly
// comes first.
Mix secondKindAt(int percent) { return {{1, percent}, {0, 100 - percent}}; }

// In a mix by percentages the rarest kind stands first.
const MixRow kMixes[] = {
    {{0}, kTwoInTurn, kThreeInTurn, {}, {{2, 28}, {1, 28}, {0, 44}}},
    {{1}, kTwoInTurn, kThreeInTurn, {}, {{2, 30}, {1, 35}, {0, 35}}},
    {{2}, kTwoInTurn, kThreeInTurn, {}, {{1, 30}, {2, 35}, {0, 35}}},
    {{3, 5, 6}, kTwoInTurn, kThreeInTurn, kFourInTurn, kFourInTurn},
    {{4, 7, 8, 9}, kTwoInTurn, kThreeInTurn, {}, kThreeInTurn},
    {{10}, kTwoInTurn, kThreeInTurn, {}, {{1, 30}, {2, 30}, {0, 40}}},
    {{11, 12, 13}, kTwoInTurn, kThreeInTurn},
    {{14}, secondKindAt(45), {{1, 30}, {2, 35}, {0, 35}}},
    {{15, 16, 26, 27, 28}, secondKindAt(45), kThirds},
    {{17}, secondKindAt(45), {{2, 30}, {1, 33}, {0, 37}}},
    {{18}, secondKindAt(40), {{2, 25}, {1, 35}, {0, 40}}},
    {{19, 22}, secondKindAt(40), kThirds},
    {{20}, secondKindAt(40), kThirds, {}, kThirds},
    {{21}, secondKindAt(38), kThirds},
    {{23}, secondKindAt(40), {{1, 25}, {2, 35}, {0, 40}}},
    {{24}, secondKindAt(40), {{1, 33}, {2, 33}, {0, 34}}, {}, {{1, 33}, {2, 33}, {0, 34}}},
    {{25}, secondKindAt(35), {{2, 27}, {1, 27}, {0, 46}}, {}, {{2, 27}, {1, 27}, {0, 46}}},
    {{29, 30, 31}, secondKindAt(40), {{2, 30}, {1, 30}, {0, 40}}},
    {{100}, secondKindAt(40), {{2, 30}, {1, 30}, {0, 40}}, {{3, 22}, {2, 22}, {1, 26}, {0, 30}}},
    {{101}, secondKindAt(40), {{2, 30}, {1, 30}, {0, 40}}, {{3, 24}, {2, 24}, {1, 24}, {0, 28}}},
};

const MixRow* rowOf(int restaurant) {
    for (const MixRow& row : kMixes) {
        if (std::ranges::count(row.restaurants, restaurant) > 0) return &row;
    }
    return nullptr;
}

// A row without a fourth kind falls back on its mix of three.
const Mix& fullMix(const MixRow& row) { return row.fourKinds.empty() ? row.threeKinds : row.fourKinds; }

// Shares are cut down to whole dishes and the last part takes what is left, so they add up to
// `count`: 20 dishes at 28, 28 and 44 percent make 5, 5 and 10. The mix must not be empty.
std::vector<int> sharesOf(int count, std::span<const MixPart> mix) {
    std::vector<int> shares;
    int rest = count;
    for (const MixPart& part : mix.first(mix.size() - 1)) {
        shares.push_back(part.percent * count / 100);
        rest -= shares.back();
    }
    shares.push_back(rest);
    return shares;
}

void logExtras(const std::vector<int>& extras) {
    // The first part's extra is 0, being measured against itself, so it is not logged.
    if (extras.size() == 2) engine::log("LogNum = {}", extras[1]);
    if (extras.size() == 3) engine::log("Bnum = {}, Cnum = {}", extras[1], extras[2]);
    if (extras.size() == 4) engine::log("Bnum={}, Cnum={}, Dnum={}", extras[1], extras[2], extras[3]);
}

}  // namespace

std::span<const MixPart> mixOf(int restaurant, int kindsOnMenu, bool hardCampaign) {
    const MixRow* row = rowOf(restaurant);
    if (!row) return {};
    // A hard mix applies whatever the number of kinds on the menu.
    if (hardCampaign && !row->hard.empty()) return row->hard;
    switch (kindsOnMenu) {
        case 1: return kOneKind;
        case 2: return row->twoKinds;
        case 3: return row->threeKinds;
        default: return fullMix(*row);
    }
}

int dishKindsOf(int restaurant) {
    const MixRow* row = rowOf(restaurant);
    return row ? static_cast<int>(fullMix(*row).size()) : 0;
}

namespace FoodsMenuFunc {

std::vector<int> MenuCommonCount(int count, std::span<const MixPart> mix) {
    std::vector<int> kinds;
    for (int entry = 0; entry < count; ++entry) kinds.push_back(mix[entry % std::ssize(mix)].kind);
    return kinds;
}

// Every round has one dish of each kind. What the other kinds have beyond the first one's share comes as extras before
// some of the rounds, at an even spacing.
std::vector<int> MenuCommonCountBili(int count, std::span<const MixPart> mix) {
    // One mark for each part, so a mix by percentages can have at most four.
    constexpr std::string_view kRegularMarks[] = {"1", "2", "3", "4"};
    constexpr std::string_view kExtraMarks[] = {"", " x ", " A ", " D "};

    std::vector<int> remaining = sharesOf(count, mix);
    std::vector<int> extras;
    for (int share : remaining) extras.push_back(std::max(0, share - remaining.front()));
    // Shares of 4 and 6 give extras of 0 and 2 and a spacing of 4 / 3, so the extras come before
    // rounds 2 and 3: 1 0, 0 1 0, 0 1 0, 1 0. The 1 in the divisor keeps it above zero when there
    // are no extras, and makes the last one fall due before the rounds run out.
    const float spacing = static_cast<float>(remaining.front()) / static_cast<float>(std::ranges::max(extras) + 1);
    logExtras(extras);

    std::vector<int> kinds;
    std::string pattern;
    const auto draw = [&](std::size_t part, std::string_view mark) {
        // A part whose share is used up is passed over, so the list ends at exactly `count`
        // dishes.
        if (remaining[part] <= 0) return false;
        --remaining[part];
        kinds.push_back(mix[part].kind);
        pattern += mark;
        return true;
    };
    float nextExtra = 1;
    for (float round = 1; std::ssize(kinds) < count; ++round) {
        // With few dishes the first share can be 0, and so the spacing too. All extras then come
        // before round 1, and the check on what is left of them is what ends this loop.
        for (; spacing * nextExtra < round && std::ranges::max(extras) > 0; ++nextExtra) {
            for (std::size_t part = 1; part < mix.size(); ++part) {
                if (extras[part] > 0 && draw(part, kExtraMarks[part])) --extras[part];
            }
        }
        for (std::size_t part = 0; part < mix.size(); ++part) draw(part, kRegularMarks[part]);
    }
    engine::log("=== : {}", pattern);
    return kinds;
}

std::vector<int> kindsInOrder(int count, std::span<const MixPart> mix) {
    // Both ways of making the list need at least one part: the rotation divides by the number of
    // parts.
    if (mix.empty()) return {};
    return mix.front().percent > 0 ? MenuCommonCountBili(count, mix) : MenuCommonCount(count, mix);
}

}  // namespace FoodsMenuFunc
