// Restaurant 23, the inn at the summit's temple gate. Salted fish comes out of its tub in a batch, and tea leaves are
// roasted in the wok in a batch: each fills its stock at once, whatever was left. Fish and ham bake in the ovens and go
// onto plates, where the ham takes potato and coriander. Each cup brews its own tea. Cured pork steams in the steamer,
// and one cut on the board lays a slice in every empty bowl, where it takes bamboo shoots and garlic shoots.
#include "restaurants/restaurant_23.h"
#include "restaurants/restaurants.h"

using namespace restaurant23;

namespace {

constexpr Piece kFishOnAPlate{"Kitchens/Menu_Yu.png", 2, Point{50, 50}};
constexpr Piece kHamOnAPlate{"Kitchens/Menu_Rou.png", 2, Point{50, 50}};
constexpr Piece kPorkInABowl{"Kitchens/Menu_Dao.png", 2, Point{64, 64}};
constexpr Piece kSteamerBubbles{kBubbles, 6, Point{-12, 3}};

std::vector<Piece> locksAt(std::initializer_list<Point> places) {
    std::vector<Piece> locks;
    for (const Point at : places) locks.push_back({kRedLightLock, 1, at});
    return locks;
}

// The tub or wok whose batch fills the stock beside it, all at once.
Station batch(Appliance row, Food food, Piece animation) {
    return {.row = row, .needs = food, .shape = Shape::Single, .mainAnimation = animation};
}

// Its picture bounces as a batch fills it.
Station stock(Appliance row, Food food, Piece picture) {
    return {
        .row = row, .needs = food, .shape = Shape::Single, .stock = Stock{.picture = picture, .putIn = PutIn::Layer}};
}

Station servedRow(Appliance row, Food food, std::vector<Topping> toppings) {
    return {.row = row,
            .needs = food,
            .toppings = std::move(toppings),
            .serves = Serves::AnyDish,
            .trash = Trash::Dish,
            .badge = Badge::Upgrades};
}

KitchenPlan plan() {
    Station plates = servedRow(Plates, Fish,
                               eitherOrBoth(BakedHam, Potato, {"Kitchens/Menu_Rou_Td.png", 3, Point{50, 50}}, Coriander,
                                            {"Kitchens/Menu_Rou_Xc.png", 4, Point{50, 50}}));
    plates.bases = {{"Other/Plate_0.png", 1, Point{702, 353}},
                    {"Other/Plate_1.png", 1, Point{830, 353}},
                    {"Other/Plate_2.png", 1, Point{961, 353}}};
    Station bowls = servedRow(Bowls, CuredPork,
                              eitherOrBoth(BoardPork, Shoots, {"Kitchens/Menu_Dao_Zs.png", 3, Point{78, 66}}, Garlic,
                                           {"Kitchens/Menu_Dao_Sb.png", 4, Point{65, 35}}));
    bowls.locks = locksAt({{547, 121}, {560, 238}, {573, 356}});
    return {
        .stations =
            {
                batch(FishTub, Fish, {"YanYu.csb", 5, Point{64, 48}}),
                stock(FishStock, Fish, {"Kitchens/Pile_Kits_1_%d.png", 2, Point{69, 51.5}}),
                {.row = Ovens,
                 .needs = Fish,
                 .animation = {"OvenRou.csb", 5, Point{78.5, 52}},
                 // The ham; a fish lies a point further right.
                 .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .at = Point{79, 54}},
                 .badge = Badge::Upgrades},
                plates,
                batch(TeaWok, TeaLeaves, {"ChaoTea.csb", 5, Point{50, 50}}),
                stock(TeaStock, TeaLeaves, {"Kitchens/Pile_Kits_5_%d.png", 2, Point{69, 59}}),
                {.row = Cups,
                 .needs = TeaLeaves,
                 .animation = {"TeaNode.csb", 3, Point{49.5, 49}},
                 .serves = Serves::AnyDish,
                 .clears = EnumDeleteType::HolderContents,
                 .badge = Badge::Upgrades,
                 .locks = locksAt({{1130, 121}, {1111, 239}, {1094, 357}})},
                {.row = Steamer,
                 .needs = CuredPork,
                 .shape = Shape::Single,
                 .animation = {"DaoBx.csb", 5, Point{75, 57}},
                 .cooks =
                     Cooking{.entry = EnumActType::QuickFade, .smoke = EnumSmokeType::AtStart, .at = Point{75, 56}}},
                {.row = Board,
                 .needs = CuredPork,
                 .shape = Shape::Single,
                 .secondPicture = {"Kitchens/Pile_Rou.png", 2, Point{64, 67}},  // only while it is cut
                 .knife = 0.7},
                bowls,
            },
        .scorchRescueCooksAgain = false};
}

