// The address of one place in a kitchen: a pile, a slot of an appliance, or a slot of some other item.
#pragma once

enum class EnumKindType { Pile = 0, Appliance = 1, Other = 2 };

struct Spot {
    EnumKindType kind = EnumKindType::Pile;
    int index = 0;  // the food, the station or the number of the other item
    int slot = 0;

    bool operator==(const Spot&) const = default;
};

constexpr Spot pile(int food) { return {EnumKindType::Pile, food, 0}; }
constexpr Spot slot(int station, int slot = 0) { return {EnumKindType::Appliance, station, slot}; }
constexpr Spot other(int item, int slot = 0) { return {EnumKindType::Other, item, slot}; }
