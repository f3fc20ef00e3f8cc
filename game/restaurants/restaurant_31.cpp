// Restaurant 31, the palace kitchen. Four lines: a hot-pot place heats its broth and then cooks one ingredient in
// it; the dough cooker lays out a stock of dough for the bread places, where a filling and the sauce go on; rice cooked
// in the rice cooker goes into the jar, and yeast ferments it into wine for every empty cup at once. At the side, three
// bread stations work one bun at a time, twelve seconds each, and the bun goes to the least patient guest.
#include "restaurants/restaurant_31.h"
#include "restaurants/restaurants.h"
#include "ui/pictures.h"
#include "ui/tweens.h"

using namespace restaurant31;

namespace {

constexpr Point kInThePot{65, 53.5};
constexpr Point kOnTheBread{68, 59};
constexpr Point kPotAnimationOffset{-0.5, 16};
constexpr Point kJarAnimationOffset{0.5, 1};
// Out of 255, so the broth picture, which lies one layer lower, still shows through the water.
constexpr int kBrothOpacity = 155;
constexpr int kSmokeZ = 40;

constexpr Piece kBrothHeating{"Kitchens/Hg_Yl_Init.png", 1, kInThePot};
constexpr Piece kBrothWater{"Kitchens/Hg_Yl_Water.png", 2, kInThePot};
constexpr Piece kBrothReady{"Kitchens/Hg_Yl_Tang.png", 1};
constexpr Piece kPlainDough{"Kitchens/Bing_Ves_Init.png", 2, Point{64, 59}};
constexpr Piece kFilling{"Kitchens/Bing_Menu_%d.png", 2, kOnTheBread};
constexpr Piece kSauce{"Kitchens/Bing_Jiang.png", 3, kOnTheBread};
constexpr Piece kRiceIn{"Kitchens/Mi_Add_Se.png", 2};
constexpr Piece kRiceDone{"Kitchens/Mi_Add_Su.png", 2, Point{64, 62}};
constexpr Piece kRiceInJar{"Kitchens/Mi_sMi.png", 2, Point{60, 61}};
constexpr Piece kYeastInJar{"Kitchens/Mi_sJq.png", 2, Point{62, 62}};
constexpr Piece kBun{"Other/Mant_Null.png", 2, Point{-5, 17}};
constexpr std::string_view kBakedBun = "Other/Mant_Sl.png";
constexpr Piece kPotBase{"Other/Guo_Base.png", 2, Point{310, 330}};
constexpr Piece kEmptyPot{"Other/Guo_Null.png", 2, Point{39, 57}};

// The cups stand where the table puts them; a padlock sits a little below each place not yet bought.
constexpr Point kCupPlaces[] = {{600, 392}, {690, 392}, {780, 392}};

// The sauce turns a filled bread into its dish by adding kFillingToBread, which is 8 - 5 = 3:
// scallion 5 becomes 8, pork 6 becomes 9 and red bean 7 becomes 10. That works only while the
// fillings and the breads are numbered in the same order. Plain dough, 4, has no entry, so these
// toppings give it no sauce.
std::vector<Topping> sauces() {
    std::vector<Topping> all;
    for (const int filling : {Scallion, Pork, RedBean})
        all.push_back({Sauce, filling, filling + kFillingToBread, kSauce});
    return all;
}

// A station of the bun line: an animation that takes the touches, and no picture of its own.
Station bunStation(OtherItem row, std::string_view animation, Place place) {
    // The moves of the bun line are played on the slot's own node, so that node has to stay when
    // the station is cleared.
    return {.row = row, .picture = animation, .places = {place}, .clears = EnumDeleteType::Nothing};
}

// The oven holds the finished bun, which flies from beside it.
Station bunOven() {
    Station oven = bunStation(BunOven, "Bing_Kao_Node.csb", {{{259, 121}, 0.9, 5}, {257, 121}, {1.2, 1.1}});
    oven.candy = Candy{{kBakedBun, 2, Point{254, 136}}};
    return oven;
}

// The padlocks are worked out from kCupPlaces, so moving a cup moves its lock: the cup at (600,
// 392) has its lock at (600, 377).
KitchenPlan plan() {
    std::vector<Piece> cupLocks;
    for (const Point at : kCupPlaces) cupLocks.push_back({kLock, 2, at - Point{0, 15}});
    return {.stations =
                {
                    {.row = HotPots,
                     .needs = Beef,
                     .cooks = Cooking{.entry = EnumActType::None,
                                      .smoke = EnumSmokeType::OnlyBurnt,
                                      .smokeOffset = {0, 10},
                                      .at = kInThePot},
                     .serves = Serves::WhenRipe,
                     .trash = Trash::Dish,
                     .badge = Badge::UpgradesAtTouch},
                    {.row = DoughCooker,
                     .needs = Dough,
                     .shape = Shape::Single,
                     .mostSlots = 1,
                     .cooks = Cooking{.entry = EnumActType::Grow,
                                      .smoke = EnumSmokeType::AtStart,
                                      .smokeOffset = {-20, 10},
                                      .at = Point{70, 48}},
                     .trash = Trash::Burnt},
                    {.row = Breads,
                     .needs = Dough,
                     .toppings = sauces(),
                     .serves = Serves::AnyDish,
                     .trash = Trash::Anything,
                     .badge = Badge::UpgradesAtTouch},
                    {.row = Cups,
                     .needs = Rice,
                     .hidden = true,
                     .serves = Serves::AnyDish,
                     .trash = Trash::Dish,
                     .clears = EnumDeleteType::HolderContentsThenHide,
                     .badge = Badge::UpgradesAtTouch,
                     .locks = cupLocks},
                    {.row = RiceCooker,
                     .needs = Rice,
                     .shape = Shape::Single,
                     .mainAnimation = {"ZhuFanNode.csb", 3, Point{62, 65}}},
                    {.row = WineJar, .needs = Rice, .shape = Shape::Single},
                },
            .others =
                {
                    bunOven(),
                    bunStation(BunPot, "Bing_MiGuo_Node.csb", {{{268, 229}, 0.95, 4}, {268, 238}, {1.3, 1.2}}),
                    bunStation(BunBoard, "Bing_Ren_Node.csb", {{{220, 314}, 1, 3}, {271, 360}, {1.5, 1.2}}),
                },
            .stockedPiles = {{Dough, Stock{.picture = {"Kitchens/Bing_Sum_%d.png", 2, Point{63, 65}}}}},
            .scorchRescueCooksAgain = false};
}

// Built while the program loads, and before kEntry below, because objects of one source file are
// initialised from top to bottom.
const KitchenPlan kPlan = plan();

// The rice steams until it goes into the jar.
const Cues kCookingRice{.sound = Sound::Boil,
                        .smoke = Point{0, 10},
                        .smokeStays = true,
                        .start = Play::loopFrames(30, 105),
                        .end = Play::once("animation2"),
                        .teaches = true,
                        .holds = true};
// Nothing has to be taken out of the jar by a tap: the work ends in the callback that ferment
// gives to runBatch, and takeBatch is called for the rice cooker alone.
const Cues kFermenting{.smoke = Point{0, 10}, .start = Play::once("animation0"), .end = Play::once("animation1")};

// Taps on piles, stations and the bun line come in through the three click functions, and the slot
// states decide what a tap may do. Work that takes time ends in a callback, which sets the next
// state. Those callbacks hold references or pointers to slots and machines, so these must not move
// in memory while something is cooking.
class Mark_31_layer : public KitchenFrame {
public:
    Mark_31_layer() : KitchenFrame(kPlan) {}

protected:
    // Adds what the plan does not draw: the animations over the hot pots and the jar, each one
    // layer above its place, the holder for the bun, and the empty pot at the side. Whatever find
    // looks up is tested first, since it can come back null.
    void CreateTableGoodsInit() override {
        for (Slot& place : item(HotPots).slots) {
            const Pose at{place.home.at + kPotAnimationOffset, 1, place.home.z + 1};
            place.SlotActNode = put(SceneTableNode, "HuoGuoTop.csb", at);
        }
        if (Slot* jar = find(slot(WineJar))) {
            const Pose at{jar->home.at + kJarAnimationOffset, jar->home.scale, jar->home.z + 1};
            jar->item->MainActNode = put(SceneTableNode, "NiangJiuNode.csb", at);
        }
        if (Slot* board = find(kBunBoard)) play(board->SlotNode, Play::loop("animation0"));
        // The bun gets a node of its own inside the oven's, so that TrashDeleteGoods can remove
        // the bun and its smoke without touching the oven's animation.
        if (Slot* oven = find(kBunOven)) bunHolder_ = oven->SlotNode->add(make(), 2);
        emptyPot_ = put(put(SceneTableNode, kPotBase), kEmptyPot);
    }

