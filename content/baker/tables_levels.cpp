/*
 * Reads the level lines of a restaurant into settings for each level, then turns them into the
 * number rows of its normal and its hard table. Several lines may add to one level, so checks that
 * combine settings wait until the rows are built. Data goes from read() through valueAt() into the
 * levels, and from there through row() and table() into the plan. Levels::plan() also leaves the
 * restaurant's share of the common tables in SharedLevelTables, whose own plan() must therefore
 * run after the restaurants have been planned.
 */
#include "content/baker/tables_levels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/data/sizes.h"
#include "game/data/table_ranges.h"

namespace baker {
namespace {

// The game's records hold so many.
constexpr size_t kRows = kMaxLevels;
constexpr size_t kDifficulties = 3;
constexpr size_t kGoalKindCount = 3;
constexpr int kLenientRestaurants = 3;  // their normal levels ask for two dishes or one heart less
constexpr double kFirstGuestSeated = 6.5;
using namespace TableRanges;
constexpr Range kDishes = kDishesPerGuest;

// Both enums follow the order of the choices in kSettings, because valueAt() returns a choice as
// its position there: "hearts" is the third goal and so 2. Reordering one without the other would
// change what a level asks for.
enum Goal { Coins, Dishes, Hearts };
enum Limit { Guests, Seconds };

// Either `choices` is filled and the value is a position in it, or the value is a number that must
// lie within `range`.
struct Setting {
    std::vector<std::string_view> choices;  // in the game's numbering; none for a number
    Range range;
    bool whole = false;
};

const std::map<std::string, Setting> kSettings = {
    {"goal", {{"coins", "dishes", "hearts"}}},
    {"rule", {{"none", "angry", "burnt", "trash", "angry+burnt", "angry+trash", "burnt+trash", "all"}}},
    {"special",
     {{"none", "hidden", "blinking", "pickup", "pickup+hidden", "mixed", "pickup+blinking", "pickup+mixed"}}},
    {"limit", {{"guests", "seconds"}}},
    {"guests", {.range = kGuests, .whole = true}},  // the game tells the two limits apart by their size
    {"seconds", {.range = kSeconds, .whole = true}},
    {"percent", {.range = kCoinPercent, .whole = true}},
    {"pace", {.range = kPace}},
    {"dishes", {.range = kDishes}},
    {"spawn", {.range = kSpawn}},
};

// A field's value for one of the `count` levels of its line: lists repeat, and "a..b" rises evenly over the line.
double valueAt(const Fields& fields, const std::string& key, int index, int count) {
    const Line& line = fields.line();
    const Setting& setting = kSettings.at(key);
    const std::vector<std::string> items = fields.list(key);
    // Surplus values would never be reached by the index below, so they are refused rather than
    // dropped.
    if (std::ssize(items) > count) line.fail(fmt::format("{}= has more values than the line has levels", key));
    // Two items over five levels give first, second, first, second, first.
    const std::string& item = items[index % items.size()];

    if (!setting.choices.empty()) {
        const auto choice = std::ranges::find(setting.choices, item);
        if (choice == setting.choices.end()) {
            line.fail(fmt::format("{} '{}' is none of: {}", key, item, fmt::join(setting.choices, ", ")));
        }
        // The position is the number stored: for "rule", "none" is 0 and "burnt" is 2.
        return static_cast<double>(choice - setting.choices.begin());
    }
    // Without dots, substr(0, npos) is the whole item, and `last` becomes the same as `first`.
    // Both ends are checked against the range, so what lies between them is within it too.
    const size_t dots = item.find("..");
    const double first = fields.within(key, line.real(item.substr(0, dots)), setting.range);
    const double last = dots == item.npos ? first : fields.within(key, line.real(item.substr(dots + 2)), setting.range);
    // The share of the way runs over the levels of the line, not over the items of the list: 2..3
    // over five levels gives 2, 2.25, 2.5, 2.75, 3. A line for a single level takes the first end,
    // which also avoids dividing by zero.
    const double value = std::lerp(first, last, count > 1 ? index / (count - 1.0) : 0.0);
    // Fractions keep two decimals: 1..2 over four levels gives 1, 1.33, 1.67, 2.
    return setting.whole ? std::round(value) : std::round(value * 100) / 100;
}

}  // namespace

// "free" belongs to campaign restaurants and the two "second" lines to night markets; in the wrong
// kind of restaurant they return false like an unknown word. `word` must not be empty.
bool Levels::read(const Line& line, std::span<const std::string> word) {
    if (word[0] == "normal" || word[0] == "hard") {
        readCurve(line, word);
    } else if (word[0] == "free" && !restaurant_.isNightMarket()) {
        readFreePlay(Fields(line, word.subspan(1), "counted pace dishes"));
    } else if ((word[0] == "second" || word[0] == "second-hard") && restaurant_.isNightMarket()) {
        const Fields fields(line, word.subspan(1), "pace dishes spawn");
        // A run is five numbers: three paces, then dishes and spawn. SharedLevelTables::plan()
        // counts on that length. Assigning the paces first means a repeated line replaces the run
        // instead of growing it.
        Numbers& run = secondRun_[word[0] == "second" ? 0 : 1] = fields.reals("pace", kGoalKindCount, kPace);
        run.insert(run.end(), {fields.real("dishes", kDishes), fields.real("spawn", kSpawn)});
    } else {
        return false;
    }
    return true;
}

// Sets the named settings on a stretch of levels and leaves their other settings alone, so a later
// line can change one value of a few levels that an earlier line described.
void Levels::readCurve(const Line& line, std::span<const std::string> word) {
    const bool hard = word[0] == "hard";
    std::vector<Level>& levels = hard ? hard_ : normal_;
    const std::vector<std::string> ends = split(word.size() > 1 ? word[1] : "", '-');
    // A single number has no dash, so front and back are the same piece and the line covers one
    // level.
    const int first = line.integer(ends.front()), last = line.integer(ends.back());
    if (ends.size() > 2 || first < 1 || last < first || last > std::ssize(levels)) {
        line.fail(fmt::format("the {} levels are 1-{}", word[0], levels.size()));
    }
    const std::string common = "goal rule limit guests seconds pace dishes spawn ";
    // Percent and special share one column of the row, so a line may give just the one that its
    // kind of level writes there.
    const Fields fields(line, word.subspan(2), common + (hard || restaurant_.isNightMarket() ? "special" : "percent"));

    for (int number = first; number <= last; ++number) {
        Level& level = levels[number - 1];
        level.line = line;
        // Naming one of the two limits also chooses it. With both on the line the choice stays as
        // it was, unless limit= settles it. This stands before the loop so that an explicit limit=
        // wins.
        if (fields.has("guests") != fields.has("seconds"))
            level.values["limit"] = fields.has("guests") ? Guests : Seconds;
        for (const auto& [key, setting] : kSettings) {
            // On a line for levels 5-8, level 6 has index 1 of 4.
            if (fields.has(key)) level.values[key] = valueAt(fields, key, number - first, last - first + 1);
        }
    }
}

void Levels::readFreePlay(const Fields& fields) {
    freePlay_ = {.countedDishes = fields.real("counted", kDishes),
                 .pace = fields.reals("pace", kDifficulties, kFreePlayPace),
                 .dishes = fields.reals("dishes", kDifficulties, kDishes)};
}

// Checks one level as a whole and returns its seven numbers. Complaints point at the last line
// that changed the level; a level without values has no such line, so the restaurant's line is
// blamed.
Numbers Levels::row(const Level& level, bool hard, const std::string& name) const {
    if (level.values.empty()) restaurant_.line.fail(name + " is not described");
    const auto refuse = [&](const std::string& reason) { level.line.fail(name + " " + reason); };
    const auto optional = [&](const std::string& key, double fallback) {
        return level.values.contains(key) ? level.values.at(key) : fallback;
    };
    const auto needed = [&](const std::string& key) {
        if (!level.values.contains(key)) refuse("lacks " + key + "=");
        return level.values.at(key);
    };
    const bool normalCampaign = !hard && !restaurant_.isNightMarket();
    const bool timed = static_cast<Limit>(needed("limit")) == Seconds;
    const int goal = static_cast<int>(needed("goal"));
    const double dishes = needed("dishes"), limit = needed(timed ? "seconds" : "guests");
    // Pace decides how many guests fit into a timed level, so it is required there; a level
    // limited by guests falls back to 1.
    const double pace = timed ? needed("pace") : optional("pace", 1);
    const double spawn = hard && !restaurant_.isNightMarket() ? 1 : needed("spawn");
    const double percent = normalCampaign && goal == Coins ? needed("percent") : optional("percent", 100);

    // The planned maximums apply to timed levels as well, so the time is first turned into a
    // number of guests.
    const int guests =
        timed ? guestsWithin(static_cast<int>(limit), static_cast<float>(pace), kGuestGap) : static_cast<int>(limit);
    const int orders = dishesOf(guests, static_cast<float>(dishes));
    if (!kPlannedGuests.holds(guests))
        refuse(fmt::format("has {} guests, not {} to {}", guests, kPlannedGuests.least, kPlannedGuests.most));
    if (orders > kPlannedDishes.most) refuse(fmt::format("has {} orders, more than {}", orders, kPlannedDishes.most));
    // In the lenient restaurants, ids 0 to 2, two orders less two dishes, or one guest less one
    // heart, would leave a goal of nothing.
    if (normalCampaign && restaurant_.id < kLenientRestaurants &&
        ((goal == Dishes && orders <= 2) || (goal == Hearts && guests <= 1))) {
        refuse("is won by doing nothing");
    }
    // With ten guests and a spawn of 3 the last one comes at 6.5 + 9 * 3 = 33.5, so a limit of 33
    // is refused and 34 passes.
    if (timed && kFirstGuestSeated + (guests - 1) * spawn >= limit) refuse("ends before its last guest has come");
    // The row carries no names, so the order is the format. The limit stands there without its
    // kind, and the sixth number is percent or special.
    return {needed("goal"), optional("rule", 0), limit, pace, dishes, normalCampaign ? percent : optional("special", 0),
            spawn};
}

// The game wants forty rows however many levels are played; the spare ones repeat the last.
std::string Levels::table(bool hard) const {
    const std::vector<Level>& levels = hard ? hard_ : normal_;
    Numbers numbers;
    for (size_t index = 0; index < kRows; ++index) {
        const std::string name = fmt::format("{} level {}", hard ? "hard" : "normal", index + 1);
        // With 30 levels, rows 31 and up repeat level 30. The original is checked before its
        // copies, so an error names the real level. There must be at least one level to repeat.
        const Numbers values = row(levels[std::min(index, levels.size() - 1)], hard, name);
        numbers.insert(numbers.end(), values.begin(), values.end());
    }
    return jsonOfArrays({{"SceneLevelData", numbers}});
}

void Levels::plan(Plan& plan, SharedLevelTables& shared) const {
    const int id = restaurant_.id;
    plan.addBytes(fmt::format("DataCsv/LevelInfo/Json_Level_{}.json", id), restaurant_.line, table(false));
    plan.addBytes(fmt::format("DataCsv/LevelInfoKn/Json_Level_{}_Kn.json", id), restaurant_.line, table(true));
    if (restaurant_.isNightMarket()) {
        for (const Numbers& run : secondRun_) {
            if (run.empty()) restaurant_.line.fail("a night market needs a 'second' and a 'second-hard' line");
            // The normal run goes in first and the hard one behind it, ten numbers together. They
            // are appended, so planning a night market twice into the same `shared` would double
            // them.
            shared.secondRun[id].insert(shared.secondRun[id].end(), run.begin(), run.end());
        }
    } else {
        if (!freePlay_) restaurant_.line.fail("the 'free' line is missing");
        shared.freePlay[id] = *freePlay_;
    }
}

// The first table holds a pair for each campaign restaurant in order of id, followed by the pace
// and dishes pairs of the three difficulties, again by restaurant. The two parts are gathered
// separately and joined at the end.
void SharedLevelTables::plan(Plan& plan) const {
    const Line origin{.file = "the shared level tables"};
    Numbers counted, timed;
    for (int id = 0; id < kCampaignRestaurants; ++id) {
        const FreePlay play = freePlay.contains(id) ? freePlay.at(id) : FreePlay();
        counted.insert(counted.end(), {0, play.countedDishes});
        for (size_t difficulty = 0; difficulty < kDifficulties; ++difficulty) {
            timed.insert(timed.end(), {play.pace[difficulty], play.dishes[difficulty]});
        }
    }
    counted.insert(counted.end(), timed.begin(), timed.end());
    plan.addBytes("DataCsv/LevelInfo/LevelDataComYs.json", origin, jsonOfArrays({{"ComLevelDataYs", counted}}));

    // Two runs of five numbers. The second night market starts at index 10, and a market without
    // an entry keeps its zeros, so the others do not shift.
    constexpr size_t kNumbersOfMarket = 10;
    Numbers runs(2 * kNumbersOfMarket);
    for (const auto& [id, numbers] : secondRun) {
        std::ranges::copy(numbers, runs.begin() + (id - kFirstNightMarket) * kNumbersOfMarket);
    }
    plan.addBytes("DataCsv/LevelInfo/LevelDataComHj.json", origin, jsonOfArrays({{"ComLevelDataYs", runs}}));
}

}  // namespace baker
