#include "data/save_store.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "data/save_image.h"
#include "engine/base/log.h"
#include "engine/store/store.h"

namespace {

constexpr std::string_view kPlaceholder = "%d";

using Indices = std::array<int, 3>;

// Exactly the leading indices must be given, one for each placeholder.
bool indicesFit(int placeholders, const Indices& indices) {
    if (placeholders > std::ssize(indices)) return false;
    for (int i = 0; i < std::ssize(indices); ++i) {
        if ((indices[i] != kNoIndex) != (i < placeholders)) return false;
    }
    return true;
}

std::optional<std::string> expandKey(std::string_view format, const Indices& indices) {
    const int placeholders = GameControl::GetSaveDataStringNumBool(format);
    if (!indicesFit(placeholders, indices)) {
        engine::log("{} ==== {}", format, placeholders);
        return std::nullopt;
    }
    std::string key(format);
    for (int i = 0; i < placeholders; ++i) {
        key.replace(key.find(kPlaceholder), kPlaceholder.size(), std::to_string(indices[i]));
    }
    return key;
}

void writeInt(std::string_view key, int value) {
    engine::store().setInt(key, value);
    GameControl::AddInitData(key, value);
}

}  // namespace

int boundedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

namespace GameControl {

int GetSaveDataStringNumBool(std::string_view format) {
    int count = 0;
    for (auto at = format.find(kPlaceholder); at != format.npos; at = format.find(kPlaceholder, at + 1)) ++count;
    return count;
}

int GetIntDataInfoValue(std::string_view format, int fallback, int a, int b, int c) {
    const auto key = expandKey(format, {a, b, c});
    return key ? engine::store().getInt(*key, fallback) : 0;
}

void SetIntDataInfoValue(std::string_view format, int value, int a, int b, int c) {
    if (const auto key = expandKey(format, {a, b, c})) writeInt(*key, value);
}

bool GetBoolDataInfoValue(std::string_view format, bool fallback, int a, int b, int c) {
    const auto key = expandKey(format, {a, b, c});
    return key && engine::store().getBool(*key, fallback);
}

void SetBoolDataInfoValue(std::string_view format, bool value, int a, int b, int c) {
    if (const auto key = expandKey(format, {a, b, c})) {
        engine::store().setBool(*key, value);
        AddBoolData(*key, value);
    }
}

void SetAddIntDataInfoValue(std::string_view format, int amount, int a, int b) {
    if (const auto key = expandKey(format, {a, b, kNoIndex})) {
        writeInt(*key, boundedSum(engine::store().getInt(*key, 0), amount));
    }
}

int GetIntWithin(std::string_view format, IntRange range, int a, int b) {
    return std::clamp(GetIntDataInfoValue(format, 0, a, b), range.lowest, range.highest);
}

std::string GetStringValue(std::string_view key) { return engine::store().getString(key, kNoText); }

void SetStringValue(std::string_view key, std::string_view value) { engine::store().setString(key, value); }

void FreezeSaveStore() { engine::store().freeze(); }

}  // namespace GameControl
