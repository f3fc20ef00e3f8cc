// Restaurant 27, the snowed-in inn at Snow. A bread rises by itself in its slot, takes mutton or leeks, is grilled on
// the griddle and comes back to a free slot, where chili goes on only for the guests who still want it. Plums and
// honey, in either order, brew a pot of sour-plum drink that is poured into cups, iced from a maker whose ice thaws
// after a while, and topped with osmanthus. On the dough board a piece of dough is filled with bean paste for the
// fryer, or sugared and handed to the tray as it is.
#include "restaurants/restaurant_27.h"
#include "data/level_records.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant27;

namespace {

constexpr float kIceThawSeconds = 20;  // in the table's seconds, which the level's cooking speed shortens
constexpr Point kBreadAt{60, 50.5};
constexpr Point kInCup{64, 62};
constexpr Point kInPot{57, 45.5};
constexpr Point kOnBoard{72, 61};
constexpr Point kOnTray{50, 50};

// The trays stand where the code puts them, a little smaller towards the back, and so do the padlocks of those that
// are still to be bought.
constexpr Pose kTrayPlaces[] = {{{564, 126}, 1}, {{572, 242}, 0.98}, {{579, 351}, 0.96}};
constexpr Piece kTrayLocks[] = {
    {kLock, 2, Point{566, 119}}, {kLock, 2, Point{573, 233}, 0.98}, {kLock, 2, Point{582, 343}, 0.96}};

constexpr Piece kPlumsInPot{"Kitchens/T_Wm.png", 3, kInPot};
constexpr Piece kHoneyInPot{"Kitchens/T_Zt.png", 2, kInPot};
constexpr Piece kPortionsLeft{"Kitchens/T_Sum_%d.png", 2, Point{57, 46}};
constexpr int kBrewedLooksLike = 3;  // portions, however many a brew gives
constexpr Piece kDrinkInCup{"Kitchens/T_Ves_t.png", 3, kInCup};
constexpr Piece kCupMarker{"Kitchens/T_Ves_M.png", 2, kInCup};
constexpr Piece kGarnish{"Kitchens/Tsuan.png", 2, Point{112, 16}, 0.85};
constexpr Piece kIceThawing{"Kitchens/Ice_Thaw.png", 2, Point{63.5, 47}};

// The dough board: a piece of dough on the empty board, then bean paste or sugar on the piece.
struct DoughLook {
    int pile, on, makes;
    std::string_view picture;
    Pose bouncesTo;
};
constexpr DoughLook kDoughLooks[] = {
    {Dough, kNone, DoughPiece, "Kitchens/Table_Sz.png", {kOnBoard, 0.95}},
    {BeanPaste, DoughPiece, FilledPiece, "Kitchens/Table_Mf.png", {{72, 66}, 0.98}},
    {Sugar, DoughPiece, PlainPiece, "Kitchens/Table_Szx.png", {{72, 64}, 1}},
};

// A filling on a plain bread, and chili on a grilled one, each grilled bread with a chili picture of its own.
std::vector<Topping> breadToppings() {
    std::vector<Topping> all = {{Mutton, PlainBread, PlainBread + 1, {"Kitchens/Mo_Main_Yr.png", 3, kBreadAt}},
                                {Leeks, PlainBread, PlainBread + 2, {"Kitchens/Mo_Main_Dc.png", 3, kBreadAt}}};
    constexpr std::string_view kChili[kFillings] = {"Kitchens/Mo_La_3.png", "Kitchens/Mo_La_4.png",
                                                    "Kitchens/Mo_La_5.png"};
    for (int filling = 0; filling < kFillings; ++filling)
        all.push_back({Chili, GrilledBread + filling, ChiliBread + filling, {kChili[filling], 4, kBreadAt}});
    return all;
}

// Ice from the maker and osmanthus from its pile, in either order.
const std::vector<Topping> kCupToppings = {
    {Ice, Drink, IcedDrink, {"Kitchens/T_Ves_i.png", 4, kInCup}},
    {Ice, ToppedDrink, IcedToppedDrink, {"Kitchens/T_Ves_i.png", 4, kInCup}},
    {Osmanthus, Drink, ToppedDrink, {"Kitchens/T_Ves_h.png", 5, kInCup}},
    {Osmanthus, IcedDrink, IcedToppedDrink, {"Kitchens/T_Ves_h.png", 5, kInCup}},
};

Station cooker(Appliance row, Food food, Cooking how, Piece animation = {}) {
    return {.row = row,
            .needs = food,
            .animation = animation,
            .cooks = how,
            .trash = Trash::Burnt,
            .badge = Badge::UpgradesAtTouch};
}

Station servingRow(Appliance row, Food food) {
    return {
        .row = row, .needs = food, .serves = Serves::AnyDish, .trash = Trash::Dish, .badge = Badge::UpgradesAtTouch};
}

KitchenPlan plan() {
    Station breads = servingRow(Breads, Flour);
    breads.animation = {"BaiMoNode.csb", 2, Point{60, 51}};
    breads.toppings = breadToppings();
    breads.serves = Serves::WhenRipe;
    Station cups = servingRow(Cups, Plums);
    cups.toppings = kCupToppings;
    Station trays = servingRow(Trays, Dough);
    trays.locks.assign(std::begin(kTrayLocks), std::end(kTrayLocks));
    return {.stations =
                {
                    cooker(Griddle, Flour,
                           {.smoke = EnumSmokeType::AtStart, .smokeOffset = {0, 10}, .at = Point{72.5, 56}}),
                    breads,
                    {.row = Pot,
                     .needs = Plums,
                     .shape = Shape::Single,
                     .mainAnimation = {"SuanMeiTang.csb", 2, Point{56, 46}},
                     .stock = Stock{.picture = kPortionsLeft}},
                    cups,
                    {.row = IceMaker,
                     .needs = Ice,
                     .shape = Shape::Single,
                     .stock = Stock{.portions = {{"Kitchens/Ice_Com.png", 2, Point{63.5, 47}}},
                                    .bubble = RefillBubble{.at = {1275, 320}, .icon = 18}}},
                    cooker(Fryer, BeanPaste,
                           {.entry = EnumActType::SlowFade,
                            .smoke = EnumSmokeType::AtStart,
                            .smokeOffset = {10, 10},
                            .at = Point{88, 69}},
                           {"YouZha.csb", 3, Point{80, 70}}),
                    trays,
                },
            .others = {{.row = DoughBoard,
                        .needs = Dough,
                        .picture = kOtherItem,
                        .places = {{{{419, 99}, 1, 5}, {420, 103}, {1.4, 1.0}}},
                        .trash = Trash::Burnt}},
            .scorchRescueCooksAgain = false};
}

const KitchenPlan kPlan = plan();

const Cues kRising{.start = Play::loopFrames(0, 55), .end = Play::hide(), .teaches = true};
const Cues kBrewing{.sound = Sound::Boil,
                    .smoke = Point{0, 10},
                    .start = Play::loopFrames(30, 75),
                    .end = Play::once("CookingComplete"),
                    .teaches = true};

class Mark_27_layer : public KitchenFrame {
public:
    Mark_27_layer() : KitchenFrame(kPlan) {}

protected:
    void InitGoodsPostData() override {
        auto& layout = GameSaveData;
        for (int i = 0; i < std::ssize(kTrayPlaces); ++i) {
            const Point touch = layout.SlotTouchPos[Trays][i] - layout.SlotPos[Trays][i];
            layout.SlotPos[Trays][i] = kTrayPlaces[i].at;
            layout.SlotScale[Trays][i] = kTrayPlaces[i].scale;
            layout.SlotTouchPos[Trays][i] = kTrayPlaces[i].at + touch;
        }
    }

