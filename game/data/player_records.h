// The smaller global records: the day, free play and collections; the settings; what the kitchen remembers;
// the place in a rooftop story; and the texts of a cloud save.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kinds.h"
#include "data/sizes.h"

struct DataServerStruct {
    std::string SaveId;         // the user id sent in cloud-save requests
    bool LevelRunning = false;  // a kitchen's delayed steps do nothing while this is clear
    bool ShowWhatsNew = false;
    bool NewerVersion = false;    // the remote info file names one
    bool CurrentVersion = false;  // none is known

    // How often each restaurant was played in this free-play run, by its position in the pool.
    std::array<int, kCampaignRestaurants> YsDrawCount{};
    std::array<int, kCampaignRestaurants> TzDrawCount{};

    int ActivityId = 0;           // the running story activity, -1 for none
    int ClothActivityId = 0;      // the running guest-outfit activity
    int ActivityViewChapter = 0;  // chosen for replay, 0 for none
    int ActivityProgress = 0;     // chapters played
    int NightEventIndex = 0;      // the running night-market event, -1 for none
    int NightEventKind = 0;       // pieces owned of its puzzle, which decides what the next piece asks for

    // The local time when the home screen last opened.
    int ClockYear = 0;
    int ClockDayOfYear = 0;  // from 0
    int ClockHour = 0;
    int ClockMonth = 0;        // from 0
    int ClockDay = 0;          // from 0
    bool NightFlag = false;    // before 6:00 or from 18:00
    bool EveningFlag = false;  // from 18:00

    // The pools: restaurants that free play may draw.
    std::array<bool, kCampaignRestaurants> YsCleared{};
    std::array<bool, kCampaignRestaurants> TzCleared{};
    Difficulty YsDifficulty = Difficulty::Normal;
    Difficulty TzDifficulty = Difficulty::Normal;

    std::array<int, kDailyTasks> TaskProgress{};
    std::array<TaskStatus, kDailyTasks> TaskState{};

    std::array<bool, kPets> PetOwned{};
    int HomePet = 0;  // a series, with the skin below
    int HomePetSkin = 0;
    int LevelPet = 0;  // a pet id like the next two, 0 for none
    int YsPet = 0;
    int TzPet = 0;

    bool HomeWindowFlag = false;
    bool HomeTeach2Pending = false;
    bool NewDayFlag = false;  // the daily reset ran in this run
    int RemoteGameGood = 0;

    std::array<bool, kCampaignRestaurants> InteriorEquipped{};
    std::array<int, kCampaignRestaurants> InteriorLevel{};
    Grid<bool, kHeroes, kHeroOutfits> HeroOutfitOwned{};
    std::array<int, kHeroes> HeroOutfitWorn{};
    std::array<bool, kTutorials> TeachPending{};
    Mode LastMainMode = Mode::Campaign;  // or the hard campaign
};

inline constexpr int kVideoWaitSeconds = 2;

struct PublicDataBaseStruct {
    bool MusicOn = false;
    bool SoundOn = false;
    bool TrashDoubleTap = false;
    bool TrashTripleTap = false;
    int TrashTapCount = 2;
    int MusicVolume = 0;  // 0 to 100
    int SoundVolume = 0;

    int PendingVideoKind = 0;  // whose reward is due when the host reports success
    int VideosToday = 0;
    int VideoWaitSeconds = kVideoWaitSeconds;  // between two videos
    int VideoClicksToday = 0;
    int VideoKind1Today = 0;
    int VideoKind3Today = 0;
    int VideoRequestsOpen = 0;  // sent and not yet answered
};

struct DataGameKitchenStruct {
    std::array<int, kMaxStations> RememberedSlots{};     // as the player last saw them
    std::array<bool, kMaxStations> StationUpgraded{};    // grown since; the kitchen shows that once and clears it
    std::array<bool, kMaxStations> StationNewAtLevel{};  // night market: upgraded by the level being entered
    int TeachTapCount4 = 0;                              // taps on order bubbles while tutorial 4 is pending
    int TeachTapCount5 = 0;                              // coins picked up while tutorial 5 is pending
    SpecialOrders OrderPlayMode = SpecialOrders::None;
    bool CoinPickupMode = false;
    float YsCoinBonus = 0;  // percent
    float TzCoinBonus = 0;
};

// Where a rooftop event story goes on after its scene has been rebuilt.
struct DataThingStruct {
    int ThingBoxId = 0;
    float ThingPosX = 0;
    float ThingPosY = 0;
    int ThingStep = 0;
    int ThingNextScene = 0;
};

struct DataGameSaveStruct {
    std::string SaveImage;    // see save_image.h
    std::string SaveJournal;  // a line for each write since the last merge
};

extern DataServerStruct DataServerData;
extern PublicDataBaseStruct PublicDataBase;
extern DataGameKitchenStruct DataGameKitchenData;
extern DataThingStruct DataThingData;
extern DataGameSaveStruct DataGameSave;
extern std::vector<std::vector<int>> ALL_LEVEL_DATA;  // rows of a tile map
