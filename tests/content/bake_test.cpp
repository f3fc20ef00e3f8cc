/*
 * Bakes small sources, and cut copies of the real ones, into temporary packs and checks what the
 * baker makes, keeps, removes and refuses. A typical test writes sources into a Bakery, bakes
 * once, changes a source or a baked file, and bakes again. Success is read from the counts in the
 * BakeReport and from the pack's bytes, refusal from the text of the SourceError, which
 * Bakery::fault hands back as a string. The second bake works on the folder the first one filled,
 * so the order of writing and baking within a test is part of what it checks.
 */
#include <fstream>

#include "engine/assets/pack_sums.h"
#include "tests/content/bakery.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Keys are paths relative to the folder and values are whole contents, so packs in two different
// places compare equal exactly when they hold the same files with the same bytes. Folders
// themselves are skipped, so an empty one makes no difference. The map sorts by path, which gives
// callers a fixed order to match against.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = baker::readFile(entry.path());
    }
    return files;
}

// The sources go two folders down, so a baker that read only the top of the content folder would
// find none of them.
void writeExamples(const TempFolder& content) {
    for (const std::string kind : {"texts", "table", "particles", "sounds"}) {
        content.write("deep/down/example." + kind, documentedExample(kind));
    }
}

// The two packs come from equal sources in different folders and are baked with 1 and 4 as the
// last argument. A source path that leaked into an asset, or a result that hung on that argument,
// would make the bytes differ.
TEST(Bake, TheSameSourcesGiveTheSameBytesAndACopiedPackStaysUpToDate) {
    TempFolder here, there, first, second, copy;
    writeExamples(here);
    writeExamples(there);
    const baker::Plan plan = baker::planPack(baker::Sources(there.path()));
    const int assets = baker::bake(baker::planPack(baker::Sources(here.path())), first.path(), 1).baked;
    baker::bake(plan, second.path(), 4);
    // Two empty packs would compare equal as well, so the comparison counts for something only if
    // assets were made.
    EXPECT_GT(assets, 10);
    EXPECT_TRUE(filesIn(first.path()) == filesIn(second.path()));

    // The copied pack lies in a new folder and is baked with the plan of the other sources, so
    // whether an asset is up to date may depend on neither place.
    fs::copy(first.path(), copy.path(), fs::copy_options::recursive);
    const baker::BakeReport again = baker::bake(plan, copy.path(), 4);
    EXPECT_EQ(again.baked, 0);
    EXPECT_EQ(again.unchanged, assets);
}

// Each of the four names is one case. After the second bake "changed" has a new count and "lost"
// has no file, which makes 2 baked; "dropped" has left the source, which makes 1 removed; "kept"
// is in neither number.
TEST(Bake, OnlyWhatChangedOrWentMissingIsBakedAndWhatWasDroppedIsRemoved) {
    Bakery bakery;
    bakery.content.write("a.particles", "kept count=1\nchanged count=1\nlost count=1\ndropped count=1");
    // No source ever made this file. It must outlive the second bake, so removal may not simply
    // clear away whatever the plan does not name.
    bakery.runtime.writeAsset("foreign.txt", "not the baker's");
    bakery.bake();

    bakery.content.write("a.particles", "# moved down\nkept count=1\nchanged count=2\nlost count=1");
    fs::remove(bakery.assets() / "Plist/lost.plist");
    const baker::BakeReport report = bakery.bake();

    EXPECT_EQ(report.baked, 2);
    EXPECT_EQ(report.removed, 1);
    EXPECT_FALSE(fs::exists(bakery.assets() / "Plist/dropped.plist"));
    EXPECT_TRUE(fs::exists(bakery.assets() / "foreign.txt"));
}

// With the baker's own code beside the sources: a change to the code that reads stories bakes the texts again, of
// which the stories are a part, and leaves what other code made alone.
TEST(Bake, AChangeToTheStoriesCodeBakesTheTextsAgain) {
    Bakery bakery;
    const fs::path code = sourceFolder() / "content" / "baker";
    fs::path storiesCode;
    // The file is found by the function it defines, not by its name, so it can be renamed or moved
    // within the folder. The line end before "void" leaves out indented mentions of the function.
    for (const auto& entry : fs::recursive_directory_iterator(code)) {
        if (!entry.is_regular_file()) continue;
        const std::string text = baker::readFile(entry.path());
        bakery.content.write(fs::path("baker") / entry.path().lexically_relative(code), text);
        if (text.find("\nvoid planStories(") != std::string::npos) storiesCode = entry.path().lexically_relative(code);
    }
    // With an empty path the write further down would aim at the folder "baker" itself, so the
    // test stops here.
    ASSERT_FALSE(storiesCode.empty());
    bakery.content.write("a.texts", "[Main]\nYes | Yes | 是");
    bakery.content.write("a.particles", "puff count=1");
    const int assets = bakery.bake().baked;
    // The files under GameFonts stand for everything made from texts. The puff from a.particles
    // lies outside that folder and has to turn up among the unchanged.
    const auto texts = static_cast<int>(filesIn(bakery.assets() / "GameFonts").size());

    // A trailing remark alters the file's bytes but not what the code does, so the baker must go
    // by the code's text and not by whether the result would differ.
    bakery.content.write(fs::path("baker") / storiesCode, baker::readFile(code / storiesCode) + "// read again\n");
    const baker::BakeReport report = bakery.bake();
    EXPECT_GT(texts, 0);
    EXPECT_EQ(report.baked, texts);
    EXPECT_EQ(report.unchanged, assets - texts);
}