    void furnish(Slot& slot) override {
        if (slot.spot.kind != EnumKindType::Appliance) return;
        if (slot.spot.index == Breads) {
            slot.SlotActNode->hide();
            put(slot.SlotNode, kGarnish);
        }
        if (slot.spot.index == Cups) put(slot.SlotNode, kCupMarker);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Flour) startBread();
        if (pile == Mutton || pile == Leeks) addTopping(Breads, pile);
        if (pile == Chili) addWantedTopping(Breads, Chili);
        if (pile == Plums || pile == Honey) intoThePot(pile);
        if (pile == Osmanthus) addTopping(Cups, Osmanthus);
        if (pile >= Dough) shapeDough(pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Griddle) backToABreadSlot(slot);
        if (station == Breads && slot.is(SlotState::Ripe) && slot.SlotFoodId < GrilledBread &&
            cookInFirstFreeSlot(Griddle, slot.SlotFoodId, Sound::Boil))
            TrashDeleteGoods(slot);
        if (station == Pot) pour();
        if (station == IceMaker) useIceMaker();
        if (station == Fryer)
            KitOvenAddVes(slot, Trays, {"Kitchens/Menu_Sb.png", 2, kOnTray}, FriedPiece, kNone,
                          {.refused = Sound::None});
    }

    // A sugared piece goes to the tray as it is, a filled one into the fryer; the board is cleared for the next.
    void TableOtherClickFunc(int, Slot& board) override {
        if (board.SlotFoodId == PlainPiece) {
            Slot* tray = item(Trays).firstVacant();
            if (!tray) return;
            tray->SlotFoodId = PlainPiece;
            lay(*tray, {"Kitchens/Menu_Sz.png", 2, kOnTray});
            ZpAudio::playEffect(Sound::TakeFood);
            TrashDeleteGoods(board);
        }
        if (board.SlotFoodId == FilledPiece) {
            Slot* fryer = item(Fryer).firstVacant();
            if (!fryer) return;
            cookInFirstFreeSlot(Fryer, FriedPiece, Sound::Sizzle);
            play(fryer->SlotActNode, Play::once());
            TrashDeleteGoods(board);
        }
    }

