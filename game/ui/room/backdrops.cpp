/*
 * Puts together the picture of a themed backdrop for the time of day and the season.
 * `CreateGuiShiSprite` sets up a `Builder` and runs the method for the backdrop asked for. That
 * method adds the base picture first, and then hangs still pictures and looping animations on it
 * from the tables. Night and winter are read once, when the builder is made, so a backdrop on show
 * does not change with the clock.
 */
#include "ui/room/backdrops.h"

#include <span>

#include "data/decoration_tables.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/node_files.h"
#include "ui/pictures.h"

using namespace GameControl;

namespace {

// The name becomes part of a picture's path or of an animation's, depending on which method is
// given the list. The point is on the base picture.
struct Scenery {
    std::string_view name;
    Point point;
    int z = 2;
};

constexpr Point kMiddle{780, 360}, kDog{1040, 190}, kCat{400, 200}, kAngler{1200, 212}, kHen{640, 210};
constexpr Point kFarmhouse{430, 370}, kBarn{1090, 370};
// The index matches the number in the `Shu_` names.
constexpr Point kTrees[] = {{130, 300}, {720, 380}, {1310, 370}, {1470, 290}};

// The houses at 21 must stay above `Night_Base` at 20, and the looping lamp goes over both at 22.
constexpr Scenery kFarmWinterNight[] = {{"Night_Dong", {880, 600}},   {"Dog_Night", kDog},
                                        {"Cat_Night", kCat},          {"Night_Base", kMiddle, 20},
                                        {"Night_House_1", kBarn, 21}, {"Night_House_0", kFarmhouse, 21}};
constexpr Scenery kFarmWinterDay[] = {
    {"Dog_Day", kDog}, {"kun", kHen}, {"YuFu_Day_Dong", kAngler}, {"Day_Dong", {880, 600}}, {"Cat_Day", kCat}};
constexpr Scenery kFarmNight[] = {{"Night", {880, 600}},
                                  {"Dog_Night", kDog},
                                  {"Shu_3", kTrees[3], 10},
                                  {"Shu_1", kTrees[1], 10},
                                  {"Shu_2", kTrees[2], 10},
                                  {"Shu_0", kTrees[0], 10},
                                  {"YuFu_Night", kAngler, 11},
                                  {"Cat_Night", kCat, 12},
                                  {"Night_Base", kMiddle, 20},
                                  {"Night_House_1", kBarn, 21},
                                  {"Night_House_0", kFarmhouse, 21}};
constexpr Scenery kFarmDay[] = {{"Dog_Day", kDog},         {"Shu_3", kTrees[3], 10}, {"Shu_1", kTrees[1], 10},
                                {"Shu_2", kTrees[2], 10},  {"Shu_0", kTrees[0], 12}, {"kun", kHen},
                                {"YuFu_Day", kAngler, 15}, {"Day", {880, 600}},      {"Niao", {560, 590}, 3},
                                {"Cat_Day", kCat},         {"Niu", {860, 250}}};

constexpr Scenery kSeaCorals[] = {{"Base_Day_0", {250, 170}}, {"Base_Day_1", {1330, 170}}, {"Base_Day_2", {520, 110}}};
constexpr Scenery kSeaFish[] = {{"Node_9_Yu1", {380, 470}}, {"Node_9_Yu2", {1150, 430}}, {"Node_9_Yu3", {1020, 580}}};

constexpr Scenery kDesertNight[] = {{"Night_Nv_1", {330, 500}},
                                    {"Night_Nv_2", {1020, 540}},
                                    {"Night_Nv_3", {1260, 470}},
                                    {"Night_Wr_3", {1080, 190}},
                                    {"Night_Xx", {780, 620}}};
constexpr Scenery kDesertDay[] = {
    {"Day_R1", {330, 170}}, {"Day_R3", {1020, 200}}, {"Day_R4", {1170, 210}}, {"Day_R5", {1310, 220}}};
// Kept apart because it is left out in winter. In spite of its name it shows in each of the other
// seasons.
constexpr Scenery kDesertSummerVisitor[] = {{"Day_R2", {460, 160}}};

// The same names are used under a night and a day folder, so one list serves both.
constexpr Scenery kTempleGoods[] = {{"Goods_0", {200, 170}, 9}, {"Goods_1", {1360, 170}, 10},
                                    {"Goods_2", {590, 250}, 5}, {"Goods_3", {970, 250}, 4},
                                    {"Goods_4", {330, 80}, 10}, {"Goods_5", {1200, 80}, 10}};
constexpr Scenery kTempleSky[] = {{"Node_Tw1", {340, 520}}, {"Node_Tw2", {1230, 540}}, {"Node_HL", {1090, 190}}};

// Puts one backdrop together.
struct Builder {
    Node* parent;
    int backdrop;
    Point centre;
    bool inLevel;
    bool night = DataServerData.NightFlag;
    bool winter = Class_GuiShi_Scene::GetMoonSeason() == Class_GuiShi_Scene::kWinter;
    // Null until `addBase` has run. The pieces need it as their parent, so each scene calls that
    // first.
    Sprite* base = nullptr;

