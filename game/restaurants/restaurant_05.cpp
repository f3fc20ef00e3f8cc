// Restaurant 5, the garden kitchen. Chickens come from a stock that runs out and are carved on three boards. Three of
// the toppings are prepared by the trayful; abalone is baked and plated; greens and milk pudding come in batches.
#include "restaurants/restaurant_05.h"
#include "restaurants/restaurants.h"

using namespace restaurant05;

namespace {

// One scale for the knives on the carving boards and on both chopping boards.
constexpr float kKnifeScale = 0.9F;
// The same picture serves for the portions in the stock and for the chicken laid on a board, so a
// drawn chicken looks like the one that left the stock.
constexpr std::string_view kWholeChicken = "Kitchens/Pile_0_Bai.png";

// The board holds the stock, but shownOn puts its portions on the tray. So the tray is tapped to
// take a portion and the board to chop new ones, while kChopping works on the uncut picture.
Station choppingBoard(Appliance row, int food, Tray tray, Piece uncut, std::vector<Piece> pieces) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .secondPicture = uncut,
            .knife = kKnifeScale,
            .stock = Stock{.portions = std::move(pieces), .shownOn = other(tray)}};
}

// Dish numbers run on from group to group: chicken is 0, with ginger 1, with chilli oil 2 and with
// both 3, so greens start at 4. Abalone at 6 leaves 7 to 9 for its garnishes before pudding at 10.
// One more topping in a group would therefore shift the numbers after it.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = ChickenStock,
             .needs = Chicken,
             .shape = Shape::Single,
             .stock = Stock{.portions = portionsAt(kWholeChicken, {{81, 46}, {71, 81}, {60, 120}}),
                            .startsFull = true,
                            .bubble = RefillBubble{{1125, 240}, 0}}},
            {.row = Boards,
             .needs = Chicken,
             .hidden = true,
             .knife = kKnifeScale,
             .toppings = eitherOrBoth(CarvedChicken, Ginger, {kAddedFood, 8}, ChilliOil, {kAddedFood, 6}),
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::Vessel,
             .locks = {{kRedLock, 2, Point{854, 345}}, {kRedLock, 2, Point{964, 345}}, {kRedLock, 2, Point{1074, 345}}},
             .locksOnlyIfBuilt = true},
            {.row = OilPot,
             .needs = ChilliOil,
             .shape = Shape::Single,
             .mainAnimation = {"NodeXshao.csb"},
             .stock = Stock{.portions = portionsAt("Kitchens/Pile_Bai_X.png", {{78, 46}, {47, 72}, {67, 103}}),
                            .shownOn = other(OilTray)}},
            choppingBoard(GingerBoard, Ginger, GingerTray, {"Kitchens/Pile_Foods_2.png", 2, Point{66, 61}},
                          portionsAt("Kitchens/Pile_Bai_J.png", {{66, 46}, {38, 72}, {61, 102}})),
            {.row = Wok,
             .needs = Greens,
             .shape = Shape::Single,
             .mainAnimation = {"NodeShucai.csb"},
             .toppings = {{Garlic, PlainGreens, GarlicGreens, {kAddedFood}}},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::Vessel},
            {.row = Ovens, .needs = Abalone, .cooks = Cooking{.smokeOffset = {-5, 10}}},
            {.row = Plates,
             .needs = Abalone,
             .hidden = true,
             .dishes = withToppings({{PlainAbalone, {Abalone}}}, {Carrot, Broccoli}),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::HolderContentsThenHide,
             .locks = {{kLock, 2, Point{705, 190}},
                       {kLock, 2, Point{709, 274}, 0.98},
                       {kLock, 2, Point{712, 356}, 0.95}},
             .locksOnlyIfBuilt = true},
            choppingBoard(CarrotBoard, Carrot, CarrotTray, {"Kitchens/Pile_Foods_7.png", 2, Point{65, 65}},
                          portionsAt("Kitchens/Pile_Bao_Lb.png", {{70, 44}, {41, 73}, {75, 103}})),
            {.row = PuddingSteamer,
             .needs = Pudding,
             .shape = Shape::Single,
             .mainAnimation = {"NodePnai.csb", 2, Point{72, 69}},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::Vessel},
        },
    .others =
        {
            {.row = GingerTray, .needs = Ginger, .picture = "Kitchens/Vessel_ID_3.png", .atVesselOf = GingerBoard},
            {.row = OilTray, .needs = ChilliOil, .picture = "Kitchens/Vessel_ID_2.png", .atVesselOf = OilPot},
            {.row = CarrotTray, .needs = Carrot, .picture = "Kitchens/Vessel_ID_7.png", .atVesselOf = CarrotBoard},
        },
};