    // An emptied place shows its pot cold again.
    void furnish(Slot& slot) override {
        // The kind has to be tested along with the index: HotPots is 0 among the appliances, and
        // BunOven is 0 among the other items.
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == HotPots)
            play(slot.SlotActNode, Play::still());
    }

    void TableFoodsClickFunc(int pile) override {
        // The ranges rest on the order of the Food enum: 0 to 3 go into broth, 5 to 7 are
        // fillings, and 8 is the sauce.
        if (pile <= Tofu) cookInBroth(pile);
        if (pile == Dough) setOutDough();
        if (pile >= Scallion && pile <= RedBean) fill(pile);
        if (pile == Sauce) addTopping(Breads, Sauce, Sound::None);
        // These sound even when nothing takes them, the dough only while there is some.
        if (pile >= Scallion && pile <= Sauce) ZpAudio::playEffect(Sound::AddFood);
        if (pile == Rice) cookRice();
        if (pile == Yeast) ferment();
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        // A hot pot whose broth is ready is not vacant, so tapping it again does nothing here; it
        // waits for a tap on an ingredient pile.
        if (station == HotPots && slot.vacant()) heatBroth(slot);
        if (station == DoughCooker) useDoughCooker(slot);
        if (station == RiceCooker) riceIntoTheJar();
    }

