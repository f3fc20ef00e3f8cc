// The keys of the save file that several subjects share. A key that only one subject uses is spelled beside it.
// Old saves and cloud copies hold these spellings, slips included, so none may change. A comment names the indices.
#pragma once

#include <string_view>

namespace SaveKey {

using Key = std::string_view;

// The save itself and the account.
inline constexpr Key kFormatVersion = "Int_Save_Up_Versions_Id";
inline constexpr Key kProgressCounter = "Int_Game_Data_Save_Inter";  // tells the newer of two saves
inline constexpr Key kUserId = "String_Use_Id";
inline constexpr Key kLoginInfo = "String_Login_Info";
inline constexpr Key kAccountText = "String_Anti_Accunt";
inline constexpr Key kAdultAccount = "Bool_Anti_Max_Adult";
inline constexpr Key kPrivacyAccepted = "Bool_Privacy_Value";
inline constexpr Key kWhatsNewSeen = "Int_Show_Up_Data_Id";

// Settings.
inline constexpr Key kLanguage = "Int_Setting_Language";
inline constexpr Key kSwitch = "Bool_Setting_%d_Function";  // 0 music, 1 sound, 2 and 3 two and three trash taps
inline constexpr Key kVolume = "Int_Voice_%d_Value";        // 0 music, 1 sound

// Balances.
inline constexpr Key kCoins = "Int_Game_Money_Value";
inline constexpr Key kPlumTokens = "Int_Game_MeiHua_Value";
inline constexpr Key kJade = "Int_Game_Ys_BaoYu_Value";
inline constexpr Key kSilk = "Int_Game_Cloth_SILK_Value";
inline constexpr Key kLuxury = "Int_Game_Cloth_Luxury_Value";
inline constexpr Key kVitality = "Int_Game_Vit_Value";
inline constexpr Key kVitalityCountdown = "Int_Game_Vit_Time_Value";
inline constexpr Key kVitalityStamp = "Int_Game_Vit_Diff_Time";

// The campaign and its story.
inline constexpr Key kRestaurant = "Int_Game_Scene_Id";
inline constexpr Key kLevel = "Int_Game_Scene_Level";
inline constexpr Key kLevelOpen = "Bool_Game_Scene_Clear";
inline constexpr Key kHardRestaurant = "Int_Game_Scene_Id_Kn";
inline constexpr Key kHardLevel = "Int_Game_Scene_Level_Kn";
inline constexpr Key kLastMainMode = "Local_Main_Pt_Kn_Selete";
inline constexpr Key kLossesInARow = "Int_Game_State_Lost_Sum";
inline constexpr Key kStoryPending = "Bool_Play_Story";
inline constexpr Key kStoryId = "Int_Story_Id";
inline constexpr Key kRepairPending = "Bool_Play_FixCat";
inline constexpr Key kRepairStep = "Int_Fix_Cat_Id";
inline constexpr Key kHomeFuncOpen = "Bool_Clear_Home_Func_%d";
inline constexpr Key kTeachPending = "Local_Game_Teach_%d_Id";
inline constexpr Key kLessonPending = "Bool_Teach_Id_%d";

// Upgrade levels, by restaurant and item.
inline constexpr Key kFoodLevel = "Int_Scene_%d_Foods_ID_%d_Lv";
inline constexpr Key kStationLevel = "Int_Scene_%d_Kits_ID_%d_Lv";
inline constexpr Key kGoodsLevel = "Int_Scene_%d_GoodsUp_ID_%d_Lv";
inline constexpr Key kNightGoodsLevel = "Int_Scene_Gs_%d_GoodsUp_ID_%d_Lv";

// Free play. As an index the money mode is 0 and the challenge 1.
inline constexpr Key kDifficulty = "Int_Level_Kind_%d_Diff";   // mode
inline constexpr Key kInPool = "Bool_Level_Kind_%d_Clear_%d";  // mode, restaurant
inline constexpr Key kYsRestaurant = "Int_Game_Scene_Id_Ys";
inline constexpr Key kYsLevel = "Int_Game_Scene_Level_Ys";
inline constexpr Key kYsHardGoal = "Int_Game_Scene_Win_Aim_Kn_Ys";
inline constexpr Key kYsHardRule = "Int_Game_Scene_Level_Kn_Ys";
inline constexpr Key kYsPlayKind = "Bool_Game_Scene_Play_Kind_%d_Ys";
inline constexpr Key kYsJadeChance = "Int_Game_Scene_BabyDds_Ys";
inline constexpr Key kYsWinsForEvent = "Int_Thing_Day_YingSheng_Num";
inline constexpr Key kTzRestaurant = "Int_Game_Scene_Id_Tz";
inline constexpr Key kTzLevel = "Int_Game_Scene_Level_Tz";
inline constexpr Key kTzHandicap = "Int_Game_Scene_Level_Diff_Tz";
inline constexpr Key kTzHardGoal = "Int_Game_Scene_Win_Aim_Kn_Tz";
inline constexpr Key kTzHardRule = "Int_Game_Scene_Level_Kn_Tz";
inline constexpr Key kTzPlayKind = "Bool_Game_Scene_Play_Kind_%d_Tz";
inline constexpr Key kTzSilkChance = "Int_Game_Scene_Sichou_Tz";
inline constexpr Key kTzLuxuryChance = "Int_Game_Scene_Sichou_Tv_Tz";

// The night market.
inline constexpr Key kNightRestaurant = "Int_Game_Gs_Scene_Id";
inline constexpr Key kNightLevel = "Int_Game_Gs_Scene_Level";
inline constexpr Key kNightHardRestaurant = "Int_Game_Gs_Scene_Id_Kn";
inline constexpr Key kNightHardLevel = "Int_Game_Gs_Scene_Level_Kn";
inline constexpr Key kSecondRunRestaurant = "Int_Game_Gs_H_Scene_Pt";
inline constexpr Key kSecondRunLevel = "Int_Game_Gs_HuoJi_Pt_Id";
inline constexpr Key kSecondRunHardRestaurant = "Int_Game_Gs_H_Scene_Kn";
inline constexpr Key kSecondRunHardLevel = "Int_Game_Gs_HuoJi_Kn_Id";
inline constexpr Key kPuzzlePieces = "Int_GhostCity_Act_%d_Index";   // event
inline constexpr Key kPuzzleProgress = "Int_GhostCity_Act_%d_Plan";  // event
inline constexpr Key kPuzzleFinished = "Bool_GhostCity_Act_%d";      // event
inline constexpr Key kPuzzleShownAtHome = "Int_GhostCity_Save_Id";
inline constexpr Key kCollectible = "Int_Collect_%d";               // restaurant
inline constexpr Key kCollectibleProgress = "Int_Collect_%d_Plan";  // restaurant

// Collections.
inline constexpr Key kDecoChoice = "Int_Deco_Kind_%d_Save_Id";
inline constexpr Key kDecoOwned = "Bool_Deco_Kind_%d_Index_%d";  // kind, item
inline constexpr Key kHomeWindow = "Loc_Bool_Touch_Windos";
inline constexpr Key kGuestOutfitState = "Cloth_Hero_%d_Kind_%d";            // guest kind, outfit
inline constexpr Key kOutfitSectionBonus = "Int_Cloth_Section_%d_Add_Info";  // restaurant / 5
inline constexpr Key kHeroOutfitOwned = "Bool_Main_%d_Cloth_%d_Clear";       // hero, outfit
inline constexpr Key kHeroOutfitWorn = "Int_Main_%d_Cloth_Euip_Id";
inline constexpr Key kHeroOutfitShown = "Int_Main_%d_Cloth_Show_Id";
inline constexpr Key kInteriorLevel = "Int_Level_Neishi_%d";      // restaurant
inline constexpr Key kInteriorEquipped = "Bool_Equip_Neishi_%d";  // restaurant
inline constexpr Key kPetOwned = "Bool_Pet_%d_Clear";
inline constexpr Key kHomePet = "Int_Pet_Home_Id";
inline constexpr Key kHomePetSkin = "Int_Pet_Skin_Home_Id";
inline constexpr Key kYsPet = "Int_Pet_Game_Id_Ys";
inline constexpr Key kTzPet = "Int_Pet_Game_Id_Tz";

// Time stamps and day counts.
inline constexpr Key kLeftAtStamp = "Local_Off_Line_Time";
inline constexpr Key kVideoWaitStamp = "Game_Time_Video_Wait_Time";
inline constexpr Key kLastDayOfYear = "Game_Time_Bool_New_Day";
inline constexpr Key kLastWeekday = "Game_Time_Bool_New_WDay";
inline constexpr Key kDaysSinceCloudCheck = "Int_Game_Play_Day_Time";
inline constexpr Key kDaysPlayed = "Int_Game_Play_Day_Time_Sum";

// What a new day, or a new week, resets.
inline constexpr Key kVideosToday = "Int_Ads_Video_Day_Play_Num";
inline constexpr Key kVideosOfKindToday = "Int_Ads_Id_%d_Sum_Limit";
inline constexpr Key kVideoClicksToday = "Ads_Video_Day_Click_Sum";
inline constexpr Key kCatQuestionOpen = "Bool_Cat_Day_Question";
inline constexpr Key kCatAnswersToday = "Int_Cat_Xn_Question_Sum";
inline constexpr Key kBoxPrizeReady = "Bool_Scene_Box_Award";
inline constexpr Key kRooftopStoryWaiting = "Bool_House_Top_Story";
inline constexpr Key kTaskProgress = "Int_Task_%d_Plan";
inline constexpr Key kTaskState = "Int_Task_%d_State";
inline constexpr Key kNightTaskProgress = "Int_Task_Gs_%d_Plan";
inline constexpr Key kNightTaskState = "Int_Task_Gs_%d_State";
inline constexpr Key kAdTrackVideos = "Int_Agate_Play_Ads_Sum";
inline constexpr Key kAdTrackBox = "Int_Agate_Box_%d_State";
inline constexpr Key kWeeklyPlumTokens = "Int_Week_MeiHua_Sum";

// Timed activities.
inline constexpr Key kActivityMoney = "Int_Game_Activity_%d_Value";           // activity
inline constexpr Key kActivityChapters = "Int_Story_Activity_Id_%d";          // activity
inline constexpr Key kActivityBoxClaimed = "Bool_Game_Activity_%d_Award_%d";  // activity, box
inline constexpr Key kActivitySeen = "Int_Activity_Hint_Id";
inline constexpr Key kGuestActivitySeen = "Int_Activity_Hint_Cloth_Id";
inline constexpr Key kActivityShopSeen = "Int_Activity_Hint_Coin_Id";
inline constexpr Key kPrayerVersion = "Int_Pray_Versions";
inline constexpr Key kPrayerPet = "Int_Game_Activity_Pet_Pray_ID";

}  // namespace SaveKey
