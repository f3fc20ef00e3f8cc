/*
 * Plays start-up from the logo to the first scene against a simulated host and, where needed, a
 * local server. Most tests begin in `atTitle`, press the start button and compare the message
 * numbers the host received: 2 goes out for a login and 5 once the player is let in. Reading the
 * messages also removes them, so each check sees what was sent since the one before. The waits are
 * tuned to sit just before or after a change.
 */
#include "app/start_up_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/privacy_layer.h"
#include "bridge/ad_and_analysis.h"
#include "data/records.h"
#include "engine/audio/audio.h"
#include "meta/cloud_wait_dialog.h"
#include "tests/driver/driver.h"
#include "tests/support/loopback_server.h"
#include "ui/wait_overlay.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kStart = "Level_BeginGame";

// At the start button of a player who has accepted the notice before, with nothing told to the host yet.
Driver atTitle(DriverOptions options = {}) {
    // Without this value the consent notice would come up and hold back the start button.
    options.save.emplace_back("Bool_Privacy_Value", true);
    auto game = Driver::launched(std::move(options));
    game.wait(5).host().takeEvents();
    return game;
}

std::vector<int> messages(Driver& game) { return game.host().takeEvents().messages; }

TEST(StartUp, AFirstStartLeadsThroughLogoConsentAndLogin) {
    auto game = Driver::launched();
    EXPECT_TRUE(game.wait(1).shows("SceneLoading/logo.png"));
    // The waits add up: at 2.9 seconds the logo is gone and the notice not yet up, and at 3.9 it
    // is there.
    EXPECT_FALSE(game.wait(1.9).has<PrivacyLayer>());
    EXPECT_FALSE(game.shows("SceneLoading/logo.png"));
    EXPECT_TRUE(game.wait(1).showsText("Privacy_Info"));
    EXPECT_THAT(messages(game), IsEmpty());

    // The position is taken once, so the second tap lands on the same spot whatever the first did
    // to the notice. The message list below would show a doubled consent.
    const Point yes = game.button("Name_Yes_Ing")->worldPosition();
    game.tap(yes).tap(yes).wait(1.8);
    EXPECT_TRUE(game.showsText("Loading_Lag"));
    EXPECT_FALSE(game.hasButton(kStart));
    EXPECT_TRUE(audio().isMusicPlaying());

    game.wait(1).press(kStart).step();
    const HostEvents events = game.host().takeEvents();
    // Consent sends 4 and 99, the start button 2 and 5. A later start, with consent already saved,
    // sends 3 in place of 4.
    EXPECT_THAT(events.messages, ElementsAre(4, 99, 2, 5));
    for (const HostCall& call : events.calls) {
        if (call.method != HostMethod::ChannelLoginGameMsg) continue;
        // The login call, numbered 2, carries the stored account; the others carry the word Null.
        EXPECT_EQ(call.text, call.numbers[0] == 2 ? store().getString("String_Anti_Accunt") : "Null");
    }
    EXPECT_FALSE(DataSceneInfo.StartupFlag);
    EXPECT_EQ(game.savedInt("Int_Save_Up_Versions_Id"), 17);

    game.restart().wait(2.2);
    EXPECT_THAT(messages(game), ElementsAre(3, 99));
}

TEST(StartUp, RefusingTheNoticeEndsTheGameAndItAsksAgainInTheFirstLanguage) {
    auto game = Driver::launched();
    const std::string title = game.wait(4).text("Privacy_Name");
    EXPECT_TRUE(game.press("Name_No_Ing").hasQuit());
    EXPECT_THAT(messages(game), IsEmpty());

    // The changed language must not alter the notice, so its title is compared with the one from
    // the first start.
    game.set("Int_Setting_Language", 1).restart().wait(4);
    EXPECT_EQ(game.text("Privacy_Name"), title);
}

TEST(StartUp, TheButtonWorksAgainOnceAnUnansweredLoginsOverlayHasGone) {
    auto game = atTitle();
    // With no answer set the host stays silent, and nothing but the overlay's own time limit of 5
    // seconds can end the wait.
    game.host().loginAnswer.reset();
    game.press(kStart).wait(4.5).press(kStart);
    EXPECT_TRUE(game.has<PayShieldLayer>());
    // The second press comes 4.5 seconds after the first, under the overlay, so a single login is
    // sent.
    EXPECT_THAT(messages(game), ElementsAre(2));

    game.host().loginAnswer = 1;
    // One more second makes 5.5 in all, past the limit, and the press now starts a fresh login.
    game.wait(1).press(kStart).step();
    EXPECT_THAT(messages(game), ElementsAre(2, 5));
}

TEST(StartUp, OnlyAnswerOneLetsThePlayerInAndAnAdultNeedsNoSecondLogin) {
    struct Case {
        int answer;
        bool buttonReady;
        std::vector<int> nextPressSends;
    };
    // Answer 0 leads to another login on the next press. Answer 3 marks an adult, whose next press
    // sends 5 straight away. Answer 2 leaves the flag down at first, yet the button sends a login
    // again later.
    for (const Case& c : {Case{0, true, {2}}, Case{3, true, {5}}, Case{2, false, {2}}}) {
        SCOPED_TRACE(c.answer);
        auto game = atTitle();
        game.host().loginAnswer = c.answer;
        game.press(kStart).step();
        EXPECT_EQ(DataSceneInfo.LoginFlag, c.buttonReady);
        EXPECT_TRUE(DataSceneInfo.StartupFlag);
        EXPECT_THAT(messages(game), ElementsAre(2));
        // The wait of 5.5 seconds outlasts the overlay, which would otherwise swallow the press.
        EXPECT_EQ(messages(game.wait(5.5).press(kStart)), c.nextPressSends);
    }
}

