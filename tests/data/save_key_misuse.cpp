// Each case misuses a save key and must not compile; with no case chosen the file compiles. Built by ctest alone.
#include "data/save_keys.h"
#include "data/save_store.h"

using namespace GameControl;

// These correct calls are compiled in every build, so when a chosen case fails, the misuse is to
// blame and not the headers.
void rightUse() {
    // The value or default comes first and the indices last, here 3 and 4 for the two placeholders
    // of the key.
    SetIntDataInfoValue(SaveKey::kFoodLevel, GetIntDataInfoValue(SaveKey::kFoodLevel, 0, 3, 4) + 1, 3, 4);
    SetBoolDataInfoValue(SaveKey::kPetOwned, true, 11);
    SetAddIntDataInfoValue(SaveKey::kCoins, 5);
    SetStringValue(SaveKey::kUserId, GetStringValue(SaveKey::kUserId));
    [[maybe_unused]] constexpr SaveKey::Int<2> kTwo{"A_%d_B_%d"};
}

// The chain compiles at most one branch, so a build can fail for one misuse only.
void misuse() {
#if defined(TooFewIndices)
    GetIntDataInfoValue(SaveKey::kFoodLevel, 0, 3);
#elif defined(TooManyIndices)
    SetBoolDataInfoValue(SaveKey::kPetOwned, true, 11, 2);
#elif defined(IndexOnAPlainKey)
    SetAddIntDataInfoValue(SaveKey::kCoins, 5, 0);
#elif defined(NoIndexWhereOneIsNeeded)
    GetBoolDataInfoValue(SaveKey::kPetOwned);
#elif defined(SpellingWithoutItsIndices)
    [[maybe_unused]] constexpr SaveKey::Int<1> kWrong{"A_%d_B_%d"};
#elif defined(ReadAsAnotherType)
    GetBoolDataInfoValue(SaveKey::kCoins);
#elif defined(KeyOfTheCallersOwnMaking)
    SetIntDataInfoValue("Int_Game_Money_Value", 5);
#endif
}
