// Every key of the save with the indices and values that the game gives it. A copy of the save that comes from
// elsewhere is taken only if each of its entries is one of these.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/save_keys.h"
#include "data/save_store.h"

namespace SaveKey {

// A stored name that the list recognises, as the typed key that it is, and the values that its key may hold.
struct Recognised {
    std::variant<Stored<Type::Int>, Stored<Type::Bool>, Stored<Type::Text>> key;
    IntRange values;  // for an int
};

// The words of the logs for a stored value that its key cannot hold, as it stands in the store's file.
std::string unheldValue(std::string_view key, std::string_view value);

// An int as the store writes one: an optional minus and digits, without a leading zero, within the ints.
std::optional<int> readStoredInt(std::string_view text);

struct List {
    // Nothing when `name` is no key of the game, or one with an index that the game never gives it.
    static std::optional<Recognised> recognise(std::string_view name);

    // Every int and bool name that the list takes, each with the values of its key: the names of a key at every
    // index that it takes. For tests that hold the game to every value that a copy may bring.
    static void forEveryName(const std::function<void(const Recognised&)>& visit);

    // When set, hears of every write that the list would not take back from a copy: a key that it lacks, or a
    // value beyond its key's range. Tests set it, so that such a key fails them.
    static inline void (*reportUnlisted)(std::string_view key, int value) = nullptr;
};

}  // namespace SaveKey
