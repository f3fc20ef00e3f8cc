// Restaurant 101, the night market's porridge stall. Dough goes on the griddle, with chilli if it is wanted, and an egg
// cracked over it starts the cake; scallions go on the plate where a guest waits for them. Pork waits in its pan for
// the sauce that cooks it. Taro, battered and fried, is cut into a stock of pieces, one or two to a plate. The pot
// cooks porridge by itself and ladles it into the bowls set out, topped with peanuts before or after. A plain bun is
// handed out straight from the dough.
#include "restaurants/restaurant_101.h"
#include "data/bonuses.h"
#include "restaurants/restaurants.h"
#include "ui/tags.h"

using namespace restaurant101;

namespace {

constexpr int kMostPieces = 2;  // on a side plate

constexpr Piece kPlainDough{"Kitchens/Mt_Null.png", 2, Point{78, 55}};
constexpr Piece kChilli{"Kitchens/Mt_La.png", 3, Point{78, 55}};
constexpr Piece kEgg{"Kitchens/Mt_Egg.png", 3, Point{78, 55}};
constexpr Piece kRawPork{"Kitchens/Rou_Null.png", 2, Point{74, 52}};
constexpr Piece kPorkPlate{"Kitchens/Rou_Com.png"};
constexpr Piece kRawTaro{"Kitchens/Tu_Null.png"};
constexpr Piece kWaitingPot{"Kitchens/Zhou_Hd.png"};
constexpr Piece kBowl{"Kitchens/Zhou_Null.png", 2, Point{68, 57}};
constexpr Piece kFullBowl{"Kitchens/Zhou_Max.png", 2, Point{68, 57}};
constexpr Piece kBowlUnderPeanuts{"Kitchens/Zhou_Null.png", 2, Point{75, 65}};
constexpr Piece kFullUnderPeanuts{"Kitchens/Zhou_Max.png", 2, Point{75, 65}};
constexpr Piece kPeanuts{"Kitchens/Zhou_Mh.png", 3, Point{46, 33}};
constexpr Piece kOnePiece{"Kitchens/Tu_Main.png", 2, Point{72, 50}};
constexpr Piece kTwoPieces[] = {{"Kitchens/Tu_Main.png", 2, Point{40, 43}, 0.88},
                                {"Kitchens/Tu_Main.png", 2, Point{98, 53}, 0.88}};
constexpr Piece kCandyPile{"SceneGame/Gs_Candies/Pile_Candies_0.png", 4};

constexpr Point kBunsAt{1020, 65};  // the dough's pile, which hands out the buns
constexpr Point kCandiesAt{940, 165};

// The griddle's and the pans' food, on its holder, smoking from the moment it is put there.
constexpr Cooking kOnGriddle{
    .entry = EnumActType::None, .smoke = EnumSmokeType::AtStart, .smokeOffset = {0, 15}, .at = Point{78, 55}};
constexpr Cooking kInPorkPan{
    .entry = EnumActType::None, .smoke = EnumSmokeType::AtStart, .smokeOffset = {0, 15}, .at = Point{78, 55}};
constexpr Cooking kInSidePan{
    .entry = EnumActType::None, .smoke = EnumSmokeType::AtStart, .smokeOffset = {14, 20}, .at = Point{74.5, 55.5}};

const WantedTopping kScallionsByDemand{.rule = {.otherwise = {ScallionCake, FullCake}}, .sound = Sound::AddFood};
// What is done goes to an empty plate, and waits on its pan while there is none.
const Pour kOntoAPlate{.sound = Sound::AddFood, .refused = Sound::None};

Station pan(Appliance row, Food food, const Cooking& how) {
    return {.row = row, .needs = food, .cooks = how, .badge = Badge::UpgradesAtTouch};
}

Station plates(Appliance row, Food food, Trash trash, std::vector<Topping> toppings = {}) {
    return {.row = row,
            .needs = food,
            .toppings = std::move(toppings),
            .serves = Serves::AnyDish,
            .trash = trash,
            .badge = Badge::UpgradesAtTouch};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Griddle,
             .needs = Dough,
             .animation = {"EggNode.csb", 4, Point{78, 55}},
             .cooks = kOnGriddle,
             .badge = Badge::UpgradesAtTouch},
            plates(CakePlates, Dough, Trash::Dish,
                   {{Scallions, Cake, ScallionCake, {"Kitchens/Mt_C.png", 3}},
                    {Scallions, ChilliCake, FullCake, {"Kitchens/Mt_C.png", 3}}}),
            pan(PorkPan, Pork, kInPorkPan),
            plates(PorkPlates, Pork, Trash::Burnt),
            {.row = SidePan, .needs = Taro, .mostSlots = 1, .cooks = kInSidePan, .badge = Badge::FirstSlot},
            {.row = Cutter, .needs = Taro, .shape = Shape::Single, .mainAnimation = {"TuNode.csb", 2, Point{0, -15}}},
            {.row = PieceStock,
             .needs = Taro,
             .shape = Shape::Single,
             .stock = Stock{.portions = {{"Kitchens/Sa_Num_0.png"},
                                         {"Kitchens/Sa_Num_1.png"},
                                         {"Kitchens/Sa_Num_2.png"},
                                         {"Kitchens/Sa_Num_3.png"}}}},
            {.row = SidePlate,
             .needs = Taro,
             .mostSlots = 1,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::FirstSlot},
            {.row = PorridgePot,
             .needs = Rice,
             .shape = Shape::Single,
             .mainAnimation = {"ZhouRes.csb", 3, Point{0, 5}},
             .stock = Stock{.picture = {"Kitchens/Zhou_Sum_%d.png"},
                            .fullPicture = 2,
                            .showsEmpty = true,
                            .shownAs = [](int count) { return count > 0 ? 1 : 0; }}},
            {.row = BowlRow,
             .needs = Rice,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
        },
    .others =
        {
            {.row = BunBasket,
             .needs = Dough,
             .picture = "PublicRes/TouchFangNull.png",
             .places = {{{kBunsAt}, kBunsAt, {1.1, 0.9}}},
             .serves = Serves::AnyDish,
             .gives = Gives::Nothing},
            {.row = CandyJar,
             .needs = Dough,
             .picture = kCandyPile.file,
             .places = {{{kCandiesAt, 1, kCandyPile.z}, kCandiesAt, {1.4, 1}}},
             .stock =
                 Stock{.picture = {"SceneGame/Gs_Candies/Pile_ID_0_%d.png", 2, Point{59.5, 50.5}}, .showsEmpty = true},
             .candy = Candy{{"SceneGame/Gs_Candies/Pile_ID_0_Move.png", 2, kCandiesAt}}},
        },
    .scorchRescueCooksAgain = false,
};

