// What the kitchen and the orders of one level work from. Rebuilt for each level, never saved.
#pragma once

#include <array>

#include "data/scene_info.h"
#include "engine/base/geometry.h"

struct GoodsDataStruct {
    std::array<StationRecord, kMaxStations> StationRecords{};  // each at its current upgrade level
    std::array<bool, kMaxFoods> FoodAvailable{};
    int FoodCount = 0;
    int StationCount = 0;

    int PatienceMax = 0;       // seconds
    float PatienceRefill = 0;  // seconds won back by each dish served
    float MoneyMultiplier = 0;
    bool BurnFree = false;

    int OrderCount = 0;                        // dishes ordered in the whole level: the length of the ring
    int OrderSizeCount = 0;                    // guests
    std::array<int, kMaxGuests> OrderSizes{};  // dishes of each guest
    int RingCursor = 0;                        // the next entry of `OrderRing` to hand out

    // By dish kind.
    int DishKindCount = 0;
    std::array<int, kMaxDishKinds> ShownOrderCount{};
    Grid<int, kMaxDishKinds, kMaxDishes> RegList{};  // registered dish ids
    std::array<int, kMaxDishKinds> RegCount{};
    Grid<int, kMaxDishKinds, kMaxDishes> KindPool{};  // shuffled dish ids
    std::array<int, kMaxDishKinds> PoolCursor{};
    std::array<int, kMaxDishKinds> KindShare{};  // entries of the ring that the kind gets

    std::array<int, kMaxOrderedDishes> OrderRing{};    // dish ids in serving order, -1 for none
    std::array<int, kMaxDishes> DishPrice{};           // by dish id
    std::array<int, kMaxFoods> FoodPrice{};            // at each item's current upgrade level
    std::array<OrderLook, kMaxGuests> SpecialGuest{};  // in order of arrival
};

// Where everything stands on the counter. A touch area's "size" scales an invisible picture of 100 x 100.
struct GameSaveDataStruct {
    template <class T>
    using ByFood = std::array<T, kMaxFoods>;
    template <class T>
    using BySlot = Grid<T, kMaxStations, kStationSlots>;  // [station][slot]
    template <class T>
    using ByOtherItem = std::array<T, kMaxOtherItems>;

    struct PileFlagPair {
        int PileShown = 0;  // 0: the food has no pile
        int PileExtra = 0;
    };
    struct PilePoints {
        engine::Point PilePos;
        engine::Point PileTouchPos;
    };

    ByFood<PileFlagPair> PileFlags{};
    ByFood<int> PileZ{};
    ByFood<float> PileScale{};
    ByFood<PilePoints> PilePlace{};
    ByFood<engine::Size> PileTouchSize{};

    Grid<int, kMaxStations, 5> StationInts{};  // kept from the file, used by nothing
    BySlot<int> SlotZ{};
    BySlot<float> SlotScale{};
    BySlot<float> ClockScale{};
    BySlot<engine::Point> SlotPos{};
    BySlot<engine::Point> SlotTouchPos{};
    BySlot<engine::Size> SlotTouchSize{};
    BySlot<engine::Point> ClockPos{};

    // The pot, pan or plate that holds a slot's food.
    BySlot<int> VesselZ{};
    BySlot<float> VesselScale{};
    BySlot<engine::Point> VesselPos{};
    BySlot<engine::Point> VesselTouchPos{};
    BySlot<engine::Size> VesselTouchSize{};

    // Plate stacks, the trash can, signs.
    ByOtherItem<int> OtherShown{};
    ByOtherItem<engine::Point> OtherPos{};
    ByOtherItem<float> OtherScale{};
    ByOtherItem<int> OtherZ{};
};

extern GoodsDataStruct GoodsData;
extern GameSaveDataStruct GameSaveData;
