// Every key of the save file. Old saves and cloud copies hold these spellings, slips included, so none may change.
// A comment names the indices. What each may hold is listed in `save_key_list.cpp`, which a new key joins.
//
// A key knows the type of its value and how many indices it takes: one for each "%d" of its spelling, which the
// declaration checks. A call with another number of indices does not compile.
#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace SaveKey {

enum class Type { Int, Bool, Text };

consteval int placeholdersIn(std::string_view spelling) {
    int count = 0;
    for (auto at = spelling.find("%d"); at != spelling.npos; at = spelling.find("%d", at + 1)) ++count;
    return count;
}

// The spelling with each "%d" replaced by the next index.
std::string spell(std::string_view spelling, std::span<const int> indices);

template <Type T, int Indices>
struct Key;
struct List;

// Never defined: a key whose spelling disagrees with its number of indices calls it, and so does not compile.
void spellingHoldsOnePlaceholderForEachIndex();

// A key as it is stored, its indices filled in. Only a key of this file makes one, or the list of every key when
// it recognises a stored name, so nothing reaches the save under a name of its own making.
template <Type T>
class Stored {
public:
    const std::string& text() const { return text_; }

private:
    explicit Stored(std::string text) : text_(std::move(text)) {}
    template <Type, int>
    friend struct Key;
    friend struct List;

    std::string text_;
};

template <Type T, int Indices>
struct Key {
    consteval explicit Key(const char* text) : spelling(text) {
        if (placeholdersIn(spelling) != Indices) spellingHoldsOnePlaceholderForEachIndex();
    }

    template <std::convertible_to<int>... Given>
    Stored<T> at(Given... given) const {
        static_assert(sizeof...(Given) == Indices, "a save key is given as many indices as its spelling holds \"%d\"");
        const std::array<int, Indices> filled{static_cast<int>(given)...};
        return Stored<T>(spell(spelling, filled));
    }

    std::string_view spelling;
};

template <int Indices = 0>
using Int = Key<Type::Int, Indices>;
template <int Indices = 0>
using Bool = Key<Type::Bool, Indices>;
using Text = Key<Type::Text, 0>;  // a text takes no index

// The save itself and the account.
inline constexpr Int<> kFormatVersion{"Int_Save_Up_Versions_Id"};
inline constexpr Int<> kProgressCounter{"Int_Game_Data_Save_Inter"};  // tells the newer of two saves
inline constexpr Text kUserId{"String_Use_Id"};
inline constexpr Text kLoginInfo{"String_Login_Info"};
inline constexpr Text kAccountText{"String_Anti_Accunt"};
inline constexpr Bool<> kAdultAccount{"Bool_Anti_Max_Adult"};
inline constexpr Bool<> kPrivacyAccepted{"Bool_Privacy_Value"};
inline constexpr Int<> kWhatsNewSeen{"Int_Show_Up_Data_Id"};
inline constexpr Text kIgnoredVersion{"IgnoreVersion"};
inline constexpr Int<> kScreenTimeKind{"ScreenTime_Int_Set_People_Kind"};

// Settings.
inline constexpr Int<> kLanguage{"Int_Setting_Language"};
inline constexpr Bool<1> kSwitch{"Bool_Setting_%d_Function"};  // 0 music, 1 sound, 2 and 3 two and three trash taps
inline constexpr Int<1> kVolume{"Int_Voice_%d_Value"};         // 0 music, 1 sound

// Balances.
inline constexpr Int<> kCoins{"Int_Game_Money_Value"};
inline constexpr Int<> kPlumTokens{"Int_Game_MeiHua_Value"};
inline constexpr Int<> kJade{"Int_Game_Ys_BaoYu_Value"};
inline constexpr Int<> kSilk{"Int_Game_Cloth_SILK_Value"};
inline constexpr Int<> kLuxury{"Int_Game_Cloth_Luxury_Value"};
inline constexpr Int<> kVitality{"Int_Game_Vit_Value"};
inline constexpr Int<> kVitalityCountdown{"Int_Game_Vit_Time_Value"};
inline constexpr Int<> kVitalityStamp{"Int_Game_Vit_Diff_Time"};

