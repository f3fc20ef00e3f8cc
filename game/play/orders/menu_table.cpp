/*
 * Holds the menus as constant data: a map from restaurant number to an ordered list of rows, each
 * tying one food to a kind and to the dishes it brings. Small helper functions build the rows and
 * the conditional dishes, so that the table reads as short calls. Nothing is decided here.
 * `menuOf` hands out a view of one restaurant's rows, and `registerDishes` in menus.cpp walks them
 * in order, skips rows whose food is not available and tests the conditions of each remaining
 * dish.
 */
#include "play/orders/menu_table.h"

#include <map>

namespace {

using enum When;

// `opens(food, kind, dishes)` is the food that brings a new kind of dish; `adds` brings more dishes of a kind.
MenuRow opens(int food, int kind, std::vector<MenuDish> dishes) { return {food, kind, std::move(dishes), true}; }
// Leaves `opensKind` false, so the row brings dishes without counting a kind. Give each kind of a
// restaurant one `opens` row, because `registerDishes` counts once for every such row whose food
// is available. The rows are independent: in restaurant 1, foods 1 and 2 add dishes of kind 0
// although that kind is opened by food 3, further down. An `opens` row may also be empty, as in
// restaurant 12, where food 0 counts kind 0 and foods 1, 4 and 5 bring its dishes.
MenuRow adds(int food, int kind, std::vector<MenuDish> dishes) { return {food, kind, std::move(dishes), false}; }

// A dish that needs further foods besides the one of its row; all of them must be available. In
// restaurant 16 the row of food 0 holds dish 0, dish 9 with {2, 4}, dish 3 with {2} and dish 6
// with {4}. Food 0 alone gives dish 0. Foods 0 and 2 give dishes 0 and 3. Foods 0, 2 and 4 give 0,
// 9, 3 and 6, in that order, so the simpler dishes stay when the richer one arrives. A plain entry
// such as {2} has an empty set here, which asks for nothing more.
MenuDish with(int dish, NumberSet foods) { return {.dish = dish, .with = foods}; }
// A dish that leaves the menu as soon as one of these foods is available. In restaurant 25, dish 4
// stands in the rows of foods 1 and 2, both times without {3}, and again unconditionally in the
// row of food 4. With foods 0 to 2 it is registered twice; once food 3 is there, both entries drop
// out; food 4 then brings it back once. To join both conditions, name the members directly, as
// restaurant 20 does: its dish 4 needs foods 7 and 5 and goes when food 9 comes.
MenuDish without(int dish, NumberSet foods) { return {.dish = dish, .without = foods}; }
// A dish tied to a play setting, which `holds` in menus.cpp checks whenever the menu is
// registered. In restaurant 21, food 5 brings dishes 6, 7 and 8 in every setting and twelve more,
// 9 to 20, under `Raised`. The condition covers this dish alone and not its row: in restaurant 22,
// food 5 still counts kind 1 outside `Mode::Campaign`, although dish 9 is not registered there.
// Foods and settings are tested together, so a dish with both kinds of condition must pass both.
MenuDish only(int dish, When when) { return {.dish = dish, .when = when}; }

// clang-format off
const std::map<int, std::vector<MenuRow>> kMenus{
    // Flatbread, wine, beef.
    {0, {
        opens(0, 0, {only(0, NotHardest)}), adds(1, 0, {only(1, NotHardest)}), opens(2, 1, {{14}}),
        opens(3, 2, {{15}}), adds(4, 0, {{2}, with(3, {1})}), adds(5, 0, {{4}, {8}, with(5, {1}), with(9, {1})}),
        adds(6, 0, {{6}, {10}, {12}, with(7, {1}), with(11, {1}), with(13, {1})})}},
    // Noodles, baked chicken, skewers.
    {1, {
        adds(1, 0, {{3}, with(6, {4})}), adds(2, 0, {{4}, {5}, with(7, {4}), with(8, {4})}),
        opens(3, 0, {only(1, NotHardest)}), adds(4, 0, {only(2, NotHardest)}), opens(5, 1, {{9}}), adds(6, 1, {{10}}),
        adds(7, 1, {{11}, {12}}), opens(8, 2, {{13}})}},
    // Bamboo-pot dish, fish, braised pork.
    {2, {
        opens(0, 0, {{4}}), adds(1, 0, {{5}}), adds(2, 0, {{6}, {7}}), opens(3, 2, {{8}}), adds(4, 2, {{9}}),
        adds(5, 2, {{10}, {11}}), opens(6, 1, {{0}}), adds(7, 1, {{1}}), adds(8, 1, {{2}, {3}})}},
    // Oil-splashed noodles, tea, jelly, crystal shrimp.
    {3, {
        opens(0, 0, {{0}}), adds(3, 0, {{1}}), adds(4, 0, {{2}, {3}}), opens(5, 2, {{5}}), adds(6, 2, {{6}}),
        adds(7, 2, {{7}, {8}}), opens(8, 1, {{4}}), opens(9, 3, {{9}}), adds(10, 3, {{10}})}},
    // Tofu, egg soup, shrimp balls.
    {4, {
        opens(0, 0, {{0}}), adds(2, 0, {{1}}), adds(3, 0, {{2}, {3}}), opens(4, 1, {{4}}), opens(6, 2, {{5}}),
        adds(8, 2, {{6}}), adds(9, 2, {{7}, {8}})}},
    // Poached chicken, water spinach, abalone, milk custard.
    {5, {
        opens(0, 0, {only(0, NotHardCampaign)}), adds(1, 0, {{2}, {3}}), adds(2, 0, {{1}}), opens(3, 1, {{4}}),
        adds(4, 1, {{5}}), opens(5, 2, {{6}}), adds(7, 2, {{7}}), adds(8, 2, {{8}, {9}}), opens(9, 3, {{10}})}},
    // Meatballs, shredded tofu, cold pork, tea.
    {6, {
        opens(0, 0, {{0}}), adds(1, 0, {{1}}), adds(2, 0, {{2}, {3}}), opens(3, 1, {{4}}), adds(4, 1, {{5}}),
        opens(5, 2, {{6}}), adds(6, 2, {{7}}), adds(7, 2, {{8}, {9}}), opens(8, 3, {{10}})}},
    // Pancakes, tofu, braised sausage.
    {7, {
        opens(2, 0, {{0}}), adds(3, 0, {{1}}), adds(4, 0, {{2}, {3}}), adds(5, 0, {{4}}), opens(6, 1, {{5}}),
        adds(7, 1, {{6}}), opens(8, 2, {{7}}), adds(9, 2, {{8}}), adds(10, 2, {{9}, {10}})}},
    // Skewer bowls, rice balls, wontons.
    {8, {
        opens(0, 0, {{1}}), adds(1, 0, {{5}, {6}, {7}, {8}}), adds(4, 0, {{2}, {3}, {4}}), opens(7, 2, {{11}}),
        adds(8, 2, {{13}}), adds(9, 2, {{12}, {14}}), opens(10, 1, {{9}})}},
    // Bamboo rice, opera masks, cabbage.
    {9, {
        opens(1, 0, {{0}}), adds(2, 0, {{1}}), adds(3, 0, {{2}}), opens(4, 1, {{5}}), adds(5, 1, {{6}}),
        adds(6, 0, {{3}}), opens(7, 2, {{8}})}},
    // Hot pot, bamboo-leaf drink, seasoning plates.
    {10, {
        opens(0, 0, {{0}}), adds(3, 0, {{1}}), adds(4, 0, {{2}, {3}}), opens(6, 1, {{5}}), opens(7, 2, {{6}}),
        adds(8, 2, {{10}}), adds(9, 2, {with(7, {7}), with(11, {8})}),
        adds(10, 2, {with(8, {7}), with(9, {7}), with(12, {8}), with(13, {8})}), adds(10, 0, {{4}})}},
    // Scallion rolls, shrimp, braised fish.
    {11, {
        opens(0, 0, {{0}, {4}}), adds(1, 0, {{8}, {1}, {5}, {9}}), adds(2, 0, {{2}, {6}, {10}, {3}, {7}, {11}}),
        opens(3, 1, {{12}}), opens(4, 2, {{13}})}},
    // Stir-fries, lotus root, tofu-skin rolls.
    {12, {
        opens(0, 0, {}), adds(1, 0, {{2}, {3}}), adds(4, 0, {{1}}), adds(5, 0, {{0}}), opens(6, 1, {{5}}),
        adds(7, 1, {{6}}), adds(8, 1, {{7}, {8}}), opens(9, 2, {{9}}), adds(10, 2, {{10}}), adds(11, 2, {{11}, {12}})}},
    // Noodles, umbrellas, buns.
    {13, {
        opens(1, 0, {{1}}), adds(2, 0, {{2}}), adds(3, 0, {{3}, {4}}), opens(5, 1, {{6}}), adds(6, 1, {{7}}),
        opens(7, 2, {{8}}), adds(8, 2, {{9}}), adds(9, 2, {{10}, {11}})}},
    // Pepper soup, pan-fried buns, flatbread.
    {14, {
        opens(0, 0, {{0}}),
        adds(1, 0, {{4}, {8}, with(5, {2}), with(9, {2}), with(6, {3}), with(10, {3}), with(7, {3}), with(11, {3})}),
        adds(2, 0, {{1}}), adds(3, 0, {{2}, {3}}), opens(4, 1, {{12}, {13}}), opens(5, 2, {{14}}), adds(6, 2, {{15}})}},
    // Pulled noodles, cabbage, lotus pastry.
    {15, {
        opens(1, 0, {{1}}), adds(2, 0, {{2}, with(4, {3})}), adds(3, 0, {{3}}), opens(4, 1, {{5}}),
        opens(6, 2, {{6}}), adds(7, 2, {{7}}), adds(8, 2, {{8}}), adds(9, 2, {{9}})}},
    // Clay-baked dishes, wooden fish, vegetables.
    {16, {
        opens(0, 0, {{0}, with(9, {2, 4}), with(3, {2}), with(6, {4})}),
        adds(1, 0, {{1}, with(10, {2, 4}), with(4, {2}), with(7, {4})}),
        adds(3, 0, {{2}, with(11, {2, 4}), with(5, {2}), with(8, {4})}), opens(5, 1, {{12}}), adds(6, 1, {{13}}),
        adds(7, 1, {{14}, {15}}), opens(9, 2, {{17}}), adds(10, 2, {{18}}), adds(11, 2, {{19}})}},
    // Snail noodles, herbal jelly, layered cake.
    {17, {
        opens(2, 0, {{2}}), adds(3, 0, {{3}}), adds(4, 0, {{4}}), adds(5, 0, {{5}}), opens(6, 1, {{6}}),
        adds(7, 1, {{7}}), adds(8, 1, {{8}, {9}}), opens(9, 2, {{10}}), adds(10, 2, {{11}, {13}, {15}}),
        adds(11, 2, {{12}, {14}, {16}, {17}, {18}, {19}})}},
    // Rice noodles, oil tea, wine.
    {18, {
        opens(2, 0, {without(2, {5})}), adds(3, 0, {without(3, {5})}), adds(4, 0, {{7}, {8}}),
        adds(5, 0, {{9}, {11}, {13}, {15}, {17}}), adds(6, 0, {{10}, {12}, {14}, {16}, {18}}),
        opens(7, 1, {without(19, {10})}), adds(8, 1, {{20}}), adds(9, 1, {{21}, {23}}),
        adds(10, 1, {{22}, {24}, {25}, {26}}), opens(11, 2, {{27}})}},
    // Mixed rice, sweet and sour pork, porridge.
    {19, {
        opens(1, 0, {without(0, {2})}), adds(2, 0, {{3}, {5}, {6}, {7}}), adds(3, 0, {{2}, {4}}), adds(4, 0, {{1}}),
        opens(5, 1, {{8}}), opens(7, 2, {{9}, {9}}), adds(8, 2, {without(10, {10})}), adds(9, 2, {{11}}),
        adds(10, 2, {{12}, {13}})}},
    // Glass noodles, pears, plates of greens.
    {20, {
        opens(0, 0, {{0}}), adds(2, 0, {{1}}), adds(3, 0, {{2}}), opens(4, 1, {{3}}),
        adds(7, 2, {{.dish = 4, .with = {5}, .without = {9}}, with(7, {5}),
                    {.dish = 11, .with = {6}, .without = {9}}, with(14, {6})}),
        opens(8, 2, {{.dish = 5, .with = {5}, .without = {9}}, {.dish = 12, .with = {6}, .without = {9}}}),
        adds(9, 2, {with(8, {5}), with(9, {5}), with(10, {5}), with(15, {6}), with(16, {6}), with(17, {6})})}},
    // Skewers, fish, cups.
    {21, {
        opens(1, 0, {{0}}), adds(2, 0, {{1}}), adds(3, 0, {{2}}), adds(4, 0, {{3}, {4}, with(5, {3})}),
        adds(5, 0, {{6}, {7}, {8}, only(9, Raised), only(10, Raised), only(11, Raised), only(12, Raised),
                    only(13, Raised), only(14, Raised), only(15, Raised), only(16, Raised), only(17, Raised),
                    only(18, Raised), only(19, Raised), only(20, Raised)}),
        opens(7, 1, {{21}}), adds(8, 1, {{22}}), opens(10, 2, {{23}}), adds(11, 2, {{24}}), adds(12, 2, {{25}, {26}})}},
    // Fermented tofu, potato slices, pickles.
    {22, {
        opens(0, 0, {without(0, {3})}), adds(1, 0, {only(1, NotRaised)}), adds(2, 0, {only(2, NotRaised), {4}}),
        adds(3, 0, {only(3, NotRaised), {5}, {6}, {7}}), opens(5, 1, {only(9, NormalCampaign)}),
        adds(6, 1, {only(10, NormalCampaign)}), adds(7, 1, {{11}, with(13, {6})}),
        adds(8, 1, {{12}, {15}, with(14, {6}), with(16, {6})}), opens(9, 2, {{17}})}},
    // Fish and meat, tea, cured pork.
    {23, {
        opens(0, 0, {{0}}), adds(1, 0, {{1}}), adds(2, 0, {{2}, {0}}), adds(3, 0, {{3}, {4}, {0}}),
        opens(4, 1, {{5}}), opens(5, 2, {{6}}), adds(6, 2, {{7}}), adds(7, 2, {{8}, {9}})}},
    // Fruit platters, cake, drinks.
    {24, {
        opens(1, 0, {{0}, {2}}), adds(2, 0, {{4}, {5}}), opens(3, 1, {{6}, {7}}), opens(5, 2, {{8}}),
        adds(5, 0, {with(1, {2}), with(3, {2})}), adds(6, 2, {{12}}), adds(7, 2, {{16}}), adds(8, 2, {{9}}),
        adds(9, 2, {{14}})}},
    // Buns, soup, meat with noodles.
    {25, {
        opens(0, 0, {only(0, NotRaised)}), adds(1, 0, {{1}, without(4, {3})}),
        adds(2, 0, {{2}, {3}, without(4, {3})}), adds(3, 0, {{5}, {5}}), adds(4, 0, {{4}}), opens(5, 1, {{6}}),
        adds(6, 1, {{7}}), opens(7, 2, {{8}}), adds(9, 2, {{9}})}},
    // Noodle plates, tea, steamed cake.
    {26, {
        adds(1, 0, {{2}, with(5, {5})}), adds(2, 0, {{3}, with(6, {5})}), opens(3, 0, {only(1, NotRaised)}),
        adds(5, 0, {only(4, NotRaised)}), opens(6, 1, {{8}}), adds(7, 1, {{9}}), adds(8, 1, {{10}}),
        opens(11, 2, {{13}}), adds(12, 2, {{14}})}},
    // Bread, sour-plum drinks, fried pieces.
    {27, {
        opens(0, 0, {{3}}), adds(1, 0, {{4}}), adds(2, 0, {{5}}), adds(3, 0, {{6}, with(7, {1}), with(8, {2})}),
        opens(4, 1, {{11}}), adds(6, 1, {{12}, {14}}), adds(7, 1, {{13}}), adds(9, 2, {{17}}), opens(10, 2, {{18}})}},
    // Combination plates, dessert cups, rolls.
    {28, {
        adds(0, 0, {{5}}), adds(1, 0, {{8}, {11}}), adds(2, 0, {{3}}), adds(3, 0, {{4}}), opens(4, 0, {{2}}),
        opens(7, 1, {{12}}), opens(9, 2, {{15}}), adds(11, 2, {{16}}), adds(12, 2, {{17}, {18}})}},
    // Noodles, bitter-melon soup, a two-pot dish.
    {29, {
        opens(0, 0, {{1}}), adds(1, 0, {{3}}), adds(3, 0, {{2}, {4}}), opens(4, 1, {{6}}), opens(6, 2, {{9}})}},
    // Oven desserts and two kinds of bowl.
    {30, {
        opens(0, 0, {{0}}), adds(1, 0, {{1}}), adds(2, 0, {{2}, {3}}), adds(5, 0, {with(7, {1}), with(9, {2})}),
        adds(6, 0, {{18}, with(14, {2}), with(21, {2}), with(5, {2}), with(17, {2}), with(23, {2})}),
        opens(7, 1, {{24}}), adds(8, 1, {{25}}), adds(8, 0, {{4}, {10}, {16}}), opens(9, 2, {{29}}),
        adds(11, 2, {{30}}), adds(12, 2, {{31}})}},
    // Hot pot, breads, rice wine.
    {31, {
        opens(0, 0, {{0}}), adds(1, 0, {{1}}), adds(2, 0, {{2}}), adds(3, 0, {{3}}), opens(5, 1, {{8}}),
        adds(6, 1, {{9}}), adds(7, 1, {{10}}), opens(9, 2, {{12}})}},
    // Night market.
    {100, {
        opens(1, 0, {{1}}), adds(2, 0, {{2}}), adds(3, 0, {{3}, {4}}), opens(4, 1, {{5}}), opens(5, 2, {{6}}),
        adds(6, 2, {{7}}), adds(7, 2, {{8}, {9}}), opens(8, 3, {{10}}), adds(9, 3, {{11}}), adds(10, 3, {{12}, {13}})}},
    // Night market.
    {101, {
        adds(1, 0, {{5}}), opens(2, 0, {{3}}), adds(3, 0, {{4}, {6}}), opens(4, 1, {{7}}), opens(6, 2, {{9}}),
        adds(6, 0, {{15}}), opens(8, 3, {{12}}), adds(10, 3, {{14}}), adds(10, 2, {{10}})}},
};
// clang-format on

}  // namespace

// The result is a view into `kMenus`, which never changes after start-up, so it can be kept and no
// rows are copied. Do not call this from the initialiser of a static object in another source
// file: the map is filled while the program starts, and C++ does not fix the order between files.
std::span<const MenuRow> menuOf(int restaurant) {
    const auto found = kMenus.find(restaurant);
    // The keys run from 0 to 31, then 100 and 101. Another number, such as 32, gives an empty
    // span, so the loop in `registerDishes` simply does nothing and callers need no check of their
    // own.
    if (found == kMenus.end()) return {};
    // The vector turns into a span of its elements; `found` may go out of scope, since the rows
    // belong to the map.
    return found->second;
}
