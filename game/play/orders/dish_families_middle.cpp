// The dishes of restaurants 10 to 19.
#include "play/orders/dish_families.h"

namespace {

using engine::Point;

// The empty set, which `compose` in dish_pictures.cpp reads as "no limit": a topping with it is
// drawn on every dish of its family, while a topping with numbers is drawn on those dishes alone.
// In restaurant 12, dish 11 gets Add_Xl_Main.png through `kAll` and Add_Xl_TiaoL.png through {11,
// 12}, but not Add_Xl_Cao.png, whose set is {10, 12}. Use it for toppings only: a family's own set
// is tested with `has`, so a family with an empty set would match no dish. Topping sets hold the
// restaurant's dish numbers, not positions counted from the start of the family.
constexpr NumberSet kAll;

// {restaurant, dishes, base, icon scale, icon offset, {{topping, z, dishes, place, scale, number}...}}
// clang-format off
const DishFamily kFamilies[] = {
    {10, numbers(0, 4), "Kitchens/Kitchens_ID_1.png", 0.8f, {}, {  // HuoGuo
        {"Kitchens/Menu_%d_x.png", 2, kAll, Point{68, 52}}}},
    {10, {5}, "Kitchens/Ves_Foods_ID_2.png", 0.62f},  // ZhuYeQing
    {10, numbers(6, 13), "Other/TL_Plate.png", 0.6f, {}, {  // TiaoLiao
        {"Kitchens/TL_Goods_7.png", 5, numbers(6, 9), Point{60, 64}, 0.98f},
        {"Kitchens/TL_Goods_8.png", 5, numbers(10, 13), Point{60, 64}, 0.98f},
        {"Kitchens/TL_Zmj.png", 4, {7, 9, 11, 13}, Point{124, 39}},
        {"Kitchens/TL_Jo.png", 3, {8, 9, 12, 13}, Point{137, 82}}}},

    {11, numbers(0, 11), "Kitchens/Kitchens_ID_1.png", 0.65f, {}, {  // CongBao
        {"Kitchens/Ves_Foods_0_Ripe.png", 2, numbers(0, 3), Point{62, 71}},
        {"Kitchens/Ves_Foods_0_Ripe.png", 2, numbers(4, 11), Point{50, 81}},
        {"Kitchens/Ves_Foods_0_Ripe.png", 3, numbers(4, 11), Point{77, 62}},
        {"Kitchens/Ves_Foods_0_Ripe.png", 4, numbers(8, 11), Point{66, 80}},
        {"Kitchens/Add_Foods_ID_1.png", 6, {1, 3, 5, 7, 9, 11}, Point{93, 35}},
        {"Kitchens/Add_Foods_ID_2.png", 5, {2, 3, 6, 7, 10, 11}, Point{121, 60}}}},
    {11, {12}, "Kitchens/Ves_Foods_ID_2.png", 0.74f},  // Xia
    {11, {13}, "Kitchens/Kitchens_ID_4.png", 0.66f, {}, {  // LuYu
        {"Kitchens/Add_Foods_ID_4.png", 2, kAll, Point{80, 65}}}},

    {12, numbers(0, 4), "Kitchens/Menu_Id_%d_Ripe.png", 0.72f},  // MainCai
    {12, numbers(5, 8), "Kitchens/Ves_Foods_ID_4.png", 0.82f, {}, {  // LianOu
        {"Kitchens/Add_LO_Main.png", 3, kAll},
        {"Kitchens/Add_LO_Yz.png", 2, {6, 8}},
        {"Kitchens/Add_LO_Hr.png", 4, {7, 8}}}},
    {12, numbers(9, 12), "Kitchens/Kitchens_ID_6.png", 0.88f, {}, {  // XiangLing
        {"Kitchens/Add_Xl_Main.png", 3, kAll},
        {"Kitchens/Add_Xl_Cao.png", 4, {10, 12}},
        {"Kitchens/Add_Xl_TiaoL.png", 5, {11, 12}}}},

    {13, numbers(0, 4), "Kitchens/Kitchens_ID_1.png", 0.78f, {}, {  // Mian
        {"Kitchens/Add_PC_Main.png", 2, kAll},
        {"Kitchens/Add_PC_Sun.png", 3, kAll},
        {"Kitchens/Add_PC_ShuCai.png", 5, {2, 4}},
        {"Kitchens/Add_PC_LaJiao.png", 4, {3, 4}}}},
    {13, {5}, "Kitchens/Add_S_Zhi.png", 0.72f, {-4, 0}},  // San
    {13, {6}, "Kitchens/Menu_S_Lv.png", 0.72f, {-4, 0}},
    {13, {7}, "Kitchens/Menu_S_Bai.png", 0.72f, {-4, 0}},
    {13, numbers(8, 11), "Kitchens/Add_Bao_Main.png", 0.75f, {}, {  // BaoZi
        {"Kitchens/Add_Bao_TiaoLiao.png", 5, {9, 11}},
        {"Kitchens/Add_Bao_FanQie.png", 4, {10, 11}}}},

    {14, numbers(0, 11), "Kitchens/Hlt_Wan.png", 0.78f, {}, {  // Hlt
        {"Kitchens/Hlt_M_H.png", 2, numbers(0, 3)},
        {"Kitchens/Hlt_M_LJ.png", 3, {1, 3, 5, 7, 9, 11}},
        {"Kitchens/Hlt_M_X.png", 4, {2, 3, 6, 7, 10, 11}},
        {"Kitchens/Hlt_M_D.png", 2, numbers(4, 7)},
        {"Kitchens/Hlt_M_L.png", 2, numbers(8, 11)}}},
    {14, {12, 13}, "Other/Other_ID_0.png", 0.7f, {}, {  // Sjb
        {"Other/Sjb_2.png", 4, {12}},
        {"Other/Sjb_3.png", 4, {13}}}},
    {14, {14, 15}, "Kitchens/Kitchens_ID_6.png", 0.66f, {}, {  // Sb
        {"Kitchens/Add_SB_Main.png", 3, kAll, Point{67, 58}},
        {"Kitchens/Add_SB_Cai.png", 4, {15}, Point{118, 39}, 0.9f}}},

    {15, numbers(1, 4), "Kitchens/Kitchens_ID_1.png", 0.75f, {}, {  // LaMian
        {"Kitchens/Lm_Menu_%d.png", 2, kAll}}},
    {15, {5}, "Kitchens/Kitchens_ID_4.png", 0.75f, {0, -2}, {  // BaiCai
        {"Kitchens/Add_Bc_XmBc.png", 2, kAll}}},
    {15, numbers(6, 9), "Kitchens/Kitchens_ID_6.png", 0.75f, {0, 1}, {  // LianHuaSu
        {"Kitchens/Ves_Foods_ID_5.png", 2, kAll},
        {"Kitchens/Add_Ls_%d.png", 3, numbers(7, 9)}}},

    {16, {0, 3, 6, 9}, "Kitchens/Nr_Table_0_Ripe.png", 0.78f, {4, 5}, {  // HeShang
        {"Kitchens/Nr_Table_0_2.png", -2, {3, 9}},
        {"Kitchens/Nr_Table_0_4.png", 2, {6, 9}}}},
    {16, {1, 4, 7, 10}, "Kitchens/Nr_Table_1_Ripe.png", 0.78f, {4, 5}, {
        {"Kitchens/Nr_Table_1_2.png", -2, {4, 10}},
        {"Kitchens/Nr_Table_1_4.png", 2, {7, 10}}}},
    {16, {2, 5, 8, 11}, "Kitchens/Nr_Table_3_Ripe.png", 0.78f, {4, 5}, {
        {"Kitchens/Nr_Table_3_2.png", -2, {5, 11}},
        {"Kitchens/Nr_Table_3_4.png", 2, {8, 11}}}},
    {16, numbers(12, 15), "Kitchens/Kitchens_ID_4.png", 0.6f, {}, {  // MuYu
        {"Kitchens/Logo_My_5.png", 2, kAll},
        {"Kitchens/Logo_My_6.png", 4, {13, 15}},
        {"Kitchens/Logo_My_7.png", 3, {14, 15}}}},
    {16, {17}, "Kitchens/Logo_Shu_9.png", 0.86f},  // ShiJing
    {16, {18}, "Kitchens/Logo_Shu_10.png", 0.86f},
    {16, {19}, "Kitchens/Logo_Shu_11.png", 0.86f},

    {17, numbers(2, 5), "Kitchens/Kitchens_ID_2.png", 0.82f, {2, 0}, {  // LuoSiFen
        {"Kitchens/M_Main.png", 2, kAll},
        {"Kitchens/M_LuoSi.png", 3, kAll},
        {"Kitchens/M_Liao.png", 4, kAll},
        {"Kitchens/M_Foods_0.png", 5, {3}},
        {"Kitchens/M_Foods_1.png", 5, {4}},
        {"Kitchens/M_Foods_2.png", 5, {5}}}},
    {17, numbers(6, 9), "Kitchens/Glg_Plan.png", 1, {2, 0}, {  // GuiLingGao
        {"Kitchens/Glg_Sz.png", 8, kAll},
        {"Kitchens/Glg_Main.png", 5, {6, 8}},
        {"Kitchens/Glg_Main_Mg.png", 5, {7, 9}},
        {"Kitchens/Glg_Bhc.png", 7, {8, 9}}}},
    {17, numbers(10, 19), "Other/Other_ID_0.png", 0.78f, {}, {  // MaTiGao
        {"Other/T_0_0.png", 2, {10, 13, 14, 15, 17, 19}, Point{60, 70}},
        {"Other/T_1_0.png", 2, {11, 16, 18}, Point{60, 70}},
        {"Other/T_2_0.png", 2, {12}, Point{60, 70}},
        {"Other/T_0_1.png", 3, {10, 15, 17}, Point{37, 39}},
        {"Other/T_1_1.png", 3, {11, 13, 18, 19}, Point{37, 39}},
        {"Other/T_2_1.png", 3, {12, 14, 16}, Point{37, 39}},
        {"Other/T_0_2.png", 4, {10}, Point{84, 38}},
        {"Other/T_1_2.png", 4, {11, 13, 15}, Point{84, 38}},
        {"Other/T_2_2.png", 4, {12, 14, 16, 17, 18, 19}, Point{84, 38}}}},

    {18, numbers(2, 18), "Kitchens/Kitchens_ID_2.png", 0.8f, {}, {  // GuiLinMiFen
        {"Kitchens/Fen_Mian.png", 2, kAll},
        {"Kitchens/Fen_Lu.png", 3, kAll},
        {"Kitchens/Fen_Add_0.png", 4, {2, 7, 11, 12, 15, 16}},
        {"Kitchens/Fen_Add_1.png", 4, {3, 8, 13, 14, 17, 18}},
        {"Kitchens/Fen_Add_2.png", 8, {4, 7, 8, 9, 10, 15, 16, 17, 18}},
        {"Kitchens/Fen_Add_3.png", 7, {5, 9, 11, 13, 15, 17}},
        {"Kitchens/Fen_Add_4.png", 7, {6, 10, 12, 14, 16, 18}}}},
    {18, numbers(19, 26), "Kitchens/Kitchens_ID_4.png", 0.78f, {}, {  // YouCha
        {"Kitchens/Yc_Add_0.png", 2, kAll},
        {"Kitchens/Yc_Add_1.png", 4, {20, 23, 24, 26}},
        {"Kitchens/Yc_Add_2.png", 3, {21, 23, 25, 26}},
        {"Kitchens/Yc_Add_3.png", 5, {22, 24, 25, 26}}}},
    {18, {27}, "Kitchens/Jiu_Node.png", 0.85f},  // Jiu

    {19, numbers(0, 7), "Kitchens/Kitchens_ID_3.png", 0.78f, {0, 1}, {  // FanBao
        {"Kitchens/Foods_Logo_0.png", 2, kAll},
        {"Kitchens/Foods_Logo_4.png", 5, {1, 4, 5, 7}},
        {"Kitchens/Foods_Logo_3.png", 4, {2, 4, 6, 7}},
        {"Kitchens/Foods_Logo_2.png", 3, {3, 5, 6, 7}}}},
    {19, {8}, "Kitchens/Kitchens_ID_5.png", 0.82f, {}, {  // GuoBaoRou
        {"Kitchens/GuoBaoRou.png", 2, kAll}}},
    {19, {9}, "Kitchens/Z_Dw.png", 0.75f, {-2, 0}, {  // YuMiZhouDa
        {"Kitchens/Z_Dw_Z.png", 3, kAll}}},
    {19, numbers(10, 13), "Kitchens/Kitchens_ID_9.png", 0.68f, {}, {  // YuMiZhou
        {"Kitchens/Z_Xw.png", 2, kAll, Point{55, 58}},
        {"Kitchens/Z_Xw_Z.png", 3, kAll, Point{55, 58}},
        {"Kitchens/Z_Xw_H.png", 5, {11, 13}, Point{113, 39}, 0.9f},
        {"Kitchens/Z_Xw_D.png", 4, {12, 13}, Point{117, 80}, 0.9f}}},
};
// clang-format on

}  // namespace

// The span points into `kFamilies`, which lives until the program ends, so pointers to its rows
// stay good. The search takes the first row that matches, so a dish number repeated in a later row
// of the same restaurant would never be reached there. Numbers may have gaps: restaurant 16 goes
// from 15 to 17, and restaurant 17 starts at 2. As an example of a full row, dish 11 of restaurant
// 11 shows Ves_Foods_0_Ripe.png three times, at z 2, 3 and 4, then Add_Foods_ID_2.png at 5 and
// Add_Foods_ID_1.png at 6, while dish 4 shows the first picture twice and nothing more.
std::span<const DishFamily> middleDishFamilies() { return kFamilies; }