TEST(StartUp, ASecondAnswerLoadsNothingAgain) {
    auto game = atTitle();
    game.press(kStart).step();
    // A second load would overwrite this made-up amount, so 77 surviving shows that the data was
    // left alone.
    DataSceneInfo.Coins = 77;
    AdAndAnalysis::ChanneLoginReturn(1);
    EXPECT_EQ(DataSceneInfo.Coins, 77);
}

TEST(StartUp, AnAdultsCloudSaveRunsWhenDueAndStartUpGoesOnWhateverComesOfIt) {
    struct Case {
        std::string userId;
        int days;
        HttpResponse answer;
        std::size_t requests;
    };
    // No request goes out for an id that is empty or the word null, nor after 2 days; 3 are
    // enough. The answer DeadFail with status 200 brings a second request, while the same body
    // with status 503 does not.
    const Case cases[] = {
        {"null", 5, {200, "DeadFail"}, 0}, {"", 5, {200, "DeadFail"}, 0},  {"mei", 2, {200, "DeadFail"}, 0},
        {"mei", 3, {200, "DeadFail"}, 2},  {"mei", 5, {200, "Hello?"}, 1}, {"mei", 5, {503, "DeadFail"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.userId << ' ' << c.days << ' ' << c.answer.body);
        // The server is declared before the game, so it is destroyed after it and outlives its
        // requests.
        const LoopbackServer server([&](const auto&) { return c.answer; });
        auto game = atTitle(
            {.save = {{"Bool_Anti_Max_Adult", true}, {"String_Use_Id", c.userId}, {"Int_Game_Play_Day_Time", c.days}},
             .addresses = {.game = server.url()}});
        game.press(kStart).step(5);
        EXPECT_THAT(messages(game), ElementsAre(5));
        EXPECT_EQ(server.requests().size(), c.requests);
        // A check that reached the server sets the day count back to 0, even if it failed; a
        // skipped one leaves it.
        EXPECT_EQ(game.savedInt("Int_Game_Play_Day_Time"), c.requests > 0 ? 0 : c.days);
    }
}

TEST(StartUp, ASilentServerHoldsTheCloudCheckOnlyUntilTheTimeOut) {
    auto game = atTitle(
        {.save = {{"Bool_Anti_Max_Adult", true}, {"String_Use_Id", std::string("mei")}, {"Int_Game_Play_Day_Time", 5}},
         .addresses = {.game = "http://127.0.0.1:9"}});
    // Returning nothing leaves the request open, so the game's own time-out has to end it, between
    // 9.5 and 10.5 seconds after the press.
    game.http().answerWith([](const HttpRequest&) { return std::nullopt; });
    game.press(kStart).wait(9.5);
    EXPECT_TRUE(game.has<Layer_Shield_SaveData>());
    EXPECT_THAT(messages(game), IsEmpty());
    EXPECT_TRUE(DataSceneInfo.StartupFlag);

    game.wait(1);
    EXPECT_THAT(messages(game), ElementsAre(5));
    EXPECT_FALSE(DataSceneInfo.StartupFlag);
    EXPECT_EQ(game.wait(2).scene(), "LoadingStory");
}

TEST(StartUp, TheFirstSceneIsThePendingStoryElseThePendingRepairElseHome) {
    struct Case {
        std::vector<SavedValue> save;
        std::string_view scene;
    };
    // The second row has both a story and a repair pending, and the story wins. The third differs
    // in its scene and story numbers and opens the story scene directly.
    const Case cases[] = {
        {{}, "LoadingStory"},
        {{{"Bool_Play_Story", true}, {"Int_Story_Id", 3}, {"Bool_Play_FixCat", true}}, "LoadingStory"},
        {{{"Bool_Play_Story", true}, {"Int_Game_Scene_Id", 1}, {"Int_Story_Id", 2}}, "SceneStory"},
        {{{"Bool_Play_Story", false}, {"Bool_Play_FixCat", true}, {"Int_Fix_Cat_Id", 4}}, "UI_Scene_Fix"},
        {{{"Bool_Play_Story", false}}, "SceneHome"},
    };
    for (const Case& c : cases) {
        // The loop variable must stay a reference, because its address gives the row number in the
        // trace.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(Driver::launched({.save = c.save}).start().scene(), c.scene);
    }
}

TEST(StartUp, TheInfoFileTellsOfANewerVersion) {
    // 211 counts as newer and 210 does not. A number without its closing semicolon is ignored, as
    // are an empty value and any body that comes with status 404.
    const std::pair<HttpResponse, bool> cases[] = {
        {{200, "GameGood:1;CnAndroidVersions:211;"}, true},
        {{200, "CnAndroidVersions:210;"}, false},
        {{200, "CnAndroidVersions:300"}, false},
        {{200, ";CnAndroidVersions:"}, false},
        {{404, "CnAndroidVersions:300;"}, false},
    };
    for (const auto& [answer, newer] : cases) {
        SCOPED_TRACE(answer.body);
        const LoopbackServer server([&](const auto&) { return answer; });
        auto game = atTitle({.addresses = {.info = server.url()}});
        // This has to be an assertion that stops the test, since the next line reads the first
        // request.
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_EQ(server.requests()[0].method + server.requests()[0].path, "GET/GameInfo.txt");
        EXPECT_EQ(DataServerData.NewerVersion, newer);
        EXPECT_EQ(DataServerData.CurrentVersion, !newer);
    }
}

}  // namespace