    std::string picture(std::string_view name) const {
        // For backdrop 2 the name "Base_Day" becomes "GuiShi/Gui_Scene_2/Base_Day.png".
        return Deco::roomPicture(fill("GuiShi/Gui_Scene_%d/%s.png", backdrop, name));
    }
    void addBase(std::string_view name) { base = CreateSprite(picture(name), parent, 2, centre); }
    void addPictures(std::span<const Scenery> pieces, const std::string& folder = {}) const {
        for (const Scenery& piece : pieces)
            CreateSprite(picture(folder + std::string(piece.name)), base, piece.z, piece.point);
    }
    void loop(const Scenery& piece, std::string_view clip = {}, float speed = 1) const {
        playLoop(addBackdropAnimation(base, backdrop, piece.name, piece.point, piece.z), clip, speed);
    }
    void loopAll(std::span<const Scenery> pieces, std::string_view clip = {}, float speed = 1) const {
        for (const Scenery& piece : pieces) loop(piece, clip, speed);
    }

    void GuiShiScene_0_TianYuan() {
        using Pieces = std::span<const Scenery>;
        addBase(winter ? "Guishi_Base_Dong" : "Guishi_Base_Other");
        // The lists differ in length, so one side is made a span by hand; two bare arrays would
        // decay to pointers here and lose their sizes.
        if (!night) return addPictures(winter ? Pieces(kFarmWinterDay) : kFarmDay);
        addPictures(winter ? Pieces(kFarmWinterNight) : kFarmNight);
        loop({"LuDengNode", {930, 330}, 22});
    }

    void GuiShiScene_1_LongGong() {
        addBase(night ? "Base_Night" : "Base_Day");
        // The night scene is the base picture alone; the corals and fish belong to the day.
        if (night) return;
        addPictures(kSeaCorals);
        loopAll(kSeaFish);
    }

    void GuiShiScene_2_DunHuang() {
        addBase(fill("Base_%s%s", night ? "Night" : "Day", winter ? "_Dong" : ""));
        // Night is tested before the level, so the night figures move behind a level too, while by
        // day a level gets the bare base.
        if (night) return loopAll(kDesertNight);
        if (inLevel) return;
        loopAll(kDesertDay);
        if (!winter) loopAll(kDesertSummerVisitor);
    }

    void GuiShiScene_3_LeiYinSi() {
        addBase(night ? "Night/Night_Base" : "Day/Day_Base");
        // The goods are still pictures and stand behind a level as well; the moving pieces below
        // are left out there.
        addPictures(kTempleGoods, night ? "Night/" : "Day/");
        if (inLevel) return;
        loopAll(kTempleSky, night ? "animation1" : "animation0", 0.6f);
        if (night)
            loop({"Node_Dt", {1000, 560}}, "animation1", 0.6f);
        else
            loop({"Node_ZJ", {1000, 560}});
    }
};

}  // namespace

int savedBackdrop() {
    const int stored = GetIntDataInfoValue(SaveKey::kPuzzleShownAtHome, kNoBackdrop);
    // A number out of range, such as 4, comes back as `kNoBackdrop`, so callers have one value to
    // test for.
    return Backdrop::Farm <= stored && stored <= Backdrop::Temple ? stored : kNoBackdrop;
}

Node* addBackdropAnimation(Node* base, int backdrop, std::string_view name, Point position, int z) {
    return ReturnStudioNode(fill("GameAction/GuiShi/GuiShi_ID_%d/%s.csb", backdrop, name), base, z, position);
}

// Months 1 to 3 give 0, 4 to 6 give 1, 7 to 9 give 2, and 10, 11 and 0 give 3, which is `kWinter`.
// Adding 11 instead of taking 1 away keeps the sum from going negative: 0 becomes 11, and 11 / 3
// is 3.
int Class_GuiShi_Scene::GetMoonSeason() { return (DataServerData.ClockMonth + 11) % 12 / 3; }

Sprite* Class_GuiShi_Scene::CreateGuiShiSprite(Node* parent, int backdrop, Point centre, bool inLevel) {
    Builder builder{parent, backdrop, centre, inLevel};
    switch (backdrop) {
        case Backdrop::Farm: builder.GuiShiScene_0_TianYuan(); break;
        case Backdrop::SeaPalace: builder.GuiShiScene_1_LongGong(); break;
        case Backdrop::Desert: builder.GuiShiScene_2_DunHuang(); break;
        case Backdrop::Temple: builder.GuiShiScene_3_LeiYinSi(); break;
        default: break;
    }
    return builder.base;
}
