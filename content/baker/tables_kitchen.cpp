/*
 * Reads the kitchen lines of one restaurant, refuses values that do not fit, and lays the rest out
 * as flat number arrays in three JSON files. Line order matters: "places" and "vessels" belong to
 * the station read last, and "order" knows just the foods above it. Lines with places all go
 * through placesOf(), which also gathers their touch areas in one list. plan() has to come after
 * the last line, because the item counts, the menu at level 1 and overlapping touch areas can be
 * judged on the whole kitchen alone.
 */
#include "content/baker/tables_kitchen.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/data/sizes.h"
#include "game/data/table_ranges.h"

namespace baker {
namespace {

// The game's records hold so many.
constexpr size_t kUpgrades = kUpgradeLevels;
constexpr size_t kSlotCount = kStationSlots;
constexpr int kOthers = kMaxOtherItems;

using namespace TableRanges;
constexpr double kTouchPictureSize = 100;  // the game scales a picture of this size to make a touch area
constexpr double kSmallestTouch = 30;
constexpr int kSoupRestaurant = 14;  // its first station shows exactly two ladles of soup before any upgrade

const std::string kPictureKeys = "at scale z";
const std::string kPlaceKeys = kPictureKeys + " touch touch-at over";

void append(Numbers& numbers, std::initializer_list<double> more) { numbers.insert(numbers.end(), more); }

// A touch area of 150x80 points becomes the scale 1.5 by 0.8.
Pair touchScale(const Place& place) {
    return {place.touchSize.x / kTouchPictureSize, place.touchSize.y / kTouchPictureSize};
}

// The game's tables hold one property of all four slots after another. Slots beyond those given repeat the last.
template <class Property>
void appendForSlots(Numbers& numbers, const std::vector<Place>& places, Property property) {
    // Places A and B fill four slots as A, B, B, B. Without places a default Place fills them all,
    // so the number of entries stays the same.
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        const auto value = std::invoke(property, places.empty() ? Place() : places[std::min(slot, places.size() - 1)]);
        // std::invoke takes a member such as &Place::at as well as a function such as touchScale.
        // A Pair adds two numbers, x before y, and a plain value adds one. Since value is const,
        // its type has to be compared with const Pair.
        if constexpr (std::is_same_v<decltype(value), const Pair>) {
            append(numbers, {value.x, value.y});
        } else {
            numbers.push_back(value);
        }
    }
}

// The order of these calls is the layout of the table. For four slots it gives 8 + 4 + 4 + 1 + 8 +
// 8 = 33 numbers, the lone 0 between depths and touch areas included, whether places were given or
// not.
void appendSlotPlaces(Numbers& numbers, const std::vector<Place>& places) {
    appendForSlots(numbers, places, &Place::at);
    appendForSlots(numbers, places, &Place::scale);
    appendForSlots(numbers, places, &Place::z);
    numbers.push_back(0);
    appendForSlots(numbers, places, &Place::touchAt);
    appendForSlots(numbers, places, touchScale);
}

// Refuses a point outside what the game shows of the counter, or of the holder that the picture is drawn on.
void checkPlace(const Fields& fields, const std::string& what, Pair point, PlaceRange range) {
    fields.within(what + "'s x", point.x, range.x);
    fields.within(what + "'s y", point.y, range.y);
}

bool overlap(const Place& a, const Place& b) {
    // touchAt is the centre of an area, so the centres must be closer than half the summed sizes
    // on both axes. Areas 40 and 60 wide with centres 50 apart just meet: 100 < 100 is false, and
    // they do not overlap.
    return 2 * std::abs(a.touchAt.x - b.touchAt.x) < a.touchSize.x + b.touchSize.x &&
           2 * std::abs(a.touchAt.y - b.touchAt.y) < a.touchSize.y + b.touchSize.y;
}

// Reads "food 3 beef ...": the number is there for the reader and must be the next one.
template <class Item>
std::string nameOfNext(const Line& line, std::span<const std::string> word, const std::vector<Item>& earlier) {
    // A third word with '=' in it is already a field, which means that the name was left out.
    if (word.size() < 3 || word[2].find('=') != word[2].npos) line.fail("expected: " + word[0] + " NUMBER NAME fields");
    // Numbers start at 0 and leave no gaps, so an item's number is also its position in the vector
    // and in the table.
    if (line.integer(word[1]) != std::ssize(earlier)) line.fail(fmt::format("{} {} is next", word[0], earlier.size()));
    if (std::ranges::count(earlier, word[2], &Item::name) > 0) line.fail("the name " + word[2] + " is taken");
    return word[2];
}

// The first grade is there from the start.
std::vector<int> costsOf(const Fields& fields) {
    // The line gives one cost fewer than there are grades. The 0 put in front lines the costs up
    // with the other columns, which have kUpgrades entries.
    std::vector<int> costs = fields.integers("cost", kUpgrades - 1, kUpgradeCosts);
    costs.insert(costs.begin(), 0);
    return costs;
}

}  // namespace

