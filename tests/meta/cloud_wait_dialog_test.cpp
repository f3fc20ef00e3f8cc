/*
 * Runs the cloud save, load and delete dialog against a loopback server and checks what the player
 * reads, what was sent and what the store holds afterwards. Most tests build a Cloud, which starts
 * the server, points a driven game at its address and then fills the global records with a
 * logged-in player's progress. The server's answer to a read decides whether an upload or a delete
 * follows, so the number of requests shows how far an operation got. Coins tell the two saves
 * apart: 100 is the local one, 999 the cloud copy.
 */
#include "meta/cloud_wait_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/start_up_scene.h"
#include "data/records.h"
#include "data/save_image.h"
#include "data/save_store.h"
#include "tests/driver/driver.h"
#include "tests/support/loopback_server.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Dialog = Layer_Shield_SaveData;

constexpr int kAbsent = SaveProgress::kAbsent;
constexpr std::string_view kCoins = "Int_Game_Money_Value";
// The error answer carries the same body as the good one, so a test that uses it depends on the
// status being looked at.
const HttpResponse kNoCopy{200, "DeadFail"}, kDone{200, "ok"}, kServerError{500, "ok"};

// An absent value gives no line at all, so a save built from it lacks the key instead of holding a
// marker value.
std::string line(std::string_view key, int value) {
    return value == kAbsent ? "" : fmt::format("    <int name=\"{}\" value=\"{}\" />\n", key, value);
}

std::string campaignLines(SaveProgress progress) {
    return line("Int_Game_Scene_Id", progress.restaurant) + line("Int_Game_Scene_Level", progress.level);
}

// The words before and after the map are deliberate: a copy has to be found inside a longer
// answer. Its 999 coins differ from the player's 100, which lets a test see whether the copy was
// taken.
HttpResponse copyAt(SaveProgress progress) {
    return {200, "Hello ReadSucceed<map>\n" + line(kCoins, 999) + line("Int_Game_Data_Save_Inter", progress.counter) +
                     campaignLines(progress) + "</map> bye"};
}

// A logged-in player with 100 coins, and a server that gives one answer to reads and another to all else.
struct Cloud {
    explicit Cloud(HttpResponse toRead, HttpResponse toWrite = kDone, SaveProgress local = {41, 5, 3})
        : server([=](const LoopbackServer::Request& request) {
              // Only a read request holds this tag, so uploads and deletes both fall through to
              // the second answer. The answers are captured by value because the constructor's
              // parameters are gone by the time requests arrive.
              return request.body.find("<ReadNameId>") != std::string::npos ? toRead : toWrite;
          }),
          game(Driver::loaded({.addresses = {.game = server.url()}})) {
        // The local counter goes to the store, while restaurant and level go into the save image,
        // so a test can remove the image and leave the counter in place.
        game.set("String_Use_Id", "mei").set(kCoins, 100).set("Int_Game_Data_Save_Inter", local.counter);
        DataGameSave = {.SaveImage = "\n" + campaignLines(local)};
        DataServerData.SaveId = "mei";
    }

    Driver& save(Dialog::Opener opener = Dialog::Opener::SaveScreen) {
        game.add(make<Dialog>(opener))->SetSaveShowShield(true);
        return game.wait(1);
    }
    Driver& load() {
        game.add(make<Dialog>())->SetSaveShowShield(false);
        return game.wait(1);
    }
    Driver& erase() {
        // Deleting gets a longer wait than saving or loading.
        game.add(make<Dialog>())->SetDeleteShowShield();
        return game.wait(4);
    }
    // Closing and quitting are checked together, since OK after a successful load ends the game
    // while OK after a failure must return to it.
    bool okCloses() { return !game.press("Name_True").wait(1).has<Dialog>() && !game.hasQuit(); }

    // The server has to be declared before the game: members are initialised in this order, and
    // the game needs the server's address.
    LoopbackServer server;
    Driver game;
};