// The campaign and its story.
inline constexpr Int<> kRestaurant{"Int_Game_Scene_Id"};
inline constexpr Int<> kLevel{"Int_Game_Scene_Level"};
inline constexpr Bool<> kLevelOpen{"Bool_Game_Scene_Clear"};
inline constexpr Int<> kHardRestaurant{"Int_Game_Scene_Id_Kn"};
inline constexpr Int<> kHardLevel{"Int_Game_Scene_Level_Kn"};
inline constexpr Int<> kLastMainMode{"Local_Main_Pt_Kn_Selete"};
inline constexpr Int<> kLossesInARow{"Int_Game_State_Lost_Sum"};
inline constexpr Bool<> kStoryPending{"Bool_Play_Story"};
inline constexpr Int<> kStoryId{"Int_Story_Id"};
inline constexpr Bool<> kRepairPending{"Bool_Play_FixCat"};
inline constexpr Int<> kRepairStep{"Int_Fix_Cat_Id"};
inline constexpr Bool<1> kHomeFuncOpen{"Bool_Clear_Home_Func_%d"};
inline constexpr Bool<1> kTeachPending{"Local_Game_Teach_%d_Id"};
inline constexpr Bool<1> kLessonPending{"Bool_Teach_Id_%d"};

// Upgrade levels, by restaurant and item.
inline constexpr Int<2> kFoodLevel{"Int_Scene_%d_Foods_ID_%d_Lv"};
inline constexpr Int<2> kStationLevel{"Int_Scene_%d_Kits_ID_%d_Lv"};
inline constexpr Int<2> kGoodsLevel{"Int_Scene_%d_GoodsUp_ID_%d_Lv"};
inline constexpr Int<2> kNightGoodsLevel{"Int_Scene_Gs_%d_GoodsUp_ID_%d_Lv"};

// Free play. As an index the money mode is 0 and the challenge 1.
inline constexpr Int<1> kDifficulty{"Int_Level_Kind_%d_Diff"};    // mode
inline constexpr Bool<2> kInPool{"Bool_Level_Kind_%d_Clear_%d"};  // mode, restaurant
inline constexpr Int<> kYsRestaurant{"Int_Game_Scene_Id_Ys"};
inline constexpr Int<> kYsLevel{"Int_Game_Scene_Level_Ys"};
inline constexpr Int<> kYsHardGoal{"Int_Game_Scene_Win_Aim_Kn_Ys"};
inline constexpr Int<> kYsHardRule{"Int_Game_Scene_Level_Kn_Ys"};
inline constexpr Bool<1> kYsPlayKind{"Bool_Game_Scene_Play_Kind_%d_Ys"};
inline constexpr Int<> kYsJadeChance{"Int_Game_Scene_BabyDds_Ys"};
inline constexpr Int<> kYsWinsForEvent{"Int_Thing_Day_YingSheng_Num"};
inline constexpr Int<> kTzRestaurant{"Int_Game_Scene_Id_Tz"};
inline constexpr Int<> kTzLevel{"Int_Game_Scene_Level_Tz"};
inline constexpr Int<> kTzHandicap{"Int_Game_Scene_Level_Diff_Tz"};
inline constexpr Int<> kTzHardGoal{"Int_Game_Scene_Win_Aim_Kn_Tz"};
inline constexpr Int<> kTzHardRule{"Int_Game_Scene_Level_Kn_Tz"};
inline constexpr Bool<1> kTzPlayKind{"Bool_Game_Scene_Play_Kind_%d_Tz"};
inline constexpr Int<> kTzSilkChance{"Int_Game_Scene_Sichou_Tz"};
inline constexpr Int<> kTzLuxuryChance{"Int_Game_Scene_Sichou_Tv_Tz"};