const Cues kCooking{
    .sound = Sound::Boil, .start = Play::loopFrames(35, 95), .end = Play::once("animation2"), .teaches = true};
constexpr float kCutAnimationSeconds = 3;  // its whole timeline, stretched over the cut

class Mark_101_layer : public KitchenFrame {
public:
    Mark_101_layer() : KitchenFrame(kPlan) {}

    // The bun basket always offers a bun; the candy jar offers no dish, only its candies.
    int ClickPeoplGoods(const Slot& slot) const override {
        if (slot.spot == kBunBasket) return Bun;
        if (slot.spot == kCandyJar) return kNone;
        return KitchenFrame::ClickPeoplGoods(slot);
    }

protected:
    void CreateTableGoodsInit() override {
        if (GoodsInfoStruct& candies = item(kCandyJar); candies.built()) {
            const int count = GameControl::nightCandies();
            setStock(candies, count);
            candies.slots[0].SlotNode->setVisible(count > 0);
        }
        if (Node* cutting = item(Cutter).MainActNode) cutting->hide();
        if (Node* cooking = item(PorridgePot).MainActNode) cooking->hide();
        drawStockLocks();
    }

    void TrashDeleteGoods(Slot& slot) override {
        if (slot.spot != kBunBasket) KitchenFrame::TrashDeleteGoods(slot);
    }

