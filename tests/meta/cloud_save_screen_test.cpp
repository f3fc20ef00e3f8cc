/*
 * Exercises the cloud save screen and its two confirm dialogs, delete and log-out, against a small
 * server on the local machine. Most tests build a CloudScreen, which starts the server, puts a
 * player at home and opens the screen; button presses then lead to requests whose bodies are
 * compared, and to messages recorded at the host. A save or a delete takes two requests, and the
 * second is the one that changes the server. Message 1 asks the host for a login and 7 for a
 * log-out, after which the game starts anew with no user id.
 */
#include "meta/cloud_save_screen.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/start_up_scene.h"
#include "data/records.h"
#include "home/scene_home.h"
#include "meta/cloud_confirm_dialog.h"
#include "meta/delete_hint.h"
#include "tests/home/at_home.h"
#include "tests/support/loopback_server.h"
#include "ui/texts.h"
#include "ui/wait_overlay.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kCoins = "Int_Game_Money_Value";
// The error has the same body as kDone, so only its status of 500 can tell the game that the
// request failed.
const HttpResponse kNoCopy{200, "DeadFail"}, kDone{200, "ok"}, kServerError{500, "ok"};

std::string intLine(std::string_view key, std::string_view value) {
    return fmt::format("    <int name=\"{}\" value=\"{}\" />\n", key, value);
}
// A copy that is further on than the local save, with something more in it.
HttpResponse copyWith(std::string_view more = {}, std::string_view coins = "999") {
    // With 60 against the local 41, and scene 4 against 3, this copy is ahead of what savedBy
    // stores. The extra lines go inside the map, so a test can spoil a copy that is otherwise
    // good.
    return {200, "ReadSucceed<map>\n" + intLine(kCoins, coins) + intLine("Int_Game_Data_Save_Inter", "60") +
                     intLine("Int_Game_Scene_Id", "4") + std::string(more) + "</map>"};
}

// A player without an id reads as "null", the same word that the screen shows after "ID:".
std::string storedId() { return store().getString("String_Use_Id", "null"); }

// A player at home with 100 coins, logged in unless told otherwise, and a server that gives one answer to reads and
// another to all else.
struct CloudScreen {
    explicit CloudScreen(HttpResponse toRead, std::string_view userId = "mei", HttpResponse toWrite = kDone)
        : server([=](const LoopbackServer::Request& request) {
              // The answers are captured by value, since requests arrive after the constructor's
              // parameters are gone. A body with ReadNameId is a read; saves and deletes get
              // toWrite.
              return request.body.find("<ReadNameId>") != std::string::npos ? toRead : toWrite;
          }),
          game(atHome({.save = savedBy(userId), .addresses = {.game = server.url()}})) {
        open();
    }

    static std::vector<SavedValue> savedBy(std::string_view userId) {
        std::vector<SavedValue> save{
            {kCoins, 100}, {"Int_Game_Data_Save_Inter", 41}, {"Int_Game_Scene_Id", 3}, {"Int_Game_Scene_Level", 5}};
        // Without an id the key is left out altogether, and storedId falls back to "null".
        if (!userId.empty()) save.emplace_back("String_Use_Id", std::string(userId));
        return save;
    }

    Driver& open() { return game.press("Btn_Map_Id_5").wait(1.5); }
    bool shows(std::string_view button) const { return game.hasButton(button); }
    Point placeOf(std::string_view button) const { return game.button(button)->position(); }
    std::vector<std::string> bodies() const {
        std::vector<std::string> bodies;
        for (const auto& request : server.requests()) bodies.push_back(request.body);
        return bodies;
    }
    // The dialog of the delete or log-out button, with its countdown run down.
    Driver& confirmAfter(std::string_view button, double seconds) {
        // The log-out dialog's confirm button has the same key as the button that opens it, while
        // the delete dialog's has its own.
        return game.press(button).wait(seconds).press(button == "Name_Exit_LogIn" ? "Name_Exit_LogIn" : "Name_Delete");
    }

    // Must stay above game: members are built in this order, and game needs the server's url. They
    // go in reverse, so the server outlives the game that talks to it.
    LoopbackServer server;
    Driver game;
};