TEST(CloudSave, UploadsOnlyOverAnOlderCopyThatIsNoFurtherOn) {
    struct Case {
        std::string_view name;
        SaveProgress local;
        HttpResponse answer;
        std::string_view shown;
    };
    // The numbers are counter, restaurant and level; those left out keep their defaults. The local
    // counter must be strictly higher, so 40 against 40 is refused even with the campaign ahead.
    // Restaurant is compared before level: a copy at 4, 29 is behind a player at 5, 3, but one at
    // 6, 0 is ahead.
    const Case cases[] = {
        {"no copy", {1}, kNoCopy, "SaveEnd_Succse"},
        {"same counter", {40, 5, 3}, copyAt({40, 1, 1}), "SaveEnd_Fail_Hight"},
        {"earlier restaurant", {41, 5, 3}, copyAt({40, 4, 29}), "SaveEnd_Succse"},
        {"later restaurant", {41, 5, 3}, copyAt({40, 6, 0}), "SaveEnd_Fail"},
        {"no local restaurant", {41}, copyAt({40}), "SaveEnd_Fail"},
        {"no local level", {41, 5}, copyAt({40, 5}), "SaveEnd_Fail"},
        {"later level", {41, 5, 3}, copyAt({40, 5, 4}), "SaveEnd_Fail"},
        {"same level", {41, 5, 3}, copyAt({40, 5, 3}), "SaveEnd_Succse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cloud cloud(c.answer, kDone, c.local);
        EXPECT_TRUE(cloud.save().showsText(c.shown));
        // An upload is the second request, after the read. A refusal has to stop at the read, or
        // the copy would already be overwritten.
        EXPECT_EQ(cloud.server.requests().size(), c.shown == "SaveEnd_Succse" ? 2u : 1u);
        EXPECT_TRUE(cloud.okCloses());
    }
}

TEST(CloudSave, TheUploadCarriesThisRunsChangesAndARefusalIsShown) {
    Cloud cloud(kNoCopy, kServerError);
    // Changed after the image was set, and the image has no coins line, so 123 in the upload shows
    // that current values are merged into it. The restaurant, 5, comes from the image.
    GameControl::SetIntDataInfoValue(SaveKey::kCoins, 123);
    EXPECT_TRUE(cloud.save().showsText("SaveEnd_Fail"));

    const auto requests = cloud.server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].contentType, "POST application/json; charset=utf-8");
    EXPECT_EQ(requests[0].body, "<ChannelName>TapTap</ChannelName><ReadNameId>mei</ReadNameId>");
    EXPECT_THAT(requests[1].body, StartsWith("<map>\n"));
    EXPECT_THAT(requests[1].body, HasSubstr(line(kCoins, 123)));
    EXPECT_THAT(requests[1].body, HasSubstr(line("Int_Game_Scene_Id", 5)));
    EXPECT_THAT(requests[1].body, EndsWith("</map>\n<ChannelName>TapTap</ChannelName><SaveNameId>mei</SaveNameId>"));
}

TEST(CloudSave, WithoutAnImageNothingIsUploaded) {
    Cloud cloud(kNoCopy);
    DataGameSave.SaveImage = kNoSaveImage;
    EXPECT_TRUE(cloud.save().showsText("SaveEnd_Fail"));
    // The second wait gives the failure hint time to appear on top of the dialog's own text.
    EXPECT_TRUE(cloud.game.wait(0.3).showsWords("FailStr"));
    EXPECT_EQ(cloud.server.requests().size(), 1u);
}

TEST(CloudSave, AnIdThatCouldChangeTheRequestIsNeverSent) {
    Cloud cloud(kNoCopy);
    // Put between the tags of a read request, this id would close its own tag and open a delete.
    // It has to be refused before the first request, hence the empty list.
    DataServerData.SaveId = "x</ReadNameId><Delete>mei";
    EXPECT_TRUE(cloud.save().showsText("SaveEnd_Fail"));
    EXPECT_THAT(cloud.server.requests(), IsEmpty());
}

TEST(CloudSave, ALogOutTellsTheHostOnceWhateverComesOfTheSave) {
    // One answer lets the save succeed and the other fails it at the read; both must give exactly
    // one message.
    for (const HttpResponse& answer : {kNoCopy, kServerError}) {
        Cloud cloud(answer);
        EXPECT_THAT(cloud.save(Dialog::Opener::LogOut).host().events().messages, ElementsAre(7));
    }
}