// Whatever became of a baked file since, the next bake makes it again, and only it; without the sums that the game
// checks files by, it makes them all again.
TEST(Bake, AFileDamagedSinceItWasBakedIsBakedAgain) {
    Bakery bakery;
    writeExamples(bakery.content);
    const int assets = bakery.bake().baked;
    // The pack as first baked is the measure for every case below. The iterator found next points
    // into this map, so the map has to stay alive and unchanged until the last case is done.
    const auto baked = filesIn(bakery.assets());
    const auto sound = std::ranges::find_if(baked, [](const auto& file) { return file.first.ends_with(".wav"); });
    ASSERT_NE(sound, baked.end());
    const fs::path file = bakery.assets() / sound->first;
    // The lowest bit of the middle byte is turned over. The file keeps its length, so a check by
    // size alone would miss the damage.
    const auto flipOneByte = [&] {
        damagePack(bakery.assets(), sound->first, [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; });
    };
    const struct {
        std::string_view damage;
        std::function<void()> done;
        int bakedAgain;
    } cases[] = {
        {"a byte flipped", flipOneByte, 1},
        {"cut", [&] { fs::resize_file(file, fs::file_size(file) / 2); }, 1},
        {"deleted", [&] { fs::remove(file); }, 1},
        {"another file in its place", [&] { bakery.runtime.writeAsset(sound->first, "RIFF"); }, 1},
        {"the sums deleted", [&] { fs::remove(bakery.assets() / engine::kPackSumsFile); }, assets},
    };
    // The cases share one pack. The bake in each turn repairs what the turn damaged, so the next
    // starts from a whole pack, and comparing all files shows that nothing else was touched.
    for (const auto& [damage, done, bakedAgain] : cases) {
        SCOPED_TRACE(damage);
        done();
        EXPECT_EQ(bakery.bake().baked, bakedAgain);
        EXPECT_TRUE(filesIn(bakery.assets()) == baked);
    }
}

TEST(Bake, AFailingJobIsBlamedOnItsLineAndLeavesTheOldAssetWhole) {
    Bakery bakery;
    const std::string bell = "instrument bell overtones=1,1\n";
    bakery.content.write("a.sounds", bell + "effect ding bell C5");
    bakery.bake();
    const std::string old = bakery.asset("sfx/Effects/ding.wav");

    bakery.content.write("a.sounds", bell + "effect ding bell gain=0 C5");
    // The second attempt must complain just as the first did. Had the failed bake noted the sound
    // as done, the next one would pass over it and report no fault.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(bakery.fault(), "a.sounds:2: sfx/Effects/ding.wav: the sound is silent");
    }
    // Exactly one file may be there, with its old bytes. A half-written file left beside it would
    // be a second entry and fail the match.
    EXPECT_THAT(filesIn(bakery.assets() / "sfx/Effects"), ElementsAre(testing::Pair("ding.wav", old)));
}

// Renaming "spark" to "puff" gives two lines the same output, and the later line is blamed. The
// other name would climb out of Plist by its "..", and is refused although the path starts inside
// the pack.
TEST(Bake, AnOutputIsMadeOnceAndInsideThePack) {
    expectRefused("a.particles", "puff count=1\nspark count=2",
                  {{"spark", "puff", "2: Plist/puff.plist is already made at a.particles:1"},
                   {"spark", "../../spark", "2: 'Plist/../../spark.plist' is no plain path"}});
}