const KitchenPlan kPlan = plan();

const Cues kSalting{.sound = Sound::TakeFood, .start = Play::loopFrames(35, 90, 10), .end = Play::once("Complete")};
const Cues kRoasting{.sound = Sound::Sizzle, .start = Play::loopFrames(15, 90, 15), .end = Play::still()};
const Cues kBrewing{.sound = Sound::Pour, .start = Play::once("Start", 0.55), .end = Play::once("Complete")};
const Cues kCutting{.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture};

class Mark_23_layer : public KitchenFrame {
public:
    Mark_23_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (Node* pork = item(Board).MainSpriteB) pork->hide();
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Ham) cookInFirstFreeSlot(Ovens, Ham, Sound::Sizzle);
        if ((pile == Potato || pile == Coriander) && !addTopping(Plates, pile)) ZpAudio::playEffect(Sound::TakeFood);
        if (pile == TeaLeaves && !runBatch(item(TeaWok), kRoasting, [this] { fillStock(item(TeaStock)); }))
            ZpAudio::playEffect(Sound::TakeFood);
        if (pile == CuredPork) steam();
        if ((pile == Shoots || pile == Garlic) && !addTopping(Bowls, pile)) shake(slot(Bowls));
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == FishTub) runBatch(item(FishTub), kSalting, [this] { fillStock(item(FishStock)); });
        if (station == FishStock) drawFromStock(FishStock, [this] { return grillFish(); });
        if (station == Ovens && slot.is(SlotState::Ripe)) toAPlate(slot);
        if (station == TeaStock) pourTea();
        if (station == Steamer && slot.is(SlotState::Ripe)) cut(slot);
    }

private:
    Slot* grillFish() {
        Slot* oven = item(Ovens).firstVacant();
        if (!oven) return nullptr;
        Cooking fish = *oven->item->plan->cooks;
        fish.at = Point{80, 54};
        KitsClickCookingSetPost(*oven, Fish, fish);
        ZpAudio::playEffect(Sound::Sizzle);
        return oven;
    }

    // Fish and ham go onto the first free plate; with none, the oven keeps them and nothing is heard.
    void toAPlate(Slot& oven) {
        const bool fish = oven.SlotFoodId == Fish;
        KitOvenAddVes(oven, Plates, fish ? kFishOnAPlate : kHamOnAPlate, fish ? BakedFish : BakedHam, kNone,
                      {.refused = Sound::None});
    }

    void steam() {
        Slot* steamer = find(slot(Steamer));
        if (!steamer || !steamer->vacant()) {
            if (steamer) ZpAudio::playEffect(Sound::TakeFood);
            return;
        }
        ZpAudio::playEffect(Sound::Boil);
        play(put(steamer->SlotNode, kSteamerBubbles), Play::loop());
        KitsClickCooking(*steamer, CuredPork);
    }

    // A portion of tea into the first free cup, which brews it on its own.
    void pourTea() {
        if (stockOf(TeaStock) < 1) return ZpAudio::playEffect(Sound::TakeFood);
        drawFromStock(TeaStock, [this]() -> Slot* {
            Slot* cup = item(Cups).firstVacant();
            if (!cup) return nullptr;
            runInSlot(*cup, kBrewing, [this, cup] {
                cup->SlotFoodId = Tea;
                cup->SlotState = SlotState::Ripe;
                bounce(*cup);
            });
            return cup;
        });
    }

    // The pork lies on the board while it is cut, which lays a slice in every empty bowl; with none, the slice is
    // lost.
    void cut(Slot& steamer) {
        GoodsInfoStruct& board = item(Board);
        if (!board.idle()) return;
        if (board.MainSpriteB) board.MainSpriteB->show();
        runBatch(board, kCutting, [this, &board] {
            fillEvery(Bowls, {.dish = BoardPork, .piece = kPorkInABowl});
            if (board.MainSpriteB) board.MainSpriteB->hide();
        });
        TrashDeleteGoods(steamer);
    }

    int stockOf(int station) { return item(station).built() ? item(station).StockSum : 0; }
};

const KitchenEntry<Mark_23_layer> kEntry(23);

}  // namespace
