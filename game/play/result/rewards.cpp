/*
 * Works out and pays what a finished level earns. `settle` reports the result, raises `LevelCoins`
 * and `LevelTips` by their bonuses in place, and pays them; a win also moves the save on, draws
 * event money and a drop, and counts towards the puzzle. Because the bonuses change the shared
 * sums, a second `settle` for the same level would add them twice. `payAgain` relies on those
 * raised sums and on the `Outcome` already drawn, so it repeats the payment without a new draw.
 */
#include "play/result/rewards.h"

#include "bridge/http_request.h"
#include "data/calendar.h"
#include "data/currency.h"
#include "data/free_play.h"
#include "data/outfits.h"
#include "data/pet_skills.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/tasks.h"
#include "engine/base/random.h"
#include "play/level_rules.h"
#include "play/result/advance.h"

namespace LevelResult {
namespace {

using namespace GameControl;
using namespace LevelRules;
using engine::dice;
using MainHeroClothInfoData::wornBonus;
using PetInfoData::skillAmount;
using Drop = std::optional<PublicDataGame::ValuMoneyType>;
using enum PublicDataGame::ValuMoneyType;

constexpr float kLargestCoinBonus = 50;  // percent; a larger one is not paid at all
constexpr int kFortunePet = 12;          // helps by being owned

// The pieces of the night market's puzzle that levels count towards.
namespace PuzzlePiece {
enum : int { Hearts = 1, Dishes = 3, MoneyModeWins = 5, ChallengeWins = 7, Orders = 8 };
}

// Gives 0 unless the pet is owned; it need not be the pet taken into the level.
int fortunePet(PetSkill skill) { return DataServerData.PetOwned[kFortunePet] ? skillAmount(kFortunePet, skill) : 0; }

void SaveServerData(bool win) {
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    if (!playing(Mode::Campaign)) return;
    const int losses = GetIntDataInfoValue(SaveKey::kLossesInARow);
    // After enough losses in a row, further ones are neither counted nor reported until a win sets
    // the count back to 0.
    if (!win && losses >= kReportedLossesInARow) return;
    SetIntDataInfoValue(SaveKey::kLossesInARow, win ? 0 : losses + 1);
    HttpRequestFunc::DataGameState(DataSceneInfo.CurSceneId, DataSceneInfo.StoryLevel, win);
}

// Percentages of one sum, added up in whole coins: each is cut off as it joins the others.
class Bonus {
public:
    explicit Bonus(int base) : base_(static_cast<float>(base)) {}
    // Every percentage is of the same base, not of the growing sum. For a base of 130, 15 percent
    // twice gives 19 and then 38, though 30 percent at once would give 39.
    void add(float percent) { coins_ = static_cast<int>(percent / 100 * base_ + static_cast<float>(coins_)); }
    int coins() const { return coins_; }

private:
    float base_;
    int coins_ = 0;
};

void PetAddMoney() {
    Bonus bonus(DataSceneInfo.LevelCoins);
    if (inFreePlay()) {
        const float ofSetup = freePlayState(DataSceneInfo.PlayMode).coinBonus;
        if (ofSetup <= kLargestCoinBonus) bonus.add(ofSetup);
        bonus.add(skillAmount(DataServerData.LevelPet, PetSkill::Money));
        bonus.add(-skillAmount(DataServerData.LevelPet, PetSkill::LessMoney));
        bonus.add(fortunePet(PetSkill::Money));
    }
    bonus.add(wornBonus(HeroBonus::Money));
    DataSceneInfo.LevelCoins += bonus.coins();
}

void NeishiAddMoney() {
    Bonus bonus(DataSceneInfo.LevelTips);
    if (DataServerData.InteriorEquipped[DataSceneInfo.CurSceneId]) bonus.add(30);
    if (inFreePlay()) bonus.add(wornBonus(HeroBonus::Combo));
    DataSceneInfo.LevelTips += bonus.coins();
}

int drawActivityMoney() {
    if (DataServerData.ActivityId == kNoEvent) return 0;
    const bool generous = inNightMarket() || playing(Mode::Challenge) || playing(Mode::HardCampaign);
    // Gives 3 to 5 in the generous modes and 2 to 4 in the others.
    return (generous ? 3 : 2) + dice().below(3);
}

// At a good enough chance, a long run of misses ends in a drop.
bool dropsDespiteMiss(const SaveKey::Int<>& missesKey, bool guaranteed, int missesNeeded) {
    // Misses are counted even while the chance is too low for a guarantee, so they help once it is
    // high enough. With 5 needed, the sixth miss in a row becomes a drop. The caller sets the
    // count back.
    if (guaranteed && GetIntDataInfoValue(missesKey) >= missesNeeded) return true;
    SetAddIntDataInfoValue(missesKey, 1);
    return false;
}

Drop drawCloth() {
    const int luxury = DataSceneInfo.TzLuxuryChance;
    const int roll = dice().below(100);
    // One roll decides both cloths: at chances of 10 and 30, rolls 0 to 9 give luxury, 10 to 39
    // silk, and the rest nothing. A roll that ends in silk still counts as a luxury miss. At a
    // luxury chance of 0 no misses are counted.
    if (roll < luxury || (luxury > 0 && dropsDespiteMiss(SaveKey::kLuxuryMisses, luxury >= 10, 10))) {
        SetIntDataInfoValue(SaveKey::kLuxuryMisses, 0);
        return Luxury;
    }
    return roll < luxury + DataSceneInfo.TzSilkChance ? Drop(Silk) : std::nullopt;
}

Drop drawJade() {
    const int pet = DataServerData.LevelPet;
    // The chances add up in percent. The fortune pet is counted through `fortunePet`, so its skill
    // is left out when it is also the level's pet.
    const int chance = DataSceneInfo.YsRooftopChance + fortunePet(PetSkill::JadeChance) +
                       (DataServerData.InteriorLevel[DataSceneInfo.CurSceneId] >= 2 ? 5 : 0) +
                       wornBonus(HeroBonus::JadeChance) +
                       (pet == kFortunePet ? 0 : skillAmount(pet, PetSkill::JadeChance));
    if (dice().below(100) >= chance && !dropsDespiteMiss(SaveKey::kJadeMisses, chance > 15, 5)) return std::nullopt;
    SetIntDataInfoValue(SaveKey::kJadeMisses, 0);
    return Jade;
}

// This draws without paying, so that `payAgain` can hand out the same drop.
void WinActivity(Outcome& outcome) {
    outcome.activityMoney = drawActivityMoney();
    if (playing(Mode::Challenge)) outcome.drop = drawCloth();
    if (playing(Mode::Money)) outcome.drop = drawJade();
}

void payCoinsOfWin() {
    DataLevelRead::SetMoneyValue(totalCoins());
    DataLevelRead::SetTaskPlan(DailyTask::EarnCoins, totalCoins());
}

void payDrops(const Outcome& outcome) {
    if (outcome.activityMoney > 0) DataLevelRead::SetMoneyActValue(outcome.activityMoney);
    if (outcome.drop) DataLevelRead::SetGameMoneyKindValue(*outcome.drop, 1);
}

void GhostActCont() {
    using DataLevelRead::SetGhostPlan;
    const auto& info = DataSceneInfo;
    if (playing(Mode::Challenge)) SetGhostPlan(PuzzlePiece::ChallengeWins, 1);
    if (playing(Mode::Money)) SetGhostPlan(PuzzlePiece::MoneyModeWins, 1);
    if (info.GoalKind == Goal::Dishes) SetGhostPlan(PuzzlePiece::Dishes, info.GoalProgress);
    if (info.GoalKind == Goal::Hearts) SetGhostPlan(PuzzlePiece::Hearts, info.GoalProgress);
    SetGhostPlan(PuzzlePiece::Orders, info.LevelOrdersServed);

    const int restaurant = info.CurSceneId;
    // Each restaurant has its own progress. Once it reaches 100, the antique chance stops rising
    // here too.
    if (inFreePlay() && atHardest() && GetIntDataInfoValue(SaveKey::kCollectibleProgress, 0, restaurant) < 100) {
        SetAddIntDataInfoValue(SaveKey::kCollectibleProgress, 1, restaurant);
        SetIntDataInfoValue(SaveKey::kAntiqueChance,
                            boundedSum(GetIntDataInfoValue(SaveKey::kAntiqueChance, 13, restaurant), 1), restaurant);
    }
}

}  // namespace

int totalCoins() { return DataSceneInfo.LevelCoins + DataSceneInfo.LevelTips; }

Outcome settle(bool win) {
    // Lives to the end of the function, so that all the changes below are saved together.
    SaveTogether together;
    // Comes before `advance()`, which can change the `StoryLevel` that is reported.
    SaveServerData(win);
    if (isCampaignRestaurant(DataSceneInfo.CurSceneId)) {
        PetAddMoney();
        NeishiAddMoney();
    }
    Outcome outcome;
    if (win) {
        payCoinsOfWin();
        // This replaces the whole outcome, so it has to come before `WinActivity` fills in the
        // money and the drop.
        outcome = advance();
        WinActivity(outcome);
        payDrops(outcome);
        GhostActCont();
    } else {
        // Coins of a lost level are paid too, but do not count towards the daily task of earning
        // coins.
        DataLevelRead::SetMoneyValue(totalCoins());
    }
    DataLevelRead::SetTaskPlan(DailyTask::ServeGuests, DataSceneInfo.LevelOrdersServed);
    return outcome;
}

void payAgain(const Outcome& outcome) {
    SaveTogether together;
    // The coins count towards the daily task a second time as well.
    payCoinsOfWin();
    payDrops(outcome);
}

}  // namespace LevelResult
