#include "play/kitchen/plan.h"

std::vector<Piece> portionsAt(std::string_view picture, std::initializer_list<Point> places) {
    std::vector<Piece> portions;
    for (int z = 5; const Point at : places) portions.push_back({picture, z--, at});
    return portions;
}

std::vector<Topping> eitherOrBoth(int plain, int first, const Piece& firstPiece, int second, const Piece& secondPiece) {
    const int withFirst = plain + 1, withSecond = plain + 2, withBoth = plain + 3;
    return {{first, plain, withFirst, firstPiece},
            {first, withSecond, withBoth, firstPiece},
            {second, plain, withSecond, secondPiece},
            {second, withFirst, withBoth, secondPiece}};
}

std::vector<Composition> withToppings(std::vector<Composition> plain, std::initializer_list<int> toppings) {
    std::vector<Composition> dishes = std::move(plain);
    for (int worth = 1; const int topping : toppings) {
        for (Composition topped : std::vector(dishes)) {
            topped.dish += worth;
            topped.of.push_back(topping);
            dishes.push_back(std::move(topped));
        }
        worth *= 2;
    }
    return dishes;
}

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