TEST(CloudSaveScreen, LoggedOutItOffersTheLoginWhoseSecondTapShowsTheIdTheHostGave) {
    CloudScreen cloud(kNoCopy, "");
    Driver& game = cloud.game;
    EXPECT_TRUE(game.showsWords("ID:null"));
    EXPECT_TRUE(cloud.shows("Name_LogIn_TapTap"));
    EXPECT_EQ(cloud.placeOf("Name_LogIn_Delete"), Point(316, 155));
    for (const char* hidden : {"Name_Save", "Name_Read", "Name_Exit_LogIn"}) EXPECT_FALSE(cloud.shows(hidden));
    EXPECT_EQ(game.count("Hint_Red.png"), 2) << "on the home's cloud button and on the login";

    // Earlier events are dropped, so that ElementsAre(1) below means exactly one login message.
    game.host().takeEvents();
    game.press("Name_LogIn_TapTap").wait(6);
    EXPECT_THAT(game.host().events().messages, ElementsAre(1));
    EXPECT_NE(storedId(), "null") << "the host has stored an id";
    EXPECT_TRUE(game.showsWords("ID:null")) << "the screen waits for the next tap";

    game.press("Name_LogIn_TapTap").wait(1);
    EXPECT_THAT(game.host().events().messages, ElementsAre(1));
    const std::string id = storedId();
    EXPECT_TRUE(game.showsWords("ID:" + id));
    EXPECT_FALSE(cloud.shows("Name_LogIn_TapTap"));
    for (const char* shown : {"Name_Save", "Name_Read", "Name_Exit_LogIn"}) EXPECT_TRUE(cloud.shows(shown));
    EXPECT_EQ(cloud.placeOf("Name_LogIn_Delete"), Point(232, 155));

    game.press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(game.has<UI_Layer_SaveData>());
    EXPECT_EQ(game.count("Hint_Red.png"), 0) << "closing took the home's dot away";
    cloud.open();
    EXPECT_TRUE(game.showsWords("ID:" + id));
    EXPECT_TRUE(cloud.shows("Name_Save"));
}

TEST(CloudSaveScreen, ALoginWithNoServerToReachTellsThePlayerInPlaceOfTheWaitAndLeavesTheScreenLoggedOut) {
    Driver game = atHome();
    game.press("Btn_Map_Id_5").wait(1.5).press("Name_LogIn_TapTap").wait(0.5);
    // The wait overlay is up at half a second and must have given way to the message by one and a
    // half.
    EXPECT_TRUE(game.has<PayShieldLayer>());
    game.wait(1);
    EXPECT_TRUE(game.showsWords(mainText("Host_No_Account").words));
    EXPECT_FALSE(game.has<PayShieldLayer>()) << "nothing is left to wait for";
    // With the waits before it this is longer than the six seconds a login gets in the test above,
    // so an id would be there by now if one were coming.
    game.wait(5).press("Name_LogIn_TapTap").wait(1);
    EXPECT_EQ(storedId(), "null");
    EXPECT_TRUE(game.showsWords("ID:null"));
    EXPECT_TRUE(game.hasButton("Name_LogIn_TapTap"));
    EXPECT_FALSE(game.hasButton("Name_Save"));
}

TEST(CloudSaveScreen, SavesAndShowsTheOutcome) {
    CloudScreen cloud(kNoCopy);
    Driver& game = cloud.game;
    game.press("Name_Save").set("String_Use_Id", "kim").wait(1);  // the host has changed the id meanwhile
    EXPECT_TRUE(game.showsText("SaveEnd_Succse"));
    EXPECT_TRUE(game.showsWords("ID:kim"));
    ASSERT_EQ(cloud.server.requests().size(), 2u);
    EXPECT_THAT(cloud.bodies()[1], testing::HasSubstr(intLine(kCoins, "100")));
    // The id sent is the one held when Name_Save was pressed, mei, although the store says kim by
    // the time the outcome shows.
    EXPECT_THAT(cloud.bodies()[1], testing::EndsWith("<SaveNameId>mei</SaveNameId>"));
    game.press("Name_True").wait(1);
    EXPECT_TRUE(game.has<UI_Layer_SaveData>());
}

