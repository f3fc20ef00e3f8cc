#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "tests/support/test_runtime.h"

namespace {

using engine::assets;
using testing::ElementsAre;

TEST(Assets, NoNameReachesOutsideTheFolder) {
    TestRuntime runtime;
    runtime.writeAsset("a/b.txt", "inside");
    runtime.saveFolder.write("secret", "outside");
    EXPECT_EQ(assets().read("a/b.txt"), "inside");

    const std::string sibling = runtime.saveFolder.path().filename() / "secret";
    const std::filesystem::path& folder = runtime.ownAssets.path();
    std::filesystem::create_directory_symlink(runtime.saveFolder.path(), folder / "door");
    std::filesystem::create_symlink("circle", folder / "circle");
    std::filesystem::create_symlink("a/b.txt", folder / "alias");
    EXPECT_EQ(assets().read("alias"), "inside");

    const std::string names[] = {
        runtime.saveFolder.path() / "secret", "../" + sibling, "a/../../" + sibling, "a", "", "door/secret", "circle"};
    for (const std::string& name : names) {
        EXPECT_FALSE(assets().exists(name) || assets().locate(name) || assets().read(name)) << name;
    }
}

TEST(Assets, AHugeOrDeeplyNestedFileIsOnlyUnreadable) {
    TestRuntime runtime;
    runtime.writeAsset("huge.xml", "<plist>");
    std::filesystem::resize_file(runtime.ownAssets.path() / "huge.xml", 1LL << 40);  // a hole, which takes no room
    std::string deep;
    for (int level = 0; level < 200'000; ++level) deep += "<dict>";
    runtime.writeAsset("deep.xml", "<plist>" + deep);

    for (const char* name : {"huge.xml", "deep.xml"}) {
        EXPECT_TRUE(assets().dictionary(name).empty());
        EXPECT_TRUE(runtime.logged(name));
    }
}

TEST(Assets, ReadsPropertyListsAndNotesTheTextsFoundAndWhatIsMissingOrCorrupt) {
    TestRuntime runtime;
    runtime.writeAsset("good.xml", R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>Dish</key> <string>饺子 &amp; tea</string> <key>Blank</key> <string> </string>
        <key>Speed</key> <real>1.5</real> <key>Loops</key> <true/> </dict></plist>)");
    runtime.writeAsset("cut.xml", "<plist><dict><key>Dish</key><str");

    EXPECT_EQ(assets().dictionary("good.xml"),
              (engine::Dictionary{{"Dish", "饺子 & tea"}, {"Blank", " "}, {"Speed", "1.5"}, {"Loops", "true"}}));
    EXPECT_EQ(assets().text("good.xml", "Soup"), "");
    EXPECT_EQ(assets().text("good.xml", "Dish") + assets().text(std::string("good.xml"), "Dish"),
              "饺子 & tea饺子 & tea");
    EXPECT_TRUE(assets().dictionary("cut.xml").empty());
    EXPECT_TRUE(assets().dictionary("none.xml").empty());
    EXPECT_FALSE(assets().exists("only asked about"));

    EXPECT_THAT(assets().missing().files, ElementsAre("cut.xml", "none.xml"));
    EXPECT_THAT(assets().missing().keys, ElementsAre("good.xml:Soup"));
    EXPECT_THAT(assets().foundTexts(), ElementsAre("good.xml:Dish"));
    EXPECT_TRUE(runtime.logged("cut.xml"));
}

}  // namespace
