/*
 * Tests how the game's files are looked up, parsed and checked against the sums packed with them.
 * Each test fills a temporary asset folder through its own `TestRuntime` and then asks through the
 * global `assets()`. What matters is the answer and also the record left behind: files and keys
 * missing, texts found, files damaged and lines logged. `restart` is called where a test needs the
 * sums read again or the records empty.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/pack_sums.h"
#include "engine/base/crc32c.h"
#include "tests/support/test_runtime.h"

namespace {

using engine::assets;
using testing::ElementsAre;

TEST(Assets, NoNameReachesOutsideTheFolder) {
    TestRuntime runtime;
    runtime.writeAsset("a/b.txt", "inside");
    runtime.saveFolder.write("secret", "outside");
    EXPECT_EQ(assets().read("a/b.txt"), "inside");

    // The climbing names reach the secret only if the save folder and the asset folder lie side by
    // side, so the test counts on that.
    const std::string sibling = runtime.saveFolder.path().filename() / "secret";
    const std::filesystem::path& folder = runtime.ownAssets.path();
    std::filesystem::create_directory_symlink(runtime.saveFolder.path(), folder / "door");
    // This link points to itself, so following it never ends; the lookup must answer no instead of
    // throwing.
    std::filesystem::create_symlink("circle", folder / "circle");
    // A link as such is allowed: this one stays inside the folder, while `door` leads out of it.
    std::filesystem::create_symlink("a/b.txt", folder / "alias");
    EXPECT_EQ(assets().read("alias"), "inside");

    // An absolute path, two climbs with `..`, a folder, the empty name, a way through a link and
    // the endless link. Each must be refused by all three ways of asking.
    const std::string names[] = {
        runtime.saveFolder.path() / "secret", "../" + sibling, "a/../../" + sibling, "a", "", "door/secret", "circle"};
    for (const std::string& name : names) {
        EXPECT_FALSE(assets().exists(name) || assets().locate(name) || assets().read(name)) << name;
    }
}

TEST(Assets, AHugeOrDeeplyNestedFileIsOnlyUnreadable) {
    TestRuntime runtime;
    runtime.writeAsset("huge.xml", "<plist>");
    // The size is one tebibyte, so a reader that made room for the whole file before looking at it
    // would fail here.
    std::filesystem::resize_file(runtime.ownAssets.path() / "huge.xml", 1LL << 40);  // a hole, which takes no room
    // 200,000 levels are only about 1.2 MB of text, so size alone need not stop it; a parser that
    // calls itself for each level could run out of stack.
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

    // The entity is decoded, a string of one space is kept, and numbers and flags arrive as text.
    EXPECT_EQ(assets().dictionary("good.xml"),
              (engine::Dictionary{{"Dish", "饺子 & tea"}, {"Blank", " "}, {"Speed", "1.5"}, {"Loops", "true"}}));
    // The file exists but the key does not: the answer is empty, and the pair is noted under
    // `missing().keys`, not under files.
    EXPECT_EQ(assets().text("good.xml", "Soup"), "");
    // Asks once with a literal and once with a `std::string`; the found text must still be noted a
    // single time.
    EXPECT_EQ(assets().text("good.xml", "Dish") + assets().text(std::string("good.xml"), "Dish"),
              "饺子 & tea饺子 & tea");
    EXPECT_TRUE(assets().dictionary("cut.xml").empty());
    EXPECT_TRUE(assets().dictionary("none.xml").empty());
    EXPECT_FALSE(assets().exists("only asked about"));

    // `ElementsAre` wants exactly these entries, so it also proves that `exists` notes nothing.
    // The cut file counts as missing although it is there.
    EXPECT_THAT(assets().missing().files, ElementsAre("cut.xml", "none.xml"));
    EXPECT_THAT(assets().missing().keys, ElementsAre("good.xml:Soup"));
    EXPECT_THAT(assets().foundTexts(), ElementsAre("good.xml:Dish"));
    EXPECT_TRUE(runtime.logged("cut.xml"));
}

// A pack whose sums were written and whose files were then damaged in each way that a file can be: by either way of
// asking, a listed file is used only as it was written, and each damaged one is told of once.
TEST(Assets, AListedFileIsUsedOnlyAsItWasBaked) {
    EXPECT_EQ(engine::crc32c("123456789"), 0xe3069283u);  // the check value of CRC-32C
    TestRuntime runtime;
    engine::PackSums sums;
    // The sums are taken while the four files still hold the same text; the damage has to come
    // after them.
    for (const char* name : {"kept.txt", "flipped.txt", "cut.txt", "gone.txt"}) {
        runtime.writeAsset(name, "as baked");
        sums[name] = engine::sumOf("as baked");
    }
    runtime.writeAsset(engine::kPackSumsFile, engine::packSumsText(sums));
    // Same length as before, so only the checksum can tell the difference, whereas `cut.txt` is
    // shorter as well.
    runtime.writeAsset("flipped.txt", "as bakeD");
    runtime.writeAsset("cut.txt", "as ba");
    std::filesystem::remove(runtime.ownAssets.path() / "gone.txt");
    // A file that the sums do not name is used without a check.
    runtime.writeAsset("unlisted.txt", "as added");

    using Ask = bool (*)(std::string_view);
    const Ask asks[] = {[](std::string_view name) { return assets().read(name).has_value(); },
                        [](std::string_view name) { return assets().locate(name).has_value(); }};
    for (const Ask ask : asks) {
        // Starts the records anew, so that the second way of asking must find and report the
        // damage by itself.
        runtime.restart();
        int told = 0;
        assets().whenDamaged([&] { ++told; });
        // The second round asks for the same files again, and `told` must stay at 3 instead of
        // reaching 6.
        for (int time = 0; time < 2; ++time) {
            EXPECT_TRUE(ask("kept.txt") && ask("unlisted.txt"));
            EXPECT_FALSE(ask("flipped.txt") || ask("cut.txt") || ask("gone.txt"));
        }
        // Asked for in the order flipped, cut, gone but expected by name, so the record is sorted.
        EXPECT_THAT(assets().damaged(), ElementsAre("cut.txt", "flipped.txt", "gone.txt"));
        EXPECT_THAT(assets().missing().files, ElementsAre("cut.txt", "flipped.txt", "gone.txt"));
        EXPECT_EQ(told, 3);
    }
}

// Sums that cannot be read check nothing, and the desktop and the driver refuse such a pack.
TEST(Assets, SumsWithALineThatCannotBeReadAreNoSums) {
    TestRuntime runtime;
    runtime.writeAsset("a.txt", "as baked");
    const std::string line = engine::packSumsText({{"a.txt", engine::sumOf("as baked")}});
    // One stray line, or one character lost from the end, makes the whole list unreadable, the
    // good line included. The intact text comes last and is the one case where both checks expect
    // true.
    for (const std::string& sums : {line + "not a line of sums\n", line.substr(0, line.size() - 1), line}) {
        runtime.writeAsset(engine::kPackSumsFile, sums);
        runtime.restart();
        EXPECT_EQ(engine::readPackSums(runtime.ownAssets.path()).has_value(), sums == line) << sums;
        EXPECT_EQ(assets().checked(), sums == line);
    }
}

}  // namespace