// The night market.
inline constexpr Int<> kNightRestaurant{"Int_Game_Gs_Scene_Id"};
inline constexpr Int<> kNightLevel{"Int_Game_Gs_Scene_Level"};
inline constexpr Int<> kNightHardRestaurant{"Int_Game_Gs_Scene_Id_Kn"};
inline constexpr Int<> kNightHardLevel{"Int_Game_Gs_Scene_Level_Kn"};
inline constexpr Int<> kSecondRunRestaurant{"Int_Game_Gs_H_Scene_Pt"};
inline constexpr Int<> kSecondRunLevel{"Int_Game_Gs_HuoJi_Pt_Id"};
inline constexpr Int<> kSecondRunHardRestaurant{"Int_Game_Gs_H_Scene_Kn"};
inline constexpr Int<> kSecondRunHardLevel{"Int_Game_Gs_HuoJi_Kn_Id"};
// The path chosen last in the main run and in the second: 0 normal, 1 hard.
inline constexpr Int<> kNightMainDifficulty{"Int_Game_Gs_Main_Diff"};
inline constexpr Int<> kSecondRunDifficulty{"Int_Game_Gs_HuoJi_Diff"};
inline constexpr Int<1> kPuzzlePieces{"Int_GhostCity_Act_%d_Index"};   // event
inline constexpr Int<1> kPuzzleProgress{"Int_GhostCity_Act_%d_Plan"};  // event
inline constexpr Bool<1> kPuzzleFinished{"Bool_GhostCity_Act_%d"};     // event
inline constexpr Int<> kPuzzleShownAtHome{"Int_GhostCity_Save_Id"};
inline constexpr Int<1> kCollectible{"Int_Collect_%d"};               // restaurant
inline constexpr Int<1> kCollectibleProgress{"Int_Collect_%d_Plan"};  // restaurant

// The rooftop's event heroes: how far each one's story has come, and the rewards of its endings.
inline constexpr Bool<2> kEventHeroStageOpen{"Bool_Event_%d_Stage_%d"};  // event, stage
inline constexpr Int<2> kEventHeroReward{"Int_Event_%d_Baby_%d"};        // event, stage 3 to 6: 1 earned, 2 collected

// Collections.
inline constexpr Int<1> kDecoChoice{"Int_Deco_Kind_%d_Save_Id"};
inline constexpr Bool<2> kDecoOwned{"Bool_Deco_Kind_%d_Index_%d"};  // kind, item
inline constexpr Bool<> kHomeWindow{"Loc_Bool_Touch_Windos"};
inline constexpr Int<2> kGuestOutfitState{"Cloth_Hero_%d_Kind_%d"};            // guest kind, outfit
inline constexpr Int<1> kOutfitSectionBonus{"Int_Cloth_Section_%d_Add_Info"};  // restaurant / 5
inline constexpr Bool<2> kHeroOutfitOwned{"Bool_Main_%d_Cloth_%d_Clear"};      // hero, outfit
inline constexpr Int<1> kHeroOutfitWorn{"Int_Main_%d_Cloth_Euip_Id"};
inline constexpr Int<1> kHeroOutfitShown{"Int_Main_%d_Cloth_Show_Id"};

// The outfit shop: when its period was last brought up to date, and its nine slots.
inline constexpr Int<> kOutfitShopStamp{"Int_Cloth_Shop_Time"};
inline constexpr Int<> kOutfitShopSurplus{"Int_Cloth_Shop_Surplus"};    // seconds of the period gone by then
inline constexpr Bool<1> kOutfitShopForSale{"Bool_Cloth_Shop_Buy_%d"};  // slot
inline constexpr Bool<1> kOutfitShopLuxury{"Bool_Cloth_Shop_Silk_%d"};  // slot

inline constexpr Int<1> kInteriorLevel{"Int_Level_Neishi_%d"};       // restaurant
inline constexpr Bool<1> kInteriorEquipped{"Bool_Equip_Neishi_%d"};  // restaurant
inline constexpr Bool<1> kPetOwned{"Bool_Pet_%d_Clear"};
inline constexpr Bool<1> kFollowRewardPending{"Bool_Concern_Awary_Id_%d"};  // follow page
inline constexpr Int<> kHomePet{"Int_Pet_Home_Id"};
inline constexpr Int<> kHomePetSkin{"Int_Pet_Skin_Home_Id"};
inline constexpr Int<> kYsPet{"Int_Pet_Game_Id_Ys"};
inline constexpr Int<> kTzPet{"Int_Pet_Game_Id_Tz"};

// Time stamps and day counts.
inline constexpr Int<> kLeftAtStamp{"Local_Off_Line_Time"};
inline constexpr Int<> kVideoWaitStamp{"Game_Time_Video_Wait_Time"};
inline constexpr Int<> kLastDayOfYear{"Game_Time_Bool_New_Day"};
inline constexpr Int<> kLastWeekday{"Game_Time_Bool_New_WDay"};
inline constexpr Int<> kDaysSinceCloudCheck{"Int_Game_Play_Day_Time"};
inline constexpr Int<> kDaysPlayed{"Int_Game_Play_Day_Time_Sum"};

