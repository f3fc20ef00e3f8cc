/*
 * Drives the home screen as a player would, from a prepared save through taps and waits to what is
 * shown and saved. Most tests start with atHome, which marks the notes on what is new as read;
 * those about the notes and the version start from a bare loaded game instead. State that the save
 * does not carry is written straight into the shared data objects, after loading and before the
 * home screen, or its pet, is set up again to take it in. A restart in a test shows that something
 * lives in the save and not just in the running game.
 */
#include <gtest/gtest.h>

#include "bridge/live_screens.h"
#include "data/records.h"
#include "engine/base/fill.h"
#include "home/home_room.h"
#include "home/no_vitality.h"
#include "home/scene_home.h"
#include "home/store_prompts.h"
#include "home/whats_new.h"
#include "tests/home/at_home.h"
#include "ui/sound.h"

using engine::fill;

namespace {

int callsOf(Driver& game, HostMethod method) {
    return static_cast<int>(std::ranges::count(game.host().events().calls, method, &HostCall::method));
}

// Arrives with the campaign at the first level of a restaurant, whose kitchen the home screen has no need of.
Driver& arriveIn(Driver& game, int restaurant) {
    // Set before the screen opens, since the new home screen is what has to find it.
    DataSceneInfo.StorySceneId = restaurant;
    return game.open(Screens::home());
}

TEST(Home, LockedButtonsSayWhenTheyOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"Btn_Info_Id_0", "Opens at level 2-2"},    {"Btn_Info_Id_1", "Opens at restaurant 4"},
        {"Btn_Info_Id_2", "Opens at level 2-2"},    {"Btn_Info_Id_3", "Opens at level 2-2"},
        {"Btn_Info_Id_4", "Opens at restaurant 2"}, {"Btn_Info_Id_5", "Opens at level 2-1"}};
    auto game = atHome();
    EXPECT_FALSE(game.hasButton("Btn_Right_Id_0"));
    EXPECT_FALSE(game.hasButton("Btn_Activity_Coin"));
    for (const auto& [button, hint] : cases) {
        EXPECT_TRUE(game.press(button).showsWords(hint)) << button;
        // The hint must be gone before the next button: several share the same words, and one left
        // standing would pass for the next.
        EXPECT_FALSE(game.wait(3).showsWords(hint));
    }
    EXPECT_FALSE(game.has<Popup>());
}

// Index 3 is the player's restaurant 4, the very place where the challenge button says it opens.
// Button 0 stays locked there, as neither its level nor its flag has been reached.
TEST(Home, ChallengeAndPetsOpenByRestaurantWithoutTheirFlags) {
    auto game = atHome({.save = {{"Bool_Teach_Id_1", false}}});
    arriveIn(game, 3);
    EXPECT_TRUE(game.shows("UI/Btn_Info_1.png"));
    EXPECT_TRUE(game.shows("UI/Btn_Info_4.png"));
    EXPECT_TRUE(game.shows("Un_Btn_Info_0.png"));
    EXPECT_FALSE(game.press("Btn_Info_Id_4").showsText("Clear_Chapter"));
}

TEST(Home, PlayOpensTheCampaignTabLastChosen) {
    auto game = atHome({.save = {{"Local_Main_Pt_Kn_Selete", 5}}});
    game.press("Btn_main.png").wait(1);
    EXPECT_TRUE(game.hasLayer("UI_Layer_Main"));
    // The saved 5 leads to the hard campaign, and opening the panel is enough to set the mode,
    // before a level is started.
    EXPECT_EQ(DataSceneInfo.PlayMode, Mode::HardCampaign);
}

TEST(Home, TheDaysActivityAddsItsButtonsAboveTheGifts) {
    const struct {
        const char* date;
        const char* last;
        int buttons;
    } cases[] = {
        {"2026-03-04", "Btn_Activity_Pray", 3}, {"2026-06-01", "Name_Limit", 2}, {"2026-09-01", "Btn_Right_Id_0", 0}};
    for (const auto& [date, last, buttons] : cases) {
        auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = date});
        // The column starts at 568 and goes down 92 a place: with three buttons the last is at 292
        // and the gift after it at 200. With none, the first gift itself is at 568.
        EXPECT_EQ(game.button(last)->position().y, 568 - 92 * buttons) << date;
        EXPECT_EQ(game.button("Btn_Right_Id_1")->position().y, 568 - 92 * (buttons + 1)) << date;
        EXPECT_EQ(game.picture("Home_Vit_Bar.png")->position().x, buttons > 0 ? 780 : 545) << date;
    }
}

