// A copy of the pack damaged as a player's might be: each file is refused, by name, as the game first asks for it, and
// a bake mends them all.
#include <gmock/gmock.h>

#include "content/baker/pack.h"
#include "engine/render/bitmap.h"
#include "tests/driver/commands.h"
#include "tests/driver/driver.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"
#include "ui/screens.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// What asks for each file: start-up and the home for the dictionaries, the first story for its script, the first
// kitchen for its counter.
void startIn(Driver& game, std::string_view file) {
    // The expected text ends with the quote and brace that close the reply, so the file must be
    // the last one listed. In a raw string \n stays a backslash and an n, which is how JSON writes
    // a line break, and fmt turns the doubled brace into one.
    EXPECT_THAT(runCommand(game, "start"),
                AllOf(StartsWith(R"({"ok":false,"error":"Some of the game's files are missing or damaged; )"
                                 R"(./play bakes them anew:)"),
                      HasSubstr(fmt::format(R"(\n    {}"}})", file))));
}
// The file's name goes unused here and in the next two, but the parameter lets them all fit the
// pointer type of ask.
void openTheHome(Driver& game, std::string_view) { game.open(Screens::home()).wait(1); }
void openTheFirstStory(Driver& game, std::string_view) { game.open(Screens::story(0, 0)).wait(1); }
void openTheFirstKitchen(Driver& game, std::string_view) { game.openLevel({.restaurant = 0, .level = 0}); }

TEST(DamagedPack, EachFileIsRefusedAsTheGameFirstAsksForItUntilABakeMendsThem) {
    TempFolder pack, elsewhere;
    linkPack(pack.path());
    // A well-formed picture of one pixel, so the kitchen's case is refused for holding the wrong
    // picture and not for being a broken PNG.
    engine::Bitmap(1, 1).savePng(elsewhere.path() / "dot.png");
    const std::string dot = baker::readFile(elsewhere.path() / "dot.png");
    const struct {
        std::string file;
        std::function<void(std::string&)> change;  // none deletes it
        int language = 0;
        bool startsUp = false;
        void (*ask)(Driver&, std::string_view);
    } damages[] = {
        {"GameFonts/Tc/MainInfo.xml", nullptr, 1, false, openTheHome},
        {"GameFonts/Cn/MainInfo.xml", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }, 0, true, startIn},
        {"DataCsv/Story/Story_0.json", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }, 0, false,
         openTheFirstStory},
        {"SceneGame/Scene_0_Canteen/Scene_Node.png", [&](std::string& bytes) { bytes = dot; }, 0, false,
         openTheFirstKitchen},
    };
    // The damages pile up: every round works on the same pack and nothing is mended in between, so
    // later games run with the earlier files still broken. The count after the bake relies on
    // this.
    for (const auto& [file, change, language, startsUp, ask] : damages) {
        SCOPED_TRACE(file);
        if (change) damagePack(pack.path(), file, change);
        if (!change) std::filesystem::remove(pack.path() / file);
        const DriverOptions options{.language = language, .assetFolder = pack.path()};
        auto game = startsUp ? Driver::launched(options) : Driver::loaded(options);
        // Otherwise a file noted as missing would go to reportMissing, if that is set, when the
        // game is destroyed at the end of the round.
        game.allowMissing();
        ask(game, file);
        EXPECT_THAT(engine::assets().damaged(), Contains(file));
    }

    const baker::Plan plan = baker::planPack(baker::Sources(sourceFolder() / "content"));
    // Four damages must give a count of exactly four, so the bake has to leave intact files alone
    // as well as mend the others.
    EXPECT_EQ(baker::bake(plan, pack.path(), 3).baked, std::ssize(damages));
    for (const int language : {0, 1}) {
        auto game = Driver::launched({.language = language, .assetFolder = pack.path()});
        EXPECT_EQ(runCommand(game, "start"), R"({"ok":true})");
        openTheHome(game, "");
        openTheFirstStory(game, "");
        openTheFirstKitchen(game, "");
        EXPECT_THAT(engine::assets().damaged(), IsEmpty());
    }
}

}  // namespace
