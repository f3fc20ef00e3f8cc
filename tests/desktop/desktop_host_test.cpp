#include <gmock/gmock.h>

#include "tests/driver/driver.h"

namespace {

TEST(DesktopHost, LogsInOnALaterFrameWithAnIdThatOutlastsALogOut) {
    auto game = Driver::loaded();
    const auto userId = [] { return engine::store().getString("String_Use_Id", "null"); };
    ChannelLoginGameC(Java_Type_Enum::CloudLogin);
    EXPECT_EQ(userId(), "null");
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
    EXPECT_EQ(userId(), first);
}

TEST(DesktopHost, SaysThatThereIsNoStoreAndPlaysEffectsFromThePack) {
    auto game = Driver::loaded();
    CommentGoodGameC();
    EXPECT_TRUE(game.wait(1.3).showsWords("There is no store here"));

    game.audioDevice().effects.clear();
    playSoundFromCpp(1, 13, 0);
    playSoundFromCpp(2, 3, 1);
    ASSERT_EQ(game.audioDevice().effects.size(), 2u);
    EXPECT_EQ(game.audioDevice().effects[0].filename(), "1_13.wav");
    EXPECT_EQ(game.audioDevice().effects[1].filename(), "2_3_1.wav");
}

}  // namespace
