// The kitchen half of a restaurant's table: foods, stations and where everything stands on the counter.
#pragma once

#include "content/baker/fields.h"
#include "content/baker/tables.h"

namespace baker {

// Where a picture stands and where it is tapped.
struct Place {
    Pair at;
    double scale = 1;
    int z = 0;
    Pair touchAt;
    Pair touchSize;  // in points; zero without a touch area
    Pair clockAt;
    double clockScale = 1;
};

class Kitchen {
public:
    explicit Kitchen(const Restaurant& restaurant) : restaurant_(restaurant) {}

    // False for a line that is not about the kitchen.
    bool read(const Line& line, std::span<const std::string> word);
    void plan(Plan& plan) const;

private:
    struct Food {
        std::string name;
        Numbers upgrades;  // unlock level, price, cost; three times
        std::vector<Place> pile;
    };
    struct Station {
        Line line;
        std::string name;
        Numbers upgrades;  // unlock level, slots, cook time, burn time, cost; three times
        size_t mostSlots = 0;
        std::vector<Place> places;
        std::vector<Place> vessels;
    };
    struct TouchArea {
        Line line;
        std::string owner;
        std::vector<std::string> over;  // the owners whose areas it may overlap
        Place place;
    };

    void addFood(const Line& line, std::span<const std::string> word);
    void addStation(const Line& line, std::span<const std::string> word);
    void addSlotPlaces(const Line& line, std::span<const std::string> word);
    void addOther(const Line& line, std::span<const std::string> word);
    void addFixed(const Line& line, std::span<const std::string> word);
    void checkOrder(const Line& line) const;
    std::vector<int> unlockLevels(const Fields& fields) const;
    // Each place's picture stands within `pictures`, and its touch area in sight.
    std::vector<Place> placesOf(const Fields& fields, const std::string& owner, size_t most,
                                TableRanges::PlaceRange pictures);
    void checkTouchAreas() const;
    std::string layout() const;

    Restaurant restaurant_;
    std::vector<Food> foods_;
    std::vector<Station> stations_;
    std::map<int, Place> others_;
    std::vector<TouchArea> touchAreas_;
};

}  // namespace baker
