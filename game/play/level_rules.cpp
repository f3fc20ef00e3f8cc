/*
 * Turns the prepared level's global records into the numbers and draws it is played with. The mode
 * tests at the bottom put the night market ahead of `PlayMode`, and the helpers build on them to
 * pick a base value and add what pets, outfits, interior and goods give. `tuning` gathers those
 * results without changing a record, while `InitGamePlayKind` and `drawGuestOutfits` roll dice and
 * write their draws back. The level has to be prepared first, because its limit, its guest count
 * and the second run's arrival gap are read from there.
 */
#include "play/level_rules.h"

#include <algorithm>
#include <vector>

#include "data/bonuses.h"
#include "data/free_play.h"
#include "data/outfits.h"
#include "data/pet_skills.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "engine/base/random.h"

namespace LevelRules {
namespace {

using namespace GameControl;
using engine::dice;
using MainHeroClothInfoData::wornBonus;

// The goods that tune a level, in the campaign's row and the night market's alike.
constexpr int kMoneyGoods = 2, kPatienceGoods = 3, kTimeGoods = 4;
// `tuning` multiplies this by `refillFactor`, so a factor of 1.4 gives 4.2 seconds for a dish.
constexpr float kUsualRefill = 3;  // seconds

// The callers ask for this in free play alone; in the other modes the pet in `LevelPet` has no
// say.
int levelPet(PetSkill skill) { return PetInfoData::skillAmount(DataServerData.LevelPet, skill); }

// The mode is tested too, since the value in `TzChallengeKind` does not by itself say that a
// challenge is being played.
bool challengeWith(Handicap handicap) { return playing(Mode::Challenge) && DataSceneInfo.TzChallengeKind == handicap; }

// The main run's row, found with the same keys and the same range as in `prepareNightLevel`, so
// arrivals and play kinds come from the row that the level was prepared from. The second run has
// no such row; callers branch on `inSecondRun` before they ask.
int nightLevel() {
    const auto key = DataLevelRead::GetBoolGsDiffKn() ? SaveKey::kNightHardLevel : SaveKey::kNightLevel;
    return GetIntWithin(key, {0, kMaxLevels - 1});
}

// Adds the share and rounds to the nearest second, as the 0.5 goes in before the cast cuts off the
// fraction. 20 seconds with a share of 0.13 come to 2.6 + 0.5 + 20 = 23.1, so 23; with 0.12 they
// come to 22.9, so 22.
int withShareMore(int seconds, float share) {
    const auto base = static_cast<float>(seconds);
    return static_cast<int>(share * base + 0.5f + base);
}

// Sums the bonuses in percent, and `patience` divides by 100 afterwards. The night market does not
// come through here: its goods are used as a share directly.
float patiencePercent() {
    float percent = 0;
    if (inFreePlay()) {
        percent += levelPet(PetSkill::Patience) - levelPet(PetSkill::LessPatience) + wornBonus(HeroBonus::Patience);
        percent += GetPetSkinInfo(toInt(PetSkill::Patience));
        // Puzzles are kept for ten restaurants at a time: restaurant 23 asks for puzzle 2.
        if (GetBoolDataInfoValue(SaveKey::kPuzzleFinished, false, DataSceneInfo.CurSceneId / 10)) percent += 5;
    }
    // Guests' outfits count in the hard campaign as well as in free play, so this stands outside
    // the block above.
    if (!playing(Mode::Campaign)) percent += GetGuestClothAddInfo();
    return percent + GetGoodsUpInfo(kPatienceGoods);
}

// Bonuses are applied and rounded before the handicap takes its part, and the handicap's result is
// cut off rather than rounded. A challenge with 15 percent has 18 + 2.7 + 0.5 = 21.2, so 21
// seconds; the handicap leaves 16 of them (16.8), or 14 at the hardest (14.7).
int patience() {
    if (inNightMarket()) return withShareMore(inSecondRun() ? 13 : 14, GetGoodsUpInfoGs(kPatienceGoods));
    const int seconds = withShareMore(playing(Mode::Challenge) ? 18 : 20, patiencePercent() / 100);
    if (!challengeWith(Handicap::LessPatience)) return seconds;
    return static_cast<int>(static_cast<float>(seconds) * (atHardest() ? 0.7f : 0.8f));
}

// Bonuses add up instead of multiplying: a level 2 interior and a restaurant finished in hard mode
// give 1 + 0.3 + 0.1 = 1.4.
float refillFactor() {
    const int restaurant = DataSceneInfo.CurSceneId;
    float factor = 1;
    // Leaves before the interior arrays are indexed, so that a restaurant outside the campaign
    // never reaches them.
    if (!isCampaignRestaurant(restaurant)) return factor;
    if (inFreePlay()) {
        factor += static_cast<float>(levelPet(PetSkill::Refill)) / 100;
        factor += GetPetSkinInfo(toInt(PetSkill::Refill));
    }
    if (DataServerData.InteriorEquipped[restaurant] && DataServerData.InteriorLevel[restaurant] >= 2) factor += 0.3f;
    if (inFreePlay()) factor += GetGuestClothAddInfoRecover();
    // The saved number is the restaurant the hard campaign has got to, so the one it equals does
    // not count as finished yet.
    const bool finishedInHardMode = GetIntDataInfoValue(SaveKey::kHardRestaurant) > restaurant;
    return finishedInHardMode ? factor + 0.1f : factor;
}

// The second run is asked about first because it is part of the night market too, and would
// otherwise take its gap from the main run's row. `prepareNightLevel` has replaced a second run
// gap that is not above zero by then. Free play has no table: 2, or 1.5 in money mode above normal
// difficulty.
float arrivalInterval() {
    const auto& info = DataSceneInfo;
    if (inSecondRun()) return info.SecondRunTable[DataLevelRead::GetBoolGsDiffKn() ? 1 : 0].SpawnInterval;
    if (inNightMarket()) return info.SpawnInterval[nightLevel()];
    if (playing(Mode::Campaign)) return info.SpawnInterval[info.StoryLevel];
    if (playing(Mode::HardCampaign)) return 1;
    return playing(Mode::Money) && DataServerData.YsDifficulty > Difficulty::Normal ? 1.5f : 2;
}

struct PlayKinds {
    SpecialOrders orders = SpecialOrders::None;
    bool coinPickup = false;
};

// By the number in a level table.
constexpr PlayKinds kPlayKinds[] = {
    {},
    {SpecialOrders::Hidden},
    {SpecialOrders::Blinking},
    {SpecialOrders::None, true},
    {SpecialOrders::Hidden, true},
    {SpecialOrders::Both},
    {SpecialOrders::Blinking, true},
    {SpecialOrders::Both, true},
};

// A number outside the table gives a plain level instead of reading past its end. The second run
// asks for 4 to 6, or 4 to 7 when hard, and so gets special orders in every case.
PlayKinds fromTable(int kind) { return 0 <= kind && kind < std::ssize(kPlayKinds) ? kPlayKinds[kind] : PlayKinds{}; }

// The night market is settled first, as `PlayMode` means nothing there. The two table-driven cases
// go by number; in free play the kind is put together from three saved switches, 0 for hidden
// orders, 1 for blinking ones and 2 for coins. The ordinary campaign gets the plain kind.
PlayKinds playKinds() {
    const auto& info = DataSceneInfo;
    if (inNightMarket()) return fromTable(inSecondRun() ? info.SecondRunPlayKind : info.PlayKind[nightLevel()]);
    if (playing(Mode::HardCampaign)) return fromTable(info.PlayKind[info.HardLevel]);
    if (!inFreePlay()) return {};

    using enum SpecialOrders;
    // The key comes from the state of the current mode, so money and challenge levels look up
    // their own switches.
    const auto chosen = [](int kind) {
        return GetBoolDataInfoValue(freePlayState(DataSceneInfo.PlayMode).playKindKey, false, kind);
    };
    return {chosen(0) ? (chosen(1) ? Both : Hidden) : (chosen(1) ? Blinking : None), chosen(2)};
}

// For `Both`, a 0 or 1 is cast straight to `OrderLook`, so the numbering of that enum matters
// here. `None` would come out as blinking, which is why `InitGamePlayKind` does not start the draw
// for it.
OrderLook drawLook(SpecialOrders orders) {
    if (orders == SpecialOrders::Both) return static_cast<OrderLook>(dice().below(2));
    return orders == SpecialOrders::Hidden ? OrderLook::Hidden : OrderLook::Blinking;
}

// Marks guests in one of two ways. Outside free play, at the hardest, and in hard challenges each
// guest is drawn alone, so the number of special ones varies and can even be zero. Elsewhere
// exactly one of every two neighbours is special.
void drawSpecialGuests(SpecialOrders orders) {
    const int guests = GoodsData.OrderSizeCount;
    const bool fourInFive = !inFreePlay() || atHardest();
    const bool twoInThree = playing(Mode::Challenge) && DataServerData.TzDifficulty == Difficulty::Hard;
    if (fourInFive || twoInThree) {
        for (int guest = 0; guest < guests; ++guest) {
            // 80 of 100 outcomes, or two of three. When both conditions hold, the four in five
            // wins.
            if (fourInFive ? dice().below(100) < 80 : dice().below(3) != 2)
                GoodsData.SpecialGuest[guest] = drawLook(orders);
        }
        return;
    }
    // With an odd count the last guest stays plain: 7 guests make 3 pairs, and guest 6 is not
    // touched.
    for (int pair = 0; pair < guests / 2; ++pair) {
        const int guest = 2 * pair + dice().below(2);
        GoodsData.SpecialGuest[guest] = drawLook(orders);
    }
}

}  // namespace

bool inNightMarket() { return DataLevelRead::GetBoolMainGs(); }

bool playing(Mode mode) { return !inNightMarket() && DataSceneInfo.PlayMode == mode; }

bool inFreePlay() { return playing(Mode::Money) || playing(Mode::Challenge); }

// `NightSubMode` is believed only inside the night market; elsewhere it may be left from an
// earlier visit.
bool inSecondRun() {
    const NightMode run = DataSceneInfo.NightSubMode;
    return inNightMarket() && (run == NightMode::Second || run == NightMode::SecondHard);
}

// The night market has to come first, for the same reason as in `playing`. Much hangs on this
// answer: the fourth seat, the stronger handicaps, the share of special guests and the price of a
// rescue.
bool atHardest() {
    if (inNightMarket()) return DataLevelRead::GetBoolGsDiffKn();
    if (inFreePlay()) return freePlayState(DataSceneInfo.PlayMode).difficulty == Difficulty::Top;
    return playing(Mode::HardCampaign);
}

// Works everything out afresh from the records at each call. The goods give money as a share on
// top, hence the + 1: a share of 0.2 makes the multiplier 1.2. Burning is free in free play alone,
// and just where this restaurant's collectible is saved as 1.
Tuning tuning() {
    return {
        .seats = atHardest() ? 4 : 3,
        .patience = patience(),
        .refill = kUsualRefill * refillFactor(),
        .arrivalInterval = arrivalInterval(),
        .moneyMultiplier = (inNightMarket() ? GetGoodsUpInfoGs(kMoneyGoods) : GetGoodsUpInfo(kMoneyGoods)) + 1,
        .burnFree = inFreePlay() && GetIntDataInfoValue(SaveKey::kCollectible, 0, DataSceneInfo.CurSceneId) == 1,
    };
}

void InitGamePlayKind() {
    const auto [orders, coinPickup] = playKinds();
    DataGameKitchenData.OrderPlayMode = orders;
    DataGameKitchenData.CoinPickupMode = coinPickup;
    // The draw writes nothing for guests that stay plain, so without this they would keep the
    // looks of the level before.
    GoodsData.SpecialGuest.fill(OrderLook::Plain);
    if (orders != SpecialOrders::None) drawSpecialGuests(orders);
}

// A kind of guest with nothing worn keeps the `LevelGuestCloth` it had. With a single worn outfit
// no dice are rolled.
void drawGuestOutfits() {
    for (int kind = 0; kind < kGuestKinds; ++kind) {
        std::vector<int> worn;
        for (int outfit = 0; outfit < DataGuestCloth::GuestClothSum[kind]; ++outfit) {
            if (DataSceneInfo.GuestClothState[kind][outfit] == OutfitState::Worn) worn.push_back(outfit);
        }
        const int count = static_cast<int>(worn.size());
        if (count > 0) DataSceneInfo.LevelGuestCloth[kind] = worn[count > 1 ? dice().below(count) : 0];
    }
}

// With four tables the guests go to 1, then 2, then 0 or 3 by a coin toss; with three, to 1 and
// then 0 or 2. `taken` needs at least one entry, since its first is read without a check.
int chooseTable(std::span<const bool> taken) {
    const int last = static_cast<int>(taken.size()) - 1;
    for (int table = 1; table < last; ++table) {
        if (!taken[table]) return table;
    }
    if (!taken[0] && !taken[last]) return dice().below(2) == 0 ? 0 : last;
    if (!taken[0]) return 0;
    return taken[last] ? kNoTable : last;
}

// True from `GetBoolPeopleNum` means that the limit is in seconds; `TimedLevel` is set from the
// same call. A limit in guests is returned untouched, as the bonuses are all time. A limit of 60
// with 4 from the pet and 2.5 from goods is cut from 66.5 to 66, and the handicap then takes 3,
// which leaves 63.
int startingLimit() {
    int limit = DataSceneInfo.LevelLimit;
    if (!DataLevelRead::GetBoolPeopleNum()) return limit;
    if (inFreePlay()) limit += levelPet(PetSkill::Time);
    const float bought = inNightMarket() ? GetGoodsUpInfoGs(kTimeGoods) : GetGoodsUpInfo(kTimeGoods);
    limit = static_cast<int>(static_cast<float>(limit) + bought);
    if (challengeWith(Handicap::LessTime)) limit -= atHardest() ? 5 : 3;
    return limit;
}

// How large the bonus is makes no difference: anything above zero buys the one extra second.
float comboSeconds() { return inFreePlay() && wornBonus(HeroBonus::Combo) > 0 ? 4 : 3; }

int rescuePrice() { return atHardest() ? 4000 : 2000; }

}  // namespace LevelRules
