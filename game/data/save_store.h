// The save file: ints and bools under text keys, each written at the moment it changes, or with the rest of its act
// while a `SaveTogether` is open.
//
// A key of `save_keys.h` is filled from the indices that follow the value or the fallback, as many as it takes.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "data/save_keys.h"
#include "engine/store/store.h"

inline constexpr int kNoIndex = -1;

// Both ends are included.
struct IntRange {
    int lowest, highest;
    constexpr bool holds(int value) const { return lowest <= value && value <= highest; }
};

// A sum that stops at the ends of the ints, since a stored number may be anything.
int boundedSum(int a, int b);

namespace GameControl {

using StoredInt = SaveKey::Stored<SaveKey::Type::Int>;
using StoredBool = SaveKey::Stored<SaveKey::Type::Bool>;

int getStoredInt(const StoredInt& key, int fallback);
void setStoredInt(const StoredInt& key, int value);
bool getStoredBool(const StoredBool& key, bool fallback);
void setStoredBool(const StoredBool& key, bool value);
void addToStoredInt(const StoredInt& key, int amount);

template <int N, std::convertible_to<int>... I>
int GetIntDataInfoValue(const SaveKey::Int<N>& key, int fallback = 0, I... indices) {
    return getStoredInt(key.at(indices...), fallback);
}
template <int N, std::convertible_to<int>... I>
void SetIntDataInfoValue(const SaveKey::Int<N>& key, int value, I... indices) {
    setStoredInt(key.at(indices...), value);
}
template <int N, std::convertible_to<int>... I>
bool GetBoolDataInfoValue(const SaveKey::Bool<N>& key, bool fallback = false, I... indices) {
    return getStoredBool(key.at(indices...), fallback);
}
template <int N, std::convertible_to<int>... I>
void SetBoolDataInfoValue(const SaveKey::Bool<N>& key, bool value, I... indices) {
    setStoredBool(key.at(indices...), value);
}
// An absent key counts as 0.
template <int N, std::convertible_to<int>... I>
void SetAddIntDataInfoValue(const SaveKey::Int<N>& key, int amount, I... indices) {
    addToStoredInt(key.at(indices...), amount);
}

// For a stored number that will index a table: the nearest value within the range. An absent key counts as 0.
int clampedInt(int value, IntRange range);
template <int N, std::convertible_to<int>... I>
int GetIntWithin(const SaveKey::Int<N>& key, IntRange range, I... indices) {
    return clampedInt(GetIntDataInfoValue(key, 0, indices...), range);
}

// The few texts are not journalled. An absent one reads as `kNoText`, unless another fallback is given.
inline constexpr std::string_view kNoText = "null";
std::string GetStringValue(const SaveKey::Text& key, std::string_view fallback = kNoText);
void SetStringValue(const SaveKey::Text& key, std::string_view value);

// Everything set while one lives reaches the save in one write, or none of it does, so that a crash never leaves an
// act half done: whatever pays and whatever is given for it hold one from the first write to the last.
class SaveTogether {
public:
    SaveTogether();

private:
    engine::Store::Group group_;
};

// From now until the next launch no write takes effect, so that the running game cannot overwrite a loaded cloud save.
void FreezeSaveStore();

}  // namespace GameControl