// False means that the first word is not a kitchen word, and leaves the line to the caller. A
// kitchen word with bad fields is an error here and not a reason to return false.
bool Kitchen::read(const Line& line, std::span<const std::string> word) {
    if (word[0] == "food") {
        addFood(line, word);
    } else if (word[0] == "station") {
        addStation(line, word);
    } else if (word[0] == "places" || word[0] == "vessels") {
        addSlotPlaces(line, word);
    } else if (word[0] == "other") {
        addOther(line, word);
    } else if (word[0] == "fixed") {
        addFixed(line, word);
    } else if (word[0] == "order") {
        checkOrder(line);
    } else {
        return false;
    }
    return true;
}

std::vector<int> Kitchen::unlockLevels(const Fields& fields) const {
    const std::vector<int> levels = fields.integers("unlock", kUpgrades, kUnlockLevels);
    // Equal neighbours count as sorted: grades that unlock at 5 and 5 pass, 5 and 3 do not.
    if (!std::ranges::is_sorted(levels)) fields.line().fail("an upgrade unlocks before the grade below it");
    // This looks at the first grade alone, the one that decides whether the item appears in the
    // restaurant at all.
    if (levels[0] > restaurant_.levels) fields.line().fail("it unlocks after the restaurant's last level");
    return levels;
}

void Kitchen::addFood(const Line& line, std::span<const std::string> word) {
    Food food{.name = nameOfNext(line, word, foods_)};
    const Fields fields(line, word.subspan(3), "unlock price cost " + kPlaceKeys);
    const std::vector<int> unlock = unlockLevels(fields), cost = costsOf(fields);
    const std::vector<int> price = fields.integers("price", kUpgrades, kPrices);
    if (!std::ranges::is_sorted(price)) line.fail("an upgrade lowers the price");
    // The numbers go in grade by grade: unlock, price and cost of the first grade, then those of
    // the next. checkOrder() and plan() rely on this, reading upgrades[0] as the first unlock
    // level and upgrades[1] as the first price.
    for (size_t grade = 0; grade < kUpgrades; ++grade) {
        for (const auto* values : {&unlock, &price, &cost}) food.upgrades.push_back((*values)[grade]);
    }
    // A food with neither field keeps an empty pile, which layout() marks with a leading 0.
    if (fields.has("at") || fields.has("touch")) food.pile = placesOf(fields, food.name, 1, kInSight);
    foods_.push_back(food);
}

