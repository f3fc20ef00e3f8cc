// The level half of a restaurant's table: the difficulty curves of the normal and the hard levels, and its share of
// the tables that all restaurants have in common.
#pragma once

#include <optional>

#include "content/baker/fields.h"
#include "content/baker/tables.h"

namespace baker {

struct SharedLevelTables {
    struct FreePlay {
        double countedDishes = 1.5;
        Numbers pace = {5.5, 5, 4.5};  // these two by difficulty
        Numbers dishes = {1.5, 1.7, 1.9};
    };

    std::map<int, FreePlay> freePlay;  // by restaurant; one without a table gets the values above
    std::map<int, Numbers> secondRun;  // by night market

    void plan(Plan& plan) const;
};

class Levels {
public:
    explicit Levels(const Restaurant& restaurant)
        : restaurant_(restaurant), normal_(restaurant.levels), hard_(restaurant.hardLevels) {}

    // False for a line that is not about levels.
    bool read(const Line& line, std::span<const std::string> word);
    void plan(Plan& plan, SharedLevelTables& shared) const;

private:
    struct Level {
        Line line;  // the last that changed it
        std::map<std::string, double> values;
    };

    void readCurve(const Line& line, std::span<const std::string> word);
    void readFreePlay(const Fields& fields);
    std::string table(bool hard) const;
    Numbers row(const Level& level, bool hard, const std::string& name) const;

    Restaurant restaurant_;
    std::vector<Level> normal_;
    std::vector<Level> hard_;
    std::optional<SharedLevelTables::FreePlay> freePlay_;
    Numbers secondRun_[2];  // normal, hard
};

}  // namespace baker