    void TableOtherClickFunc(int index, Slot& station) override {
        // A vacant pot is not enough to start a bun. The pot is emptied as soon as its bun moves
        // to the board, while lineFree_ stays false until that bun has left the oven, so there is
        // one bun on the whole line.
        if (index == BunPot && station.vacant() && lineFree_) startBun(station);
        if (index == BunPot && station.is(SlotState::Ripe)) moveBunOn(station, BunBoard);
        if (index == BunBoard && station.is(SlotState::Ripe)) moveBunOn(station, BunOven);
    }

    // The bun leaves the oven as a candy, and the line is free for the next.
    void TrashDeleteGoods(Slot& slot) override {
        if (slot.spot != kBunOven) return KitchenFrame::TrashDeleteGoods(slot);
        // The three steps belong together: the holder loses the old bun, moveBunOn finds the oven
        // vacant again, and startBun may run. Nothing else sets lineFree_ back to true.
        bunHolder_->removeChildren();
        slot.SlotState = SlotState::Empty;
        lineFree_ = true;
    }

    // Only a tap that does something passes for a lesson's step.
    bool countsInLesson(const Slot& tapped) const override {
        // Each answer mirrors the conditions of the matching click function, so a change to what a
        // tap needs there has to be made here too.
        const auto [kind, index, slot] = tapped.spot;
        const auto anyBread = [this](auto fits) { return std::ranges::any_of(applianceAt(Breads).slots, fits); };
        if (kind == EnumKindType::Pile) {
            if (index <= Tofu)
                return std::ranges::any_of(applianceAt(HotPots).slots,
                                           [](const Slot& place) { return place.is(SlotState::Staged); });
            // Dough needs both a stock and a vacant bread place. The sound in setOutDough asks for
            // the stock alone, so a tap can be heard and still not count.
            if (index == Dough) return tapped.item->StockSum > 0 && anyBread(std::mem_fn(&Slot::vacant));
            if (index == Sauce) return anyBread(holdsFilling);
            if (index >= Scallion && index <= RedBean)
                return anyBread([](const Slot& bread) { return bread.SlotFoodId == PlainDough; });
            if (index == Rice) return applianceAt(RiceCooker).idle();
            if (index == Yeast) return jarReady();
            return true;
        }
        if (kind != EnumKindType::Appliance) return true;
        // A vacant place starts cooking and a ripe one gives up what it holds; in the states
        // between, a tap changes nothing.
        if (index == HotPots || index == DoughCooker) return tapped.vacant() || tapped.is(SlotState::Ripe);
        if (index == RiceCooker) return tapped.item->MainState == MachineState::Done;
        return true;
    }

private:
    static bool holdsFilling(const Slot& bread) { return bread.SlotFoodId >= Scallion && bread.SlotFoodId <= RedBean; }

    // Both tests are needed. The jar still holds RiceInJar while it ferments, and only idle()
    // tells that time from the wait for yeast, so a second tap on the yeast is refused.
    bool jarReady() const {
        const GoodsInfoStruct& jar = applianceAt(WineJar);
        return jar.idle() && jar.MainFoodId == RiceInJar;
    }

