/*
 * Builds the room under repair, the finished home, or the scenery behind a level. `buildRoom`
 * chooses between the first two by the count of repairs. Under repair, the broken pieces are laid
 * out first and each finished step is then replayed through `FixCreateGoods`, which can also
 * animate a step. A saved backdrop takes the place of the finished room. `view_` holds what
 * `buildRoom` makes, and `night_` and `inLevel_` affect the result, so they are set before it
 * runs.
 */
#include "ui/room/fix_goods_layer.h"

#include "data/records.h"
#include "ui/room/backdrop_spots.h"
#include "ui/room/backdrops.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace Deco;

namespace {

struct BrokenPiece {
    Point point;
    int z;
    int goneAt;  // the count of repairs from which it is left out
};

// The index is also the number in the picture's name, and `kRepairs` and `kCobwebs` refer to it,
// so the order must stay.
constexpr BrokenPiece kBrokenPieces[] = {
    {{780, 116}, 2, 14}, {{780, 390}, 1, 9},  {{750, 601}, 4, 11}, {{388, 295}, 15, 3},  {{562, 252}, 13, 7},
    {{458, 404}, 12, 8}, {{620, 394}, 12, 9}, {{907, 398}, 12, 4}, {{762, 274}, 13, 10}, {{555, 347}, 14, 7},
    {{566, 119}, 16, 1}, {{994, 118}, 16, 2}, {{330, 560}, 14, 5}, {{1186, 581}, 14, 6},
};

constexpr int kNewSprite = -1;
constexpr int kCobwebStep = 3, kLampStep = 4;
constexpr int kCobwebs[] = {12, 13};

// A repair brings back the first item of a kind: in place of a broken piece, or as a new sprite.
struct Repair {
    int step;
    Kind kind;
    // An index into `broken_`. That sprite keeps the z it has; the z below is for new sprites.
    int piece = kNewSprite;
    int z = 0;
    double fadeSeconds = 0;  // without a fade it pops in
};

// A step may have several rows, and each is carried out: step 7 brings back the shelf, the
// painting and the hall.
constexpr Repair kRepairs[] = {
    {0, Table, 10},
    {0, RightTable, 11},
    {1, Plant, 3},
    {2, Window, 7},
    {kCobwebStep, Charm, kNewSprite, 14},
    {kLampStep, Valance, kNewSprite, 5, 1},
    {kLampStep, Lamp, kNewSprite, kAboveShadeZ, 1},
    {kLampStep, RightLamp, kNewSprite, kAboveShadeZ, 1},
    {5, Counter, 4},
    {5, CounterTop, 9},
    {6, Jars, 8},
    {7, Shelf, 5},
    {7, Painting, 6},
    {7, Hall, kNewSprite, 2, 2},
    {8, Floor, kNewSprite, 4, 1},
};

constexpr int kLevelBackdropZ = -2;

Sprite* addFirstItem(Node* view, Kind kind, int z) {
    const Look look = lookOf(kind, {});
    return CreateSprite(look.picture, view, z, look.point);
}

Sprite* addLevelPicture(Node* level, std::string_view name) {
    // Anchored at its top middle, so the picture hangs down from y 720 whatever its height.
    return CreateSprite(fill("SceneHome/UI_House_Top/%s.png", name), level, kLevelBackdropZ, {780, 720}, 1, {0.5, 1});
}

}  // namespace

void FixGoodsLayer::FixInitFunc(int repairs, bool night) {
    night_ = night;
    addCentredView(0);
    buildRoom(repairs);
    cat_ = ReturnStudioNode("GameAction/Pet/Cat.csb", view_, 20, {575, 200});
    playLoop(cat_);
    addShade();
}

