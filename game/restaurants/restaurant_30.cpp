// Restaurant 30, the Tower at the examination square. Ice is pounded in the oven's bowl and takes one or two fruits,
// and a tap on the make pile turns them into a dessert at once; the dessert waits on the plate for fruit and mint,
// and goes from there to a guest or to a place on the counter. Broth boils pot by pot, each pot resting after every
// bowl, and may take a radish; the steamer fills every empty bowl with rice cakes, which take ham or pork and then
// their sauce.
#include "restaurants/restaurant_30.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant30;

namespace {

constexpr int kRestSeconds = 5;  // of a broth pot, after each bowl and after it is cleared
constexpr int kMostFruits = 2;   // on one dessert
constexpr Point kInTheOven{77.5, 47.5};
constexpr double kShowSeconds = 0.15;  // of a dessert that is made
constexpr int kFillingTag = 3001;      // what lies in the steamer

// The dessert that the fruits make, in whichever order they went in.
const std::vector<Composition> kIceDesserts = {
    {MelonIce, {Melon}},
    {HawIce, {Haws}},
    {BerryIce, {Berries}},
    {MelonHawIce, {Melon, Haws}},
    {MelonBerryIce, {Melon, Berries}},
    {HawBerryIce, {Haws, Berries}},
};
constexpr std::string_view kFruitInTheOven[] = {"Kitchens/Oven_Xi.png", "Kitchens/Oven_Hg.png",
                                                "Kitchens/Oven_Lan.png"};

bool hasFruit(int dessert) { return dessert / kIces == 1 || dessert / kIces == 3; }

// Fruit and mint each go on once, in either order.
std::vector<Topping> plateToppings() {
    std::vector<Topping> toppings;
    for (int ice = 0; ice < kIces; ++ice) {
        toppings.push_back({Fruit, ice, ice + WithFruit, {}});
        toppings.push_back({Fruit, ice + WithMint, ice + WithBoth, {}});
        toppings.push_back({Mint, ice, ice + WithMint, {}});
        toppings.push_back({Mint, ice + WithFruit, ice + WithBoth, {}});
    }
    return toppings;
}

constexpr Piece kFruitOn{"Kitchens/Complete_Guo_%d.png", 4};
// The sprig lies aside where there are two fruits.
Piece mintOn(int dessert) {
    return {dessert % kIces >= MelonHawIce ? "Kitchens/Complete_Bohe_1.png" : "Kitchens/Complete_Bohe_0.png", 5};
}

void drawDessert(Node* on, int dessert) {
    const int ice = dessert % kIces;
    put(on, {"Kitchens/Complete_%d.png", 2}, ice);
    if (hasFruit(dessert)) put(on, kFruitOn, ice);
    if (dessert >= WithMint) put(on, mintOn(dessert));
}

// Rice cakes with what has gone on them, each in place of the last.
std::string_view cakesLook(int dish) {
    if (dish == CakesWithHam) return "Kitchens/Er_Null_Hg.png";
    if (dish == CakesWithPork) return "Kitchens/Er_Null_Mr.png";
    return "Kitchens/Er_Menu_%d.png";
}

constexpr Scale kTrayTouch{1.6, 1.05};

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Counter,
             .needs = Melon,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
            {.row = BrothPots,
             .needs = Bones,
             .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .at = Point{63, 57}},
             .badge = Badge::UpgradesAtTouch},
            {.row = BrothBowls,
             .needs = Bones,
             .toppings = {{Radish, Broth, BrothWithRadish, {"Kitchens/YY_LuoBo.png", 3}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
            {.row = Steamer,
             .needs = RiceCakes,
             .shape = Shape::Single,
             .mainAnimation = {"ShuiNode.csb", 3, Point{72, 93}}},
            {.row = CakeBowls,
             .needs = RiceCakes,
             .toppings = {{Ham, PlainCakes, CakesWithHam, {}},
                          {Pork, PlainCakes, CakesWithPork, {}},
                          {Sauce, PlainCakes, CakesInSauce, {}},
                          {Sauce, CakesWithHam, HamCakesInSauce, {}},
                          {Sauce, CakesWithPork, PorkCakesInSauce, {}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch},
        },
    .others =
        {
            {.row = Plate,
             .picture = "Kitchens/Kitchens_ID_0.png",
             .places = {{{{781, 288}, 1, 3}, {780, 277}, kTrayTouch}},
             .toppings = plateToppings(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish},
            // The ice and each fruit bounce where they lie in the bowl.
            {.row = Oven,
             .picture = "Kitchens/Kitchens_ID_Oven.png",
             .places = {{{{780, 166}, 1, 4}, {780, 168}, kTrayTouch}},
             .putIn = PutIn::Layer},
        },
    .ornaments = {{{"Scene_Node_Plate.png", 5, Point{773, 69}}}},
    .scorchRescueCooksAgain = false,
};

const Cues kSteaming{.lead = 2.15,  // the water boils over the cakes at the last
                     .finish = Play::once(),
                     .end = Play::hide(),
                     .teaches = true,
                     .holds = true};

// Dishes are served before the other items are tapped. A lesson has its say in the plate and the oven, and nothing
// is served from them while it runs.
class Level_31_main : public KitchenFrame {
public:
    Level_31_main() : KitchenFrame(kPlan) {}

    // The oven is thrown away once it has made its dessert, or once a fruit has gone onto the ice.
    bool trashable(const Slot& slot) const override {
        if (slot.spot == kOven) return slot.is(SlotState::Ripe) || std::ssize(slot.SlotAddId) > 1;
        return KitchenFrame::trashable(slot);
    }

protected:
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::Appliances, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {Reach::ServeOthers, InLesson::Barred},
                               {Reach::Others, InLesson::Asked},
                               {Reach::Trash, InLesson::Barred}}};
    }

    void CreateTableGoodsInit() override { play(item(Steamer).MainActNode, Play::hide()); }

    // The hammer stands over the oven's bowl whenever it is open.
    void furnish(Slot& slot) override {
        if (slot.spot != kOven) return;
        hammer_ = put(slot.SlotNode, {"ChuiZi_Node.csb", 12, Point{90, 55}, 0.9});
        play(hammer_, Play::once("static"));
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile <= Berries) addFruit(pile);
        if (pile == Make) makeDessert();
        if (pile == Ice) poundIce();
        if (pile == Fruit || pile == Mint) topDessert(pile);
        if (pile == Bones) cookInFirstFreeSlot(BrothPots, pile, Sound::Sizzle);
        if (pile == Radish) {
            ZpAudio::playEffect(Sound::AddFood);
            addTopping(BrothBowls, pile, Sound::None);
        }
        if (pile == RiceCakes) steamCakes();
        if (pile == Sauce || pile == Ham || pile == Pork) dressCakes(pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == BrothPots && slot.is(SlotState::Ripe)) {  // heard whether or not a bowl is free
            ZpAudio::playEffect(Sound::AddFood);
            KitOvenAddVes(slot, BrothBowls, {"Kitchens/YY_Main.png"}, Broth, kNone, {.sound = Sound::None});
        }
        if (station == Steamer) shareOutCakes();
    }

    void TableOtherClickFunc(int other, Slot& slot) override {
        if (other == Oven && slot.is(SlotState::Ripe)) moveToPlate(slot);
        if (other == Plate && slot.SlotFoodId != kNone) moveToCounter(slot);
    }

    // Whatever was emptied, only a broth pot rests.
    void TrashDeleteGoods(Slot& slot) override {
        KitchenFrame::TrashDeleteGoods(slot);
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == BrothPots)
            KitsNoCookingTime(slot, kRestSeconds);
    }