    // The first of two stages in a hot pot. It runs by itself to brothReady, which marks the place
    // Staged; cookInBroth then picks that place for the second stage.
    void heatBroth(Slot& place) {
        ZpAudio::playEffect(Sound::AddFood);
        ZpAnimation::PutInVesselAct(put(place.SlotNode, kBrothHeating), kInThePot, 1);
        Node* water = put(place.SlotNode, kBrothWater);
        water->setOpacity(0);
        water->run(fadeTo(0.5, kBrothOpacity));
        play(place.SlotActNode, Play::loopFrames(40, 70));
        KitsAutoCookingMore(
            place, [this, &place] { brothReady(place); }, Point{0, 10});
    }

    // Ready broth waits for its ingredient as long as it takes.
    void brothReady(Slot& place) {
        ZpAudio::playEffect(Sound::Ready);
        place.SlotState = SlotState::Staged;
        play(place.SlotActNode, Play::once("animation2"));
        // Takes away the heating broth and its water together, before the single picture of the
        // ready broth goes on.
        place.SlotNode->removeChildren();
        put(place.SlotNode, kBrothReady);
        ZpAnimation::PutInVesselAct(place.SlotNode, place.home.at, place.home.scale);
        GameTeachSceneNextStep();
    }

    // Takes the first place with ready broth, in slot order; with none, the tap ends without a
    // sound.
    void cookInBroth(int food) {
        Slot* place = item(HotPots).first([](const Slot& each) { return each.is(SlotState::Staged); });
        if (!place) return;
        ZpAudio::playEffect(Sound::AddFood);
        // The ready broth has to go before KitsClickCooking is called; cleared afterwards, the
        // node would also lose anything that call had put on it.
        place->SlotNode->removeChildren();
        KitsClickCooking(*place, food);
        ZpAnimation::PutInVesselAct(place->SlotNode, place->home.at, place->home.scale);
    }

    void useDoughCooker(Slot& cooker) {
        // One tap either starts the dough or collects it. A cooker that has just been started is
        // not ripe yet, so the next test ends the call.
        if (cooker.vacant()) cookInFirstFreeSlot(DoughCooker, Dough, Sound::Sizzle);
        if (!cooker.is(SlotState::Ripe)) return;
        ZpAudio::playEffect(Sound::AddFood);
        // The cooker is emptied first, and then the dough pile is filled by the cooker's capacity,
        // from which setOutDough draws piece by piece.
        TrashDeleteGoods(cooker);
        fillStock(item(pile(Dough)), cooker.item->capacity);
    }

    void setOutDough() {
        if (item(pile(Dough)).StockSum > 0) ZpAudio::playEffect(Sound::AddFood);
        // The callback finds the bread place and returns it, or null when none is vacant. It
        // returns the null variable itself, because a bare nullptr would give the lambda two
        // different return types.
        drawFromStock(pile(Dough), [this] {
            Slot* place = item(Breads).firstVacant();
            if (!place) return place;
            place->SlotFoodId = PlainDough;
            lay(*place, kPlainDough);
            return place;
        });
    }

    void fill(int filling) {
        Slot* bread = item(Breads).firstHolding(PlainDough);
        if (!bread) return;
        // Until the sauce goes on, the bread carries the number of its filling's pile. Red bean
        // makes it 7, which picks Bing_Menu_7.png, and the sauce then makes it 10, RedBeanBread.
        bread->SlotFoodId = filling;
        redraw(*bread, kFilling, filling);
    }

    // The cooker takes no new rice until it is idle again, and finished rice stays in it until
    // riceIntoTheJar takes the batch.
    void cookRice() {
        GoodsInfoStruct& cooker = item(RiceCooker);
        if (!cooker.idle()) return;
        riceCooking_ = put(cooker.slots[0].SlotNode, kRiceIn);
        runBatch(cooker, kCookingRice, [this, &cooker] {
            riceCooking_.remove();
            riceDone_ = lay(cooker.slots[0], kRiceDone);
        });
    }

    void riceIntoTheJar() {
        GoodsInfoStruct& cooker = item(RiceCooker);
        Slot* jar = find(slot(WineJar));
        // takeBatch stands last because it changes the cooker. It is reached only when there is a
        // jar and the jar is empty; asked earlier, it could take the rice out with nowhere to put
        // it.
        if (!jar || jar->item->MainFoodId != kNone || !takeBatch(cooker)) return;
        ZpAudio::playEffect(Sound::AddFood);
        riceDone_.remove();
        // The smoke stays after the rice is done, so it is removed here by hand, and the cooker's
        // animation is set still.
        DeleteSmokeNode(cooker.slots[0]);
        play(cooker.MainActNode, Play::still());
        jar->item->MainFoodId = RiceInJar;
        inTheJar_ = lay(*jar, kRiceInJar);
    }