void FixGoodsLayer::CreateHomeScene(std::function<void(int)> coinsWon) {
    night_ = DataServerData.NightFlag;
    addCentredView(-1);
    if (const int backdrop = savedBackdrop(); backdrop != kNoBackdrop) {
        Sprite* base = Class_GuiShi_Scene::CreateGuiShiSprite(view_, backdrop, kRoomCentre);
        view_->add(make<GuiShiTouchAct>(base, backdrop, std::move(coinsWon)), -1);
        return;
    }
    addShade();
    furnish(view_, DataSceneInfo.DecoChoice, RoomUse::Live, night_);
    // At night `furnish` lifts the lamps over the shade; this puts the carousel lamp back under
    // it.
    if (DataSceneInfo.DecoChoice[Lamp] == kCarouselLamp)
        for (const Kind lamp : {Lamp, RightLamp}) piece(lamp)->setZ(drawingOrder(lamp));
}

void FixGoodsLayer::showShutters(bool open) {
    // With a backdrop, or under repair, `furnish` has not run and there is no window piece.
    if (!piece(Window)) return;
    const char* state = !open ? "Zc" : DataServerData.NightFlag ? "Night" : "Day";
    piece(Window)->removeChildren();
    piece(Window)->setPicture(roomPicture(fill("ChangeNode/ID_0_%s.png", state)));
}

void FixGoodsLayer::GameBackgroundInit(Node* level, int repairs) {
    // Set before `buildRoom`, which raises the tables and picks the room's use by it.
    inLevel_ = true;
    view_ = level->add(make<Node>(), kLevelBackdropZ, {0, 240});
    buildRoom(repairs);
}

void FixGoodsLayer::GameNeishiFunc(Node* level, int restaurant) {
    constexpr int kRebuiltInterior = 9, kCrowdedInterior = 24;
    // The restaurant is checked first, so that its number serves as an index only if it is a
    // campaign one.
    const bool upgraded = isCampaignRestaurant(restaurant) && DataServerData.InteriorLevel[restaurant] > 1;
    const bool sameAtNight = (2 <= restaurant && restaurant <= 6) || restaurant == 8 || restaurant == kCrowdedInterior;
    const char* variant = "";
    // An upgraded 9 gets `_Up` by day and by night. An upgraded 7 gets `_Nigth` at night, a
    // spelling that is part of the file name, and an upgraded 3 keeps the plain picture.
    if (upgraded && restaurant == kRebuiltInterior)
        variant = "_Up";
    else if (upgraded && !sameAtNight && DataServerData.NightFlag)
        variant = "_Nigth";
    Sprite* interior = addLevelPicture(level, fill("GameNeiShi/Neishi_ID_%d%s", restaurant, variant));
    if (restaurant != kCrowdedInterior) return;

    CreateSprite(fill("SceneHome/UI_House_Top/GameNeiShi/Neishi_ID_%d_Top.png", restaurant), interior, 5, {780, 156.5});
    if (!upgraded) return;
    constexpr std::array kCrowd{"Node_0_aft", "Node_1_lt", "Node_2_nv", "Node_3_sr", "Node_4_sr2", "Node_5_xyy"};
    for (std::size_t i = 0; i < kCrowd.size(); ++i) {
        Node* figure = ReturnStudioNode(fill("GameAction/NeiShiScene/Neishi_24_ID/%s.csb", kCrowd[i]), interior, 2,
                                        {280 + 200 * i, 0});
        // The last figure is added but not set in motion.
        if (i + 1 < kCrowd.size()) playLoop(figure);
    }
}

void FixGoodsLayer::GameNeishiFuncGs(Node* level) {
    const NightMode mode = DataSceneInfo.NightSubMode;
    if (mode == NightMode::Catalogue) return;
    // `MainHard` is night and `Main` is day at any hour; the other modes go by the clock.
    const bool night = mode == NightMode::MainHard || (mode != NightMode::Main && DataServerData.NightFlag);
    // Two scenes share a picture: 6 and 7 both give 3 + 50 = 53.
    addLevelPicture(level,
                    fill("GameNeiShiGs/Gs_ID_%d_%s", DataSceneInfo.CurSceneId / 2 + 50, night ? "Night" : "Day"));
}

