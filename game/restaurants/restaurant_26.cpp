// Restaurant 26, the caravan inn at Dune. Bread bakes in the clay oven, waits on the board for its lamb and greens,
// and is laid like a lid on a plate of noodle sheets from the machine, dressed with sesame and chilli oil. The pot
// brews milk tea by the potful, poured over fried twists or topped with fruit; the steamer takes dates, then rice, and
// steams a cake that is shared out onto plates and into bowls.
#include "restaurants/restaurant_26.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant26;

namespace {

constexpr int kMostOnTheBoard = 3;  // breads that the board can show, whatever it holds
constexpr int kMostShown = 3;       // portions that the pot's badge and the steamer's cake can show

// Limits only the picture: a stock of 5 shows as 3 and still gives five portions, and the picture
// first changes when the count drops to 2.
int shownAtMost(int count) { return std::min(count, kMostShown); }

// The board's breads: the one in front, which takes the toppings, and those behind it.
constexpr std::string_view kPlainBread = "Kitchens/Mo_Null.png";
// Indexed by `BreadTopping`, so the order must stay plain, lamb, lamb with greens. The same
// pictures serve on the board and on the plate.
constexpr std::string_view kBreadLooks[] = {kPlainBread, "Kitchens/Mo_Rou.png", "Kitchens/Mo_RouQing.png"};
constexpr Point kAloneOnTheBoard{73, 64}, kFrontOfTwo{91, 53}, kSecondBread{47, 75}, kThirdBread{73, 88};

// On a plate: the sheet lies under a marker, and the bread beside it.
constexpr Piece kSheetMarker{"Kitchens/Lp_Null.png", 5, Point{50, 62}};
constexpr Point kBreadOnThePlate{99, 69};
constexpr float kBreadOnThePlateScale = 0.75;

// What the steamer holds, on its own node.
constexpr Point kInTheSteamer{61, 50.5};
constexpr Piece kSteamerAnimation{"GuoGaiNode.csb", 2, Point{61, 51}};
constexpr Point kSteamOverTheSteamer{0, 20};
constexpr double kBadgeFadeSeconds = 0.5;

// A topping row reads: pile, dish it goes on, dish it makes, picture. Chilli oil has no row for a
// plain sheet, so sesame must come first. Its rows each add three (1 to 4, 2 to 5, 3 to 6), which
// keeps the dish numbers in step with the sum in `layTheBread`. The rows for the plates have no
// picture because `dressASheet` draws the sheet itself.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = Oven,
             .needs = Dough,
             .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .smokeOffset = {10, 10}, .at = Point{84, 67}},
             .badge = Badge::UpgradesAtTouch},
            {.row = Board, .needs = Dough, .shape = Shape::Single, .stock = Stock{}},
            {.row = SheetMachine,
             .needs = Noodles,
             .shape = Shape::Single,
             .mainAnimation = {"LiangPiNode.csb", 2, Point{70.5, 50}},
             .stock = Stock{.bubble = RefillBubble{.at = {705, 295}, .icon = 16},
                            .clips = {Play::once("Sum0"), Play::once("Sum1"), Play::once("Sum2")},
                            .clipsAsItFalls = true}},
            // Only the sheet's marker bounces as it is dressed.
            {.row = Plates,
             .needs = Noodles,
             .toppings = {{Sesame, PlainSheet, SesameSheet, {}},
                          {ChilliOil, SesameSheet, ChilliSheet, {}},
                          {ChilliOil, SesameWithLamb, ChilliWithLamb, {}},
                          {ChilliOil, SesameWithBoth, ChilliWithBoth, {}}},
             .putIn = PutIn::Layer,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
            {.row = TeaPot,
             .needs = Tea,
             .shape = Shape::Single,
             .mainAnimation = {"ZhuChaNode.csb", 2, Point{70.5, 61}},
             .stock = Stock{.picture = {"Kitchens/GuoYc_Num_%d.png", 3, Point{70.5, 60}},
                            .bubble = RefillBubble{.at = {275, 230}, .icon = 17, .iconAt = {35.5, 51}},
                            .shownAs = shownAtMost,
                            .clips = {Play::still()}}},
            {.row = Bowls,
             .needs = Tea,
             .toppings = {{Twists, kNone, TwistsAlone, {"Kitchens/Yc_Null_Mh.png"}},
                          {Fruit, PlainTea, TeaWithFruit, {"Kitchens/Yc_GanGuo.png", 3}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
            {.row = Steamer,
             .needs = Dates,
             .shape = Shape::Single,
             .mainAnimation = kSteamerAnimation,
             .stock = Stock{.picture = {"Kitchens/Gao_Num_%d.png", 5, kInTheSteamer}, .shownAs = shownAtMost}},
            {.row = CakeSlots,
             .needs = Dates,
             .mostSlots = 3,
             .toppings = {{CakePlates, kNone, EmptyCakePlate, {"Kitchens/Gao_Plate.png", 2, Point{50, 50}}},
                          {CakeBowls, kNone, EmptyCakeBowl, {"Kitchens/Gao_Wan.png", 2, Point{50, 52}}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch,
             .locks = {{kRedLightLock, 2, Point{1130, 171}},
                       {kRedLightLock, 2, Point{1116, 269}, 0.98},
                       {kRedLightLock, 2, Point{1103, 364}, 0.96}}},
        },
    .scorchRescueCooksAgain = false,
};

// The tea is poured onto the twists where they wait, or else into an empty bowl.
struct Pour {
    int onto, makes;
    std::string_view picture;
};
// The order matters: `pourTea` picks entry 0 for an empty bowl and entry 1 for waiting twists.
constexpr Pour kPours[] = {{kNone, PlainTea, "Kitchens/Yc_Main.png"}, {TwistsAlone, TeaOnTwists, "Kitchens/Yc_Mh.png"}};

// The cake goes into the bowls and onto the plates that wait for it, the lowest first.
struct Serving {
    int onto, makes;
    Piece piece;
};
// A slot holds either an empty bowl or an empty plate, so at most one entry fits it, and the order
// of the two entries decides nothing.
const Serving kServings[] = {{EmptyCakeBowl, CakeInBowl, {"Kitchens/Gao_WanFoods.png", 3, Point{50, 52}}},
                             {EmptyCakePlate, CakeOnPlate, {"Kitchens/Gao_PlateFoods.png", 3, Point{50, 50}}}};

const Cues kMakingSheets{
    .sound = Sound::TakeFood, .start = Play::loopFrames(45, 90), .end = Play::once("CookingComplete"), .teaches = true};
const Cues kBrewing{.sound = Sound::Boil,
                    .smoke = kOverThePan,
                    .start = Play::loopFrames(30, 75),
                    .end = Play::once("CookingComplete"),
                    .teaches = true};

// The progress of the food lives in the stations, not in fields of the class: a dish is its slot's
// `SlotFoodId`, the front bread's topping is the `SlotFoodId` of the board's one slot, the number
// of breads is the board's `StockSum`, and the filling stage is the steamer's `MainFoodId`. The
// pictures follow these values, so a change to one needs the matching redraw.
class Mark_26_layer : public KitchenFrame {
public:
    Mark_26_layer() : KitchenFrame(kPlan) {}

protected:
    // Makes the board's three bread pictures once, all hidden; later they are only shown, hidden,
    // moved and repainted. The front bread has layer 5, above the two behind it. The place given
    // here is provisional, since `showTheBoard` sets the real one before a bread is seen.
    void CreateTableGoodsInit() override {
        if (item(Oven).built()) item(Oven).BadSoundFlag = true;
        GoodsInfoStruct& board = item(Board);
        if (!board.built()) return;
        // Lowers a larger capacity to 3 and leaves a smaller one alone, so `moveToTheBoard` never
        // accepts a bread that has no picture.
        board.capacity = std::min(board.capacity, kMostOnTheBoard);
        Node* on = board.slots[0].SlotNode;
        breads_[0] = put(on, {kPlainBread, 5, kAloneOnTheBoard});
        breads_[1] = put(on, {"Kitchens/Mo_Table.png", 2, kAloneOnTheBoard});
        breads_[2] = put(on, {"Kitchens/Mo_Table.png", 3, kAloneOnTheBoard});
        for (Node* bread : breads_) bread->hide();
    }

    void furnish(Slot& slot) override {
        // The marker is a node of its own under the sheet, kept in `SlotActNodeB`, where
        // `redrawSheet` looks for it. Sheets hang on the marker and breads on the slot's node, so
        // either can change without the other.
        if (slot.item->plan->row == Plates) slot.SlotActNodeB = put(slot.SlotNode, kSheetMarker);
    }

    // Noodles and Tea have no branch here, as their stations are worked by taps on the machine and
    // the pot. The comparison with `CakePlates` relies on the order of `Food`: Twists and Fruit
    // come before it and go to the bowls, while the cake's plates and bowls go to the cake slots.
    void TableFoodsClickFunc(int pile) override {
        if (pile == Dough) cookInFirstFreeSlot(Oven, pile, Sound::Sizzle);
        if (pile == Lamb || pile == Greens) topTheBread(pile == Lamb ? WithLamb : WithLambAndGreens);
        if (pile == Sesame || pile == ChilliOil) dressASheet(pile);
        if (pile == Twists || pile == Fruit || pile == CakePlates || pile == CakeBowls)
            addTopping(pile < CakePlates ? Bowls : CakeSlots, pile);
        if (pile == Dates || pile == Rice) fillTheSteamer(pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Oven) moveToTheBoard(slot);
        if (station == Board) layTheBread();
        if (station == SheetMachine)
            drawFromStock(
                SheetMachine, [this] { return setOutASheet(); }, kMakingSheets);
        if (station == TeaPot) tendThePot();
        if (station == Steamer) serveTheCake();
    }

    // A lesson's tap counts only where it does what the lesson shows.
    bool countsInLesson(const Slot& tapped) const override {
        const Spot spot = tapped.spot;
        // The answers from here on repeat the conditions of the methods that handle the taps. If
        // one of those changes what it accepts, its line here must follow, or a lesson would count
        // a tap that does nothing.
        if (spot == pile(Lamb)) return frontBread() == PlainBread;
        if (spot == pile(Sesame)) return anyHolds(Plates, {PlainSheet});
        if (spot == pile(Twists)) return anyHolds(Bowls, {kNone});
        if (spot == pile(CakePlates)) return anyHolds(CakeSlots, {kNone});
        if (spot == pile(Dates) || spot == pile(Rice)) return applianceAt(Steamer).idle();
        if (spot.kind != EnumKindType::Appliance) return true;
        const GoodsInfoStruct& stock = applianceAt(spot.index);
        if (spot.index == Oven) return tapped.is(SlotState::Ripe);
        if (spot.index == Board) return frontBread() >= WithLamb && anyHolds(Plates, {SesameSheet, ChilliSheet});
        // With no stock left, a tap can only start a new batch, so it counts while the station is
        // idle and not during a batch. The lines below therefore deal with a station that has
        // something to hand out, and ask whether a slot is ready to take it.
        if (stock.StockSum == 0) return stock.idle();
        if (spot.index == SheetMachine) return anyHolds(Plates, {kNone});
        if (spot.index == TeaPot) return anyHolds(Bowls, {kNone, TwistsAlone});
        if (spot.index == Steamer) return anyHolds(CakeSlots, {EmptyCakePlate, EmptyCakeBowl});
        return true;
    }

private:
    // A slot that is still `Cooking` does not count, even if its dish is in the list. Passing
    // `kNone` asks for an empty slot.
    bool anyHolds(int station, std::initializer_list<int> dishes) const {
        return std::ranges::any_of(applianceAt(station).slots, [dishes](const Slot& slot) {
            return std::ranges::find(dishes, slot.SlotFoodId) != dishes.end() && !slot.is(SlotState::Cooking);
        });
    }

    // The topping of the bread in front, or `kNone` while the board is bare.
    int frontBread() const {
        const GoodsInfoStruct& board = applianceAt(Board);
        // The slot is read only once the board is known to be built and to hold a bread, so an
        // unbuilt board gives `kNone` too.
        return board.built() && board.StockSum > 0 ? board.slots[0].SlotFoodId : kNone;
    }

    // Takes only a dressed sheet without bread. A plain sheet must stay out: its number is 0, so
    // adding lamb's 1 would turn it into `SesameSheet` instead of a dish with bread.
    Slot* plateForBread() {
        return item(Plates).first(
            [](const Slot& plate) { return plate.SlotFoodId == SesameSheet || plate.SlotFoodId == ChilliSheet; });
    }

    // A bread that is not ripe, or that finds the board full or not built, stays in the oven. The
    // stock is raised before `showTheBoard`, which works out the places from the new count.
    void moveToTheBoard(Slot& oven) {
        GoodsInfoStruct& board = item(Board);
        if (!oven.is(SlotState::Ripe) || !board.built() || board.StockSum >= board.capacity) return;
        ZpAudio::playEffect(Sound::TakeFood);
        TrashDeleteGoods(oven);
        setStock(board, board.StockSum + 1);
        showTheBoard(true);
    }

    void topTheBread(BreadTopping topping) {
        // Each topping needs the one just below it: lamb (1) goes on a plain bread (0), greens (2)
        // on a bread with lamb (1). Greens first, or lamb twice, does nothing.
        if (frontBread() != topping - 1) return;
        ZpAudio::playEffect(Sound::TakeFood);
        item(Board).slots[0].SlotFoodId = topping;
        repaint(breads_[0], kBreadLooks[topping]);
        // The target must be the place that `showTheBoard` gives the front bread for the same
        // count, or the bread would shift when it is topped.
        ZpAnimation::PutInVesselAct(breads_[0], item(Board).StockSum == 1 ? kAloneOnTheBoard : kFrontOfTwo, 1);
    }

    void layTheBread() {
        const int topping = frontBread();
        // A bread without lamb never leaves the board, and neither does a topped one while no
        // dressed sheet is free for it.
        Slot* plate = topping >= WithLamb ? plateForBread() : nullptr;
        if (!plate) return;
        ZpAudio::playEffect(Sound::TakeFood);
        Node* bread = put(plate->SlotNode, {kBreadLooks[topping], 3, kBreadOnThePlate, kBreadOnThePlateScale});
        ZpAnimation::PutInVesselAct(bread, kBreadOnThePlate, kBreadOnThePlateScale);
        // The dish numbers are laid out for this sum: `SesameSheet` (1) with lamb (1) gives
        // `SesameWithLamb` (2), and `ChilliSheet` (4) with lamb and greens (2) gives
        // `ChilliWithBoth` (6). Reordering `Dish` or `BreadTopping` breaks it.
        plate->SlotFoodId += topping;
        GoodsInfoStruct& board = item(Board);
        setStock(board, board.StockSum - 1);
        // Comes last because it resets the front topping, which the picture and the sum above
        // still needed.
        showTheBoard(false);
    }

    // Whenever a bread leaves, the one that comes to the front is plain; an arriving bread goes behind the front one.
    void showTheBoard(bool arrived) {
        GoodsInfoStruct& board = item(Board);
        const int count = std::min(board.StockSum, kMostOnTheBoard);
        Slot& state = board.slots[0];
        if (count == 0) state.SlotFoodId = kNone;
        // The front is reset to plain when a bread has left or when the first one lands on a bare
        // board. A second or third arrival skips this, so lamb already on the front bread stays.
        if (!arrived || count == 1) {
            repaint(breads_[0], kPlainBread);
            if (count > 0) state.SlotFoodId = PlainBread;
        }
        for (int i = 0; i < kMostOnTheBoard; ++i) breads_[i]->setVisible(i < count);
        const Point places[] = {count == 1 ? kAloneOnTheBoard : kFrontOfTwo, kSecondBread, kThirdBread};
        for (int i = 0; i < count; ++i) {
            // Only one bread bounces: the last in the row on arrival, the new front one after a
            // departure. If one of three leaves, bread 0 turns plain and bounces into the front
            // place, bread 1 is set in the second, and bread 2 is hidden.
            const bool newest = arrived ? i == count - 1 : i == 0;
            if (newest)
                ZpAnimation::PutInVesselAct(breads_[i], places[i], 1);
            else
                breads_[i]->setPosition(places[i]);
        }
    }

    void dressASheet(int pile) {
        // `addTopping` picks the plate and changes its dish by the rows in the plan; a null result
        // means that no plate takes this topping, and then nothing is redrawn.
        Slot* plate = addTopping(Plates, pile);
        if (!plate) return;
        redrawSheet(*plate, pile == Sesame ? "Kitchens/Lp_Jiang.png" : "Kitchens/Lp_La.png");
    }

    void redrawSheet(Slot& plate, std::string_view picture) {
        Node* marker = plate.SlotActNodeB;
        // The old sheet goes first, so that pictures don't pile up under the marker. A bread
        // already on the plate is no child of the marker and stays when chilli oil is added after
        // it.
        marker->removeChildren();
        put(marker, {picture, 2});
        ZpAnimation::PutInVesselAct(marker, *kSheetMarker.at, 1);
    }

    // Run by `drawFromStock`, which gets back the plate that was filled, or null when none is
    // vacant.
    Slot* setOutASheet() {
        Slot* plate = item(Plates).firstVacant();
        if (!plate) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotFoodId = PlainSheet;
        redrawSheet(*plate, "Kitchens/Lp_Main.png");
        return plate;
    }

    // An empty pot brews, and its badge comes up empty until the tea is ready.
    void tendThePot() {
        GoodsInfoStruct& pot = item(TeaPot);
        // Must be read before `drawFromStock`, which can start the brewing. Only a tap that takes
        // the pot from idle to busy changes the badge; a tap on a pot that is already brewing does
        // not replay the fade.
        const bool wasIdle = pot.idle();
        drawFromStock(
            TeaPot, [this] { return pourTea(); }, kBrewing);
        if (!wasIdle || pot.MainState != MachineState::Busy || !pot.stockPicture) return;
        repaint(pot.stockPicture, "Kitchens/GuoYc_Init.png");
        ZpAnimation::ActFadeInTimeShow(pot.stockPicture, kBadgeFadeSeconds);
    }

    Slot* pourTea() {
        // An empty bowl and finished twists are equally good here, and the first bowl that fits
        // either is taken. If bowl 0 holds plain tea and bowl 1 waits with twists, bowl 1 becomes
        // `TeaOnTwists`.
        Slot* bowl = item(Bowls).first([](const Slot& each) {
            return each.vacant() || (each.SlotFoodId == TwistsAlone && !each.is(SlotState::Cooking));
        });
        if (!bowl) return nullptr;
        const Pour& pour = kPours[bowl->SlotFoodId == TwistsAlone ? 1 : 0];
        ZpAudio::playEffect(Sound::TakeFood);
        bowl->SlotFoodId = pour.makes;
        redraw(*bowl, {pour.picture});
        return bowl;
    }

    // Dates, then rice, into an empty steamer; the dates again to close it and start the steaming.
    void fillTheSteamer(int pile) {
        GoodsInfoStruct& steamer = item(Steamer);
        // No refilling while any cake is left; the last portion has to go out first.
        if (!steamer.built() || steamer.StockSum > 0) return;
        Slot& pot = steamer.slots[0];
        // The dates pile is used for both the bottom and the top layer, so the stage in
        // `MainFoodId` decides what a tap means. Rice before dates, or a second tap on either
        // before its turn, matches no stage and is ignored.
        const bool first = pile == Dates && steamer.MainFoodId == SteamerEmpty;
        const bool second = pile == Rice && steamer.MainFoodId == DatesIn;
        if (first || second) {
            ZpAudio::playEffect(Sound::TakeFood);
            steamer.MainFoodId = first ? DatesIn : RiceIn;
            put(pot.SlotNode, {first ? "Kitchens/Gao_Zao.png" : "Kitchens/Gao_Mi.png", first ? 1 : 2, kInTheSteamer})
                ->setTag(kFillingTag);
            ZpAnimation::PutInVesselAct(pot.SlotNode, pot.home.at, pot.home.scale);
            return;
        }
        // `MainFoodId` stays at `RiceIn` during the steaming, so it is the idle check that stops
        // another tap on the dates from adding a second top layer and starting a second batch.
        if (pile != Dates || steamer.MainFoodId != RiceIn || !steamer.idle()) return;
        put(pot.SlotNode, {"Kitchens/Gao_ZaoTop.png", 3, kInTheSteamer})->setTag(kFillingTag);
        const Cues steaming{.sound = Sound::Boil,
                            .start = Play::loopFrames(30, 80),
                            .end = Play::once("CookingComplete"),
                            .teaches = true};
        // The captured references are to the station and its slot, not to locals of this method,
        // so they still hold when the batch ends. The raw layers are then taken out and the
        // stock's cake picture takes their place.
        runBatch(steamer, steaming, [this, &steamer, &pot] {
            steamer.MainFoodId = Steamed;
            removeFillings(pot);
            fillStock(steamer);
        });
        // The steam begins with the batch and is removed in `emptyTheSteamer`, when the last
        // portion goes.
        CreateSmokeNode(pot, true, pot.home.at + kSteamOverTheSteamer);
    }

    // Hands out one portion a tap. The slots are the outer loop, so the first slot with an empty
    // plate or bowl gets the cake, whichever of the two it is. If none waits, the stock is
    // untouched.
    void serveTheCake() {
        GoodsInfoStruct& steamer = item(Steamer);
        if (steamer.StockSum < 1) return;
        for (Slot& slot : item(CakeSlots).slots) {
            for (const Serving& serving : kServings) {
                if (slot.SlotFoodId != serving.onto) continue;
                ZpAudio::playEffect(Sound::TakeFood);
                slot.SlotFoodId = serving.makes;
                lay(slot, serving.piece);
                RepairReduceGoods(steamer);
                // Checked after the portion is taken off, so the steamer is cleared by the same
                // tap that serves the last piece.
                if (steamer.StockSum == 0) emptyTheSteamer(steamer);
                return;
            }
        }
    }

    void emptyTheSteamer(GoodsInfoStruct& steamer) {
        Slot& pot = steamer.slots[0];
        // Without this the stage would stay at `Steamed`, which no tap in `fillTheSteamer`
        // accepts, and the steamer could not be filled again.
        steamer.MainFoodId = SteamerEmpty;
        DeleteSmokeNode(pot);
        removeFillings(pot);
        play(steamer.MainActNode, Play::still());
    }

    // Removes only the children with the filling tag, so whatever else hangs on the slot's node is
    // kept.
    static void removeFillings(Slot& pot) {
        for (Node* child : pot.SlotNode->children())
            if (child->tag() == kFillingTag) child->removeFromParent();
    }

    static constexpr int kFillingTag = 2601;
    // Index 0 is the front bread, the only one that shows toppings; 1 and 2 wait behind it. The
    // handles stay unset if the board is not built, so code that uses them must first know that
    // the board holds a bread or can take one.
    std::array<Handle<>, kMostOnTheBoard> breads_;
};

// Stands below `kPlan` on purpose: constants in one source file are initialised from top to
// bottom, so the plan is complete before this entry is constructed.
const KitchenEntry<Mark_26_layer> kEntry(26);

}  // namespace