    void TableFoodsClickFunc(int food) override {
        switch (food) {
            case Dough: return setOut(Griddle, Dough, kPlainDough);
            case Chilli: return addChilli();
            case Egg: return crackEgg();
            case Scallions: addWantedTopping(CakePlates, Scallions, kScallionsByDemand); return;
            case Pork: return setOut(PorkPan, Pork, kRawPork);
            case Sauce: return cookWaiting(PorkPan, Pork, PorkInSauce, Sound::Sizzle);
            case Taro: return setOut(SidePan, Taro, kRawTaro);
            case Batter: return cookWaiting(SidePan, Taro, FryingTaro, Sound::AddFood);
            case Rice: return cookPorridge();
            case Bowls: return setOutPorridgeBowl();
            case Peanuts: return topBowl();
        }
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Griddle && slot.is(SlotState::Ripe))
            KitOvenAddVes(slot, CakePlates,
                          {slot.SlotFoodId == PlainDough ? "Kitchens/Mt_V_3.png" : "Kitchens/Mt_V_5.png"},
                          slot.SlotFoodId == PlainDough ? Cake : ChilliCake, kNone, kOntoAPlate);
        if (station == PorkPan && slot.is(SlotState::Ripe))
            KitOvenAddVes(slot, PorkPlates, kPorkPlate, PorkPlate, kNone, kOntoAPlate);
        if (station == SidePan) cutTaro(slot);
        if (station == PieceStock) drawFromStock(PieceStock, [this] { return plateAPiece(); });
        if (station == PorridgePot) drawFromStock(PorridgePot, [this] { return ladle(); });
    }

    // A tap that would do nothing does not pass for the step that the lesson shows.
    bool countsInLesson(const Slot& tapped) const override {
        if (tapped.spot == pile(Rice)) return applianceAt(PorridgePot).idle() && applianceAt(PorridgePot).StockSum == 0;
        if (tapped.spot == slot(PorridgePot)) return applianceAt(PorridgePot).StockSum > 0;
        return true;
    }

