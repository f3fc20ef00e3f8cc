/*
 * Works out what the home screen should announce by comparing saved marks with the activity and
 * clock fields of DataServerData. These functions only read, so a dot stays until other code
 * stores the seen id or the claimed box. The clock fields have to be fresh before the evening and
 * story queries.
 */
#include "data/activities.h"

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "data/scene_info.h"

using namespace GameControl;

namespace {

constexpr int kAwardBoxes = 5;
// Five boxes of two chapters each cover the ten chapters that have a price.
constexpr int kChaptersPerBox = 2;

// By activity and screen layout.
constexpr engine::Point kLogoPlaces[][3] = {
    {{28, 426}, {27, 424}, {27, 458}},
    {{28, 480}, {27, 478}, {29, 512}},
    {{26, 385}, {27, 388}, {27, 417}},
    {{18, 438}, {18, 438}, {19, 471}},
    {{26, 458}},
    {{22.5, 412}},
    {{20, 436}, {20, 432}, {20, 465}},
    {{22, 384}},
    {{24, 420}},
    {{26, 380}},
};

// With nothing stored the mark is -1, so an activity id of -1 raises no dot.
bool notSeenYet(const SaveKey::Int<>& lastSeen, int activity) { return GetIntDataInfoValue(lastSeen, -1) != activity; }

}  // namespace

namespace DataLevelRead {

bool BoolActRedEnd() {
    const int activity = DataServerData.ActivityId;
    const int chapters = DataServerData.ActivityProgress;
    if (GetIntDataInfoValue(SaveKey::kActivitySeen) < activity) return true;
    // Box 0 is due from 2 chapters, box 1 from 4 and so on. With 5 chapters played, an unclaimed
    // box 0 or 1 raises the dot, but box 2 needs 6.
    for (int box = 0; box < kAwardBoxes; ++box) {
        const bool due = chapters >= kChaptersPerBox * (box + 1);
        if (due && !GetBoolDataInfoValue(SaveKey::kActivityBoxClaimed, false, activity, box)) return true;
    }
    // The number of chapters played is also the index of the next one: after 3 the price is 35.
    // After all ten there is no next price, and the range test keeps the index inside the table.
    return 0 <= chapters && chapters < std::ssize(kActivityChapterPrices) &&
           DataSceneInfo.ActivityMoney >= kActivityChapterPrices[chapters];
}

bool BoolActClothRed() { return notSeenYet(SaveKey::kActivitySeen, DataServerData.ActivityId); }

bool BoolActGuestRed() { return notSeenYet(SaveKey::kGuestActivitySeen, DataServerData.ClothActivityId); }

bool BoolActRedEndCoin() { return notSeenYet(SaveKey::kActivityShopSeen, DataServerData.ActivityId); }

bool BoolRunHouseTop() {
    return DataServerData.EveningFlag && GetBoolDataInfoValue(SaveKey::kRooftopStoryWaiting, true);
}

int GetHouseTopStoryId() {
    constexpr int kFirstEvening = 20;
    constexpr int kStories = 8;
    const auto& clock = DataServerData;
    // The small hours belong to the evening before.
    const int story = clock.ClockDayOfYear - kFirstEvening - (clock.EveningFlag ? 0 : 1);
    // The evening of day 20 gives story 0, and so does 2 o'clock on day 21, by 21 - 20 - 1. By day
    // NightFlag is off and the answer is -1.
    return clock.NightFlag && 0 <= story && story < kStories ? story : -1;
}

}  // namespace DataLevelRead

engine::Point GameControl::GetActivityLogoPost(int layout) {
    const int activity = DataServerData.ActivityId;
    if (activity < 0 || activity >= std::ssize(kLogoPlaces)) return {};
    const auto& places = kLogoPlaces[activity];
    // Rows with a single place leave layouts 1 and 2 at the default point, which an unknown
    // activity or layout gives too.
    return 0 <= layout && layout < std::ssize(places) ? places[layout] : engine::Point();
}
