/*
 * Holds one table of the save's keys, each with its type, the indices it may carry and the values
 * it may hold, and uses it in two directions. Recognising takes a concrete name apart against the
 * rows until one fits; enumerating fills the indices of the rows in and hands out the resulting
 * names. The checks on a downloaded save rest on this table, so a row that is missing or too
 * narrow makes such a copy be refused whole. The table is built on first use and does not change
 * afterwards.
 */
#include "data/save_key_list.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <span>
#include <vector>

#include "data/currency.h"
#include "data/free_play.h"
#include "data/kinds.h"
#include "data/save_format.h"
#include "data/sizes.h"

namespace SaveKey {
namespace {

using Limits = std::numeric_limits<int>;

// The values of an index: one run, or two.
struct Indices {
    // The second run, 1 to 0, is empty because its lowest lies above its highest: no index is held
    // by it and a loop over it does nothing.
    constexpr Indices(int lowest, int highest) : runs{{{lowest, highest}, {1, 0}}} {}
    // The two runs must not overlap, or forEveryIndex would visit the shared indices twice.
    constexpr Indices(IntRange first, IntRange second) : runs{{first, second}} {}
    // Both ends of a run belong to it.
    constexpr bool holds(int index) const {
        return std::ranges::any_of(runs, [&](IntRange run) { return run.lowest <= index && index <= run.highest; });
    }
    std::array<IntRange, 2> runs;
};

// The count itself is left out: below(4) holds 0 to 3, and below(0) holds nothing.
constexpr Indices below(int count) { return {0, count - 1}; }

// Campaign and night restaurants share one numbering, and a number in neither run is refused.
constexpr Indices kRestaurants{{0, kCampaignRestaurants - 1},
                               {kFirstNightRestaurant, kFirstNightRestaurant + kNightRestaurants - 1}};
constexpr Indices kCampaign = below(kCampaignRestaurants);
constexpr Indices kFreePlayModes = below(2);
// Ids of the calendars' events and activities, of lessons, of kinds of video and of bands of restaurants: none
// reaches a hundred.
constexpr Indices kSmallId = below(100);

constexpr IntRange kAmount{0, Limits::max()};                          // balances, counts and steps
constexpr IntRange kIdOrNone{-1, Limits::max()};                       // an id, or -1 for none
constexpr IntRange kAnyInt{Limits::min(), Limits::max()};              // stamps
constexpr IntRange kCampaignRestaurantOrEnd{0, kCampaignRestaurants};  // the last means all are finished
constexpr IntRange kNightRestaurantOrEnd{kFirstNightRestaurant, kFirstNightRestaurant + kNightRestaurants};
// Unlike the range above it, this one stops at the last stall and has no value for having
// finished.
constexpr IntRange kNightStall{kFirstNightRestaurant, kFirstNightRestaurant + kNightRestaurants - 1};
constexpr IntRange kUpgradeLevel{0, kUpgradeLevels - 1};
constexpr IntRange kModeOrNone{-1, toInt(Mode::HardCampaign)};
constexpr IntRange kPetOrNone{-1, kPets - 1};
constexpr IntRange kHeroOutfitOrNone{-1, kHeroOutfits - 1};
constexpr IntRange kTaskStatus{toInt(TaskStatus::Running), toInt(TaskStatus::Doubled)};

// One row of the table. The spelling has a "%d" for each index, in the order of `indices`, and
// only the first `indexCount` of those mean anything. The spelling is a view, so the key's text
// must outlive the row.
struct Listed {
    Type type;
    std::string_view spelling;
    int indexCount;
    std::array<Indices, 3> indices;
    IntRange values;
};

// Builds a row from a typed key, taking the type and the number of indices from the key itself so
// that the two cannot disagree.
template <Type T, int N, class... Ranges>
constexpr Listed listed(const Key<T, N>& key, IntRange values, Ranges... indices) {
    static_assert(sizeof...(Ranges) == N, "each index of a listed key has its range");
    // Indices has no default constructor, so the array needs some filler. It is never consulted,
    // as the readers stop at `indexCount`.
    std::array<Indices, 3> filled{kSmallId, kSmallId, kSmallId};
    int at = 0;
    ((filled[at++] = indices), ...);
    return {T, key.spelling, N, filled, values};
}
template <int N, class... Ranges>
constexpr Listed ints(const Int<N>& key, IntRange values, Ranges... indices) {
    return listed(key, values, indices...);
}
template <int N, class... Ranges>
constexpr Listed bools(const Bool<N>& key, Ranges... indices) {
    // The range only completes the row: a downloaded bool is judged by the words true and false,
    // not by these numbers.
    return listed(key, {0, 1}, indices...);
}
// A text has no numeric range, so 0 to 0 is a mere filler.
constexpr Listed text(const Text& key) { return listed(key, {0, 0}); }

// A key may have several rows when its range depends on an index, as kNightGoodsLevel does for the
// candy goods. Such rows must not share an index combination, since recognising takes the first
// that fits and enumerating would visit the name twice. An int or bool key that the game begins to
// store needs a row here, or downloaded copies holding it are refused.
const std::vector<Listed>& everyKey() {
    // Being a static local, the list is built on the first call only, and the returned reference
    // stays valid for later ones.
    static const std::vector<Listed> list{
        // The save itself and the account.
        ints(kFormatVersion, {0, SaveFormat::kCurrentVersion}),
        ints(kProgressCounter, kAmount),
        text(kUserId),
        text(kLoginInfo),
        text(kAccountText),
        bools(kAdultAccount),
        bools(kPrivacyAccepted),
        ints(kWhatsNewSeen, {0, SaveFormat::kNewestNotice}),
        text(kIgnoredVersion),
        ints(kScreenTimeKind, kIdOrNone),
        // Settings.
        ints(kLanguage, {0, 1}),
        bools(kSwitch, below(4)),
        ints(kVolume, {0, 100}, below(2)),
        // Balances.
        ints(kCoins, {0, kMaxCoins}),
        // Each purchase asks for no more than the balance holds.
        ints(kPlumTokens, kAmount),
        ints(kJade, kAmount),
        ints(kSilk, kAmount),
        ints(kLuxury, kAmount),
        ints(kVitality, kAmount),
        ints(kVitalityCountdown, kAmount),
        ints(kVitalityStamp, kAnyInt),
        // The campaign and its story.
        ints(kRestaurant, kCampaignRestaurantOrEnd),
        ints(kLevel, {0, kMaxLevels - 1}),
        bools(kLevelOpen),
        ints(kHardRestaurant, kCampaignRestaurantOrEnd),
        ints(kHardLevel, {0, kHardLevels - 1}),
        ints(kLastMainMode, kModeOrNone),
        ints(kLossesInARow, {0, kReportedLossesInARow}),
        bools(kStoryPending),
        ints(kStoryId, kIdOrNone),
        bools(kRepairPending),
        ints(kRepairStep, {0, kRepairSteps}),
        bools(kHomeFuncOpen, below(kHomeFuncs)),
        bools(kTeachPending, below(kTutorials)),
        bools(kLessonPending, kSmallId),
        // Upgrades.
        ints(kFoodLevel, kUpgradeLevel, kRestaurants, below(kMaxFoods)),
        ints(kStationLevel, kUpgradeLevel, kRestaurants, below(kMaxStations)),
        ints(kGoodsLevel, {0, kTopGoodsLevel}, kRestaurants, below(kGoodsKinds)),
        ints(kNightGoodsLevel, {0, kTopGoodsLevel}, kRestaurants, below(kNightCandyGoods)),
        ints(kNightGoodsLevel, {0, kTopCandyLevel}, kRestaurants, Indices(kNightCandyGoods, kNightCandyGoods)),
        // Free play.
        ints(kDifficulty, {-1, toInt(Difficulty::Top)}, kFreePlayModes),
        bools(kInPool, kFreePlayModes, kCampaign),
        ints(kYsRestaurant, kCampaignRestaurantOrEnd),
        ints(kYsLevel, kIdOrNone),
        ints(kYsHardGoal, kIdOrNone),
        ints(kYsHardRule, kIdOrNone),
        bools(kYsPlayKind, below(kFreePlayKinds)),
        ints(kYsJadeChance, kAmount),
        ints(kYsWinsForEvent, kAmount),
        ints(kTzRestaurant, kCampaignRestaurantOrEnd),
        ints(kTzLevel, kIdOrNone),
        ints(kTzHandicap, kIdOrNone),
        ints(kTzHardGoal, kIdOrNone),
        ints(kTzHardRule, kIdOrNone),
        bools(kTzPlayKind, below(kFreePlayKinds)),
        ints(kTzSilkChance, kAmount),
        ints(kTzLuxuryChance, kAmount),
        // The night market.
        ints(kNightRestaurant, kNightRestaurantOrEnd),
        ints(kNightLevel, {0, kNightLevels - 1}),
        ints(kNightHardRestaurant, kNightRestaurantOrEnd),
        ints(kNightHardLevel, {0, kNightLevels - 1}),
        ints(kSecondRunRestaurant, kNightStall),
        ints(kSecondRunLevel, {0, kSecondRunLevels - 1}),
        ints(kSecondRunHardRestaurant, kNightStall),
        ints(kSecondRunHardLevel, {0, kSecondRunHardLevels - 1}),
        ints(kNightMainDifficulty, {0, 1}),
        ints(kSecondRunDifficulty, {0, 1}),
        ints(kPuzzlePieces, kAmount, kSmallId),
        ints(kPuzzleProgress, kAmount, kSmallId),
        bools(kPuzzleFinished, kSmallId),
        ints(kPuzzleShownAtHome, kIdOrNone),
        ints(kCollectible, kAmount, kRestaurants),
        ints(kCollectibleProgress, kAmount, kRestaurants),
        // The rooftop's event heroes.
        bools(kEventHeroStageOpen, below(6), below(7)),
        ints(kEventHeroReward, {0, 2}, below(6), Indices(3, 6)),
        // Collections.
        ints(kDecoChoice, {-1, kDecoItems - 1}, below(kDecoKinds)),
        bools(kDecoOwned, below(kDecoKinds), below(kDecoItems)),
        bools(kHomeWindow),
        ints(kGuestOutfitState, {0, toInt(OutfitState::Worn)}, below(kGuestKinds), below(kGuestOutfits)),
        ints(kOutfitSectionBonus, kAmount, kSmallId),
        ints(kOutfitShopStamp, kAnyInt),
        ints(kOutfitShopSurplus, kAnyInt),
        bools(kOutfitShopForSale, below(9)),
        bools(kOutfitShopLuxury, below(9)),
        bools(kHeroOutfitOwned, below(kHeroes), below(kHeroOutfits)),
        ints(kHeroOutfitWorn, kHeroOutfitOrNone, below(kHeroes)),
        ints(kHeroOutfitShown, kHeroOutfitOrNone, below(kHeroes)),
        ints(kInteriorLevel, kAmount, kCampaign),
        bools(kInteriorEquipped, kCampaign),
        bools(kPetOwned, below(kPets)),
        bools(kFollowRewardPending, below(2)),
        ints(kHomePet, kPetOrNone),
        ints(kHomePetSkin, {-1, kPetSkins - 1}),
        ints(kYsPet, kPetOrNone),
        ints(kTzPet, kPetOrNone),
        // Time stamps and day counts.
        ints(kLeftAtStamp, kAnyInt),
        ints(kVideoWaitStamp, kAnyInt),
        ints(kLastDayOfYear, {0, 365}),
        ints(kLastWeekday, {0, 6}),
        ints(kDaysSinceCloudCheck, kAmount),
        ints(kDaysPlayed, kAmount),
        // What a new day, or a new week, resets.
        ints(kVideosToday, kAmount),
        ints(kVideosOfKindToday, kAmount, kSmallId),
        ints(kVideoClicksToday, kAmount),
        bools(kCatQuestionOpen),
        ints(kCatAnswersToday, kAmount),
        bools(kBoxPrizeReady),
        bools(kRooftopStoryWaiting),
        ints(kTaskProgress, kAmount, below(kDailyTasks)),
        ints(kTaskState, kTaskStatus, below(kDailyTasks)),
        ints(kNightTaskProgress, kAmount, below(kNightTasks)),
        ints(kNightTaskState, kTaskStatus, below(kNightTasks)),
        ints(kAdTrackVideos, kAmount),
        ints(kAdTrackBox, kIdOrNone, below(kAdTrackBoxes)),
        ints(kWeeklyPlumTokens, {0, kPlumTokensAWeek}),
        // Timed activities.
        ints(kActivityMoney, kAmount, kSmallId),
        ints(kActivityChapters, kAmount, kSmallId),
        ints(kActivityExchangeAllowance, {0, kUsualExchangeAllowance}, kSmallId),
        bools(kActivityBoxClaimed, kSmallId, kSmallId),
        ints(kActivitySeen, kIdOrNone),
        ints(kGuestActivitySeen, kIdOrNone),
        ints(kActivityShopSeen, kIdOrNone),
        ints(kPrayerVersion, kAmount),
        ints(kPrayerPet, kIdOrNone),
        bools(kPrayerPrizeDrawn, below(6)),
        ints(kPrayerPool, kIdOrNone),
        ints(kPrayerGuarantee, {-1, 5}),
        ints(kPrayerOddGuarantee, {-1, 5}),
        ints(kPrayerEvenGuarantee, {-1, 5}),
        // What a level pays out, and what it may cost.
        ints(kJadeMisses, kAmount),
        ints(kLuxuryMisses, kAmount),
        ints(kAntiqueChance, kAmount, kRestaurants),
        ints(kYsBalance, kAmount),
        ints(kTzBalance, kAmount),
        ints(kFreeRevives, {0, kFirstFreeRevives}),
        // Older formats.
        bools(kOldPrayerPetOwned, below(2)),
        bools(kOldInteriorOwned, kCampaign),
        ints(kOldGuestOutfitWorn, kIdOrNone, below(kGuestKinds)),
        bools(kOldGuestOutfitOwned, below(kGuestKinds), below(kGuestOutfits)),
    };
    return list;
}

// The int at the front of `text`, as the store writes one.
std::optional<int> takeInt(std::string_view& text) {
    const std::size_t digitsFrom = text.starts_with('-') ? 1 : 0;
    // When nothing but digits follows, this is npos, and substr then takes the whole text.
    const std::size_t end = text.find_first_not_of("0123456789", digitsFrom);
    const std::string_view number = text.substr(0, end);
    // Refuses a text without digits, such as a lone minus, and a leading zero before further
    // digits: "0" passes, "07" does not. Otherwise "07" and "7" would both pass for the same
    // index.
    if (number.size() == digitsFrom || (number.size() > digitsFrom + 1 && number[digitsFrom] == '0')) return {};
    int value = 0;
    const auto [past, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // A number too large for an int ends here: 2147483647 passes, 2147483648 does not.
    if (error != std::errc() || past != number.data() + number.size()) return {};
    // Only a success moves the front of the text. "12_3" gives 12 and leaves "_3" for the caller,
    // while a failure leaves the text as it was.
    text.remove_prefix(number.size());
    return value;
}

// Walks the name and the spelling side by side, one placeholder at a time. For the spelling
// "a_%d_%d" and the name "a_3_12" it matches "a_", takes 3, matches "_", takes 12, and finds both
// remainders empty.
bool spells(const Listed& key, std::string_view name) {
    std::string_view spelling = key.spelling;
    for (int index = 0; index < key.indexCount; ++index) {
        // Relies on the spelling having a placeholder for each counted index. The text after one
        // must not begin with a digit or with another placeholder, since takeInt takes all the
        // digits it finds.
        const auto placeholder = spelling.find("%d");
        if (!name.starts_with(spelling.substr(0, placeholder))) return false;
        name.remove_prefix(placeholder);
        spelling.remove_prefix(placeholder + 2);
        const auto value = takeInt(name);
        // An index out of range rejects this row only; the caller goes on to the next, which is
        // how two rows can divide the indices of one key.
        if (!value || !key.indices[index].holds(*value)) return false;
    }
    // What is left must agree exactly, so a name with something extra at its end fails. For a key
    // without indices this is the whole comparison.
    return name == spelling;
}

// Calls `visit` with every index of `key` that the list takes, filled in from the first index on.
void forEveryIndex(const Listed& key, std::array<int, 3>& indices, int from,
                   const std::function<void(std::span<const int>)>& visit) {
    // All indices are set. A key without any arrives here at once and is visited a single time
    // with an empty span. The span looks into the caller's array, which later visits overwrite, so
    // a visitor must not keep it.
    if (from == key.indexCount) return visit(std::span(indices).first(key.indexCount));
    for (const IntRange run : key.indices[from].runs) {
        for (int index = run.lowest; index <= run.highest; ++index) {
            indices[from] = index;
            // The last index changes fastest: ranges of two and three values give (0,0), (0,1),
            // (0,2), (1,0), (1,1) and (1,2).
            forEveryIndex(key, indices, from + 1, visit);
        }
    }
}

}  // namespace

void List::forEveryName(const std::function<void(const Recognised&)>& visit) {
    for (const Listed& key : everyKey()) {
        // Names of texts are not handed out, although recognise does know them.
        if (key.type == Type::Text) continue;
        std::array<int, 3> indices{};
        forEveryIndex(key, indices, 0, [&](std::span<const int> filled) {
            std::string name = spell(key.spelling, filled);
            // The return ends the lambda for an int key, so that the line below is reached by
            // bools alone. The visitor gets a temporary and has to copy whatever it wants to keep.
            if (key.type == Type::Int) return visit({Stored<Type::Int>(std::move(name)), key.values});
            visit({Stored<Type::Bool>(std::move(name)), key.values});
        });
    }
}

std::string unheldValue(std::string_view key, std::string_view value) {
    return fmt::format("\"{}\" holds \"{}\", which its key does not", key, value);
}

// Takes the text only if the number fills it completely: "12" gives 12, while "12x" leaves "x"
// over and gives nothing, as does an empty text.
std::optional<int> readStoredInt(std::string_view text) {
    const auto value = takeInt(text);
    return text.empty() ? value : std::nullopt;
}

// Tries the rows in order and returns the key under its concrete name, indices filled in, with the
// value range of the row that fitted. It does not look at a value; comparing one with the range is
// left to the caller.
std::optional<Recognised> List::recognise(std::string_view name) {
    for (const Listed& key : everyKey()) {
        if (!spells(key, name)) continue;
        // Copies the name, which may be a view into a longer text, so that the returned key does
        // not depend on that text.
        const std::string stored(name);
        switch (key.type) {
            case Type::Int: return Recognised{Stored<Type::Int>(stored), key.values};
            case Type::Bool: return Recognised{Stored<Type::Bool>(stored), key.values};
            case Type::Text: return Recognised{Stored<Type::Text>(stored), key.values};
        }
    }
    // Reached by a name that no row spells and equally by a known key with an index out of its
    // range; the caller cannot tell the two apart.
    return std::nullopt;
}

}  // namespace SaveKey