    // The jar fills every empty cup at once; what finds no cup is lost.
    void ferment() {
        if (!jarReady()) return;
        GoodsInfoStruct& jar = item(WineJar);
        ZpAudio::playEffect(Sound::AddFood);
        yeast_ = lay(jar.slots[0], kYeastInJar);
        runBatch(jar, kFermenting, [this, &jar] {
            // The jar is emptied only now, at the end. Until then its MainFoodId keeps
            // riceIntoTheJar from adding more rice to the wine in the making.
            jar.MainFoodId = kNone;
            inTheJar_.remove();
            yeast_.remove();
            bounce(jar.slots[0]);
            fillEvery(Cups, {.dish = CupOfWine});
        });
    }

    void startBun(Slot& pot) {
        ZpAudio::playEffect(Sound::Boil);
        // Bars a second bun at once; the pot's own state covers only the first of the three
        // stations.
        lineFree_ = false;
        pot.SlotState = SlotState::Cooking;
        play(pot.SlotNode, Play::loopFrames(70, 110));
        // Each station takes 12 seconds, so a bun needs at least 36 from this tap until it is
        // baked, and longer if the taps between come late.
        later(pot, kBunStationSeconds, [&pot] {
            ZpAudio::playEffect(Sound::Ready);
            pot.SlotState = SlotState::Ripe;
            play(pot.SlotNode, Play::once("animation3"));
        });
    }

    // The tapped station hands its work to the next, which must be idle.
    void moveBunOn(Slot& from, OtherItem next) {
        Slot* to = find(other(next));
        // Leaves before anything has changed, so the bun stays ripe where it is and can be tapped
        // again.
        if (!to || !to->vacant()) return;
        ZpAudio::playEffect(Sound::AddFood);
        from.SlotState = SlotState::Empty;
        to->SlotState = SlotState::Cooking;
        if (next == BunBoard) {
            // The empty pot at the side is out of sight while the board works, and comes back when
            // the board is done.
            emptyPot_->hide();
            play(from.SlotNode, Play::still());
            play(to->SlotNode, Play::loop("animation1"));
            later(*to, kBunStationSeconds, [this, to] {
                ZpAudio::playEffect(Sound::Ready);
                to->SlotState = SlotState::Ripe;
                play(to->SlotNode, Play::loop("animation2"));
                emptyPot_->show();
            });
            return;
        }
        // The board returns to the same idle loop that CreateTableGoodsInit started.
        play(from.SlotNode, Play::loop("animation0"));
        play(to->SlotNode, Play::loopFrames(0, 145));
        Node* bun = put(bunHolder_, kBun);
        GameControl::CreateParticle("game_smoke_white", bunHolder_, kSmokeZ, {-4, 15});
        later(*to, kBunStationSeconds, [to, bun = Handle<>(bun)] {
            ZpAudio::playEffect(Sound::Ready);
            to->SlotState = SlotState::Ripe;
            play(to->SlotNode, Play::still());
            // The node that went in raw is repainted, so the baked bun keeps its place in the
            // holder.
            repaint(bun, kBakedBun);
        });
    }

    // False from the tap that starts a bun until the oven is cleared, across all three stations.
    bool lineFree_ = true;
    Handle<> bunHolder_, emptyPot_;
    // What lies in the rice cooker and the jar, kept so that each picture can be removed alone
    // when its stage ends.
    Handle<> riceCooking_, riceDone_, inTheJar_, yeast_;
};

// Restaurant 30 has a class of the same name; both stand in unnamed namespaces, so they are
// separate types.
class Level_31_main : public Mark_31_layer {
    // Ready dishes and the bun are served before the taps on the bun line, which a lesson may refuse like any other.
    KitchenRules rules() const override {
        KitchenRules rules = KitchenRules::servingFirst();
        for (TouchStep& step : rules.touchOrder)
            if (step.reach == Reach::Others) step.inLesson = InLesson::Asked;
        return rules;
    }
};

const KitchenEntry<Level_31_main> kEntry(31);

}  // namespace