private:
    Slot& oven() { return item(kOven).slots[0]; }
    Slot& plate() { return item(kPlate).slots[0]; }
    bool ovenOpen() { return oven().is(SlotState::Empty); }
    bool holdsIce() { return oven().has(Ice); }
    int fruits() { return static_cast<int>(oven().SlotAddId.size()) - (holdsIce() ? 1 : 0); }

    void poundIce() {
        if (!ovenOpen() || holdsIce()) return;
        addIngredient(kOven, {Ice, {"Kitchens/Oven_Ice.png", 2, kInTheOven}}, Sound::AddFood);
        play(hammer_, Play::loop("play"));
    }

    // A fruit that is there already is heard and refused.
    void addFruit(int fruit) {
        if (!ovenOpen() || !holdsIce() || fruits() >= kMostFruits) return;
        ZpAudio::playEffect(Sound::AddFood);
        const int z = fruits() == 0 ? 3 : 4;
        addIngredient(kOven, {fruit, {kFruitInTheOven[fruit], z, kInTheOven}, {Ice}}, Sound::None);
    }

    void makeDessert() {
        Slot& bowl = oven();
        if (!ovenOpen() || fruits() < 1) return;
        ZpAudio::playEffect(Sound::Ready);
        std::vector<int> fruit = bowl.SlotAddId;
        std::erase(fruit, Ice);
        bowl.SlotState = SlotState::Ripe;
        bowl.SlotFoodId = lookUpDish(kIceDesserts, fruit);
        bowl.SlotAddId.clear();
        bowl.SlotNode->removeChildren();
        Node* dessert = put(bowl.SlotNode, {"Kitchens/Oven_Ves_Com_%d.png", 10, kInTheOven, 0.88}, bowl.SlotFoodId);
        dessert->setOpacity(80);
        dessert->run(together(scaleTo(kShowSeconds, 1), fadeIn(kShowSeconds)));
    }

    void moveToPlate(Slot& bowl) {
        ZpAudio::playEffect(Sound::AddFood);
        Slot& onPlate = plate();
        if (onPlate.SlotFoodId != kNone) return shake(kPlate);
        onPlate.SlotFoodId = bowl.SlotFoodId;
        lay(onPlate, {"Kitchens/Complete_%d.png", 2}, bowl.SlotFoodId);
        TrashDeleteGoods(bowl);
    }

    void topDessert(int pile) {
        Slot* topped = addTopping(kPlate, pile, Sound::AddFood);
        if (!topped) return;
        const int dessert = topped->SlotFoodId;
        if (pile == Fruit) lay(*topped, kFruitOn, dessert % kIces);
        if (pile == Mint) lay(*topped, mintOn(dessert));
    }

    void moveToCounter(Slot& onPlate) {
        Slot* place = item(Counter).firstVacant();
        if (!place) return;
        ZpAudio::playEffect(Sound::AddFood);
        place->SlotFoodId = onPlate.SlotFoodId;
        drawDessert(place->SlotNode, place->SlotFoodId);
        bounce(*place);
        TrashDeleteGoods(onPlate);
    }

    void steamCakes() {
        ZpAudio::playEffect(Sound::AddFood);
        GoodsInfoStruct& steamer = item(Steamer);
        if (!steamer.idle()) return;
        Slot& pot = steamer.slots[0];
        put(pot.SlotNode, {"Kitchens/Er_Zang.png"})->setTag(kFillingTag);
        bounce(pot);
        runBatch(steamer, kSteaming, [this, &pot] {
            removeFilling(pot);
            put(pot.SlotNode, {"Kitchens/Er_Clear.png"})->setTag(kFillingTag);
        });
    }

    // Into every empty bowl; with none, the cakes wait in the steamer.
    void shareOutCakes() {
        GoodsInfoStruct& steamer = item(Steamer);
        if (steamer.MainState != MachineState::Done) return;
        ZpAudio::playEffect(Sound::AddFood);
        if (fillEvery(CakeBowls, {PlainCakes, {"Kitchens/Er_Null.png"}}) == 0) return;
        takeBatch(steamer);
        removeFilling(steamer.slots[0]);
    }

    void dressCakes(int pile) {
        ZpAudio::playEffect(Sound::AddFood);
        if (Slot* bowl = addTopping(CakeBowls, pile, Sound::None))
            redraw(*bowl, {cakesLook(bowl->SlotFoodId)}, bowl->SlotFoodId);
    }

    static void removeFilling(Slot& pot) {
        for (Node* child : pot.SlotNode->children())
            if (child->tag() == kFillingTag) child->removeFromParent();
    }

    Handle<> hammer_;
};

const KitchenEntry<Level_31_main> kEntry(30);

}  // namespace
