// The guests' wardrobe and its shop, played through their buttons; and the collection bonus that the outfits earn.
#include <gtest/gtest.h>

#include <algorithm>

#include "custom/outfit_rules.h"
#include "data/bonuses.h"
#include "data/save_format.h"
#include "data/scene_info.h"
#include "engine/assets/node_file.h"
#include "engine/base/fill.h"
#include "engine/base/random.h"
#include "tests/driver/driver.h"
#include "tests/driver/sight.h"
#include "tests/home/at_home.h"
#include "ui/screens.h"

namespace {

using engine::fill;

constexpr std::string_view kSilk = "Int_Game_Cloth_SILK_Value", kLuxury = "Int_Game_Cloth_Luxury_Value";
// The stamp is the time of the last update in seconds, the surplus the seconds already used of the
// shop's period of 1200.
constexpr std::string_view kStamp = "Int_Cloth_Shop_Time", kSurplus = "Int_Cloth_Shop_Surplus";

// An outfit's state is 0 while it is not owned, 1 when it is owned but off, and 2 when it is worn.
std::string state(int kind, int outfit) { return fill("Cloth_Hero_%d_Kind_%d", kind, outfit); }
// Despite the Buy in its key, the flag is true while the slot can still be bought and false once
// it is sold.
std::string forSale(int slot) { return fill("Bool_Cloth_Shop_Buy_%d", slot); }

// With `videosReady`, past the wait that the videos keep after start-up.
Driver atWardrobe(std::vector<SavedValue> save = {}, bool videosReady = false) {
    save.insert(save.end(), {{"Int_Show_Up_Data_Id", SaveFormat::kNewestNotice}, {state(0, 0), 2}});
    auto game = Driver::loaded({.save = std::move(save)});
    if (videosReady) game.wait(4);
    game.open(Screens::clothing()).wait(0.2);
    return game;
}
// The screen again, on what the save holds now.
Driver& reopen(Driver& game) { return game.open(Screens::clothing()).wait(0.2); }

// A kind of guest from the list, which is scrolled to the last ones first.
Driver& chooseGuest(Driver& game, int kind) {
    auto guests = sight::pictures("UI_Scene_Cloth/Hero_Base.png");
    std::ranges::sort(guests, {}, [](const engine::Sprite* guest) { return -guest->worldBox().centre().y; });
    const engine::Point top = guests.at(0)->worldBox().centre();
    // Kinds 0 to 2 need the list at its top, so it is dragged down by 460 first. The pictures are
    // then looked up and sorted again, because the drag has moved them.
    if (kind < 3) game.drag(top, top - engine::Point{0, 460}).wait(1.5);
    guests = sight::pictures("UI_Scene_Cloth/Hero_Base.png");
    std::ranges::sort(guests, {}, [](const engine::Sprite* guest) { return -guest->worldBox().centre().y; });
    if (kind >= 3) {
        const engine::Point middle = guests.at(0)->worldBox().centre();
        game.drag(middle, middle + engine::Point{0, 460}).wait(1.5);
        guests = sight::pictures("UI_Scene_Cloth/Hero_Base.png");
        std::ranges::sort(guests, {}, [](const engine::Sprite* guest) { return -guest->worldBox().centre().y; });
        // The place is counted from the end of the six kinds: with six pictures found, kind 5 is
        // at index 5, and with five found at 4, still the last. The unsigned subtraction may wrap
        // below zero on the way, and adding the kind brings it back.
        return game.tap(guests.at(guests.size() - 6 + kind)->worldBox().centre()).wait(0.3);
    }
    return game.tap(guests.at(kind)->worldBox().centre()).wait(0.3);
}

Driver& chooseOutfit(Driver& game, int kind, int outfit) {
    return game.tap(game.picture(fill("Hero_%d_Cloth_%d.png", kind, outfit))).wait(0.3);
}
// The unlock button stands where the equip buttons do.
Driver& unlock(Driver& game) { return game.tap(game.picture("Cloth_Layer.png")->worldPoint({940, 108})).wait(0.3); }

// The shop's cells, in their order: three to a row, from the top.
engine::Sprite* slot(int index) {
    // The refresh button has a picture of its own and joins the goods before the sorting, which
    // makes it slot 4, the middle of the second row. Heights are compared exactly, so the cells of
    // a row must stand at the very same y.
    auto cells = sight::pictures("Shop_Goods_Node.png");
    cells.push_back(sight::pictures("Shop_Goods_Push.png").at(0));
    std::ranges::sort(cells, [](auto* a, auto* b) {
        const auto pa = a->worldBox().centre(), pb = b->worldBox().centre();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return cells.at(index);
}
Driver& pressSlot(Driver& game, int index) { return game.tap(slot(index)).wait(0.3); }
Driver& atShop(Driver& game) { return game.press("Cloth_Name_ID_1").wait(0.2); }

}  // namespace

TEST(Wardrobe, SilkAndLuxuryUnlockOutfitsThatAreWornAtOnceAndTheLastWornStaysOn) {
    auto game = atWardrobe({{std::string(kSilk), 40}, {std::string(kLuxury), 30}});
    chooseOutfit(game, 0, 1);
    unlock(game);
    // Unlocking takes 30 of the 40 silk and puts the outfit on in the same step, so its state goes
    // from 0 straight to 2.
    EXPECT_EQ(game.savedInt(state(0, 1)), 2);
    EXPECT_EQ(game.savedInt(kSilk), 10);
    EXPECT_TRUE(game.hasButton("Name_Cancel"));

    // Outfit 2 costs more than the 10 silk left, and the refusal must change neither its state nor
    // the silk.
    chooseOutfit(game, 0, 2);
    unlock(game);
    EXPECT_TRUE(game.showsText("Need_More_SiChou_Value"));
    EXPECT_EQ(game.savedInt(state(0, 2)), 0);
    EXPECT_EQ(game.savedInt(kSilk), 10);

    chooseOutfit(game, 0, 1).press("Name_Cancel").wait(0.3);
    EXPECT_EQ(game.savedInt(state(0, 1)), 1);
    // With outfit 1 off, outfit 0 is the last one worn, so it cannot come off and its state stays
    // 2.
    chooseOutfit(game, 0, 0).press("Name_Cancel").wait(0.3);
    EXPECT_TRUE(game.showsText("Need_More_Hero_Euip"));
    EXPECT_EQ(game.savedInt(state(0, 0)), 2);
    chooseOutfit(game, 0, 1).press("Name_Come").wait(0.3);
    EXPECT_EQ(game.savedInt(state(0, 1)), 2);

    // The caravan guard's sixth outfit costs luxury; his list is scrolled to.
    chooseGuest(game, 5);
    chooseOutfit(game, 5, 6);
    unlock(game);
    // The price is exactly the 30 luxury in the save: having just enough is enough.
    EXPECT_EQ(game.savedInt(state(5, 6)), 2);
    EXPECT_EQ(game.savedInt(kLuxury), 0);

    // An event's outfit can be looked at, not bought.
    chooseGuest(game, 0);
    chooseOutfit(game, 0, 4);
    EXPECT_TRUE(game.showsText("Name_UnLock_Act"));
    game.press("Name_UnLock_Act").wait(0.3);
    EXPECT_EQ(game.savedInt(state(0, 4)), 0);
    EXPECT_EQ(game.savedInt(kSilk), 10);
}

TEST(Wardrobe, OnlyTheChosenOutfitsFigureStandsInThePreview) {
    auto game = atWardrobe();
    // Collects the file of every guest figure in the scene, so that comparing the whole list also
    // catches a figure left behind by an earlier choice.
    const auto figures = [&game] {
        std::vector<std::string> files;
        for (const engine::NodeTree* tree : game.findAll<engine::NodeTree>())
            if (tree->file().find("PeopleAct/PeopleID_") != std::string::npos) files.push_back(tree->file());
        return files;
    };
    EXPECT_EQ(figures(), std::vector<std::string>{"GameAction/PeopleAct/PeopleID_0_Cloth_0.csb"});
    // Outfits are left and come back to in quick turn, and the long wait gives a late figure time
    // to turn up. Only that of the last choice, outfit 2, may remain.
    for (const int outfit : {1, 2, 1, 0, 2}) chooseOutfit(game, 0, outfit);
    game.wait(9);
    EXPECT_EQ(figures(), std::vector<std::string>{"GameAction/PeopleAct/PeopleID_0_Cloth_2.csb"});
}

// Through a whole round of its clip the chosen outfit's figure ends above the button beneath it, whether that is
// wear, take off or unlock, at either shape of the screen.
TEST(Wardrobe, ThePreviewsFigureStandsAboveItsButton) {
    const auto lowestFoot = [](Driver& game) {
        float lowest = 1e6;
        // Thirty samples 0.2 s apart follow the figure for 6 s, and the lowest painted edge among
        // them is kept. A sprite with nothing painted on the screen is passed over.
        for (int step = 0; step < 30; ++step) {
            for (const engine::NodeTree* tree : game.findAll<engine::NodeTree>()) {
                if (tree->file().find("PeopleAct/PeopleID_") == std::string::npos) continue;
                for (const engine::Node* child : tree->children())
                    if (const auto* figure = dynamic_cast<const engine::Sprite*>(child))
                        if (const auto ink = sight::inkOnScreen(*figure)) lowest = std::min(lowest, ink->bottom());
            }
            game.wait(0.2);
        }
        return lowest;
    };
    const auto buttonTop = [](const Driver& game) {
        // This is the point that unlock taps. The button is found by its place because its name
        // changes between wear, take off and unlock, and worldPoint turns the layer's own
        // coordinates into the screen's, so the numbers serve both sizes.
        const engine::Point place = game.picture("Cloth_Layer.png")->worldPoint({940, 108});
        for (const engine::Button* button : sight::buttons())
            if (const auto box = sight::boxOnScreen(*button); box && box->contains(place))
                return sight::inkOnScreen(*button).value().top();
        return -1.0f;
    };
    for (const engine::Size size : {engine::Size{1560, 720}, engine::Size{1024, 768}}) {
        auto game = Driver::loaded(
            {.save = {{"Int_Show_Up_Data_Id", SaveFormat::kNewestNotice}, {state(3, 0), 2}, {state(3, 6), 2}},
             .size = size});
        game.open(Screens::clothing()).wait(0.2);
        for (const auto& [kind, outfit] : {std::pair{0, 0}, {0, 1}, {2, 4}, {3, 0}, {3, 6}}) {
            SCOPED_TRACE(fill("kind %d outfit %d at %.0f wide", kind, outfit, size.width));
            chooseGuest(game, kind);
            chooseOutfit(game, kind, outfit);
            EXPECT_GT(lowestFoot(game), buttonTop(game));
        }
    }
}

TEST(OutfitShop, VideoSlotsPaySilkOrLuxuryOnceAndASoldSlotIsLeftAlone) {
    auto game = atWardrobe({}, true);
    // The flag works against its name: when it is true the slot's video pays luxury, and without
    // it silk, as slot 0 does here. The screen is reopened so that it reads the new value.
    game.set(fill("Bool_Cloth_Shop_Silk_%d", 2), true);
    reopen(game);
    atShop(game);
    pressSlot(game, 0).wait(4);
    EXPECT_EQ(game.savedInt(kSilk), 1);
    EXPECT_FALSE(game.savedBool(forSale(0), true));
    EXPECT_TRUE(game.shows("SellOut.png"));

    // Taking the events clears the first video from the record, so the count below belongs to the
    // second press alone.
    game.host().takeEvents();
    pressSlot(game, 0).wait(4);
    EXPECT_EQ(game.host().events().videos, 0);
    EXPECT_TRUE(game.host().played(2));
    EXPECT_EQ(game.savedInt(kSilk), 1);

    pressSlot(game, 2).wait(4);
    EXPECT_EQ(game.savedInt(kLuxury), 1);
    EXPECT_EQ(game.savedInt(kSilk), 1);
    EXPECT_EQ(game.count("SellOut.png"), 2);
}

TEST(OutfitShop, ARefusedLuxuryVideoLeavesNothingForTheRefreshToPay) {
    auto game = atWardrobe({}, true);
    game.set(fill("Bool_Cloth_Shop_Silk_%d", 0), true);
    game.set(forSale(1), false);
    reopen(game);
    atShop(game);
    // The failed video has to forget its reward as well, or the refresh's successful one could pay
    // out the luxury that slot 0 offered.
    game.host().videoSucceeds = false;
    pressSlot(game, 0).wait(16);
    EXPECT_EQ(game.savedInt(kLuxury), 0);

    game.host().videoSucceeds = true;
    game.dice().script({1, 1, 1, 1, 1, 1, 1, 1, 1});
    pressSlot(game, 4).wait(2);
    EXPECT_EQ(game.savedInt(kLuxury), 0);
    EXPECT_EQ(game.savedInt(kSilk), 0);
    EXPECT_FALSE(game.shows("SellOut.png")) << "the refresh is never sold, and slot 1 is for sale again";
    EXPECT_TRUE(game.savedBool(forSale(1)));
    EXPECT_FALSE(game.savedBool(fill("Bool_Cloth_Shop_Silk_%d", 0), true));
    // The refresh starts a new period at 0 seconds; the default of -1 would show if nothing had
    // been saved.
    EXPECT_EQ(game.savedInt(kSurplus, -1), 0);
}

TEST(OutfitShop, LuxurySlotsSellThroughThePurchaseDialog) {
    auto game = atWardrobe({{std::string(kSilk), 70}});
    atShop(game);
    pressSlot(game, 5);
    game.tap(game.button("Name_Buy")).wait(1);
    // Slot 5 trades 20 silk for 2 luxury, 70 down to 50. Slot 8 asks more than those 50 and so
    // stays for sale.
    EXPECT_EQ(game.savedInt(kSilk), 50);
    EXPECT_EQ(game.savedInt(kLuxury), 2);
    EXPECT_FALSE(game.savedBool(forSale(5), true));
    EXPECT_TRUE(game.showsWords("2"));

    pressSlot(game, 8);
    game.tap(game.button("Name_Buy")).wait(0.3);
    EXPECT_TRUE(game.showsText("Need_More_SiChou_Value"));
    EXPECT_EQ(game.savedInt(kLuxury), 2);
    EXPECT_TRUE(game.savedBool(forSale(8), false));
}

TEST(OutfitShop, TenVideosADayRefreshesIncludedCloseTheVideoSlotsButNotTheRefresh) {
    auto game = atWardrobe({}, true);
    atShop(game);
    // Ten refreshes use up the day's ten videos, since a refresh counts like the others. Slot 1 is
    // then refused without starting a video, while slot 4 still plays one.
    for (int video = 0; video < 10; ++video) pressSlot(game, 4).wait(4);
    EXPECT_EQ(game.savedInt("Int_Ads_Id_1_Sum_Limit"), 10);
    game.host().takeEvents();
    pressSlot(game, 1);
    EXPECT_TRUE(game.showsText("Need_More_Shop"));
    EXPECT_EQ(game.host().events().videos, 0);
    pressSlot(game, 4);
    EXPECT_EQ(game.host().events().videos, 1);
}

TEST(OutfitShop, ThePeriodRunsInRealTimeAndNeverBackwards) {
    struct Case {
        int surplus, since;
        int elapsed;
        bool newGoods;
    };
    // A period is 1200 s. 0 + 1500 passes its end by 300, and 1100 + 100 meets it exactly, which
    // already means new goods with 0 elapsed. A negative time since the last update counts as none
    // and a negative surplus as 0, while a surplus of 5000 is held to 1199 and brings no new
    // goods.
    for (const Case c :
         {Case{0, 0, 0, false}, Case{100, 300, 400, false}, Case{0, 1500, 300, true}, Case{1100, 100, 0, true},
          Case{100, -500, 100, false}, Case{5000, 0, 1199, false}, Case{-40, 10, 10, false}}) {
        const auto clock = OutfitRules::shopClockOnEntry(c.surplus, c.since);
        EXPECT_EQ(clock.elapsed, c.elapsed) << c.surplus << " " << c.since;
        EXPECT_EQ(clock.newGoods, c.newGoods) << c.surplus << " " << c.since;
    }

    auto game = atWardrobe();
    atShop(game);
    EXPECT_TRUE(game.showsWords("20:00"));
    game.wait(1);
    EXPECT_TRUE(game.showsWords("19:59"));

    // 1500 s after the last update: new goods, and 900 s to go.
    game.open(Screens::clothing());
    game.set(forSale(3), false).set(std::string(kSurplus), 0).set(std::string(kStamp), game.savedInt(kStamp) - 1500);
    reopen(game);
    atShop(game);
    // The label keeps the full 20:00 until the first tick, which then shows what is really left:
    // 1200 - 300 - 1 = 899 s, or 14:59.
    EXPECT_TRUE(game.showsWords("20:00"));
    EXPECT_TRUE(game.savedBool(forSale(3)));
    game.wait(1);
    EXPECT_TRUE(game.showsWords("14:59"));

    // A clock set back half an hour counts as no time at all.
    game.open(Screens::clothing());
    game.set(forSale(3), false).set(std::string(kSurplus), 100).set(std::string(kStamp), game.savedInt(kStamp) + 1800);
    reopen(game);
    atShop(game).wait(1);
    // A surplus of 100 leaves 1100 s, or 18:20, and one second has passed since. The saved surplus
    // is still 100 below, so that tick did not rewrite it.
    EXPECT_TRUE(game.showsWords("18:19"));
    EXPECT_FALSE(game.savedBool(forSale(3), true));
    EXPECT_EQ(game.savedInt(kSurplus), 100);

    // The period ends on the screen too, and the goods come back.
    game.wait(1099.5);
    // Of the 1099 s that were left, the wait of 1099.5 s has just run past the last.
    EXPECT_TRUE(game.savedBool(forSale(3)));
    EXPECT_TRUE(game.showsWords("20:00"));
    EXPECT_FALSE(game.shows("SellOut.png"));
    game.wait(1);
    EXPECT_TRUE(game.showsWords("19:59"));
}

namespace {

// A save in which so many outfits are owned, counted from the first kind's, and both of kind 3's event outfits too
// when asked.
std::vector<SavedValue> owning(int outfits, bool eventOutfits = false) {
    std::vector<SavedValue> save;
    int left = outfits;
    for (const int kind : {0, 1, 2, 3, 4, 5}) {
        const int count = kind == 4 ? 6 : 8;
        for (int outfit = 0; outfit < count; ++outfit) {
            // Outfits are handed out in order, so 10 means all 8 of kind 0 and 2 of kind 1. Kind
            // 3's outfits 6 and 7 come on top of the number: owning(10, true) gives 12. The worn
            // outfit that atWardrobe adds is the very first, and so already counted.
            const bool owned = left-- > 0 || (eventOutfits && kind == 3 && outfit >= 6);
            save.emplace_back(state(kind, outfit), owned ? 1 : 0);
        }
    }
    return save;
}

Driver& openBonus(Driver& game) { return game.press("Btn_Break_Add.png").wait(1); }

engine::Sprite* card(int section) {
    auto cards = sight::pictures("AddInfo/Select_Base.png");
    std::ranges::sort(cards, [](auto* a, auto* b) {
        const auto pa = a->worldBox().centre(), pb = b->worldBox().centre();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return cards.at(section);
}
// The card's activation button, the list scrolled to the last row first for the sections on it.
Driver& askToActivate(Driver& game, int section) {
    // Sections 6 and 7 stand on the last row, so the list is dragged up before their card is
    // looked up afresh.
    if (section >= 6) {
        const engine::Point middle = card(0)->worldBox().centre();
        game.drag(middle, middle + engine::Point{0, 200}).wait(1.5);
    }
    return game.tap(card(section)->worldPoint({273, 41})).wait(1);
}
// The level is 0 until the section is activated and then 1; sections 0 and 1 can go on to 2.
int level(const Driver& game, int section) { return game.savedInt(fill("Int_Cloth_Section_%d_Add_Info", section)); }

}  // namespace

TEST(CollectionBonus, EachSectionOpensAtItsCountOfOwnedOutfits) {
    struct Case {
        int owned, section;
        bool opens;
    };
    // Sections 0, 1, 3 and 5 are tried one outfit short as well as at their count, such as 37 and
    // 38. The full 46 that owning can hand out are still too few for section 7.
    for (const Case c : {Case{6, 0, false}, Case{9, 0, false}, Case{10, 0, true}, Case{14, 1, false}, Case{15, 1, true},
                         Case{20, 2, true}, Case{24, 3, false}, Case{25, 3, true}, Case{32, 4, true},
                         Case{37, 5, false}, Case{38, 5, true}, Case{44, 6, true}, Case{46, 7, false}}) {
        SCOPED_TRACE(testing::Message() << c.owned << " outfits, section " << c.section);
        auto game = atWardrobe(owning(c.owned));
        openBonus(game);
        askToActivate(game, c.section);
        const int need = OutfitRules::outfitsForSection(c.section);
        EXPECT_TRUE(game.showsWords(fill("Outfits owned: %d/%d", std::min(c.owned, need), need)));
        game.press("Name_True").wait(1);
        EXPECT_EQ(level(game, c.section), c.opens ? 1 : 0);
        EXPECT_EQ(game.showsText("NoNeed_Name"), !c.opens);
        EXPECT_EQ(game.hasLayer("ClothingAddInfoLayer"), !c.opens) << "a met condition closes the dialog";
        EXPECT_EQ(game.shows("TaskEnd.png"), c.opens && c.section >= 2) << "sections 0 and 1 have a second level";
    }
}

TEST(CollectionBonus, TheFirstTwoSectionsOfferASecondLevelThatWantsTwoEventOutfits) {
    auto game = atWardrobe(owning(10));
    openBonus(game);
    askToActivate(game, 0).press("Name_True").wait(1);
    ASSERT_EQ(level(game, 0), 1);
    EXPECT_FALSE(game.shows("TaskEnd.png"));

    askToActivate(game, 0);
    EXPECT_TRUE(game.shows("Hero_3_Cloth_6.png") && game.shows("Hero_3_Cloth_7.png"));
    // Kind 3's outfits 6 and 7 are not among the first 10 that the save owns, so both carry a
    // lock.
    EXPECT_EQ(game.count("Lock_Logo.png"), 2);
    game.press("Name_True").wait(1);
    EXPECT_TRUE(game.showsText("NoNeed_Name"));
    EXPECT_EQ(level(game, 0), 1);
    game.press("Name_Cancel").wait(1);
}

TEST(CollectionBonus, BothEventOutfitsOfTheGirlWithTheBunsRaiseTheFirstSectionToItsSecondLevel) {
    std::vector<SavedValue> save = owning(10, true);
    save.emplace_back(state(3, 6), 2);  // worn, as well
    auto owner = atWardrobe(save);
    owner.set("Int_Cloth_Section_0_Add_Info", 1);
    reopen(owner);
    openBonus(owner);
    // Counted before the dialog opens, because the screen behind it may hold such tags already.
    const auto tags = sight::pictures("Label_Node.png").size();
    askToActivate(owner, 0);
    EXPECT_TRUE(owner.shows("Hero_3_Cloth_6.png") && owner.shows("Hero_3_Cloth_7.png"));
    EXPECT_EQ(sight::pictures("Label_Node.png").size(), tags)
        << "the dialog shows the outfits, not whether they are worn";
    owner.press("Name_True").wait(1);
    EXPECT_EQ(level(owner, 0), 2);
    EXPECT_TRUE(owner.shows("TaskEnd.png"));
}

TEST(CollectionBonus, HelpsOnlyTheRestaurantsOfItsSectionAndNeverTheNightMarket) {
    // Restaurants 5 and 9 fall in section 1, five to a section, while 4 and 10 lie outside it.
    // Counted the same way, 100 / 5 and 101 / 5 give section 20, so that section is raised too, to
    // show that the night market gets nothing even then.
    auto game = atWardrobe({{"Int_Cloth_Section_1_Add_Info", 2}, {"Int_Cloth_Section_20_Add_Info", 2}});
    struct Case {
        int restaurant;
        float patience, refill;
    };
    for (const Case c :
         {Case{4, 0, 0}, Case{5, 10, 0.1f}, Case{9, 10, 0.1f}, Case{10, 0, 0}, Case{100, 0, 0}, Case{101, 0, 0}}) {
        DataSceneInfo.CurSceneId = c.restaurant;
        EXPECT_FLOAT_EQ(GameControl::GetGuestClothAddInfo(), c.patience) << c.restaurant;
        EXPECT_FLOAT_EQ(GameControl::GetGuestClothAddInfoRecover(), c.refill) << c.restaurant;
    }
}

TEST(CollectionBonus, TheRedHintGoesOnceTheBonusHasBeenSeen) {
    auto game = atWardrobe();
    EXPECT_TRUE(game.shows("Hint_Red.png"));
    openBonus(game).press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(game.shows("Hint_Red.png"));
    // Looking at the bonus turns this flag off in the save, which is why the hint stays away when
    // the screen is opened again.
    EXPECT_FALSE(game.savedBool("Local_Game_Teach_9_Id", true));
    reopen(game);
    EXPECT_FALSE(game.shows("Hint_Red.png"));
}
