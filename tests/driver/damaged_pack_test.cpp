// A copy of the pack damaged as a player's might be: start-up is refused, naming each file, until a bake mends them.
#include <gmock/gmock.h>

#include "content/baker/pack.h"
#include "engine/render/bitmap.h"
#include "tests/driver/commands.h"
#include "tests/driver/driver.h"
#include "tests/support/paths.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

TEST(DamagedPack, StartIsRefusedNamingEachFileUntilABakeMendsThem) {
    TempFolder pack, elsewhere;
    linkPack(pack.path());
    engine::Bitmap(1, 1).savePng(elsewhere.path() / "dot.png");
    const std::string dot = baker::readFile(elsewhere.path() / "dot.png");
    const struct {
        std::string file;
        std::function<void(std::string&)> change;  // none deletes it
    } damages[] = {
        // Of the same size, and found only as start-up reads it.
        {"GameFonts/Cn/MainInfo.xml", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }},
        {"DataCsv/Story/Story_0.json", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"GameFonts/Tc/MainInfo.xml", nullptr},
        {"SceneGame/Scene_0_Canteen/Scene_Node.png", [&](std::string& bytes) { bytes = dot; }},
    };
    for (const auto& [file, change] : damages) {
        SCOPED_TRACE(file);
        if (change) damagePack(pack.path(), file, change);
        if (!change) std::filesystem::remove(pack.path() / file);
        auto game = Driver::launched({.assetFolder = pack.path()});
        game.allowMissing();
        EXPECT_THAT(runCommand(game, "start"),
                    AllOf(StartsWith(R"({"ok":false,"error":"Some of the game's files are missing or damaged; )"
                                     R"(./play bakes them anew:)"),
                          HasSubstr(R"(\n    )" + file)));
    }

    const baker::Plan plan = baker::planPack(baker::Sources(sourceFolder() / "content"));
    EXPECT_EQ(baker::bake(plan, pack.path(), 3).baked, std::ssize(damages));
    auto game = Driver::launched({.assetFolder = pack.path()});
    EXPECT_EQ(runCommand(game, "start"), R"({"ok":true})");
}

}  // namespace