// A copy that broke off leaves a source without its last line's end, and whatever followed is lost: the bake stops
// where it breaks off rather than go on without those assets. So it does where an entry lost all its layers.
TEST(Bake, ASourceCutShortIsRefusedWhereItBreaksOff) {
    for (const std::string file : {"night/puzzle.pictures", "restaurants/29/kitchen.animations",
                                   "restaurants/29/kitchen.table", "home/entry.texts"}) {
        const std::string whole = baker::readFile(sourceFolder() / "content" / file);
        // The cuts fall after a third, after half and two bytes before the end, so the last one
        // loses hardly more than the final line end.
        for (const size_t length : {whole.size() / 3, whole.size() / 2, whole.size() - 2}) {
            std::string cut = whole.substr(0, length);
            while (cut.ends_with('\n')) cut.pop_back();
            SCOPED_TRACE(file + " cut to " + std::to_string(cut.size()));
            Bakery bakery;
            bakery.content.writeCut(file, cut);
            const auto line = std::ranges::count(cut, '\n') + 1;
            EXPECT_EQ(bakery.fault(),
                      fmt::format("{}:{}: the file ends inside this line: is it cut short?", file, line));
            EXPECT_TRUE(fs::is_empty(bakery.assets()));
        }
    }

    // This cut ends neatly after a line end, so the check for a broken last line has nothing to
    // find. Only the entry's missing layers give it away.
    const std::string file = "restaurants/29/kitchen.animations";
    const std::string whole = baker::readFile(sourceFolder() / "content" / file);
    const std::string head = "\nNiuRouWz.csb =\n";
    Bakery bakery;
    bakery.content.writeCut(file, whole.substr(0, whole.find(head) + head.size()));
    EXPECT_THAT(bakery.fault(), testing::MatchesRegex(file + ":[0-9]+: the animation has no layers"));
}

// A source cut at a line end reads as a whole one, with fewer pictures, clips or texts: the lists of what the game asks
// for show what went missing, and which source should have made it.
TEST(Bake, APackWithoutAFileOrATextThatTheGameAsksForIsRefusedNamingItsSource) {
    const struct {
        std::string file;
        int lines;  // that are left of it
        std::string complaint;
        std::string should;
        std::vector<std::string> lacking;
    } cases[] = {
        {"night/puzzle.pictures",
         8,
         "pack.needs:[0-9]+: the game asks for files that no source makes:",
         "make",
         {"SceneHome/UI_House_Top/GuiShi/Btn_Buy.png", "SceneHome/UI_House_Top/GuiShi/Buy_Base.png"}},
        {"restaurants/29/kitchen.animations",
         10,
         "pack.needs:[0-9]+: the game asks for files that no source makes:",
         "make",
         {"GameAction/GameScene/SceneID_29_Act/NiuRou.csb", "GameAction/GameScene/SceneID_29_Act/TangGaiZi.csb"}},
        {"home/home.texts",
         13,
         "texts.needs:[0-9]+: the game asks for texts that no source holds:",
         "hold",
         {"GameFonts/Cn/MainInfo.xml:PauseGame_Level_Lang", "GameFonts/Cn/GuiShi.xml:Level_Diff_Kn"}},
        {"home/home.texts",
         0,
         "texts.needs:[0-9]+: the game asks for texts that no source holds:",
         "hold",
         {"GameFonts/Cn/MainInfo.xml:Btn_Right_Id_0", "GameFonts/Cn/MainInfo.xml:Btn_Right_Id_1"}},
    };
    // Each case gets a fresh copy of the whole content, so the one shortened source is the only
    // thing that can be lacking.
    for (const auto& [file, lines, complaint, should, lacking] : cases) {
        SCOPED_TRACE(file + " cut to " + std::to_string(lines) + " lines");
        TempFolder content;
        fs::copy(sourceFolder() / "content", content.path(), fs::copy_options::recursive);
        std::ifstream whole(content.path() / file);
        std::string head;
        // The number of lines is tested before a line is read, so a case with 0 lines reads
        // nothing and leaves the source empty. Each line kept gets its line end back, so the cut
        // never falls inside one.
        for (std::string line; std::ranges::count(head, '\n') < lines && std::getline(whole, line);)
            head += line + "\n";
        content.write(file, head);
        try {
            // Planning alone must notice the gap; nothing is baked here. The failure below is
            // reached only if planPack returns without throwing.
            baker::planPack(baker::Sources(content.path()));
            ADD_FAILURE() << "the cut source was taken";
        } catch (const baker::SourceError& error) {
            EXPECT_THAT(error.what(), testing::MatchesRegex(complaint + "(\n.*)+"));
            for (const std::string& name : lacking)
                EXPECT_THAT(error.what(),
                            testing::HasSubstr("\n    " + name + ", which " + file + " should " + should));
        }
    }
}

// The last group runs fastest: red goes through 0, 2 and 3 before green begins, 2 x 3 = 6 members
// in all. In the filled text $1 is the choice of the first group and ${2+1} the value of the
// second plus one, so red_2.png gives "red:3".
TEST(Bake, FamiliesMultiplyAndFillInTheirValues) {
    std::vector<std::string> members;
    for (const baker::FamilyMember& member : baker::expandFamily({}, "{red,green}_{0,2..3}.png")) {
        members.push_back(member.name + " " + member.fill({}, "$1:${2+1}"));
    }
    EXPECT_THAT(members, ElementsAre("red_0.png red:1", "red_2.png red:3", "red_3.png red:4", "green_0.png green:1",
                                     "green_2.png green:3", "green_3.png green:4"));
}

}  // namespace
