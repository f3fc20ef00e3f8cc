// The dishes of restaurants 0 to 9.
#include "play/orders/dish_families.h"

namespace {

using engine::Point;

// An empty set, not a set of every number: a topping that names no dishes belongs to its whole
// family, so code that matches toppings has to treat empty as a yes. Many families count two
// optional toppings like bits from their first dish. In restaurant 2, dishes 4 to 7 carry neither,
// the first, the second and both, which is why the toppings list {5, 7} and {6, 7}. A dish added
// to such a family needs its number in every topping that it shows.
constexpr NumberSet kAll;
// Names the last field of a row, which is filled by position, so the place, scale and number
// before it must be written out as {}, 1, {}. Restaurant 9 uses it for dishes 0 to 3: the plate
// sits at (63, 60) at 0.85, and the dish's picture goes on the plate instead of the base, so that
// it follows when the plate is moved. For dish 2 the name becomes "Kitchens/Menu_Id_2_Ripe.png".
// The plate has to stay the first topping of its family.
constexpr bool kOnFirstTopping = true;

// {restaurant, dishes, base, icon scale, icon offset, {{topping, z, dishes, place, scale, number}...}}
// clang-format off
const DishFamily kFamilies[] = {
    {0, numbers(0, 13), "Others/Other_Node_2.png", 0.65f, {}, {  // ShaoBing
        {"Others/Com_ID_0.png", 2, {0, 2, 4, 6, 8, 10, 12}, Point{52, 74}},
        {"Others/Com_ID_1.png", 2, {1, 3, 5, 7, 9, 11, 13}, Point{52, 74}},
        {"Others/Com_ID_4.png", 3, {2, 3, 8, 9, 10, 11}, Point{117, 66}},
        {"Others/Com_ID_5.png", 3, {4, 5, 12, 13}, Point{117, 66}},
        {"Others/Com_ID_6.png", 3, {6, 7}, Point{117, 66}},
        {"Others/Com_ID_5.png", 4, {8, 9}, Point{70, 40}},
        {"Others/Com_ID_6.png", 4, numbers(10, 13), Point{70, 40}}}},
    {0, {14}, "Kitchens/Vessel_ID_1.png", 1},  // NvErHong
    {0, {15}, "Kitchens/Vessel_ID_2.png", 0.8f},  // NiuRou

    {1, numbers(1, 8), "Kitchens/Vessel_ID_1_Null.png", 0.8f, {}, {  // Mian
        {"Kitchens/Vessel_ID_1_Mian.png", 2, kAll},
        {"Kitchens/Vessel_ID_1_Qing.png", 3, {1, 3, 4, 5}},
        {"Kitchens/Vessel_ID_1_Hong.png", 3, {2, 6, 7, 8}},
        {"Kitchens/Vessel_ID_1_Qing_Sc.png", 4, {3, 5}},
        {"Kitchens/Vessel_ID_1_Qing_Jd.png", 5, {4, 5}},
        {"Kitchens/Vessel_ID_1_Hong_Sc.png", 4, {6, 8}},
        {"Kitchens/Vessel_ID_1_Hong_Jd.png", 5, {7, 8}}}},
    {1, numbers(9, 12), "Kitchens/Vessel_ID_3_Null.png", 0.75f, {0, 3}, {  // Jhj
        {"Kitchens/Vessel_ID_3_JL.png", 3, {10, 12}, Point{79, 30}, 0.75f},
        {"Kitchens/Vessel_ID_3_LJ.png", 2, {11, 12}, Point{107, 56}, 0.75f}}},
    {1, {13}, "Kitchens/Vessel_ID_4.png", 0.8f},  // Yrc

    {2, numbers(0, 3), "Kitchens/Vessel_ID_5.png", 0.72f, {0, 2}, {  // Lzg
        {"Kitchens/Add_Foods_ID_6.png", 5, kAll},
        {"Kitchens/Add_Foods_ID_8.png", 4, {1, 3}},
        {"Kitchens/Add_Foods_ID_9.png", 3, {2, 3}}}},
    {2, numbers(4, 7), "Kitchens/Kitchens_ID_1.png", 0.8f, {}, {  // Yu
        {"Kitchens/Vessel_ID_0.png", 2, kAll},
        {"Kitchens/Vessel_ID_1.png", 5, {5, 7}},
        {"Kitchens/Vessel_ID_2.png", 6, {6, 7}}}},
    {2, numbers(8, 11), "Kitchens/Kitchens_ID_3.png", 0.8f, {}, {  // DongPoRou
        {"Kitchens/Add_Foods_ID_3.png", 3, kAll},
        {"Kitchens/Add_Foods_ID_4.png", 4, {9, 11}},
        {"Kitchens/Add_Foods_ID_5.png", 5, {10, 11}}}},

    {3, numbers(0, 3), "Foods/Foods_Id_1.png", 0.8f, {}, {  // YoPoMian
        {"Foods/Foods_Id_0.png", 2, kAll},
        {"Foods/Foods_Id_2.png", 4, kAll},
        {"Foods/Foods_Id_3.png", 5, {1, 3}},
        {"Foods/Foods_Id_4.png", 3, {2, 3}}}},
    {3, {4}, "Kitchens/Vessel_ID_5.png", 0.8f, {}, {  // Tea
        {"Kitchens/Add_Foods_ID_8.png", 2, kAll}}},
    {3, numbers(5, 8), "Kitchens/Vessel_ID_2.png", 0.84f, {}, {  // ShiHuaGao
        {"Kitchens/Add_Foods_ID_5.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_6.png", 5, {6, 8}},
        {"Kitchens/Add_Foods_ID_7.png", 4, {7, 8}}}},
    {3, {9, 10}, "Kitchens/Add_Foods_ID_9.png", 0.72f, {}, {  // ShuiJingXia
        {"Kitchens/Add_Foods_ID_10.png", 2, {10}}}},

    {4, numbers(0, 3), "Foods/Foods_Id_1.png", 0.7f, {}, {  // DouFu
        {"Foods/Foods_Id_0.png", 2, kAll},
        {"Foods/Foods_Id_2.png", 5, {1, 3}},
        {"Foods/Foods_Id_3.png", 4, {2, 3}}}},
    {4, {4}, "Kitchens/Add_Foods_ID_5.png", 0.85f, {0, -3}},  // EggTang
    {4, numbers(5, 8), "Foods/Foods_Id_7.png", 0.7f, {}, {  // XiaWan
        {"Foods/Foods_Id_6.png", 2, kAll},
        {"Foods/Foods_Id_8.png", 4, {6, 8}},
        {"Foods/Foods_Id_9.png", 5, {7, 8}}}},

    {5, numbers(0, 3), "Kitchens/Vessel_ID_1.png", 0.78f, {}, {  // BaiQj
        {"Kitchens/Add_Foods_ID_0.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_2.png", 5, {1, 3}},
        {"Kitchens/Add_Foods_ID_1.png", 4, {2, 3}}}},
    {5, {4, 5}, "Kitchens/Ves_Foods_ID_4.png", 0.75f, {}, {  // KongXc
        {"Kitchens/Add_Foods_ID_4.png", 2, {5}}}},
    {5, numbers(6, 9), "Kitchens/Kitchens_ID_6.png", 0.8f, {}, {  // BaoYu
        {"Kitchens/Add_Foods_ID_5.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_7.png", 3, {7, 9}},
        {"Kitchens/Add_Foods_ID_8.png", 3, {8, 9}}}},
    {5, {10}, "Kitchens/Ves_Foods_ID_8.png", 0.9f},  // Pinai

    {6, numbers(0, 3), "Kitchens/Kitchens_ID_0.png", 0.8f, {}, {  // Szt
        {"Kitchens/Add_Foods_ID_0.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_1.png", 3, {1, 3}},
        {"Kitchens/Add_Foods_ID_2.png", 4, {2, 3}}}},
    {6, {4, 5}, "Kitchens/Ves_Foods_ID_3.png", 0.85f, {}, {  // GanSi
        {"Kitchens/Ves_Foods_ID_4.png", 2, {5}}}},
    {6, numbers(6, 9), "Kitchens/Kitchens_ID_4.png", 0.78f, {3, 0}, {  // Syr
        {"Kitchens/Add_Foods_ID_5.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_6.png", 3, {7, 9}},
        {"Kitchens/Add_Foods_ID_7.png", 4, {8, 9}, Point{62, 48}, 0.85f}}},
    {6, {10}, "Kitchens/Vessel_ID_7.png", 0.92f, {}, {  // Tea
        {"Kitchens/Vessel_ID_7_Add.png", 3, kAll}}},

    {7, numbers(0, 4), "Kitchens/Kitchens_ID_0.png", 0.68f, {}, {  // Jbing
        {"Kitchens/Menu_Foods_%d.png", 2, kAll}}},
    {7, {5, 6}, "Kitchens/Ves_Foods_ID_1.png", 0.75f, {0, -1}, {  // DouFu
        {"Kitchens/Ves_Foods_ID_7.png", 2, {6}}}},
    {7, numbers(7, 10), "Kitchens/Kitchens_ID_3.png", 0.7f, {}, {  // DaChang
        {"Kitchens/Add_Foods_ID_8.png", 2, kAll},
        {"Kitchens/Add_Foods_ID_9.png", 5, {8, 10}},
        {"Kitchens/Add_Foods_ID_10.png", 4, {9, 10}}}},

    {8, numbers(1, 4), "Kitchens/BB_Main_0.png", 0.56f, {}, {  // BoBoEr
        {"Kitchens/BB_DF_H.png", 6, {1, 2, 4}},
        {"Kitchens/BB_MG_H.png", 5, {1, 3, 4}},
        {"Kitchens/BB_JZ_H.png", 4, numbers(2, 4)}}},
    {8, numbers(5, 8), "Kitchens/BB_Main_1.png", 0.56f, {}, {  // BoBoEr
        {"Kitchens/BB_DF_Q.png", 6, {5, 6, 8}},
        {"Kitchens/BB_MG_Q.png", 5, {5, 7, 8}},
        {"Kitchens/BB_JZ_Q.png", 4, numbers(6, 8)}}},
    {8, {9}, "Kitchens/Ves_Foods_ID_4.png", 0.82f, {0, -2}},  // TangYuan
    {8, numbers(11, 14), "Foods/Cs_Ves.png", 0.78f, {}, {  // ChaoShou
        {"Foods/Cs_Main.png", 2, kAll},
        {"Foods/Cs_Hong.png", 3, {11, 12}},
        {"Foods/Cs_Xcai.png", 4, {12}},
        {"Foods/Cs_Qing.png", 3, {13, 14}},
        {"Foods/Cs_Xcai.png", 3, {14}}}},

    {9, numbers(0, 3), "Kitchens/Kitchens_ID_1.png", 0.73f, {}, {  // ZhuTuFan
        {"Kitchens/Kitchens_ID_0.png", 2, kAll, Point{63, 60}, 0.85f},
        {"Kitchens/Menu_Id_%d_Ripe.png", 2, kAll, {}, 1, {}, kOnFirstTopping}}},
    {9, {5, 6}, "/SceneGame/Null_T.png", 0.72f, {0, 3}, {  // LianPu
        {"/GameAction/GameScene/SceneID_09_Act/Res_LianPu/l3.png", 2, {5}, Point{50, 50}},
        {"/GameAction/GameScene/SceneID_09_Act/Res_LianPu/l2.png", 2, {6}, Point{50, 50}}}},
    {9, {8}, "Kitchens/Kitchens_ID_4.png", 0.85f, {}, {  // BaiCai
        {"Kitchens/Bc_Menu_1.png", 2, kAll}}},
};
// clang-format on

}  // namespace

// The span looks into a constant array that lives as long as the program, so callers may keep it.
// Dish numbers have gaps, such as 10 in restaurant 8 or 4 and 7 in restaurant 9, so a search can
// end without a family. Within a restaurant no dish is in two families. Row order matters where z
// is equal: dish 14 of restaurant 8 has "Foods/Cs_Qing.png" and "Foods/Cs_Xcai.png" both at 3, and
// the second lies on top because it is listed later. Dish 12 reaches the same with 3 and 4.
std::span<const DishFamily> earlyDishFamilies() { return kFamilies; }