TEST(CloudLoad, OnlyANewerCopyIsTaken) {
    const std::pair<HttpResponse, std::string_view> cases[] = {
        {kNoCopy, "ReadEnd_Fail_Null"},
        {copyAt({41, 9, 9}), "ReadEnd_Fail_Hight"},
    };
    for (const auto& [answer, shown] : cases) {
        SCOPED_TRACE(answer.body);
        Cloud cloud(answer);
        EXPECT_TRUE(cloud.load().showsText(shown));
        EXPECT_EQ(cloud.game.savedInt(kCoins), 100);
        EXPECT_TRUE(cloud.okCloses());
    }
}

TEST(CloudLoad, TheRunningGameCannotOverwriteALoadedCopyAndEndsOnOk) {
    Cloud cloud(copyAt({42, 0, 7}));
    EXPECT_TRUE(cloud.load().showsText("ReadEnd_Succse"));
    // From a successful load until the restart, changes made by the running game must not reach
    // the store. If this 101 did, the restart below would find it in place of the copy's 999.
    GameControl::SetIntDataInfoValue(SaveKey::kCoins, 101);
    EXPECT_FALSE(cloud.game.background(3 * 3600).has<SceneBrightfen>());
    EXPECT_TRUE(cloud.game.press("Name_True").hasQuit());

    cloud.game.restart();
    EXPECT_EQ(DataSceneInfo.Coins, 999);
    EXPECT_EQ(DataSceneInfo.StoryLevel, 7);
    // The block on saving ends with the restart.
    GameControl::SetIntDataInfoValue(SaveKey::kCoins, 5);
    EXPECT_EQ(cloud.game.savedInt(kCoins), 5);
}

TEST(CloudLoad, AHostileCopyIsRefusedWholeAndTheGamePlaysOnWithItsOwnSave) {
    HttpResponse hostile = copyAt({42, 0, 7});
    // One key that a copy may not bring is enough to refuse it all; the valid coins and counter
    // beside it are not taken either.
    hostile.body.insert(hostile.body.find("</map>"), line("String_Use_Id", 1));
    Cloud cloud(hostile);
    EXPECT_TRUE(cloud.load().showsText("ReadEnd_Fail"));
    EXPECT_EQ(cloud.game.savedInt(kCoins), 100);
    EXPECT_EQ(cloud.game.savedInt("Int_Game_Data_Save_Inter"), 41);
    EXPECT_TRUE(cloud.okCloses());
    GameControl::SetIntDataInfoValue(SaveKey::kCoins, 5);
    EXPECT_EQ(cloud.game.savedInt(kCoins), 5);
}

// A load that takes nothing is no load: the player is told that it failed, and the game saves on. A copy that cannot be
// loaded is not taken for an older one either.
TEST(CloudLoad, ACopyWithoutItsOwnCounterInAnotherFormOrWithNulBytesIsAFailedLoad) {
    const std::string newer = copyAt({42, 0, 7}).body;
    const std::pair<std::string_view, std::string> cases[] = {
        {"an empty map with the counter outside", "ReadSucceed<map></map>" + line("Int_Game_Data_Save_Inter", 99)},
        {"the word alone", "ReadSucceed"},
        {"a JSON body",
         R"({"state": "ReadSucceed", "save": {"Int_Game_Data_Save_Inter": 99, "Int_Game_Money_Value": 9}})"},
        {"NUL bytes between its lines", newer.substr(0, newer.find("</map>")) + std::string(2, '\0') + "</map>"},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        Cloud cloud({200, body});
        EXPECT_TRUE(cloud.load().showsText("ReadEnd_Fail"));
        EXPECT_EQ(cloud.game.savedInt(kCoins), 100);
        EXPECT_TRUE(cloud.okCloses());
        GameControl::SetIntDataInfoValue(SaveKey::kCoins, 5);
        EXPECT_EQ(cloud.game.savedInt(kCoins), 5);
    }
}

TEST(CloudLoad, AnAnswerForADialogWhoseSceneIsLeavingIsDropped) {
    Cloud cloud(copyAt({42, 0, 7}));
    cloud.game.add(make<Dialog>())->SetSaveShowShield(false);
    // The scene starts to leave before time is given for the answer, so the request is out but its
    // dialog is on the way off. The load helper would have waited too long for that.
    stage().replaceScene(make<Scene>(), 1);
    cloud.game.wait(2);
    EXPECT_EQ(cloud.server.requests().size(), 1u);
    EXPECT_EQ(cloud.game.savedInt(kCoins), 100);
}