void Kitchen::addStation(const Line& line, std::span<const std::string> word) {
    Station station{.line = line, .name = nameOfNext(line, word, stations_)};
    const Fields fields(line, word.subspan(3), "unlock slots stock cook burn cost");
    const std::vector<int> unlock = unlockLevels(fields), cost = costsOf(fields);
    const bool isStock = fields.has("stock");
    if (isStock && fields.has("slots")) line.fail("a station has either slots or a stock");
    const std::vector<int> slots =
        isStock ? fields.integers("stock", kUpgrades, kStock) : fields.integers("slots", kUpgrades, kSlots);
    const std::vector<int> cook = fields.integers("cook", kUpgrades, kCookTimes, "0");
    const std::vector<int> burn = fields.integers("burn", kUpgrades, kBurnTimes, "0");
    if (!std::ranges::is_sorted(slots)) line.fail("an upgrade takes a slot away");
    // Times may stay equal or fall, as in 8, 8, 6. The last one is therefore the shortest, and
    // testing it against the minimum below covers all grades.
    if (!std::ranges::is_sorted(cook, std::greater())) line.fail("an upgrade slows the cooking");
    if (fields.has("cook") && cook.back() < kShortestCookTime) {  // a station without one only holds
        line.fail(fmt::format("cooking takes at least {} seconds", kShortestCookTime));
    }
    // The station is added at the end of this method, so an empty stations_ means that this is the
    // first one.
    if (restaurant_.id == kSoupRestaurant && stations_.empty() && slots[0] != 2)
        line.fail("the soup pot starts with 2");
    // Five numbers for each grade, where a food has three. Stock and slots share the second
    // column.
    for (size_t grade = 0; grade < kUpgrades; ++grade) {
        for (const auto* values : {&unlock, &slots, &cook, &burn, &cost}) station.upgrades.push_back((*values)[grade]);
    }
    // A stock counts as one slot however large it is, so one place is enough for it. Otherwise the
    // last entry is the largest, since the slots were found sorted above.
    station.mostSlots = isStock ? 1 : slots.back();
    stations_.push_back(station);
}

void Kitchen::addSlotPlaces(const Line& line, std::span<const std::string> word) {
    if (stations_.empty()) line.fail(word[0] + " belong below a station");
    Station& station = stations_.back();
    const bool areVessels = word[0] == "vessels";
    // A reference into the station, so the assignment below stores the places there directly.
    std::vector<Place>& places = areVessels ? station.vessels : station.places;
    if (!places.empty()) line.fail(fmt::format("{} has its {} already", station.name, word[0]));

    // Clock fields are accepted for places and not for vessels.
    const Fields fields(line, word.subspan(1), areVessels ? kPlaceKeys : kPlaceKeys + " clock clock-at clock-scale");
    places = placesOf(fields, station.name, kSlotCount, areVessels ? vesselRange(fields.has("touch")) : kInSight);
    if (!areVessels)
        for (const Place& place : places) checkPlace(fields, "the clock", place.clockAt, kInSight);
    // A single place will do for any number of slots, because appendForSlots() repeats it. Two or
    // more must cover the best grade: with 3 slots, two places are refused and three pass.
    if (places.size() > 1 && places.size() < station.mostSlots) {
        line.fail(fmt::format("{} {} for {} slots", places.size(), word[0], station.mostSlots));
    }
}

void Kitchen::addOther(const Line& line, std::span<const std::string> word) {
    // The -1 stands for a line that is too short, so word[1] is not read and the range check below
    // reports both mistakes with one message.
    const int index = word.size() < 3 ? -1 : line.integer(word[1]);
    if (index < 0 || index >= kOthers) line.fail("expected: other NUMBER NAME fields, with a number from 0 to 9");
    const Place place = placesOf(Fields(line, word.subspan(3), kPictureKeys), word[2], 1, kInSight)[0];
    // emplace() keeps the entry that is there and returns false for a repeated number. Unlike
    // foods and stations, these numbers may come in any order and leave gaps.
    if (!others_.emplace(index, place).second) line.fail(fmt::format("other {} is given twice", index));
}

void Kitchen::addFixed(const Line& line, std::span<const std::string> word) {
    if (word.size() < 4) line.fail("expected: fixed NAME at=X,Y touch=WxH");
    // The returned places are dropped on purpose: the call is made for its checks and for the
    // touch areas it records. A fixed item thus takes part in the overlap check but is written to
    // no table.
    placesOf(Fields(line, word.subspan(2), "at touch over"), word[1], kOthers, kInSight);
}