TEST(Home, NoRedDotAsksForAPlaceWithoutAScreen) {
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true},
                                 {"Bool_Clear_Home_Func_5", true},
                                 {"Bool_House_Top_Story", false},  // the rooftop's dot is for the story of the day
                                 {"String_Use_Id", "mei"}},
                        .date = "2026-03-04T20:00:00"});
    EXPECT_EQ(game.count("Hint_Red.png"), 0);
    // The same save does bring red dots once a panel is open, so the count of none before it is
    // not for want of anything to mark.
    EXPECT_EQ(game.press("Btn_Info_Id_0").wait(1).count("Hint_Red.png"), 3) << "the setup, the goods and the pet";
}

// The second panel would change the play mode under the first, whose start button takes no vitality.
TEST(Home, AFingerRestingOnAButtonDoesNothingOnceAPopupCoversIt) {
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}});
    const Point moneyMode = game.button("Btn_Info_Id_0")->worldBox().centre();
    // The finger goes down while the button is free and lifts when the panel covers it, so the
    // release must be judged by what lies on top by then.
    game.down(5, moneyMode).press("Btn_main.png").wait(1).up(5, moneyMode).wait(1);
    EXPECT_EQ(DataSceneInfo.PlayMode, Mode::Campaign);
    EXPECT_EQ(game.count("Main_Node.png"), 1);
}

// From 00:03 the label still reads 00:01 after 3.5 seconds; the point is there by 4.5 and the new
// six minutes by 5.5. The next point needs 360 seconds and the tick after zero: at 364.5 it is
// still missing, at 365.5 it has come.
TEST(HomeVitality, ThePointComesOnTheTickAfterZeroAndFullStopsTheClock) {
    auto game = atHome({.save = {{"Int_Game_Vit_Value", 8}, {"Int_Game_Vit_Time_Value", 3}}});
    EXPECT_TRUE(game.showsWords("00:03"));
    EXPECT_TRUE(game.wait(3.5).showsWords("00:01"));
    EXPECT_TRUE(game.showsWords("8/10"));
    EXPECT_TRUE(game.wait(1).showsWords("9/10"));
    EXPECT_TRUE(game.wait(1).showsWords("06:00"));
    EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), 9);

    EXPECT_TRUE(game.wait(359).showsWords("9/10"));
    EXPECT_TRUE(game.wait(1).showsWords("10/10"));
    EXPECT_FALSE(game.shows("Home_Vit_Time.png"));
    // Longer than a whole round of the clock, so a clock still running unseen would have added an
    // eleventh point.
    EXPECT_EQ(game.wait(400).savedInt("Int_Game_Vit_Value"), 10);
}

TEST(HomeVitality, WhatGrewInTheBackgroundShowsOnReturn) {
    auto game = atHome({.save = {{"Int_Game_Vit_Value", 2}, {"Int_Game_Vit_Time_Value", 300}}});
    // The 720 seconds away cover the 300 left on the clock and one round of 360, which makes two
    // points, with 60 seconds over.
    EXPECT_TRUE(game.background(720).wait(1.5).showsWords("4/10"));
}

TEST(HomeVitality, WithNoneLeftTheMoneyModeOffersAVideoWorthSix) {
    auto game = atHome(
        {.save = {{"Int_Game_Vit_Value", 0}, {"Int_Game_Vit_Time_Value", 300}, {"Bool_Clear_Home_Func_0", true}}});
    // Starting the money mode without vitality brings up the offer in place of the level, and the
    // video's six points go onto 0.
    game.press("Btn_Info_Id_0").wait(1).press("Level_Begin").wait(3).press("Name_Vit_OK").wait(5);
    EXPECT_TRUE(game.showsWords("6/10"));
    EXPECT_FALSE(game.has<UI_Layer_NoVit>());
    EXPECT_EQ(game.savedInt("Int_Game_Vit_Value"), 6);
}

TEST(HomeVitality, AVideoPaysBeyondFullEvenAfterTheOfferWasClosed) {
    auto game = atHome({.save = {{"Int_Game_Vit_Value", 9}, {"Int_Game_Vit_Time_Value", 300}}});
    // Called directly, since the save still has 9 points and the test before this one comes to the
    // offer with none.
    game.find<SceneHome>()->ShowAddVitLayer();
    game.wait(1).press("Name_Rest").wait(1);
    // The host's answer comes in after the offer has closed, so it has to go through the home
    // scene. The six points are added to 9 without a cut at 10.
    Scene_Home_This.answer();
    EXPECT_TRUE(game.wait(2).showsWords("15/10"));
    EXPECT_FALSE(game.shows("Home_Vit_Time.png"));
}

