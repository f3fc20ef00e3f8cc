/*
 * Keeps two stored identity strings usable. A user id with unwanted characters is overwritten by
 * its digest, and a missing account text is replaced by the user id or by random letters, which
 * are stored so that the next call finds them first.
 */
#include "data/account.h"

#include <md5.h>

#include <array>
#include <cstdint>

#include "data/save_keys.h"
#include "data/save_store.h"
#include "engine/base/random.h"

using namespace GameControl;

namespace {

void digestUserIdHolding(std::string_view anyOf) {
    const std::string id = GetStringValue(SaveKey::kUserId);
    // Any one of the characters is enough. A digest has only hexadecimal digits, so a second run
    // leaves it as it is.
    if (id.find_first_of(anyOf) == id.npos) return;
    // Room for 32 digits and the closing zero that MD5Data writes.
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    MD5Data(reinterpret_cast<const std::uint8_t*>(id.data()), id.size(), digest.data());
    SetStringValue(SaveKey::kUserId, digest.data());
}

}  // namespace

void GameControl::BoolNameViolator() { digestUserIdHolding("/"); }
void GameControl::BoolNameViolatorSea() { digestUserIdHolding("/."); }

bool Account::hasUserId(std::string_view id) { return !id.empty() && id != kNoText; }

std::string Account::IosAntiInfo() {
    // The order is the preference: the account text wins over the user id.
    for (const auto key : {SaveKey::kAccountText, SaveKey::kUserId}) {
        if (std::string text = GetStringValue(key); !text.empty() && text != kNoText) return text;
    }
    return IosRandAntiText();
}

std::string Account::IosRandAntiText() {
    constexpr int kLength = 26;
    std::string text;
    for (int i = 0; i < kLength; ++i) text += static_cast<char>(engine::dice().between('a', 'z'));
    SetStringValue(SaveKey::kAccountText, text);
    return text;
}