TEST(CloudSaveScreen, LoadsANewerCopyThatIsReadAtTheNextStart) {
    CloudScreen cloud(copyWith());
    cloud.game.press("Name_Read").wait(1);
    EXPECT_TRUE(cloud.game.showsText("ReadEnd_Succse"));
    // The loaded copy does not touch the running game: it still has 100 coins, and the 999 appear
    // only after the quit and restart.
    EXPECT_EQ(DataSceneInfo.Coins, 100);
    EXPECT_TRUE(cloud.game.press("Name_True").hasQuit());
    cloud.game.restart();
    EXPECT_EQ(DataSceneInfo.Coins, 999);
    EXPECT_EQ(DataSceneInfo.StorySceneId, 4);
}

TEST(CloudSaveScreen, ALoadOfABadCopyIsRefusedWholeAndTheScreenStays) {
    std::string junk;
    for (int i = 0; i < 100'000; ++i) junk += intLine(fmt::format("Int_Junk_{}", i), "1");
    const struct {
        std::string_view fault;
        std::string more;
        std::string_view coins = "999";
    } faults[] = {
        {"a key the game never uses", intLine("Int_Not_A_Key", "1")},
        {"an int over the user id", intLine("String_Use_Id", "5")},
        {"negative coins", "", "-5"},
        {"coins beyond the ints", "", "99999999999999999999"},
        {"a hundred thousand junk keys", junk},
    };
    for (const auto& [fault, more, coins] : faults) {
        SCOPED_TRACE(fault);
        CloudScreen cloud(copyWith(more, coins));
        // A full copy of the store, to prove that a refused load leaves no part behind, not even
        // the good lines that stood beside the bad one.
        const Store::Values before = store().values();
        cloud.game.press("Name_Read").wait(2);
        EXPECT_TRUE(cloud.game.showsText("ReadEnd_Fail"));
        EXPECT_EQ(store().values(), before);
        cloud.game.press("Name_True").wait(1);
        EXPECT_FALSE(cloud.game.hasQuit());
        EXPECT_TRUE(cloud.game.showsWords("ID:mei"));
        GameControl::SetIntDataInfoValue(SaveKey::kCoins, 5);
        EXPECT_EQ(cloud.game.savedInt(kCoins), 5) << "the save still takes writes";
    }
}

TEST(CloudDeleteDialog, CountsDownFromSixtyAndWorksOnlyAtZero) {
    CloudScreen cloud(copyWith());
    Driver& game = cloud.game;
    game.press("Name_LogIn_Delete").wait(0.5);
    const auto countdown = [&] { return game.text("Delete_WaitTime"); };
    // Whole seconds passed are taken off 60: after 1.5 s it reads 59, after 59.5 s it reads 1, and
    // after 60.2 s it reads 0 and stays there.
    EXPECT_EQ(countdown(), "You can confirm in 60 s");
    EXPECT_EQ(game.wait(1).text("Delete_WaitTime"), "You can confirm in 59 s");
    game.wait(58);
    EXPECT_EQ(countdown(), "You can confirm in 1 s");
    game.press("Name_Delete").wait(0.2);
    EXPECT_TRUE(game.showsText("Data_Delete_Hint"));
    EXPECT_THAT(cloud.server.requests(), IsEmpty());

    game.wait(0.5);
    EXPECT_EQ(countdown(), "You can confirm in 0 s");
    EXPECT_EQ(game.wait(5).text("Delete_WaitTime"), "You can confirm in 0 s");
    game.host().takeEvents();
    game.press("Name_Delete").wait(1);
    EXPECT_TRUE(game.wait(3).showsText("Data_Delete_Succse"));
    // The delete is sent after a read for the same id, so both requests name mei.
    EXPECT_THAT(cloud.bodies(), ElementsAre("<ChannelName>TapTap</ChannelName><ReadNameId>mei</ReadNameId>",
                                            "<ChannelName>TapTap</ChannelName><Delete>mei</Delete>"));
    EXPECT_EQ(game.savedInt(kCoins), 100) << "only the server's copy goes";

    game.press("Name_True");
    EXPECT_THAT(game.host().events().messages, ElementsAre(7));
    EXPECT_TRUE(game.waitFor<SceneBrightfen>(5).has<SceneBrightfen>()) << "the host logged out and restarted";
    EXPECT_EQ(storedId(), "null");
}

TEST(CloudDeleteDialog, CancelledItStartsAfreshAndAFailureGivesTheScreenBack) {
    // Reads still succeed here and only writes fail, so it is the delete itself that gets the
    // error.
    CloudScreen cloud(copyWith(), "mei", kServerError);
    Driver& game = cloud.game;
    game.press("Name_LogIn_Delete").wait(30).press("Name_Cancel").wait(1);
    EXPECT_FALSE(game.has<Layer_Delete_GameData>());
    // Reopened after 30 seconds and a cancel, the countdown is at 60 again and not at 30.
    game.press("Name_LogIn_Delete").wait(0.5);
    EXPECT_EQ(game.text("Delete_WaitTime"), "You can confirm in 60 s");

    game.wait(60).press("Name_Delete").wait(1);
    EXPECT_TRUE(game.showsText("Data_Delete_Fail"));
    game.press("Name_True").wait(1.5);
    EXPECT_FALSE(game.has<Layer_Delete_GameData>());
    EXPECT_TRUE(game.has<UI_Layer_SaveData>());
    EXPECT_THAT(game.host().events().messages, testing::Not(testing::Contains(7)));
    EXPECT_TRUE(game.press("Name_Save").wait(1).showsText("SaveEnd_Fail_Hight")) << "the screen answers again";
}

// Nothing of a player who is not logged in lies on the server, and a log-out would restart the game for nothing.
TEST(CloudDeleteDialog, LoggedOutItSaysThereIsNoCopyAndSendsNothing) {
    CloudScreen cloud(copyWith(), "");
    Driver& game = cloud.game;
    game.host().takeEvents();
    // Half a second beyond the sixty, so that the press counts and the answer comes from the
    // missing login, not from the countdown.
    cloud.confirmAfter("Name_LogIn_Delete", 60.5).wait(3.5);
    EXPECT_TRUE(game.showsText("Data_Delete_None"));
    EXPECT_FALSE(game.showsText("Data_Delete_Succse"));
    EXPECT_FALSE(game.has<Layer_Delete_Hint>());
    game.press("Name_True").wait(1);
    EXPECT_FALSE(game.has<Layer_Delete_GameData>());
    EXPECT_THAT(cloud.server.requests(), IsEmpty());
    EXPECT_THAT(game.host().events().messages, IsEmpty());
    game.press("Name_LogIn_TapTap").wait(0.5);
    EXPECT_THAT(game.host().events().messages, ElementsAre(1)) << "the screen answers again";
}

TEST(CloudLogOutDialog, CountsDownFromTenThenSavesAndHandsTheLogOutToTheHost) {
    CloudScreen cloud(kNoCopy);
    Driver& game = cloud.game;
    game.press("Name_Exit_LogIn").wait(0.5);
    EXPECT_EQ(game.text("Exit_WaitTime"), "You can confirm in 10 s");
    game.wait(5).press("Name_Cancel").wait(1);
    EXPECT_FALSE(game.has<Layer_Delete_GameData>());

    // Reopened, it counts from 10 again: at 9.8 s it still shows 1 and the press is refused, and
    // half a second past ten it shows 0.
    game.press("Name_Exit_LogIn").wait(9.8);
    EXPECT_EQ(game.text("Exit_WaitTime"), "You can confirm in 1 s");
    game.press("Name_Exit_LogIn").wait(0.2);
    EXPECT_TRUE(game.showsText("Data_Delete_Hint"));
    EXPECT_THAT(cloud.server.requests(), IsEmpty());

    game.wait(0.5);
    EXPECT_EQ(game.text("Exit_WaitTime"), "You can confirm in 0 s");
    game.host().takeEvents();
    game.press("Name_Exit_LogIn");
    EXPECT_TRUE(game.showsText("Pay_WaitHint_Language"));
    // The save has to reach the server first, so the message comes at no fixed moment and is
    // waited for.
    game.waitUntil([&] { return game.host().events().messages.size() > 0; }, 5);
    EXPECT_THAT(game.host().events().messages, ElementsAre(7));
    // Both requests are in once the log-out message has come: the progress is saved, under the id
    // mei, before the player is let go.
    ASSERT_EQ(cloud.server.requests().size(), 2u);
    EXPECT_THAT(cloud.bodies()[1], testing::EndsWith("<SaveNameId>mei</SaveNameId>"));
    EXPECT_TRUE(game.waitFor<SceneBrightfen>(5).has<SceneBrightfen>());
    EXPECT_EQ(storedId(), "null");
}

}  // namespace
