/*
 * Tests the driver itself on a small layer of two overlapping-in-name buttons rather than on the
 * game's own screens. The layer notes which button was released, so a test can compare what the
 * driver aimed at with what was hit. The first tests call Driver directly, covering visibility,
 * the save across a restart and the report of missing files; the last two go through runCommand()
 * and check its JSON replies and that a seed repeats a run.
 */
#include "tests/driver/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/engine.h"
#include "tests/driver/commands.h"
#include "tests/support/temp_folder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr const char* kPicture = "PublicRes/Hint_Red.png";

// Two buttons alike, of which the upper one has a caption.
class TwoButtons : public Layer {
public:
    // The buttons stand at x 200 and 500, and the index is also the drawing order, so button 1 is
    // the topmost. Its caption has a key unlike its text, and the text has quotes that JSON must
    // escape.
    TwoButtons() {
        for (const int index : {0, 1}) {
            buttons[index] = add(make<Button>(kPicture), index, {200 + 300.f * index, 100});
            buttons[index]->onTouch([this, index](Button&, TouchPhase phase) {
                if (phase == TouchPhase::Ended) pressed.push_back(index);
            });
        }
        buttons[1]->add(make<Label>("Go \"on\"", "GameFonts/fonts_kl.ttf", 20))->setKey("Go_Key");
    }

    Handle<Button> buttons[2];
    std::vector<int> pressed;
};

TEST(Driver, SeesAndPressesOnlyWhatAPlayerCould) {
    auto game = Driver::loaded();
    const auto screen = game.add(make<TwoButtons>());
    EXPECT_EQ(game.scene(), "TwoButtons");
    EXPECT_EQ(game.count("Hint_Red.png"), 2);
    // A tail has to start at a whole part of the path: Hint_Red.png is one, Red.png is not.
    EXPECT_FALSE(game.shows("Red.png"));

    game.press("Go_Key").press("Hint_Red.png");
    screen->buttons[1]->hide();
    game.press("Hint_Red.png");
    // The caption's key finds button 1, and so does the picture, as the topmost of two. With
    // button 1 hidden, the same picture name finds button 0.
    EXPECT_EQ(screen->pressed, (std::vector{1, 1, 0}));
    EXPECT_FALSE(game.showsText("Go_Key"));
    EXPECT_THROW(game.press("Go_Key"), DriverError);

    // Button 1 is still hidden, so moving button 0 off the left edge leaves no picture in sight.
    screen->buttons[0]->setX(-500);
    EXPECT_FALSE(game.shows("Hint_Red.png"));
}

TEST(Driver, PresetsAndWritesOutlastARestart) {
    auto game = Driver::loaded({.save = {{"Int_Pet_Home_Id", 3}}, .language = 1});
    // The presets are written only when the driver is built, so all three values must come back
    // from the save itself.
    game.set("Mine", true).restart();
    EXPECT_EQ(game.savedInt("Int_Pet_Home_Id"), 3);
    EXPECT_EQ(game.savedInt("Int_Setting_Language"), 1);
    EXPECT_TRUE(game.savedBool("Mine"));
}

TEST(Driver, FailsTheTestWhenThePackLacksSomethingOtherThanAVoice) {
    // The macro wants exactly one failure, so a report of the voice as well would break the test.
    // The game lives in the inner block because the report is made as it is destroyed, and this
    // needs reportMissing set to something that fails a test.
    EXPECT_NONFATAL_FAILURE(
        {
            auto game = Driver::loaded();
            make<Sprite>("Nowhere.png");
            assets().locate("sfx/StorySound/Story_0_0.mp3");
        },
        "Nowhere.png");
}

TEST(DriverCommands, AnswerWithALineOfJsonAndSurviveBadInput) {
    auto game = Driver::loaded();
    const auto screen = game.add(make<TwoButtons>());
    // These two calls leave the sound and the message that the first events command below reports;
    // the second one finds the lists empty.
    playSoundFromCpp(1, 4, 0);
    ChannelLoginGameC(Java_Type_Enum::HomeShown);
    TempFolder folder;

    // The exchanges share one game and run in order: K is null until it is set, and finger 3 stays
    // down across the tap. Each reply need only contain the text given, so some rows show just a
    // beginning or a fragment.
    const std::pair<std::string, std::string> exchanges[] = {
        {"dance", R"({"ok":false,"error":"unknown command: dance"})"},
        {"tap 1", R"({"ok":false,"error":"usage: tap X Y"})"},
        {"caf\xE9\xED\xA0\x80é", "{\"ok\":false,\"error\":\"unknown command: caf\uFFFD\uFFFDé\"}"},
        {"monkey -1", R"({"ok":false,)"},
        {"level", R"({"ok":false,)"},
        {"open 100 0 4 0", R"({"ok":false,"error":"the night market's runs are 0, 1, 2 and 3"})"},
        {"open 102 0 0 0", R"({"ok":false,"error":"restaurant 102 is neither the campaign's nor a stall"})"},
        {"wait nan", R"({"ok":false,)"},
        {"press Nothing", R"({"ok":false,)"},
        {"answer video perhaps", R"({"ok":false,)"},
        {"shot /no/such/folder.png", R"({"ok":false,)"},
        {"get K", R"({"ok":true,"value":null})"},
        {"set K -3", R"({"ok":true})"},
        {"get K", R"({"ok":true,"value":-3})"},
        {"set K false", R"({"ok":true})"},
        {"get K", R"({"ok":true,"value":false})"},
        {"events", R"({"ok":true,"messages":[100],"sounds":[[1,4]],"videos":0})"},
        {"events", R"({"ok":true,"messages":[],"sounds":[],"videos":0})"},
        {"look", R"({"ok":true,"scene":"TwoButtons","layers":["TwoButtons"],"nodes":[{"box":[0.0,0.0,1560.0,720.0]})"},
        {"look", R"("picture":"PublicRes/Hint_Red.png","button":true})"},
        {"look", R"("key":"Go_Key","text":"Go \"on\""})"},
        {"down 3 200 100", R"({"ok":true})"},
        {"tap 500 100", R"({"ok":true})"},
        {"up 3 200 100", R"({"ok":true})"},
        {"missing", R"({"ok":true,"files":[],"keys":[]})"},
        {"shot " + (folder.path() / "a.png").string(), R"({"ok":true})"},
    };
    for (const auto& [command, reply] : exchanges) EXPECT_THAT(runCommand(game, command), HasSubstr(reply)) << command;
    // Finger 3 goes down on button 0 first but lifts last, after the tap on button 1 is over,
    // hence 1 before 0. The refused commands have pressed nothing.
    EXPECT_EQ(screen->pressed, (std::vector{1, 0}));
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "a.png"));
}

TEST(DriverCommands, TheSameSeedGivesTheSameRun) {
    const auto run = [](std::uint32_t seed) {
        auto game = Driver::loaded({.seed = seed});
        const auto screen = game.add(make<TwoButtons>());
        runCommand(game, "monkey 60");
        // The next roll is compared too, which shows whether both runs left the dice at the same
        // place.
        return std::pair(screen->pressed, game.dice().next());
    };
    const auto first = run(1);
    EXPECT_EQ(run(1), first);
    const auto other = run(2);
    // This also guards against a monkey that presses nothing, as two empty lists would be equal.
    EXPECT_NE(other.first, first.first);
    EXPECT_NE(other.second, first.second);
}

}  // namespace