    bool countsInLesson(const Slot& tapped) const override {
        const Spot at = tapped.spot;
        if (at.kind == EnumKindType::Other) return tapped.SlotFoodId == PlainPiece || tapped.SlotFoodId == FilledPiece;
        if (at.kind != EnumKindType::Appliance) return true;
        if (at.index == Pot) return tapped.item->StockSum > 0;
        return tapped.is(SlotState::Ripe);
    }

private:
    void startBread() {
        Slot* free = item(Breads).first([](const Slot& each) { return each.vacant(); });
        if (!free) return;
        ZpAudio::playEffect(Sound::TakeFood);
        runInSlot(*free, kRising, [this, free] {
            free->SlotState = SlotState::Ripe;
            free->SlotFoodId = PlainBread;
            lay(*free, {"Kitchens/Mo_Main.png", 2, kBreadAt});
        });
    }

    // A grilled bread comes back to the first slot that neither makes nor holds one; with none, it stays and may burn.
    void backToABreadSlot(Slot& griddle) {
        if (!griddle.is(SlotState::Ripe)) return;
        Slot* free = item(Breads).first([](const Slot& each) { return each.vacant(); });
        if (!free) return;
        const int filling = griddle.SlotFoodId - PlainBread;
        free->SlotState = SlotState::Ripe;
        free->SlotFoodId = GrilledBread + filling;
        ZpAnimation::PutInVesselAct(put(free->SlotNode, {"Kitchens/Mo_Ripe_%d.png", 2, kBreadAt}, filling), kBreadAt,
                                    1);
        ZpAudio::playEffect(Sound::TakeFood);
        TrashDeleteGoods(griddle);
    }

