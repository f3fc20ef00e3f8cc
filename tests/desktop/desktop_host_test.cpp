/*
 * Drives a loaded game through the desktop versions of the channel calls: login, logout, the store
 * comment and sound effects. Each result is read from the store, the words on screen or the fake
 * audio device, after enough frames have run for it to appear.
 */
#include <gmock/gmock.h>

#include <set>

#include "tests/driver/driver.h"
#include "ui/texts.h"

namespace {

// Nothing is asked of the server at a login: it only has to be named.
const ServerAddresses kCloudServer{.game = "http://127.0.0.1:9"};

TEST(DesktopHost, LogsInOnALaterFrameWithAnIdThatOutlastsALogOut) {
    auto game = Driver::loaded({.addresses = kCloudServer});
    // The default is the same word that a logout leaves, so a missing id and a cleared one look
    // alike here.
    const auto userId = [] { return engine::store().getString("String_Use_Id", "null"); };
    ChannelLoginGameC(Java_Type_Enum::CloudLogin);
    EXPECT_EQ(userId(), "null");
    // The login call only asks; the id is stored during this step, which is why it is still
    // \"null\" just before.
    game.step();
    const std::string first = userId();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{16}"));

    ChannelLoginGameC(Java_Type_Enum::LogOut);
    game.wait(1);
    EXPECT_EQ(userId(), "null");
    EXPECT_EQ(game.scene(), "SceneBrightfen");

    game.restart();
    ChannelLoginGameC(Java_Type_Enum::SecondCloudLogin);
    game.step();
    // The logout cleared the stored user id, so the same id after a restart and another kind of
    // login must come from somewhere that outlives both.
    EXPECT_EQ(userId(), first);
}

TEST(DesktopHost, WithoutACloudServerItRefusesEveryLoginAndSaysWhyInThePlayersLanguage) {
    std::set<std::string> said;
    for (const int language : {0, 1}) {
        auto game = Driver::loaded({.language = language});
        for (const auto login : {Java_Type_Enum::CloudLogin, Java_Type_Enum::SecondCloudLogin}) {
            ChannelLoginGameC(login);
            game.wait(1.3);
            EXPECT_EQ(engine::store().getString("String_Use_Id", "null"), "null");
            const std::string words = mainText("Host_No_Account").words;
            EXPECT_TRUE(game.showsWords(words)) << words;
            said.insert(words);
        }
    }
    // Four refusals go into the set. Two entries remain only if both logins say the same within a
    // language and the languages differ.
    EXPECT_EQ(said.size(), 2u) << "one sentence in each language";
}

TEST(DesktopHost, SaysThatThereIsNoStoreAndPlaysEffectsFromThePack) {
    auto game = Driver::loaded();
    CommentGoodGameC();
    EXPECT_TRUE(game.wait(1.3).showsWords("There is no store here"));

    // Sounds played so far are dropped, so the count and the positions below belong to these two
    // calls.
    game.audioDevice().effects.clear();
    // A last argument of 0 adds nothing to the file name, while the 1 below adds \"_1\".
    playSoundFromCpp(1, 13, 0);
    playSoundFromCpp(2, 3, 1);
    ASSERT_EQ(game.audioDevice().effects.size(), 2u);
    EXPECT_EQ(game.audioDevice().effects[0].filename(), "1_13.wav");
    EXPECT_EQ(game.audioDevice().effects[1].filename(), "2_3_1.wav");
}

}  // namespace
