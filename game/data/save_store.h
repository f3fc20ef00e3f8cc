// The save file: ints and bools under text keys, each written at the moment it changes.
//
// A key is a format with up to three "%d", filled from the leading indices. A call whose indices do not fit its
// format is logged and refused: it stores nothing, and reads 0 or false whatever the fallback.
#pragma once

#include <string>
#include <string_view>

inline constexpr int kNoIndex = -1;

// Both ends are included.
struct IntRange {
    int lowest, highest;
};

// A sum that stops at the ends of the ints, since a stored number may be anything.
int boundedSum(int a, int b);

namespace GameControl {

int GetIntDataInfoValue(std::string_view format, int fallback = 0, int a = kNoIndex, int b = kNoIndex,
                        int c = kNoIndex);
void SetIntDataInfoValue(std::string_view format, int value, int a = kNoIndex, int b = kNoIndex, int c = kNoIndex);
bool GetBoolDataInfoValue(std::string_view format, bool fallback = false, int a = kNoIndex, int b = kNoIndex,
                          int c = kNoIndex);
void SetBoolDataInfoValue(std::string_view format, bool value, int a = kNoIndex, int b = kNoIndex, int c = kNoIndex);
// An absent key counts as 0.
void SetAddIntDataInfoValue(std::string_view format, int amount, int a = kNoIndex, int b = kNoIndex);

// For a stored number that will index a table: the nearest value within the range. An absent key counts as 0.
int GetIntWithin(std::string_view format, IntRange range, int a = kNoIndex, int b = kNoIndex);

// The few texts have plain keys and are not journalled. An absent one reads as `kNoText`.
inline constexpr std::string_view kNoText = "null";
std::string GetStringValue(std::string_view key);
void SetStringValue(std::string_view key, std::string_view value);

// From now until the next launch no write takes effect, so that the running game cannot overwrite a loaded cloud save.
void FreezeSaveStore();

// The number of "%d" in a format.
int GetSaveDataStringNumBool(std::string_view format);

}  // namespace GameControl
