// Restaurant 22, the bathhouse street of Spring. Tofu ferments in the mould box, a batch of blocks at a time; each
// block is fried in a pan and goes into a bowl, where bean paste, coriander and chilli oil choose the dish. One batch
// from the fryer fills every empty potato plate, which takes scallions and peanuts until its sauce covers them all.
// The lidded pot simmers twice, each time started from the table, and then ladles its portions onto the rack's plates.
#include "restaurants/restaurant_22.h"
#include "restaurants/restaurants.h"

using namespace restaurant22;

namespace {

constexpr Point kPotContentAt{64.5, 54.5};  // on the pot's picture
constexpr Point kSteamOverThePot{0, 23};
constexpr std::string_view kBroth = "Kitchens/Yx_Tang.png";

// The bowls' dish by its toppings: bean paste adds 1, coriander 2, chilli oil 4.
constexpr int kTofuByToppings[] = {0, 1, 2, 4, 3, 5, 6, 7};
constexpr Food kTofuToppings[] = {BeanPaste, Coriander, ChilliOil};

std::vector<Composition> tofuBowls() {
    std::vector<Composition> bowls;
    for (int mask = 0; mask < std::ssize(kTofuByToppings); ++mask) {
        Composition bowl{.dish = kTofuByToppings[mask], .of = {Tofu}};
        for (int t = 0; t < std::ssize(kTofuToppings); ++t)
            if (mask & (1 << t)) bowl.of.push_back(kTofuToppings[t]);
        bowls.push_back(bowl);
    }
    return bowls;
}

// A sauce names the plate's dish, and its one picture shows the plate whole, the toppings under it too.
struct Sauce {
    Food pile;
    std::string_view look;  // "Kitchens/Z" or "Kitchens/L", followed by what lies under it
    int dishes[4];          // with nothing, scallions, peanuts, both
};
constexpr Sauce kSauces[] = {
    {CuminSalt, "Kitchens/Z", {CuminPotatoes, 11, 12, CuminWithBoth}},
    {ChilliFlakes, "Kitchens/L", {ChilliPotatoes, 13, 14, ChilliWithBoth}},
};
constexpr std::string_view kUnderTheSauce[] = {"T", "S", "H", "SH"};

int potatoToppings(const std::vector<int>& on) {
    return (std::ranges::count(on, Scallions) > 0 ? 1 : 0) + (std::ranges::count(on, Peanuts) > 0 ? 2 : 0);
}

std::vector<Composition> potatoPlates() {
    const std::vector<std::vector<int>> toppings = {{}, {Scallions}, {Peanuts}, {Scallions, Peanuts}};
    std::vector<Composition> plates;
    for (int t = 0; t < std::ssize(toppings); ++t) {
        Composition plain{.dish = PlainPotatoes, .of = {Potatoes}};
        plain.of.insert(plain.of.end(), toppings[t].begin(), toppings[t].end());
        plates.push_back(plain);
        for (const Sauce& sauce : kSauces) {
            Composition sauced = plain;
            sauced.dish = sauce.dishes[t];
            sauced.of.push_back(sauce.pile);
            plates.push_back(sauced);
        }
    }
    return plates;
}

const Ingredient kTofuInBowl{.id = Tofu, .piece = {"Kitchens/Add_DF_Main.png", 2}};
const Ingredient kOnPotatoes[] = {
    {.id = Scallions, .piece = {"Kitchens/Tdp_Sc.png", 3}, .after = {Potatoes}, .unless = {CuminSalt, ChilliFlakes}},
    {.id = Peanuts, .piece = {"Kitchens/Tdp_Hd.png", 3}, .after = {Potatoes}, .unless = {CuminSalt, ChilliFlakes}},
};
const Fill kFriedSlices{.dish = PlainPotatoes, .piece = {"Kitchens/Tdp_Main.png", 2}};

const KitchenPlan kPlan{
    .stations =
        {
            {.row = MouldBox,
             .needs = Tofu,
             .shape = Shape::Single,
             .mainAnimation = {"ZhangMao.csb", 3, Point{85, 55}},
             .stock = Stock{.clips = {Play::once("Num_0"), Play::once("Num_1"), Play::once("Num_2")},
                            .clipsAsItFalls = true}},
            {.row = Pans,
             .needs = Tofu,
             .animation = {"MaoDouFu.csb", 3, Point{55, 45}},
             .cooks = Cooking{.smoke = EnumSmokeType::AtStart},
             .badge = Badge::Upgrades},
            {.row = Bowls,
             .needs = Tofu,
             .dishes = tofuBowls(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
            {.row = Fryer,
             .needs = Potatoes,
             .mostSlots = 1,
             .cooks =
                 Cooking{.entry = EnumActType::QuickFade, .smoke = EnumSmokeType::AtStart, .smokeOffset = {-8, 5}}},
            {.row = Plates,
             .needs = Potatoes,
             .dishes = potatoPlates(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
            {.row = PlateRack,
             .needs = PotPlates,
             .mostSlots = 3,
             .hidden = true,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::HolderContentsThenHide,
             .badge = Badge::Upgrades,
             .locks = {{kLightLock, 2, Point{413, 157}},
                       {kLightLock, 2, Point{434, 251}},
                       {kLightLock, 2, Point{450, 350}}}},
            {.row = LiddedPot,
             .needs = PotPlates,
             .shape = Shape::Single,
             .mainAnimation = {"GaiZi.csb", 4, Point{65, 60}},
             .stock = Stock{}},  // shown by what the pot holds
        },
};

const Cues kFermenting{
    .sound = Sound::TakeFood, .start = Play::once("Start"), .end = Play::once("Complete"), .teaches = true};
// Either simmer: the lid rattles. The steam rises with the first and stays until the last portion is ladled out; the
// second holds its portions until then.
Cues simmer(bool first) {
    return {.sound = Sound::Boil,
            .smoke = first ? std::optional{kSteamOverThePot} : std::nullopt,
            .smokeStays = true,
            .start = Play::loopFrames(30, 75),
            .end = Play::once("Complete"),
            .teaches = true,
            .holds = !first};
}

class Mark_22_layer : public KitchenFrame {
public:
    Mark_22_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (Slot* pot = find(slot(LiddedPot))) potContent_ = put(pot->SlotNode, {kBroth, 2, kPotContentAt});
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Tofu && item(MouldBox).StockSum <= 0) KitsRepairGoods(item(MouldBox), kFermenting);
        if (pile >= BeanPaste && pile <= ChilliOil) topTofu(pile);
        if (pile == CuminSalt || pile == ChilliFlakes) pourSauce(kSauces[pile - CuminSalt]);
        if (pile == Scallions || pile == Peanuts) addIngredient(Plates, kOnPotatoes[pile - Scallions]);
        if (pile == PotPlates) setOutBowl(PlateRack);
        if (pile == EggsAndBroth) firstSimmer();
        if (pile == Mushrooms) secondSimmer();
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == MouldBox)
            drawFromStock(MouldBox, [this] { return cookInFirstFreeSlot(Pans, Tofu, Sound::Sizzle); });
        if (station == Pans) moveInto(slot, Bowls, kTofuInBowl);
        if (station == Fryer) tendFryer(slot);
        if (station == LiddedPot) ladle();
    }

private:
    // Each topping once, on the first bowl of tofu that lacks it; the coriander is drawn over the bean paste.
    void topTofu(int pile) {
        Slot* bowl = addIngredient(Bowls, {.id = pile, .after = {Tofu}});
        if (!bowl) return;
        redraw(*bowl, kTofuInBowl.piece);
        if (bowl->has(BeanPaste)) put(bowl->SlotNode, {"Kitchens/Add_DF_Dbj.png", 3});
        if (bowl->has(ChilliOil)) put(bowl->SlotNode, {"Kitchens/Add_DF_Ljj.png", 4});
        if (bowl->has(Coriander))
            put(bowl->SlotNode, {bowl->has(BeanPaste) ? "Kitchens/Add_DF_Xc_1.png" : "Kitchens/Add_DF_Xc_0.png", 5});
    }

    void pourSauce(const Sauce& sauce) {
        Slot* plate =
            addIngredient(Plates, {.id = sauce.pile, .after = {Potatoes}, .unless = {CuminSalt, ChilliFlakes}});
        if (!plate) return;
        const std::string look =
            std::string(sauce.look) + "_" + std::string(kUnderTheSauce[potatoToppings(plate->SlotAddId)]) + ".png";
        redraw(*plate, {look, 3});
    }

    // A batch goes onto every empty plate at once, or stays in the fryer while there is none; either is heard alike.
    void tendFryer(Slot& fryer) {
        if (fryer.vacant()) return void(cookInFirstFreeSlot(Fryer, Potatoes, Sound::Sizzle));
        if (!fryer.is(SlotState::Ripe)) return;
        ZpAudio::playEffect(Sound::TakeFood);
        if (!moveIntoEvery(fryer, Plates, kFriedSlices, Sound::None)) return;
        for (Slot& plate : item(Plates).slots)
            if (plate.SlotFoodId == PlainPotatoes && plate.SlotAddId.empty()) plate.SlotAddId.push_back(Potatoes);
    }

    void firstSimmer() {
        GoodsInfoStruct& pot = item(LiddedPot);
        if (!runBatch(pot, simmer(true), [this, &pot] {
                pot.MainState = MachineState::Waiting;
                repaint(potContent_, "Kitchens/Yx_Main.png");
            }))
            return;
        repaint(potContent_, "Kitchens/Yx_Main_Null.png");
    }

    // Only a pot that waits between its simmers; it then holds its portions until the last is ladled out.
    void secondSimmer() {
        GoodsInfoStruct& pot = item(LiddedPot);
        if (!pot.built() || pot.MainState != MachineState::Waiting) return;
        pot.MainState = MachineState::Idle;
        runBatch(pot, simmer(false), [this, &pot] {
            repaint(potContent_, "Kitchens/Yx_Complete.png");
            fillStock(pot);
        });
        repaint(potContent_, "Kitchens/Yx_Complete_Null.png");
    }

    void ladle() {
        GoodsInfoStruct& pot = item(LiddedPot);
        if (pot.MainState != MachineState::Done) return;
        const Slot* plated = drawFromStock(LiddedPot, [this]() -> Slot* {
            Slot* plate =
                item(PlateRack).first([](const Slot& each) { return each.SlotFull && each.SlotFoodId == kNone; });
            if (!plate) return nullptr;
            plate->SlotFoodId = PotStew;
            lay(*plate, {"Kitchens/Yx_VesFoods.png", 2});
            ZpAudio::playEffect(Sound::TakeFood);
            return plate;
        });
        if (!plated) return;
        if (pot.StockSum > 0) return repaint(potContent_, "Kitchens/Repair_Id_6_Max_%d_Sum.png", pot.StockSum);
        takeBatch(pot);
        repaint(potContent_, kBroth);
        DeleteSmokeNode(pot.slots[0]);
    }

    Handle<> potContent_;
};

class Level_22_main : public Mark_22_layer {};

const KitchenEntry<Level_22_main> kEntry(22);

}  // namespace
