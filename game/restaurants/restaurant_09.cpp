// Restaurant 9, the bamboo lodge. A tube bakes once it holds two scoops, and is served from the oven or waits on a
// tray. A lotus leaf is filled and steams itself shut. Cabbage is poached and laid in a bowl of broth.
#include "restaurants/restaurant_09.h"
#include "data/records.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant09;

namespace {

constexpr int kLeafPlaces = 3;
constexpr double kSteamSeconds = 1;

constexpr Point kTubeMiddle{66.5, 64.5};
constexpr Piece kScoops[] = {{"Kitchens/Zz_Foods_Id_%d_0.png", 2, kTubeMiddle},
                             {"Kitchens/Zz_Foods_Id_%d_1.png", 3, kTubeMiddle}};
constexpr std::string_view kGreenLock = "PublicRes/Lock_Logo_Green.png";
constexpr std::string_view kSpareLeaf = "Kitchens/Pile_Foods_2.png";

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Oven,
             .needs = WhiteRice,
             .cooks = Cooking{},
             .dishes = {{0, {WhiteRice, PurpleRice}},
                        {1, {WhiteRice, Corn}},
                        {2, {PurpleRice, Corn}},
                        {3, {WhiteRice, WhiteRice}},
                        {3, {PurpleRice, PurpleRice}},
                        {3, {Corn, Corn}}},
             .serves = Serves::WhenRipe,
             .trash = Trash::BurntOrBegun,
             .bases = {{kOtherItem, 1, Point{639, 223}},
                       {kOtherItem, 1, Point{757, 223}},
                       {kOtherItem, 1, Point{875, 223}}}},  // the long oven has a padlock in each hearth
            {.row = Trays, .needs = WhiteRice, .serves = Serves::AnyDish, .trash = Trash::Dish},
            // The basket of leaves never runs out, and its slots are the places where leaves are laid.
            {.row = Lotus,
             .needs = Leaves,
             .shape = Shape::Single,
             .mostSlots = kLeafPlaces,
             .hidden = true,
             .animation = {"LianPu.csb"},
             .dishOn = DishOn::Animation,
             .serves = Serves::UnlessCooking,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::HideAnimation,
             // a little below the leaves' places
             .locks = {{kGreenLock, 2, Point{312, 199}},
                       {kGreenLock, 2, Point{336, 281}},
                       {kGreenLock, 2, Point{360, 359}}}},
            {.row = Pots, .needs = Cabbage, .cooks = Cooking{}},
            {.row = Bowls,
             .needs = Cabbage,
             .toppings = {{Broth, kNone, BareBroth, {"Kitchens/Bc_Main_1.png"}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish},
        },
    .ornaments = {{{"Other/Other_ID_3.png", 0, Point{757, 220}}}},
};

class Mark_9_layer : public KitchenFrame {
public:
    Mark_9_layer() : KitchenFrame(kPlan) {}

protected:
    void InitGoodsPostData() override {
        GameSaveData.SlotPos[Lotus][0] = {282, 80};
        for (int i = 0; i < kLeafPlaces; ++i) GameSaveData.VesselZ[Lotus][i] = 5 - i;
    }

    void CreateTableGoodsInit() override {
        if (const Slot* basket = find(slot(Lotus))) {
            put(basket->SlotNode, {kSpareLeaf, 2, Point{38, 82}});
            put(basket->SlotNode, {kSpareLeaf, 3, Point{69, 58}})->setScale({-1, 1});
            put(basket->SlotNode, {kSpareLeaf, 4, Point{26, 49}});
        }
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile <= Corn) ZtfOvenCom(pile);
        if (pile == Pork) fillLeaf(PorkParcel, "animation1");
        if (pile == Shrimp) fillLeaf(ShrimpParcel, "animation0");
        if (pile == Cabbage) cookInFirstFreeSlot(Pots, Cabbage, Sound::Boil);
        if (pile == Broth) addTopping(Bowls, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Oven) moveToTray(slot);
        if (station == Lotus) layLeaf();
        if (station == Pots) moveToBowl(slot);
    }

    void cookAgain(Slot& slot, int food) override {
        if (slot.spot.index != Oven) return KitchenFrame::cookAgain(slot, food);
        const auto& scoops = std::ranges::find(kPlan.stations[Oven].dishes, food, &Composition::dish)->of;
        for (std::size_t i = 0; i < scoops.size(); ++i) put(slot.SlotNode, kScoops[i], scoops[i]);
        KitsClickCookingCustom(slot, food);
    }

private:
    void ZtfOvenCom(int grain) {
        Slot* tube = item(Oven).first([](const Slot& slot) { return slot.is(SlotState::Empty); });
        if (!tube) return;
        ZpAudio::playEffect(Sound::TakeFood);
        ZpAnimation::PutInVesselAct(put(tube->SlotNode, kScoops[tube->SlotAddId.size()], grain), kTubeMiddle);
        tube->SlotAddId.push_back(grain);
        CountVesMenuSum(*tube);
        if (tube->SlotFoodId != kNone) KitsClickCookingCustom(*tube, tube->SlotFoodId);
    }

    void moveToTray(Slot& tube) {
        const Slot* tray = KitOvenAddVes(tube, Trays, {}, tube.SlotFoodId);
        if (!tray) return;
        Node* bamboo = put(tray->SlotNode, {"Kitchens/Kitchens_ID_0.png", 2, Point{63, 60}, 0.85});
        put(bamboo, Cooking{}.ripeDish, tray->SlotFoodId);
    }

    void layLeaf() {
        Slot* place = item(Lotus).firstVacant();
        if (!place) return;
        play(place->SlotActNode, Play::still());
        setOutBowl(Lotus)->SlotFoodId = BareLeaf;
    }

    void fillLeaf(Dish parcel, std::string_view clip) {
        Slot* leaf = item(Lotus).firstHolding(BareLeaf);
        if (!leaf) return;
        ZpAudio::playEffect(Sound::Burnt);  // the same hiss serves for steam
        leaf->SlotState = SlotState::Cooking;
        leaf->SlotFoodId = parcel;
        // A finger that still presses the leaf lets go of it here, or its release would cut the folding short.
        leaf->servePressed = false;
        leaf->SlotActNode->stopActions();
        leaf->SlotActNode->setScale(leaf->vesselHome.scale);
        play(leaf->SlotActNode, Play::once(clip));
        after(kSteamSeconds, [leaf] { leaf->SlotState = SlotState::Ripe; });
    }

    // The finished bowl's picture has the broth in it.
    void moveToBowl(Slot& pot) {
        if (Slot* bowl = KitOvenAddVes(pot, Bowls, {}, CabbageInBroth, BareBroth))
            redraw(*bowl, {"Kitchens/Bc_Menu_1.png"});
    }
};

// Serving comes before the appliances, so a tube that a guest wants goes to the guest and not to a tray.
class Level_9_main : public Mark_9_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::PressedThenAsked},
                               {Reach::ServeAppliances},
                               {Reach::Appliances, InLesson::PressedThenAsked},
                               {Reach::Trash, InLesson::Barred}}};
    }
};

const KitchenEntry<Level_9_main> kEntry(9);

}  // namespace
