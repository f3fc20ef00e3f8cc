/*
 * Turns each *.table source into planned output. Its first line picks the restaurant, and with it
 * the fixed numbers that the kitchen and the levels are built from. Each later line is offered to
 * the kitchen first and then to the levels, and one that neither takes is an error. The shared
 * level tables pass through the levels of all restaurants, so they are planned once, after the
 * loop.
 */
#include "content/baker/tables.h"

#include <fmt/format.h>

#include "content/baker/tables_kitchen.h"
#include "content/baker/tables_levels.h"

namespace baker {
namespace {

constexpr int kFoods[kCampaignRestaurants] = {7,  9,  9,  11, 10, 10, 9,  11, 11, 8,  11, 5,  12, 10, 7,  10,
                                              12, 12, 12, 11, 10, 13, 12, 8,  10, 10, 13, 11, 13, 8,  13, 11};
constexpr int kStations[kCampaignRestaurants] = {3, 5, 6, 7,  4, 9,  8, 4,  5, 5,  3, 5, 7,  7, 7, 7,
                                                 8, 7, 7, 10, 9, 11, 7, 10, 7, 10, 8, 7, 10, 8, 5, 6};

Restaurant restaurantOf(const Line& line) {
    const std::vector<std::string> word = words(line.text);
    if (word.size() != 2 || word[0] != "restaurant") line.fail("a table opens with 'restaurant N'");
    const int id = line.integer(word[1]);
    if (id == kFirstNightMarket) return {line, id, 11, 11, 30, 30};
    if (id == kFirstNightMarket + 1) return {line, id, 11, 10, 30, 30};
    if (id < 0 || id >= kCampaignRestaurants) line.fail(fmt::format("there is no restaurant {}", id));
    // The check above keeps both array lookups in range. Restaurant 0 gets 20 levels, 1 to 9 get
    // 30 and 10 to 31 get 40; the hard levels are 30 throughout.
    return {line, id, kFoods[id], kStations[id], id == 0 ? 20 : id < 10 ? 30 : 40, 30};
}

}  // namespace

std::string jsonOfArrays(const std::vector<std::pair<std::string, Numbers>>& arrays) {
    std::vector<std::string> members;
    for (const auto& [name, numbers] : arrays) {
        std::vector<std::string> items;
        // Seven significant digits, without trailing zeros: a third is written as 0.3333333 and
        // 30.0 as 30.
        for (const double number : numbers) items.push_back(fmt::format("{:.7g}", number));
        members.push_back(fmt::format("\"{}\":[{}]", name, fmt::join(items, ",")));
    }
    return fmt::format("{{{}}}\n", fmt::join(members, ",\n"));
}

void planTables(const Sources& sources, Plan& plan) {
    SharedLevelTables shared;
    for (const Source& source : sources.withExtension(".table")) {
        if (source.lines.empty()) Line{source.file, 1}.fail("the table is empty: it opens with 'restaurant N'");
        const Restaurant restaurant = restaurantOf(source.lines[0]);
        Kitchen kitchen(restaurant);
        Levels levels(restaurant);
        for (const Line& line : std::span(source.lines).subspan(1)) {
            const std::vector<std::string> word = words(line.text);
            if (!kitchen.read(line, word) && !levels.read(line, word)) line.fail("unknown line '" + word[0] + "'");
        }
        kitchen.plan(plan);
        levels.plan(plan, shared);
    }
    shared.plan(plan);
}

}  // namespace baker