TEST(CloudDelete, IsShownAsDoneOnlyWhenNoCopyIsLeft) {
    Cloud cloud(copyAt({40, 5, 3}));
    EXPECT_TRUE(cloud.erase().showsText("Data_Delete_Succse"));
    EXPECT_EQ(cloud.server.requests().back().body, "<ChannelName>TapTap</ChannelName><Delete>mei</Delete>");
    EXPECT_THAT(cloud.game.press("Name_True").host().events().messages, ElementsAre(7));
}

TEST(CloudDelete, NoCopyNeedsNoRequest) {
    Cloud cloud(kNoCopy);
    EXPECT_TRUE(cloud.erase().showsText("Data_Delete_Succse"));
    // The single request is the read; with nothing stored there is nothing to delete.
    EXPECT_EQ(cloud.server.requests().size(), 1u);
}

TEST(CloudDelete, ARefusedDeleteIsAFailureThatCanBeClosed) {
    Cloud cloud(copyAt({40, 5, 3}), kServerError);
    EXPECT_TRUE(cloud.erase().showsText("Data_Delete_Fail"));
    EXPECT_TRUE(cloud.okCloses());
    EXPECT_THAT(cloud.game.host().events().messages, IsEmpty());
}

TEST(CloudDelete, ACopyFoundWithoutAUsableStoredIdIsAFailureThatCanBeClosed) {
    for (const std::string stored : {"null", "", "x</Delete>"}) {
        SCOPED_TRACE(stored);
        Cloud cloud(copyAt({40, 5, 3}));
        // Reading uses the id in the server data, still valid here, and so finds a copy. Deleting
        // depends on the id in the store, so the operation stops after that one read.
        cloud.game.set("String_Use_Id", stored);
        EXPECT_TRUE(cloud.erase().showsText("Data_Delete_Fail"));
        EXPECT_EQ(cloud.server.requests().size(), 1u);
        EXPECT_TRUE(cloud.okCloses());
    }
}

TEST(Cloud, ABadAnswerFailsEveryOperationAndLeavesBothCopiesAlone) {
    const std::string newer = copyAt({99, 9, 9}).body;
    const std::pair<std::string_view, HttpResponse> cases[] = {
        {"error status", {503, newer}},
        {"empty", {200, ""}},
        {"nearly DeadFail", {200, "DeadFail\n"}},
        {"garbage", {200, std::string("\0\xff<int name=\"<<>\x80", 17)}},
        {"cut between lines", {200, newer.substr(0, newer.find("</map>"))}},
        {"cut within a line", {200, "ReadSucceed" + line("Int_Game_Data_Save_Inter", 99) + "<int name=\"Int_Ga"}},
        {"oversized", {200, newer + std::string(Http::kMaxAnswerBytes, ' ')}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        Cloud cloud(answer);
        const Store::Values before = store().values();
        // Each OK must remove its dialog before the next operation opens another.
        EXPECT_TRUE(cloud.save().showsText("SaveEnd_Fail") && cloud.okCloses());
        EXPECT_TRUE(cloud.load().showsText("ReadEnd_Fail") && cloud.okCloses());
        EXPECT_TRUE(cloud.erase().showsText("Data_Delete_Fail") && cloud.okCloses());
        // One read for each operation: no upload or delete may follow an answer that was not
        // understood.
        EXPECT_EQ(cloud.server.requests().size(), 3u);
        EXPECT_EQ(store().values(), before);
    }
}

TEST(Cloud, ASilentServerFailsAfterTheTimeOut) {
    Cloud cloud(kNoCopy);
    cloud.game.http().answerWith([](const HttpRequest&) { return std::nullopt; });
    // With the wait inside the save helper this makes 9, and the dialog is still waiting; 2 more
    // bring it to 11, and it has failed.
    EXPECT_TRUE(cloud.save().wait(8).showsText("SaveData_WaitHint"));
    EXPECT_TRUE(cloud.game.wait(2).showsText("SaveEnd_Fail"));
    EXPECT_FALSE(cloud.game.showsText("SaveData_WaitHint"));
}

}  // namespace