// "order dough wine <= sesame <= chilli": no food unlocks before those to the left of it.
void Kitchen::checkOrder(const Line& line) const {
    const std::vector<std::string> word = words(line.text);
    std::vector<const Food*> earlier, group;
    for (const std::string& name : std::span(word).subspan(1)) {
        if (name == "<=") {
            // The group just finished becomes the one to compare with, and a new one starts. In
            // "dough wine <= sesame <= chilli", sesame is compared with dough and wine, but chilli
            // with sesame alone, which is enough because the order carries over.
            earlier = std::exchange(group, {});
            continue;
        }
        const auto food = std::ranges::find(foods_, name, &Food::name);
        if (food == foods_.end()) line.fail(fmt::format("no food above is named '{}'", name));
        for (const Food* before : earlier) {
            // Foods that unlock at the same level satisfy the order.
            if (food->upgrades[0] < before->upgrades[0]) line.fail(name + " unlocks before " + before->name);
        }
        group.push_back(&*food);
    }
    // A line without "<=" leaves earlier empty, and one that ends in "<=" leaves group empty.
    if (earlier.empty() || group.empty()) line.fail("expected: order FOODS <= FOODS");
}

std::vector<Place> Kitchen::placesOf(const Fields& fields, const std::string& owner, size_t most, PlaceRange pictures) {
    const Line& line = fields.line();
    size_t count = fields.list("at").size();
    const size_t touchCount = fields.has("touch-at") ? fields.list("touch-at").size() : count;
    // The longest of the three lists sets the number of places. One at= with three clock-at= gives
    // three places, but touchCount stays 1, so the loop below records a touch area for the first
    // of them alone.
    count = std::max({count, touchCount, fields.has("clock-at") ? fields.list("clock-at").size() : 0});
    if (count > most) line.fail(fmt::format("{} places, but at most {} fit", count, most));

    const std::vector<Pair> at = fields.pairs("at", count), touch = fields.pairs("touch", count, "0x0");
    const std::vector<Pair> touchAt = fields.pairs("touch-at", count, fields.text("at"));
    const std::vector<Pair> clockAt = fields.pairs("clock-at", count, fields.text("at"));
    // clock= is an offset from clock-at=, which itself falls back to at=. With just at=200,120 the
    // clock stands at 200,170; once clock-at= is given, the default offset is 0,0 and the clock
    // stands exactly there.
    const std::vector<Pair> clock = fields.pairs("clock", count, fields.has("clock-at") ? "0,0" : "0,50");
    const std::vector<double> scale = fields.reals("scale", count, kScales, "1");
    const std::vector<double> clockScale = fields.reals("clock-scale", count, kScales, "1");
    const std::vector<int> z = fields.integers("z", count, kDepths, "2");

    std::vector<Place> places;
    for (size_t i = 0; i < count; ++i) {
        places.push_back({at[i],
                          scale[i],
                          z[i],
                          touchAt[i],
                          touch[i],
                          {clockAt[i].x + clock[i].x, clockAt[i].y + clock[i].y},
                          clockScale[i]});
        checkPlace(fields, "the place", at[i], pictures);
        if (!fields.has("touch") || i >= touchCount) continue;
        if (std::min(touch[i].x, touch[i].y) < kSmallestTouch) line.fail("touch= is in points, at least 30x30");
        checkPlace(fields, "the touch area", touchAt[i], kInSight);
        // Overlaps are not judged yet, since later lines can add more areas; checkTouchAreas()
        // compares them when the kitchen is planned.
        touchAreas_.push_back(
            {line, owner, fields.has("over") ? fields.list("over") : std::vector<std::string>(), places.back()});
    }
    return places;
}

void Kitchen::checkTouchAreas() const {
    for (size_t index = 0; index < touchAreas_.size(); ++index) {
        const TouchArea& area = touchAreas_[index];
        // Comparing with the earlier areas alone meets each pair once. Areas of the same owner are
        // compared too, so the slots of one station must not overlap either, unless over= allows
        // it.
        for (const TouchArea& other : std::span(touchAreas_).first(index)) {
            if (!overlap(area.place, other.place)) continue;
            // It is enough that one of the two names the other's owner in over=, whichever line
            // comes first.
            if (std::ranges::count(area.over, other.owner) + std::ranges::count(other.over, area.owner) > 0) continue;
            area.line.fail(fmt::format("the touch area of {} at {},{} overlaps that of {} at {},{} (line {})",
                                       area.owner, area.place.touchAt.x, area.place.touchAt.y, other.owner,
                                       other.place.touchAt.x, other.place.touchAt.y, other.line.number));
        }
    }
}