TEST(HomePrompts, TheNotesOpenByThemselvesOnceAndBlockWhileTheyWait) {
    auto game = Driver::loaded();
    // Pressed as soon as the screen opens, before the notes are up: the settings must not open in
    // that gap, or they would lie under or over the notes.
    game.open(Screens::home()).press("Btn_Map_Id_4").wait(2.5);
    EXPECT_FALSE(game.hasLayer("UI_Layer_Setting"));
    EXPECT_TRUE(game.showsText("Updata_Info"));
    EXPECT_FALSE(game.press("Name_True").wait(1).has<UI_Layer_Updata>());

    // The restart shows that having read the notes is saved. After it they come only when asked
    // for, with the button below.
    EXPECT_FALSE(game.restart().open(Screens::home()).has<UI_Layer_Updata>());
    EXPECT_TRUE(game.press("Btn_Map_Id_0").wait(1).showsText("Updata_Info"));
}

TEST(HomePrompts, ANewerVersionIsOfferedOnceARunAndGoingForItQuits) {
    auto game = Driver::loaded();
    // Written after loading and before the home screen first opens, which decides then whether to
    // make the offer.
    DataServerData.CurrentVersion = false;
    DataServerData.NewerVersion = true;
    game.open(Screens::home()).wait(2.5).press("Name_Good_No").wait(1);
    // Asks for any popup at all, as the notes are unread in this save too and must not take the
    // place of the refused offer.
    EXPECT_FALSE(game.open(Screens::home()).has<Popup>());

    // The button that shows the notes in the test before leads to the newer version here, even
    // after the offer was refused.
    game.press("Btn_Map_Id_0").wait(1).press("Name_GoTo_Yes");
    EXPECT_EQ(callsOf(game, HostMethod::CommentGoodGameMsg), 1);
    EXPECT_TRUE(game.hasQuit());
}

TEST(HomePrompts, ARatingIsAskedForOnceOnALaterDay) {
    const DriverOptions laterDay{.save = {{"Game_Time_Bool_New_Day", 10}, {"Bool_Teach_Id_1", false}}};
    for (const auto& [answer, requests] : {std::pair{"Name_Good_Yes", 1}, {"Name_Good_No", 0}}) {
        auto game = atHome(laterDay);
        EXPECT_FALSE(game.has<MapGoodLayer>()) << "too early";
        EXPECT_FALSE(arriveIn(game, 3).has<MapGoodLayer>()) << "the place of a lesson";
        arriveIn(game, 1).wait(2).press(answer).wait(1);
        EXPECT_EQ(callsOf(game, HostMethod::CommentGoodGameMsg), requests);
        EXPECT_FALSE(game.has<MapGoodLayer>());
        // Another day and a restart, and still no question, whichever answer was given: that it
        // was asked is kept in the save.
        EXPECT_FALSE(arriveIn(game.set("Game_Time_Bool_New_Day", 11).restart(), 1).has<MapGoodLayer>());
    }
}

TEST(HomeRoom, SeatingThePetAgainLeavesOneQuizButton) {
    auto game = atHome({.save = {{"Int_Fix_Cat_Id", 10}, {"Bool_Cat_Day_Question", true}}});
    // The home screen has seated the pet once already, so this second call has to replace the cat
    // and its mark and not add to them.
    game.find<HomeRoom>()->PetInitPostKind();
    EXPECT_EQ(game.count("CatNode.png"), 1);
    EXPECT_EQ(game.count("Logo_Task.png"), 1);
    EXPECT_EQ(game.press("CatNode.png").wait(1.5).scene(), "UI_Scene_Fix");
}

// Waits for the cat's line to be typed out, and moves on.
void hearTheCat(Driver& game, const std::string& key) {
    game.waitUntil([&] { return game.showsText(key) && game.shows("chat_next.png"); }).step();
    game.tap(Point{100, 400});
}

// Taps the cat, answers its question with the first option, and comes home.
void answerTheCat(Driver& game, int question) {
    // Scripted before the tap, so that the daily question is number 0, the one the test waits for.
    // The questions of the festival go by day and count.
    game.dice().script({0});
    // The scene's name alone is not enough: the fade has to be over as well before the talk is
    // followed.
    game.press("CatNode.png").waitUntil([&] { return game.scene() == "UI_Scene_Fix" && !stage().fading(); });
    hearTheCat(game, fill("Cat_Q_Info_%d", question));
    game.wait(1).press(fill("Cat_Sele_A_%d", question));
    hearTheCat(game, fill("Cat_End_AA_%d", question));
    game.waitFor<SceneHome>();
}