// Shared by the oil pot and the wok, so a change of frames or timing affects both.
const Cues kFrying{.sound = Sound::Boil,
                   .smoke = kOverThePot,
                   .start = Play::loopFrames(40, 65),
                   .lead = 0.6667,
                   .finish = Play::once("animation2")};
const Cues kChopping{.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture};
const Cues kSteaming{.sound = Sound::TakeFood, .lead = 1.3333, .finish = Play::once()};

// A tap arrives in one of three handlers, for piles, stations or trays, and each compares a bare
// number with its own enum. The numbers overlap, for Garlic and Wok are both 4, so a check put in
// the wrong handler still compiles but answers to another item.
class Mark_5_layer : public KitchenFrame {
public:
    Mark_5_layer() : KitchenFrame(kPlan) {}

protected:
    void TableFoodsClickFunc(int pile) override {
        if (pile == Garlic) addTopping(Wok, pile);
        if (pile == Abalone) cookInFirstFreeSlot(Ovens, pile, Sound::Boil);
        if (pile == Plate) setOutBowl(Plates);
        if (pile == Broccoli) garnishAbalone(pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        GoodsInfoStruct& appliance = *slot.item;
        // The lambda hands back the board that took the chicken, or null if none was free.
        if (station == ChickenStock) drawFromStock(ChickenStock, [this] { return carveOnFirstFreeBoard(); });
        if (station == OilPot) KitsRepairGoods(appliance, kFrying);
        if (station == GingerBoard || station == CarrotBoard) KitsRepairGoods(appliance, kChopping);
        if (station == Wok) KitsClickCookingMainVes(appliance, PlainGreens, kFrying);
        if (station == PuddingSteamer) KitsClickCookingMainVes(appliance, BowlOfPudding, kSteaming);
        // The abalone goes onto the plate as an ingredient, which garnishAbalone asks for before
        // it adds anything.
        if (station == Ovens) moveInto(slot, Plates, {Abalone, {kAddedFood}}, pile(Plate));
    }

    // Trays are numbered apart from the stations that fill them: GingerTray is 0 but GingerBoard
    // 3. Each line therefore names the station whose stock is drawn. Ginger and oil go on chicken,
    // carrot on abalone.
    void TableOtherClickFunc(int tray, Slot&) override {
        if (tray == GingerTray) TableAddBai(GingerBoard, Ginger);
        if (tray == OilTray) TableAddBai(OilPot, ChilliOil);
        if (tray == CarrotTray) drawFromStock(CarrotBoard, [this] { return garnishAbalone(Carrot); });
    }

private:
    Slot* carveOnFirstFreeBoard() {
        Slot* board = item(Boards).firstVacant();
        // Looked up before the sound and the pictures, so that with no vacant board nothing is
        // started here.
        if (!board) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        Lv5_ActMainOne(*board);
        // When the carving ends, the whole chicken is taken off and both its node and the knife
        // are hidden, ready for the next one. The callback keeps a pointer to the slot, which must
        // outlive the carving.
        KitsClickCookingMainOne(*board, CarvedChicken, [board] {
            board->SlotNode->removeChildren();
            board->SlotNode->hide();
            play(board->SlotActNode, Play::hide());
        });
        return board;
    }

    // A board is only there while a chicken is carved on it.
    void Lv5_ActMainOne(Slot& board) {
        constexpr double kAppearSeconds = 0.1667;
        Node* picture = board.SlotNode;
        picture->show();
        // Set anew for each chicken, because the last run of these actions left the node opaque
        // and at full size, and there would be nothing to fade in or grow.
        picture->setOpacity(0);
        picture->setScale(0.4F);
        picture->run(together(fadeIn(kAppearSeconds), scaleTo(kAppearSeconds, 1)));
        startChopping(put(picture, {kWholeChicken, 2, Point{62, 62}}), board.SlotActNode);
    }

    // Puts a portion from the given station's stock on a carved chicken. A tap on the oil tray,
    // for example, draws from OilPot and turns dish 0 into 2, or 1 into 3 if ginger is already
    // there.
    void TableAddBai(int stock, int topping) {
        drawFromStock(stock, [this, topping] { return addTopping(Boards, topping); });
    }

    // The last list is what the plate must already hold, so a garnish goes only where there is
    // abalone. Broccoli comes here straight from its pile, carrot by way of its stock.
    Slot* garnishAbalone(int topping) { return addIngredient(Plates, {topping, {kAddedFood, 3}, {Abalone}}); }
};

class Level_5_main : public Mark_5_layer {};

// Nothing refers to this object by name; it does its work by being constructed, so it must stay
// although it looks unused.
const KitchenEntry<Level_5_main> kEntry(5);

}  // namespace
