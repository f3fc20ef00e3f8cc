/*
 * Fills the indices into key spellings and carries reads and writes of the save to the engine's
 * store. An int or bool write is first checked against the key list, then stored, then handed on
 * to `AddInitData` or `AddBoolData`. Texts skip both extra steps.
 */
#include "data/save_store.h"

#include <algorithm>
#include <limits>

#include "data/save_image.h"
#include "data/save_key_list.h"
#include "engine/store/store.h"

int boundedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added as long long, since an int sum could overflow before the clamp: 2147483647 + 1 gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, Limits::min(), Limits::max()));
}

std::string SaveKey::spell(std::string_view spelling, std::span<const int> indices) {
    constexpr std::string_view kPlaceholder = "%d";
    std::string key(spelling);
    std::size_t from = 0;
    for (const int index : indices) {
        const std::string number = std::to_string(index);
        // The search resumes behind the number just written, so 3 and 12 turn
        // "Int_Scene_%d_Foods_ID_%d_Lv" into "Int_Scene_3_Foods_ID_12_Lv". With more indices than
        // placeholders `replace` would throw; `Key` rules that out.
        from = key.find(kPlaceholder, from);
        key.replace(from, kPlaceholder.size(), number);
        from += number.size();
    }
    return key;
}

namespace {

// Only reports: the caller's write goes ahead either way. A bool arrives as 0 or 1.
void checkListed(const std::string& key, int value) {
    if (!SaveKey::List::reportUnlisted) return;
    const auto recognised = SaveKey::List::recognise(key);
    if (!recognised || !recognised->values.holds(value)) SaveKey::List::reportUnlisted(key, value);
}

}  // namespace

namespace GameControl {

int getStoredInt(const StoredInt& key, int fallback) { return engine::store().getInt(key.text(), fallback); }

void setStoredInt(const StoredInt& key, int value) {
    checkListed(key.text(), value);
    engine::store().setInt(key.text(), value);
    AddInitData(key.text(), value);
}

bool getStoredBool(const StoredBool& key, bool fallback) { return engine::store().getBool(key.text(), fallback); }

void setStoredBool(const StoredBool& key, bool value) {
    checkListed(key.text(), value);
    engine::store().setBool(key.text(), value);
    AddBoolData(key.text(), value);
}

void addToStoredInt(const StoredInt& key, int amount) {
    // Through `setStoredInt`, so that the sum is checked and handed on like any other write.
    setStoredInt(key, boundedSum(engine::store().getInt(key.text(), 0), amount));
}

// `std::clamp` requires that `lowest` is not above `highest`.
int clampedInt(int value, IntRange range) { return std::clamp(value, range.lowest, range.highest); }

std::string GetStringValue(const SaveKey::Text& key, std::string_view fallback) {
    return engine::store().getString(key.spelling, fallback);
}

void SetStringValue(const SaveKey::Text& key, std::string_view value) {
    engine::store().setString(key.spelling, value);
}

SaveTogether::SaveTogether() : group_(engine::store()) {}

void FreezeSaveStore() { engine::store().freeze(); }

}  // namespace GameControl