// A festival day is a day of the spring festival, which this year's calendar of activities lacks; the test runs it.
TEST(HomeRoom, OnAFestivalDayTheCatsRedMarkLeadsToItsOwnQuestionsFirst) {
    const struct {
        bool festival;
        int answered;  // of its own questions, today
        bool moneyMode;
        int question;  // 0 for the daily one
    } cases[] = {
        {true, 0, true, 15}, {true, 2, true, 17}, {true, 3, true, 0}, {true, 0, false, 0}, {false, 0, true, 0}};
    // The day's own questions start at 15 and go by the number answered: 0 gives 15, 2 gives 17,
    // and after 3 the daily one is left. Without the money mode, or off the festival, it is the
    // daily one from the start.
    for (const auto& [festival, answered, moneyMode, question] : cases) {
        auto game = atHome({.save = {{"Int_Fix_Cat_Id", 10},
                                     {"Bool_Cat_Day_Question", true},
                                     {"Int_Cat_Xn_Question_Sum", answered},
                                     {"Bool_Clear_Home_Func_0", moneyMode},
                                     {"String_Use_Id", "mei"}},
                            .date = "2026-02-20T12:00:00"});  // the sixth day, whose questions are 15 to 17
        if (festival) DataServerData.ActivityId = 2;
        // The cat was seated before the activity was set, as on a plain day, and is seated again
        // to take up the festival.
        game.find<HomeRoom>()->PetInitPostKind();
        const bool itsOwn = question != 0;
        EXPECT_EQ(game.count("Hint_Red.png"), itsOwn ? 1 : 0) << question << answered;
        EXPECT_NE(game.shows("Logo_Task.png"), itsOwn) << question << answered;
        answerTheCat(game, question);
        EXPECT_EQ(game.savedInt("Int_Cat_Xn_Question_Sum"), answered + (itsOwn ? 1 : 0)) << question << answered;
        // A festival question leaves the daily one waiting; only the daily question uses itself
        // up.
        EXPECT_EQ(game.savedBool("Bool_Cat_Day_Question"), itsOwn) << question << answered;
    }
}

TEST(HomeRoom, ADecorationBoughtInTheEditorIsSeenAtHome) {
    auto game =
        atHome({.save = {{"Int_Fix_Cat_Id", 10}, {"Bool_Clear_Home_Func_3", true}, {"Int_Game_Money_Value", 6000}}});
    game.press("Btn_Info_Id_3").wait(1.5);
    game.tap(game.picture(Deco::itemIcon(Deco::Floor, 1))).press("Btn_Break_Save.png").wait(1);
    // Saving comes before leaving. The new floor takes the place of floor 0, and 1500 of the 6000
    // coins are left, so it cost 4500.
    game.press("Name_Close").wait(1).press("Btn_Break_Red.png").waitFor<SceneHome>();
    EXPECT_TRUE(game.shows(Deco::itemPicture(Deco::Floor, 1)));
    EXPECT_FALSE(game.shows(Deco::itemPicture(Deco::Floor, 0)));
    EXPECT_TRUE(game.showsWords("1500"));
}

TEST(HomeRoom, ToysRestBetweenTapsAndTheWindowStaysAsItWasLeft) {
    auto game = atHome({.save = {{"Int_Fix_Cat_Id", 10},
                                 {"Int_Deco_Kind_0_Save_Id", 6},
                                 {"Int_Deco_Kind_2_Save_Id", 6},
                                 {"Int_Deco_Kind_8_Save_Id", 5},
                                 {"Int_Deco_Kind_9_Save_Id", 5},
                                 {"Int_Deco_Kind_12_Save_Id", 8},
                                 {"Int_Deco_Kind_15_Save_Id", 5}}});
    // Clears the sounds before each press, so that a whoosh from an earlier toy is not taken for
    // this one's.
    const auto plays = [&](const char* touchArea) {
        game.host().takeEvents();
        return game.press(touchArea).host().played(toInt(Sound::Whoosh));
    };
    EXPECT_TRUE(plays("Touch_Tz.png"));
    game.wait(7);
    // Still resting after 7 seconds, while the other toy plays, so each has a rest of its own. The
    // first is ready 1.5 seconds later, which shows that the tap in vain did not start its rest
    // anew.
    EXPECT_FALSE(plays("Touch_Tz.png"));
    EXPECT_TRUE(plays("Touch_Gc.png"));
    game.wait(1.5);
    EXPECT_TRUE(plays("Touch_Tz.png"));

    EXPECT_TRUE(game.press("Touch_Deng.png").shows("ID_0_Zc.png"));
    EXPECT_TRUE(game.press("Touch_Ch.png").shows("ID_0_Day.png"));
    EXPECT_TRUE(game.restart().open(Screens::home()).shows("ID_0_Day.png"));
}

}  // namespace