void FixGoodsLayer::FixCreateGoods(int step, bool animate) {
    // Kept by kind, so that the lamp step can find both lamps after the loop.
    std::array<Sprite*, kDecoKinds> mended{};
    for (const Repair& repair : kRepairs) {
        if (repair.step != step) continue;
        Look look = lookOf(repair.kind, {});
        if (repair.kind == CounterTop) look.point.y = 278;
        if (inLevel_ && (repair.kind == Table || repair.kind == RightTable)) look.point += kLevelTableRise;

        Sprite* sprite =
            repair.piece == kNewSprite ? view_->add(make<Sprite>(), repair.z) : broken_[repair.piece].get();
        sprite->setPicture(look.picture);
        sprite->setPosition(look.point);
        mended[repair.kind] = sprite;
        if (!animate) continue;
        if (repair.fadeSeconds > 0) {
            // Made clear first, or the sprite would show in full before its fade.
            sprite->setOpacity(0);
            sprite->run(fadeIn(repair.fadeSeconds));
        } else {
            ZpAnimation::ActNodePopupAct(sprite, true);
        }
    }
    // Nothing takes the place of the cobwebs, so they are faded out and not replaced like other
    // broken pieces.
    if (step == kCobwebStep)
        for (const int cobweb : kCobwebs) broken_[cobweb]->run(fadeOut(0.5));
    if (step == kLampStep && night_) addLampLights(0, mended[Lamp], mended[RightLamp]);
}

// Puts the room's centre on the screen's: with a screen centre of (800, 360) the view moves by
// (20, 0).
void FixGoodsLayer::addCentredView(int z) { view_ = add(make<Node>(), z, screenCentre() - kRoomCentre); }

void FixGoodsLayer::addShade() {
    const int lamp = DataSceneInfo.DecoChoice[Lamp];
    const char* name = !night_                                      ? "ShadowZ"
                       : lamp == kCarouselLamp || lamp == kMoonLamp ? "ShadowNight2"
                                                                    : "ShadowNight";
    CreateSprite(fill("PublicRes/%s.png", name), view_, kShadeZ, kRoomCentre, 2.05);
}

void FixGoodsLayer::buildRoom(int repairs) {
    if (repairs < kRepairSteps)
        InitCreateGoods(repairs);
    else
        StoryInitFixEnd();
}

void FixGoodsLayer::InitCreateGoods(int repairs) {
    addFirstItem(view_, Wall, 5);
    addFirstItem(view_, Door, 15);
    for (int i = 0; i < kRepairPieces; ++i) {
        const BrokenPiece& piece = kBrokenPieces[i];
        // After 3 repairs, piece 3 starts as "bai.png" and step 1 turns it into the plant, while
        // piece 4 still looks broken, as 3 < 7. The sprite is made in both cases, because the
        // steps look it up by index.
        const std::string picture = repairs < piece.goneAt ? roomPicture(fill("Fix_ID_%d.png", i)) : "bai.png";
        broken_[i] = CreateSprite(picture, view_, piece.z, piece.point);
    }
    for (int step = 0; step < repairs; ++step) FixCreateGoods(step, false);
}

void FixGoodsLayer::StoryInitFixEnd() {
    if (const int backdrop = savedBackdrop(); backdrop != kNoBackdrop) {
        const bool lowered = inLevel_ && (backdrop == Backdrop::Desert || backdrop == Backdrop::Temple);
        Class_GuiShi_Scene::CreateGuiShiSprite(view_, backdrop, {780, lowered ? 240 : 360}, inLevel_);
        return;
    }
    furnish(view_, DataSceneInfo.DecoChoice, inLevel_ ? RoomUse::Level : RoomUse::Live, night_);
    // This follows `furnish`, which creates the window piece that `showShutters` changes.
    if (hasShutters(DataSceneInfo.DecoChoice) && DataServerData.HomeWindowFlag) showShutters(true);
}