    // The two ingredients go into an empty pot in either order, and the second starts the brewing.
    void intoThePot(int pile) {
        GoodsInfoStruct& pot = item(Pot);
        if (!pot.idle() || pot.StockSum > 0) return;
        const int in = pile == Plums ? PlumsIn : HoneyIn;
        const int other = pile == Plums ? HoneyIn : PlumsIn;
        if (pot.MainFoodId != kNone && pot.MainFoodId != other) return;
        Handle<>& picture = pile == Plums ? plums_ : honey_;
        picture = put(pot.slots[0].SlotNode, pile == Plums ? kPlumsInPot : kHoneyInPot);
        if (pot.MainFoodId == kNone) {
            pot.MainFoodId = in;
            ZpAudio::playEffect(Sound::TakeFood);
            ZpAnimation::PutInVesselAct(picture, kInPot, 1);
            return;
        }
        for (Node* each : {plums_.get(), honey_.get()}) ZpAnimation::PutInVesselAct(each, kInPot, 1);
        runBatch(pot, kBrewing, [this, &pot] {
            pot.MainFoodId = Brewed;
            plums_->hide();
            honey_->hide();
            fillStock(pot, stationGrade(Pot) + 1);
            repaint(pot.stockPicture, kPortionsLeft.file, kBrewedLooksLike);
        });
    }

    void pour() {
        GoodsInfoStruct& pot = item(Pot);
        drawFromStock(Pot, [this] {
            Slot* cup = item(Cups).firstVacant();
            if (!cup) return cup;
            cup->SlotFoodId = Drink;
            lay(*cup, kDrinkInCup);
            ZpAudio::playEffect(Sound::TakeFood);
            return cup;
        });
        if (pot.MainFoodId != Brewed || pot.StockSum > 0) return;
        pot.MainFoodId = kNone;
        plums_.remove();
        honey_.remove();
    }

    // An empty maker makes ice, which cools any number of cups until it thaws; then the maker is tapped again.
    void useIceMaker() {
        GoodsInfoStruct& maker = item(IceMaker);
        ZpAudio::playEffect(Sound::TakeFood);
        if (maker.StockSum > 0) {
            addTopping(Cups, Ice, Sound::None);
            return;
        }
        Slot& machine = maker.slots[0];
        const Cues making{.done = [this, &maker, &machine] {
            CreateProgressTimerCustom(machine.ProBarNode, ClockFace::Own, machine.clockScale, kIceThawSeconds);
            later(machine, secondsFor(kIceThawSeconds) + kSettleSeconds, [this, &maker] { IceThawFcun(maker); });
        }};
        KitsRepairGoods(maker, making);
    }

    void IceThawFcun(GoodsInfoStruct& maker) {
        Slot& machine = maker.slots[0];
        ZpAudio::playEffect(Sound::Burnt);
        DeleteProBarTimerFunc(machine.ProBarNode);
        thawing_.remove();
        thawing_ = put(machine.SlotNode, kIceThawing);
        ZpAnimation::ActFadeOutTime(thawing_, 1);
        setStock(maker, 0);
    }

    // A piece of dough on the empty board, then bean paste or sugar on it. The piece itself bounces, each time into a
    // place of its own.
    void shapeDough(int pile) {
        Slot* board = find(kDoughBoard);
        if (!board) return;
        const DoughLook* look = nullptr;
        for (const DoughLook& each : kDoughLooks)
            if (each.pile == pile && each.on == board->SlotFoodId) look = &each;
        if (!look) return;
        board->SlotFoodId = look->makes;
        if (look->on == kNone)
            piece_ = put(board->SlotNode, {look->picture, 2, kOnBoard, 0.88});
        else
            repaint(piece_, look->picture);
        ZpAnimation::PutInVesselAct(piece_, look->bouncesTo.at, look->bouncesTo.scale);
        ZpAudio::playEffect(Sound::TakeFood);
    }

    Handle<> plums_, honey_;
    Handle<> thawing_;  // the last ice, as it fades
    Handle<> piece_;    // on the dough board
};

// The dough board has its say in the lessons as well.
class Level_27_main : public Mark_27_layer {
    KitchenRules rules() const override { return KitchenRules::othersInLesson(); }
};

const KitchenEntry<Level_27_main> kEntry(27);

}  // namespace