std::string Kitchen::layout() const {
    Numbers piles, slots, vessels, others;
    for (const Food& food : foods_) {
        const Place pile = food.pile.empty() ? Place() : food.pile[0];
        // Ten numbers for each food, with or without a pile, so the record of food n starts at 10
        // * n. The cast is needed because a braced list of doubles does not accept an int
        // variable.
        append(piles, {food.pile.empty() ? 0.0 : 1.0, pile.at.x, pile.at.y, pile.scale, static_cast<double>(pile.z), 0,
                       pile.touchAt.x, pile.touchAt.y, touchScale(pile).x, touchScale(pile).y});
    }
    // With four slots a station takes 1 + 33 + 4 + 8 = 46 numbers in slots and 2 + 33 = 35 in
    // vessels.
    for (const Station& station : stations_) {
        slots.push_back(station.places.empty() ? 0 : 1);  // whether the table lays them out
        appendSlotPlaces(slots, station.places);
        appendForSlots(slots, station.places, &Place::clockScale);
        appendForSlots(slots, station.places, &Place::clockAt);
        append(vessels, {station.vessels.empty() ? 0.0 : 1.0, 0});
        appendSlotPlaces(vessels, station.vessels);
    }
    // Walks all numbers and not just the map's entries, so a gap still gets its five numbers, led
    // by a 0, and later items keep their positions.
    for (int index = 0; index < kOthers; ++index) {
        const bool shown = others_.contains(index);
        const Place other = shown ? others_.at(index) : Place();
        append(others, {shown ? 1.0 : 0.0, other.at.x, other.at.y, other.scale, static_cast<double>(other.z)});
    }
    return jsonOfArrays({{"FoodsInfo", piles}, {"KitchenInfo", slots}, {"KitchenVes", vessels}, {"OtherInfo", others}});
}

void Kitchen::plan(Plan& plan) const {
    const Line& line = restaurant_.line;
    // The counts must match exactly: too many foods or stations are refused just like too few.
    if (std::ssize(foods_) != restaurant_.foods || std::ssize(stations_) != restaurant_.stations) {
        line.fail(fmt::format("this restaurant has {} foods and {} stations, not {} and {}", restaurant_.foods,
                              restaurant_.stations, foods_.size(), stations_.size()));
    }
    // A food that is unlocked at level 1 but has a first price of 0 does not count.
    if (std::ranges::none_of(foods_, [](const Food& food) { return food.upgrades[0] <= 1 && food.upgrades[1] > 0; })) {
        line.fail("no food with a price is on the menu at level 1");
    }
    checkTouchAreas();

    Numbers foods, stations;
    for (const Food& food : foods_) foods.insert(foods.end(), food.upgrades.begin(), food.upgrades.end());
    for (const Station& station : stations_) {
        // Either kind is enough, so a station with vessels alone passes. The error points to the
        // station's own line, not to the head of the table.
        if (station.places.empty() && station.vessels.empty()) station.line.fail(station.name + " has no places");
        stations.insert(stations.end(), station.upgrades.begin(), station.upgrades.end());
    }
    const int id = restaurant_.id;
    plan.addBytes(fmt::format("DataCsv/EditorData/Data_{}_Level.json", id), line, layout());
    plan.addBytes(fmt::format("DataCsv/GoodsInfo/Json_Foods_{}.json", id), line,
                  jsonOfArrays({{"ArrayFoodsData", foods}}));
    plan.addBytes(fmt::format("DataCsv/GoodsInfo/Json_Kits_{}.json", id), line,
                  jsonOfArrays({{"ArrayKitchenData", stations}}));
}

}  // namespace baker
