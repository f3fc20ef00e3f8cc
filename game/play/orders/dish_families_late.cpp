// The dishes of restaurants 20 to 31, and of the night market's two stalls.
#include "play/orders/dish_families.h"

namespace {

using engine::Point;

// Empty, and read as the whole family. Where a family has variants, the sets follow a pattern that
// has to be kept. In restaurant 20, dishes 4 to 10 are the seven ways to combine three additions,
// and 11 to 17 repeat them on the other main picture, so dish 14 has the additions of dish 7. In
// restaurant 24, the drinks 8 to 19 go in fours: plain, the first extra, the second, both. Their
// main picture is listed first but has z 10, so it still lies above the rest.
constexpr NumberSet kAll;
// Used in restaurant 26, where the two sauces are placed on "Kitchens/Lp_Null.png", the family's
// first topping, and not on the base; another topping put ahead of that one would become their
// support. The {} before this flag leaves the number unset, which is not the same as 0: a 0 there
// would be written into a "%d", as the rows of restaurant 21 do to get
// "Kitchens/Plate_Foods_0.png".
constexpr bool kOnFirstTopping = true;

// {restaurant, dishes, base, icon scale, icon offset, {{topping, z, dishes, place, scale, number}...}}
// clang-format off
const DishFamily kFamilies[] = {
    {20, numbers(0, 2), "Kitchens/Kitchens_ID_2.png", 0.78f, {}, {  // FenTiao
        {"Kitchens/Fen_%d.png", 2, kAll}}},
    {20, {3}, "Kitchens/Kitchens_ID_4.png", 0.8f, {}, {  // Li
        {"Kitchens/Add_Li.png", 2, kAll}}},
    {20, numbers(4, 17), "Kitchens/Cai_Pz.png", 0.86f, {}, {  // Cai
        {"Kitchens/Cai_0.png", 3, numbers(4, 10), Point{58, 42}, 0.9f},
        {"Kitchens/Cai_1.png", 3, numbers(11, 17), Point{58, 42}, 0.9f},
        {"Kitchens/Cai_2.png", 2, {4, 7, 8, 10, 11, 14, 15, 17}},
        {"Kitchens/Cai_3.png", 4, {5, 7, 9, 10, 12, 14, 16, 17}},
        {"Kitchens/Cai_4.png", 2, {6, 8, 9, 10, 13, 15, 16, 17}}}},

    // Two pieces, two and a skewer, three, or three and a skewer, each kind in the lowest place it can take.
    {21, numbers(0, 20), "Kitchens/Plate_Main.png", 0.78f, {}, {  // ShaoKao
        {"Kitchens/Plate_Foods_%d.png", 2, {0}, Point{50, 69}, 1, 0},
        {"Kitchens/Plate_Foods_%d.png", 2, {1}, Point{50, 69}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 2, {2}, Point{50, 69}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 3, {0}, Point{69, 46}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 3, {1}, Point{69, 46}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 3, {2}, Point{69, 46}, 1, 3},
        {"Kitchens/Plate_Foods_%d.png", 2, {3, 4, 5}, Point{45, 77}, 1, 0},
        {"Kitchens/Plate_Foods_%d.png", 2, {6, 7}, Point{45, 77}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 2, {8}, Point{45, 77}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 3, {3}, Point{63, 55}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 3, {4, 6}, Point{63, 55}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 3, {5, 7, 8}, Point{63, 55}, 1, 3},
        {"Kitchens/Plate_Foods_%d.png", 5, numbers(3, 5), Point{83, 34}, 0.85f, 4},
        {"Kitchens/Plate_Foods_%d.png", 5, numbers(6, 8), Point{83, 34}, 0.85f, 5},
        {"Kitchens/Plate_Foods_%d.png", 2, {9, 10, 11}, Point{45, 76}, 1, 0},
        {"Kitchens/Plate_Foods_%d.png", 2, {12}, Point{45, 76}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 3, {9, 10}, Point{60, 58}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 3, {11, 12}, Point{60, 58}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 4, {9}, Point{76, 40}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 4, {10, 11, 12}, Point{76, 40}, 1, 3},
        {"Kitchens/Plate_Foods_%d.png", 2, {13, 14, 15, 17, 18, 19}, Point{35, 75}, 1, 0},
        {"Kitchens/Plate_Foods_%d.png", 2, {16, 20}, Point{35, 75}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 4, {13, 14, 17, 18}, Point{43, 47}, 1, 1},
        {"Kitchens/Plate_Foods_%d.png", 4, {15, 16, 19, 20}, Point{43, 47}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 5, {13, 17}, Point{74, 33}, 1, 2},
        {"Kitchens/Plate_Foods_%d.png", 5, {14, 15, 16, 18, 19, 20}, Point{74, 33}, 1, 3},
        {"Kitchens/Plate_Foods_%d.png", 3, numbers(13, 16), Point{95, 80}, 0.85f, 4},
        {"Kitchens/Plate_Foods_%d.png", 3, numbers(17, 20), Point{95, 80}, 0.85f, 5}}},
    {21, {21, 22}, "Kitchens/Kitchens_ID_5.png", 0.7f, {}, {  // SuGuYu
        {"Kitchens/Plate_Yu.png", 2, {21}, Point{49, 84}},
        {"Kitchens/Plate_Yu.png", 3, {21}, Point{70, 68}},
        {"Kitchens/Plate_Yu.png", 4, {21}, Point{94, 52}},
        {"Kitchens/Plate_Mi.png", 2, {22}},
        {"Kitchens/Plate_Mi_Yu.png", 3, {22}}}},
    {21, numbers(23, 26), "Kitchens/Kitchens_ID_10.png", 0.78f, {0, 2}, {  // Xlizi
        {"Kitchens/Logo_10_Bing.png", 2, kAll},
        {"Kitchens/Logo_10_WanZi.png", 3, kAll},
        {"Kitchens/Logo_10_MangGuo.png", 5, {24, 26}},
        {"Kitchens/Logo_10_Cao.png", 4, {25, 26}}}},

    {22, numbers(0, 7), "Kitchens/Kitchens_ID_2.png", 0.78f, {}, {  // MaoDoufu
        {"Kitchens/Add_DF_Main.png", 2, kAll},
        {"Kitchens/Add_DF_Dbj.png", 3, {1, 4, 5, 7}},
        {"Kitchens/Add_DF_Xc_0.png", 6, {2, 6}},
        {"Kitchens/Add_DF_Ljj.png", 5, {3, 5, 6, 7}},
        {"Kitchens/Add_DF_Xc_1.png", 6, {4, 7}}}},
    {22, numbers(9, 16), "Kitchens/Kitchens_ID_4.png", 0.8f, {}, {  // TuDouPian
        {"Kitchens/Tdp_Main.png", 2, kAll},
        {"Kitchens/Z_T.png", 2, {9}},
        {"Kitchens/L_T.png", 2, {10}},
        {"Kitchens/Z_S.png", 2, {11}},
        {"Kitchens/Z_H.png", 2, {12}},
        {"Kitchens/L_S.png", 2, {13}},
        {"Kitchens/L_H.png", 2, {14}},
        {"Kitchens/Z_SH.png", 2, {15}},
        {"Kitchens/L_SH.png", 2, {16}}}},
    {22, {17}, "Kitchens/Kitchens_ID_5.png", 0.8f, {}, {  // YanZi
        {"Kitchens/Yx_VesFoods.png", 2, kAll}}},

    {23, {0}, "Kitchens/Menu_Yu.png", 0.8f},  // MainFoods
    {23, numbers(1, 4), "Kitchens/Menu_Rou.png", 0.8f, {}, {
        {"Kitchens/Menu_Rou_Td.png", 3, {2, 4}},
        {"Kitchens/Menu_Rou_Xc.png", 4, {3, 4}}}},
    {23, {5}, "Kitchens/Kitchens_ID_6.png", 0.8f, {}, {  // Tea
        {"Kitchens/Menu_Tea.png", 2, kAll}}},
    {23, numbers(6, 9), "Kitchens/Kitchens_ID_9.png", 0.75f, {}, {  // DaoBanXiang
        {"Kitchens/Menu_Dao.png", 2, kAll, Point{64, 64}},
        {"Kitchens/Menu_Dao_Zs.png", 3, {7, 9}, Point{78, 66}},
        {"Kitchens/Menu_Dao_Sb.png", 4, {8, 9}, Point{65, 35}}}},

    {24, numbers(0, 5), "Kitchens/Kitchens_ID_3.png", 0.78f, {-2, 0}, {  // MainFoods
        {"Kitchens/Main_Menu_%d.png", 2, kAll, Point{71, 60}}}},
    {24, {6, 7}, "Other/Gao_Plate.png", 0.96f, {}, {  // QieGao
        {"Other/Gao_Num_2.png", 2, {6}, Point{49, 47}},
        {"Other/Gao_Num_3.png", 2, {7}, Point{49, 47}}}},
    {24, numbers(8, 19), "Kitchens/Kitchens_ID_6.png", 0.85f, {}, {  // Drink
        {"Kitchens/Drink_Foods_Main.png", 10, kAll},
        {"Kitchens/Drink_Foods_5.png", 2, numbers(8, 11), Point{61, 63}},
        {"Kitchens/Drink_Foods_PtGan.png", 4, {9, 11, 13, 15, 17, 19}, Point{60, 50}},
        {"Kitchens/Drink_Foods_Ice.png", 3, {10, 11, 14, 15, 18, 19}},
        {"Kitchens/Drink_Foods_6.png", 2, numbers(12, 15), Point{61, 63}},
        {"Kitchens/Drink_Foods_7.png", 2, numbers(16, 19), Point{61, 63}}}},

    {25, numbers(0, 3), "Kitchens/Kitchens_ID_1.png", 0.8f, {}, {  // BaoZi
        {"Kitchens/Bz_Main.png", 3, kAll},
        {"Kitchens/Bz_Rou.png", 2, {1, 3}},
        {"Kitchens/Bz_Cai.png", 4, {2, 3}}}},
    {25, {4, 5}, "Kitchens/Vessel_ID_3.png", 0.8f, {}, {
        {"Kitchens/Yrt_Main.png", 2, kAll},
        {"Kitchens/Yrt_Bing.png", 3, {5}}}},
    {25, {6, 7}, "Kitchens/Kitchens_ID_6.png", 0.75f, {}, {  // DaRou
        {"Kitchens/Rou.png", 2, {6}},
        {"Kitchens/Rou_Mian.png", 2, {7}}}},
    {25, {8, 9}, "Kitchens/Kitchens_ID_9.png", 0.82f, {}, {  // SuanNai
        {"Kitchens/Sn_Main.png", 2, kAll},
        {"Kitchens/Sn_Guo.png", 3, {9}}}},

    {26, numbers(1, 6), "Kitchens/Kitchens_ID_3.png", 0.84f, {0, -6}, {  // Bing
        {"Kitchens/Lp_Null.png", 5, kAll, Point{50, 62}},
        {"Kitchens/Lp_Jiang.png", 3, numbers(1, 3), {}, 1, {}, kOnFirstTopping},
        {"Kitchens/Mo_Rou.png", 2, {2, 5}, Point{99, 69}, 0.75f},
        {"Kitchens/Mo_RouQing.png", 2, {3, 6}, Point{99, 69}, 0.75f},
        {"Kitchens/Lp_La.png", 3, numbers(4, 6), {}, 1, {}, kOnFirstTopping}}},
    {26, numbers(8, 10), "Kitchens/Kitchens_ID_5.png", 0.92f, {-1, 0}, {  // YouCha
        {"Kitchens/Yc_Main.png", 2, {8, 10}},
        {"Kitchens/Yc_Mh.png", 2, {9}},
        {"Kitchens/Yc_GanGuo.png", 3, {10}}}},
    {26, {13}, "Kitchens/Kitchens_ID_7.png", 0.82f, {}, {  // Gao
        {"Kitchens/Gao_Plate.png", 2, kAll, Point{50, 50}},
        {"Kitchens/Gao_PlateFoods.png", 3, kAll, Point{50, 50}}}},
    {26, {14}, "Kitchens/Kitchens_ID_7.png", 0.85f, {}, {
        {"Kitchens/Gao_Wan.png", 2, kAll, Point{50, 52}},
        {"Kitchens/Gao_WanFoods.png", 3, kAll, Point{50, 52}}}},

    {27, numbers(3, 8), "Kitchens/Kitchens_ID_1.png", 0.78f, {0, -1}, {  // PaoMo
        {"Kitchens/Tsuan.png", 2, kAll, Point{112, 16}, 0.85f},
        {"Kitchens/Mo_Ripe_0.png", 2, {3, 6}},
        {"Kitchens/Mo_Ripe_1.png", 2, {4, 7}},
        {"Kitchens/Mo_Ripe_2.png", 2, {5, 8}},
        {"Kitchens/Mo_La_%d.png", 3, {6}, {}, 1, 3},
        {"Kitchens/Mo_La_%d.png", 3, {7}, {}, 1, 4},
        {"Kitchens/Mo_La_%d.png", 3, {8}, {}, 1, 5}}},
    {27, numbers(11, 14), "Kitchens/T_Ves_M.png", 0.98f, {}, {  // SuanMeiTang
        {"Kitchens/T_Ves_t.png", 2, kAll},
        {"Kitchens/T_Ves_i.png", 3, {12, 14}},
        {"Kitchens/T_Ves_h.png", 4, {13, 14}}}},
    {27, {17}, "Kitchens/Menu_Sb.png", 0.8f},  // Sz
    {27, {18}, "Kitchens/Menu_Sz.png", 0.8f},

    // Three of seven foods, each drawn at the size of its own picture, the lower numbers in the lower places.
    {28, numbers(2, 11), "Kitchens/TableNode.png", 0.8f, {0, -1}, {
        {"Kitchens/Menu_Foods_%d.png", 2, {5, 6, 9, 10, 11}, Point{49, 80}, 0.8f, 0},
        {"Kitchens/Menu_Foods_%d.png", 2, {7, 8}, Point{49, 80}, 0.8f, 1},
        {"Kitchens/Menu_Foods_%d.png", 2, {3}, Point{49, 80}, 0.94f, 2},
        {"Kitchens/Menu_Foods_%d.png", 2, {4}, Point{49, 80}, 0.96f, 3},
        {"Kitchens/Menu_Foods_%d.png", 2, {2}, Point{49, 80}, 0.88f, 4},
        {"Kitchens/Menu_Foods_%d.png", 3, {9, 10, 11}, Point{103, 68}, 0.8f, 1},
        {"Kitchens/Menu_Foods_%d.png", 3, {5, 7}, Point{103, 68}, 0.94f, 2},
        {"Kitchens/Menu_Foods_%d.png", 3, {6, 8}, Point{103, 68}, 0.96f, 3},
        {"Kitchens/Menu_Foods_%d.png", 3, {3}, Point{103, 68}, 0.88f, 4},
        {"Kitchens/Menu_Foods_%d.png", 3, {2, 4}, Point{103, 68}, 0.88f, 5},
        {"Kitchens/Menu_Foods_%d.png", 4, {9}, Point{73, 43}, 0.94f, 2},
        {"Kitchens/Menu_Foods_%d.png", 4, {10}, Point{73, 43}, 0.96f, 3},
        {"Kitchens/Menu_Foods_%d.png", 4, {5}, Point{73, 43}, 0.88f, 4},
        {"Kitchens/Menu_Foods_%d.png", 4, {3, 7, 11}, Point{73, 43}, 0.88f, 5},
        {"Kitchens/Menu_Foods_%d.png", 4, {2, 4, 6, 8}, Point{73, 43}, 0.88f, 6}}},
    {28, {12}, "Kitchens/Kitchens_ID_7.png", 0.98f, {}, {
        {"Kitchens/Mg_Cooking.png", 2, kAll},
        {"Kitchens/Mg_CookingEnd.png", 3, kAll}}},
    {28, numbers(15, 18), "Kitchens/Kitchens_ID_8.png", 0.78f, {}, {
        {"Kitchens/Fc_Main.png", 2, kAll},
        {"Kitchens/Fc_JYo.png", 3, kAll},
        {"Kitchens/Fc_LaJiao.png", 4, {16, 18}},
        {"Kitchens/Fc_ShuCai.png", 5, {17, 18}}}},

    {29, numbers(1, 4), "Kitchens/Kitchens_ID_2.png", 0.74f, {}, {
        {"Kitchens/Mian_Wz.png", 2, {1}},
        {"Kitchens/Mian_Wz_Lz.png", 2, {2}},
        {"Kitchens/Mian_Nr.png", 2, {3}},
        {"Kitchens/Mian_Nr_Lz.png", 2, {4}}}},
    {29, {6}, "Kitchens/Kitchens_ID_4.png", 0.78f, {}, {
        {"Kitchens/Kitchens_ID_4_Add.png", 2, kAll}}},
    {29, {9}, "Kitchens/Other_Plate.png", 0.85f, {}, {
        {"Kitchens/Other_Foods.png", 2, kAll}}},

    // Six ice desserts by the remainder of 6, plain, with fruit, with mint, or with both.
    {30, numbers(0, 23), "Kitchens/Kitchens_ID_0.png", 0.75f, {0, 3}, {
        {"Kitchens/Complete_%d.png", 2, {0, 6, 12, 18}, {}, 1, 0},
        {"Kitchens/Complete_%d.png", 2, {1, 7, 13, 19}, {}, 1, 1},
        {"Kitchens/Complete_%d.png", 2, {2, 8, 14, 20}, {}, 1, 2},
        {"Kitchens/Complete_%d.png", 2, {3, 9, 15, 21}, {}, 1, 3},
        {"Kitchens/Complete_%d.png", 2, {4, 10, 16, 22}, {}, 1, 4},
        {"Kitchens/Complete_%d.png", 2, {5, 11, 17, 23}, {}, 1, 5},
        {"Kitchens/Complete_Guo_%d.png", 4, {6, 18}, {}, 1, 0},
        {"Kitchens/Complete_Guo_%d.png", 4, {7, 19}, {}, 1, 1},
        {"Kitchens/Complete_Guo_%d.png", 4, {8, 20}, {}, 1, 2},
        {"Kitchens/Complete_Guo_%d.png", 4, {9, 21}, {}, 1, 3},
        {"Kitchens/Complete_Guo_%d.png", 4, {10, 22}, {}, 1, 4},
        {"Kitchens/Complete_Guo_%d.png", 4, {11, 23}, {}, 1, 5},
        {"Kitchens/Complete_Bohe_0.png", 5, {12, 13, 14, 18, 19, 20}},
        {"Kitchens/Complete_Bohe_1.png", 5, {15, 16, 17, 21, 22, 23}}}},
    {30, {24, 25}, "Kitchens/Kitchens_ID_2.png", 0.8f, {}, {
        {"Kitchens/YY_Main.png", 2, kAll},
        {"Kitchens/YY_LuoBo.png", 3, {25}}}},
    {30, numbers(29, 31), "Kitchens/Kitchens_ID_5.png", 0.76f, {}, {
        {"Kitchens/Er_Menu_%d.png", 2, kAll}}},

    {31, numbers(0, 3), "Kitchens/Kitchens_ID_0.png", 0.75f, {}, {
        {"Kitchens/Ves_Foods_%d_Ripe.png", 2, kAll}}},
    {31, numbers(8, 10), "Kitchens/Kitchens_ID_2.png", 0.75f, {}, {
        {"Kitchens/Bing_Menu_%d.png", 2, {8}, Point{68, 59}, 1, 5},
        {"Kitchens/Bing_Menu_%d.png", 2, {9}, Point{68, 59}, 1, 6},
        {"Kitchens/Bing_Menu_%d.png", 2, {10}, Point{68, 59}, 1, 7},
        {"Kitchens/Bing_Jiang.png", 3, kAll, Point{68, 59}}}},
    {31, {12}, "Kitchens/Kitchens_ID_3.png", 0.7f},

    {100, numbers(0, 4), "Kitchens/Kitchens_ID_2.png", 0.8f, {}, {
        {"Kitchens/Mian_Null.png", 2, kAll, Point{57, 49.5}},
        {"Kitchens/Mian_Rou.png", 3, kAll, Point{57, 49.5}},
        {"Kitchens/Mian_La.png", 4, {2, 4}, Point{57, 49.5}},
        {"Kitchens/Mian_Dan.png", 5, {3, 4}, Point{57, 49.5}}}},
    {100, {5}, "Kitchens/Kitchens_ID_6.png", 0.8f, {}, {
        {"Kitchens/Yogao_Com.png", 2, kAll, Point{58, 57}, 0.95f}}},
    {100, numbers(6, 9), "Kitchens/Kitchens_ID_8.png", 0.8f, {}, {
        {"Kitchens/Zi_Com.png", 2, kAll, Point{55, 66}},
        {"Kitchens/Zi_S.png", 5, {7, 9}, Point{59, 47.5}},
        {"Kitchens/Zi_L.png", 4, {8, 9}, Point{59, 50.5}}}},
    {100, numbers(10, 13), "Kitchens/Kitchens_ID_10.png", 0.8f, {}, {
        {"Kitchens/Wo_Com.png", 2, kAll, Point{65, 69}},
        {"Kitchens/Wo_R.png", 5, {11, 13}, Point{66, 54}},
        {"Kitchens/Wo_S.png", 4, {12, 13}, Point{64, 48}}}},

    {101, numbers(3, 6), "Kitchens/Kitchens_ID_1.png", 0.78f, {2, 0}, {
        {"Kitchens/Mt_V_3.png", 2, {3, 4}},
        {"Kitchens/Mt_C.png", 3, {4, 6}},
        {"Kitchens/Mt_V_5.png", 2, {5, 6}}}},
    {101, {7}, "Kitchens/Kitchens_ID_3.png", 0.8f, {}, {
        {"Kitchens/Rou_Com.png", 3, kAll}}},
    {101, {9, 10}, "Kitchens/Kitchens_ID_7.png", 0.8f, {}, {
        {"Kitchens/Tu_Main.png", 2, {9}, Point{72, 50}},
        {"Kitchens/Tu_Main.png", 2, {10}, Point{40, 43}, 0.88f},
        {"Kitchens/Tu_Main.png", 2, {10}, Point{98, 53}, 0.88f}}},
    {101, {12, 14}, "Kitchens/Kitchens_ID_9.png", 0.78f, {2, 0}, {
        {"Kitchens/Zhou_Max.png", 2, {12}, Point{68, 57}},
        {"Kitchens/Zhou_Max.png", 2, {14}, Point{75, 65}},
        {"Kitchens/Zhou_Mh.png", 3, {14}, Point{46, 33}}}},
    {101, {15}, "Kitchens/Mt_Main.png", 0.8f},
};
// clang-format on

}  // namespace

// Rows jump from restaurant 31 to 100 and 101, so a family is found by its `restaurant` field, not
// by position. Families built from numbered pictures need one row per place for each dish. In
// restaurant 28, dish 7 takes food 1 at z 2, food 2 at z 3 and food 5 at z 4; left out of one set,
// it would show a gap. In restaurant 30, dish 22 is 3 * 6 + 4: dessert 4 with fruit and mint. In
// restaurant 27, dish 6 names picture 3 itself, as its own number would ask for
// "Kitchens/Mo_La_6.png".
std::span<const DishFamily> lateDishFamilies() { return kFamilies; }