private:
    // What waits on a pan's holder, not yet cooking, is only its ingredients.
    Slot* firstWaiting(ItemId station, int ingredient) {
        return item(station).first(
            [ingredient](const Slot& each) { return each.is(SlotState::Empty) && each.has(ingredient); });
    }

    // Raw food waits on its holder, with what has been added to it, until a tap starts the cooking.
    void setOut(ItemId station, int ingredient, const Piece& piece) {
        Slot* free = item(station).firstVacant();
        if (!free) return;
        ZpAudio::playEffect(Sound::AddFood);
        free->SlotAddId.push_back(ingredient);
        free->SlotFoodSprite = put(free->SlotNode, piece);
        bounce(*free);
    }

    void addChilli() {
        Slot* griddle = item(Griddle).first(
            [](const Slot& each) { return each.is(SlotState::Empty) && each.has(Dough) && !each.has(Chilli); });
        if (!griddle) return;
        ZpAudio::playEffect(Sound::AddFood);
        griddle->SlotAddId.push_back(Chilli);
        put(griddle->SlotFoodSprite, {kChilli.file, kChilli.z});
        bounce(*griddle);
    }

    // The egg starts the cake, and is seen to set on it until it is done.
    void crackEgg() {
        Slot* griddle = firstWaiting(Griddle, Dough);
        if (!griddle) return;
        const int dough = griddle->has(Chilli) ? ChilliDough : PlainDough;
        startCooking(*griddle, dough, kOnGriddle, Sound::Sizzle);
        play(griddle->SlotActNode, Play::once());
        Node* egg = put(griddle->SlotFoodSprite, {kEgg.file, kEgg.z});
        egg->setOpacity(0);
        egg->run(sequence(delay(1), fadeIn(0.5)));
        later(*griddle, cookSeconds(*griddle->item) + kSettleSeconds,
              [handle = Handle<>(egg)]() mutable { handle.remove(); });
    }

    void cookWaiting(ItemId station, int ingredient, int food, Sound sound) {
        Slot* pan = firstWaiting(station, ingredient);
        if (!pan) return;
        const Station& plan = *pan->item->plan;
        startCooking(*pan, food, *plan.cooks, sound);
    }

    // What waited on the holder gives way to the raw food of the cooking chain.
    void startCooking(Slot& slot, int food, const Cooking& how, Sound sound) {
        ZpAudio::playEffect(sound);
        slot.SlotFoodSprite.remove();
        slot.SlotAddId.clear();
        KitsClickCookingSetPost(slot, food, how);
        bounce(slot);
    }

    void cutTaro(Slot& pan) {
        GoodsInfoStruct& cutter = item(Cutter);
        if (!pan.is(SlotState::Ripe) || !cutter.idle()) return;
        ZpAudio::playEffect(Sound::AddFood);
        cutter.slots[0].SlotNode->hide();
        const float cut = cookSeconds(cutter) + kSettleSeconds;
        const Cues cutting{.start = Play::once({}, kCutAnimationSeconds / cut), .end = Play::hide()};
        runBatch(cutter, cutting, [this, &cutter] {
            cutter.slots[0].SlotNode->show();
            fillStock(item(PieceStock));
        });
        TrashDeleteGoods(pan);
    }

    // A second piece only where the level has peanuts, which make two pieces a dish.
    Slot* plateAPiece() {
        Slot* plate = find(slot(SidePlate));
        if (!plate) return nullptr;
        if (plate->SlotFoodId == OnePiece && available(Peanuts)) {
            plate->SlotFoodId = TwoPieces;
            redraw(*plate, kTwoPieces[0]);
            lay(*plate, kTwoPieces[1]);
        } else if (plate->vacant()) {
            plate->SlotFoodId = OnePiece;
            lay(*plate, kOnePiece);
        } else {
            return nullptr;
        }
        ZpAudio::playEffect(Sound::AddFood);
        return plate;
    }

    // The places of the pieces that a smaller stock lacks.
    void drawStockLocks() {
        Slot* stock = find(slot(PieceStock));
        if (!stock) return;
        const int count = stock->item->capacity;
        if (count == 2) put(stock->SlotNode, {"Kitchens/Lock_0.png", 2, Point{47, 78}});
        if (count == 2 || count == 3) put(stock->SlotNode, {"Kitchens/Lock_1.png", 2, Point{97, 78}});
    }

    // Only an empty pot that is not cooking is filled with rice.
    void cookPorridge() {
        GoodsInfoStruct& pot = item(PorridgePot);
        if (!pot.idle() || pot.StockSum > 0) return;
        Handle<> waiting = put(pot.slots[0].SlotNode, kWaitingPot);
        runBatch(pot, kCooking, [this, &pot, waiting]() mutable {
            waiting.remove();
            fillStock(pot);
            bounce(pot.slots[0]);
        });
    }

    Slot* ladle() {
        Slot* bowl = item(BowlRow).first(
            [](const Slot& each) { return each.SlotFoodId == EmptyBowl || each.SlotFoodId == ToppedBowl; });
        if (!bowl) return nullptr;
        ZpAudio::playEffect(Sound::AddFood);
        const bool topped = bowl->SlotFoodId == ToppedBowl;
        bowl->SlotFoodId = topped ? ToppedPorridge : Porridge;
        redraw(*bowl, topped ? kFullUnderPeanuts : kFullBowl);
        if (topped) lay(*bowl, kPeanuts);
        return bowl;
    }

    void setOutPorridgeBowl() {
        Slot* bowl = item(BowlRow).firstVacant();
        if (!bowl) return;
        ZpAudio::playEffect(Sound::AddFood);
        bowl->SlotFoodId = EmptyBowl;
        lay(*bowl, kBowl);
    }

    void topBowl() {
        Slot* bowl = item(BowlRow).first(
            [](const Slot& each) { return each.SlotFoodId == EmptyBowl || each.SlotFoodId == Porridge; });
        if (!bowl) return;
        ZpAudio::playEffect(Sound::AddFood);
        const bool full = bowl->SlotFoodId == Porridge;
        bowl->SlotFoodId = full ? ToppedPorridge : ToppedBowl;
        redraw(*bowl, full ? kFullUnderPeanuts : kBowlUnderPeanuts);
        lay(*bowl, kPeanuts);
    }
};

// A bun is handed out before anything else is offered, in a lesson too; candies go before the trash.
class Level_101_main : public Mark_101_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::ServeOthers, InLesson::Free, false, true},
                               {Reach::Piles, InLesson::Asked},
                               {Reach::Appliances, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {Reach::Candies, InLesson::Barred, false, true},
                               {Reach::Trash, InLesson::Barred}}};
    }
};

const KitchenEntry<Level_101_main> kEntry(101);

}  // namespace