// What a new day, or a new week, resets.
inline constexpr Int<> kVideosToday{"Int_Ads_Video_Day_Play_Num"};
inline constexpr Int<1> kVideosOfKindToday{"Int_Ads_Id_%d_Sum_Limit"};
inline constexpr Int<> kVideoClicksToday{"Ads_Video_Day_Click_Sum"};
inline constexpr Bool<> kCatQuestionOpen{"Bool_Cat_Day_Question"};
inline constexpr Int<> kCatAnswersToday{"Int_Cat_Xn_Question_Sum"};
inline constexpr Bool<> kBoxPrizeReady{"Bool_Scene_Box_Award"};
inline constexpr Bool<> kRooftopStoryWaiting{"Bool_House_Top_Story"};
inline constexpr Int<1> kTaskProgress{"Int_Task_%d_Plan"};
inline constexpr Int<1> kTaskState{"Int_Task_%d_State"};
inline constexpr Int<1> kNightTaskProgress{"Int_Task_Gs_%d_Plan"};
inline constexpr Int<1> kNightTaskState{"Int_Task_Gs_%d_State"};
inline constexpr Int<> kAdTrackVideos{"Int_Agate_Play_Ads_Sum"};
inline constexpr Int<1> kAdTrackBox{"Int_Agate_Box_%d_State"};
inline constexpr Int<> kWeeklyPlumTokens{"Int_Week_MeiHua_Sum"};

// Timed activities.
inline constexpr Int<1> kActivityMoney{"Int_Game_Activity_%d_Value"};   // activity
inline constexpr Int<1> kActivityChapters{"Int_Story_Activity_Id_%d"};  // activity
inline constexpr Int<1> kActivityExchangeAllowance{
    "Int_Game_Activity_%d_Astrict_Sum"};                                         // coin exchanges left; activity
inline constexpr Bool<2> kActivityBoxClaimed{"Bool_Game_Activity_%d_Award_%d"};  // activity, box
inline constexpr Int<> kActivitySeen{"Int_Activity_Hint_Id"};
inline constexpr Int<> kGuestActivitySeen{"Int_Activity_Hint_Cloth_Id"};
inline constexpr Int<> kActivityShopSeen{"Int_Activity_Hint_Coin_Id"};
inline constexpr Int<> kPrayerVersion{"Int_Pray_Versions"};
inline constexpr Int<> kPrayerPet{"Int_Game_Activity_Pet_Pray_ID"};
inline constexpr Bool<1> kPrayerPrizeDrawn{"Bool_Game_Activity_Pray_Goods_%d"};  // prize
inline constexpr Int<> kPrayerPool{"Int_Pray_IndexId"};
inline constexpr Int<> kPrayerGuarantee{"Int_Game_Activity_Pray_Must_Id"};  // the wish that gives the pet
inline constexpr Int<> kPrayerOddGuarantee{"Int_Pary_Odd_Pro"};             // prepared for the next odd pool
inline constexpr Int<> kPrayerEvenGuarantee{"Int_Pary_Even_Pro"};           // and for the next even one

// What a level pays out, and what it may cost.
inline constexpr Int<> kJadeMisses{"Int_Game_BaoYu_Prob"};
inline constexpr Int<> kLuxuryMisses{"Int_Game_Tv_SiChou_Prob"};
inline constexpr Int<1> kAntiqueChance{"Int_Antique_%d_Pro"};  // restaurant
inline constexpr Int<> kYsBalance{"Int_Game_Scene_DiffSum_Ys"};
inline constexpr Int<> kTzBalance{"Int_Game_Scene_DiffSum_Tz"};
inline constexpr Int<> kFreeRevives{"Int_Free_Revive"};

// Keys that only older formats wrote, read once to bring such a save up to date.
inline constexpr Bool<1> kOldPrayerPetOwned{"Bool_Pray_Pet_%d_Clear"};
inline constexpr Bool<1> kOldInteriorOwned{"Bool_Clear_Neishi_%d"};       // restaurant
inline constexpr Int<1> kOldGuestOutfitWorn{"Cloth_Hero_%d_Now_Euip"};    // guest kind
inline constexpr Bool<2> kOldGuestOutfitOwned{"Cloth_Hero_%d_Clear_%d"};  // guest kind, outfit

}  // namespace SaveKey
