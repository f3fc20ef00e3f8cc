/*
 * Builds the repeated parts of kitchen tables and checks a finished plan against the size of the
 * game's table. The helpers return plain lists for a `Station` or a `KitchenRules` to hold, and
 * keep no state. `misfit` reports the first thing that does not fit and stops there.
 */
#include "play/kitchen/plan.h"

#include <fmt/format.h>

// Depth falls from 5 as the list goes on: three places get 5, 4 and 3, so the first is drawn in
// front.
std::vector<Piece> portionsAt(std::string_view picture, std::initializer_list<Point> places) {
    std::vector<Piece> portions;
    for (int z = 5; const Point at : places) portions.push_back({picture, z--, at});
    return portions;
}

// With plain dish 10, the first topping leads from 10 to 11 and from 12 to 13, the second from 10
// to 12 and from 11 to 13. No step starts from a dish that already has that topping.
std::vector<Topping> eitherOrBoth(int plain, int first, const Piece& firstPiece, int second, const Piece& secondPiece) {
    const int withFirst = plain + 1, withSecond = plain + 2, withBoth = plain + 3;
    return {{first, plain, withFirst, firstPiece},
            {first, withSecond, withBoth, firstPiece},
            {second, plain, withSecond, secondPiece},
            {second, withFirst, withBoth, secondPiece}};
}

// Dish 20 with toppings 5 and 6 gives 20 plain, 21 with 5, 22 with 6 and 23 with both. Plain
// dishes need numbers far enough apart for this: two toppings take up four numbers.
std::vector<Composition> withToppings(std::vector<Composition> plain, std::initializer_list<int> toppings) {
    std::vector<Composition> dishes = std::move(plain);
    for (int worth = 1; const int topping : toppings) {
        // The loop runs over a copy, since adding to the list being walked would invalidate its
        // iterators.
        for (Composition topped : std::vector(dishes)) {
            topped.dish += worth;
            topped.of.push_back(topping);
            dishes.push_back(std::move(topped));
        }
        worth *= 2;
    }
    return dishes;
}

// No step here is `onlyIfUnused`, so after a dish is served the same touch is still offered as a
// tap to the other items.
KitchenRules KitchenRules::servingFirst() {
    return {.touchOrder = {
                {Reach::Piles, InLesson::Asked},
                {Reach::Appliances, InLesson::Asked},
                {Reach::ServeAppliances},
                {Reach::ServeOthers},
                {.reach = Reach::Candies, .inLesson = InLesson::Barred, .endsTouch = true},
                {Reach::Others},
                {Reach::Trash, InLesson::Barred},
            }};
}

// Starts from the usual order, where this changes the piles and the appliances; the trash stays
// barred.
KitchenRules KitchenRules::pressedBeforeTheLesson() {
    KitchenRules rules;
    for (TouchStep& step : rules.touchOrder)
        if (step.inLesson == InLesson::Asked) step.inLesson = InLesson::PressedThenAsked;
    return rules;
}

KitchenRules KitchenRules::othersInLesson() {
    return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                           {Reach::Appliances, InLesson::Asked},
                           {Reach::Others, InLesson::Asked},
                           {Reach::ServeAppliances},
                           {Reach::Trash, InLesson::Barred}}};
}

namespace {

std::string misfitOfRows(const std::vector<Station>& rows, std::string_view kind, int foods) {
    for (int place = 0; place < std::ssize(rows); ++place) {
        const Station& row = rows[place];
        if (row.row == kNone) return fmt::format("{} row {} has no label", kind, place);
        if (row.row != place)
            return fmt::format("{} row {} is labelled {}: a row is missing or out of order", kind, place, row.row);
        // `kNone` is below any count and passes, while food 10 of 10 fails because foods are
        // numbered from 0.
        if (row.needs >= foods) return fmt::format("{} {} needs food {} of {}", kind, place, row.needs, foods);
        for (const Topping& topping : row.toppings)
            if (topping.pile >= foods)
                return fmt::format("{} {} takes a topping from pile {} of {}", kind, place, topping.pile, foods);
    }
    return {};
}

}  // namespace

// The rows are checked before their number, so by then they are known to run from 0 without a gap.
// With 4 rows for 6 stations, station 4 is thus the first one without a row.
std::string misfit(const KitchenPlan& plan, int foods, int stations) {
    if (std::string line = misfitOfRows(plan.stations, "station", foods); !line.empty()) return line;
    const int rows = static_cast<int>(plan.stations.size());
    if (rows < stations)
        return fmt::format("the table has {} stations and the plan {}: station {} has no row", stations, rows, rows);
    if (rows > stations)
        return fmt::format("the table has {} stations and the plan {}: station {} is not in the table", stations, rows,
                           stations);
    if (std::string line = misfitOfRows(plan.others, "other item", foods); !line.empty()) return line;
    for (const Ornament& ornament : plan.ornaments)
        if (ornament.needs >= foods) return fmt::format("an ornament needs food {} of {}", ornament.needs, foods);
    return {};
}
