// Each int of the save at one end of what a copy of the save may bring for it, for tests that hold the game to every
// value that the list of keys takes.
#pragma once

#include <variant>
#include <vector>

#include "data/save_key_list.h"
#include "tests/driver/driver.h"

enum class End { Highest, Lowest };

// Every int under every index that the list takes. The bools are left alone, since no sum is made of one.
inline std::vector<SavedValue> everyIntAt(End end) {
    std::vector<SavedValue> save;
    SaveKey::List::forEveryName([&](const SaveKey::Recognised& name) {
        if (const auto* key = std::get_if<GameControl::StoredInt>(&name.key))
            save.emplace_back(*key, end == End::Highest ? name.values.highest : name.values.lowest);
    });
    return save;
}
