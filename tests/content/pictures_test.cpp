/*
 * Bakes drawings written as text and checks the pictures by single pixels, by size and by the
 * complaints about faulty sources. Baked decodes a finished PNG, and the tests compare its pixels
 * with numbers that follow from the drawing. One test walks the whole real pack instead and holds
 * each kitchen picture against the marks in the real sources. The rest write small sources into a
 * Bakery, bringing in the shared shapes where a drawing needs them.
 */
#include <png.h>

#include <array>
#include <regex>

#include "content/baker/pictures/pictures.h"
#include "content/baker/pictures/sheet.h"
#include "tests/content/bakery.h"

namespace {

using Pixel = std::array<int, 4>;

// Holds one decoded picture. The format is taken as the file has it and four bytes are read for
// each pixel, so it suits only files with 8-bit red, green, blue and alpha.
class Baked {
public:
    // The first call reads the header, which tells how large the buffer must be before the second
    // can fill it. The width and height stay in image_ afterwards, and the other methods rely on
    // them.
    explicit Baked(const std::filesystem::path& file) {
        if (!png_image_begin_read_from_file(&image_, file.c_str())) throw std::runtime_error(file);
        bytes_.resize(PNG_IMAGE_SIZE(image_));
        png_image_finish_read(&image_, nullptr, bytes_.data(), 0, nullptr);
    }
    Baked(const Bakery& bakery, const std::string& name) : Baked(bakery.assets() / name) {}

    std::pair<int, int> size() const { return {image_.width, image_.height}; }
    // Whether anything solid lies on the outermost rows and columns, where the picture would cut it.
    bool meetsItsEdge() const {
        // Alpha of 128 or less does not count, so a faint shadow or a soft rim may touch the edge.
        constexpr int kSolid = 128;
        const int width = image_.width, height = image_.height;
        for (int x = 0; x < width; ++x) {
            if (at(x, 0)[3] > kSolid || at(x, height - 1)[3] > kSolid) return true;
        }
        for (int y = 0; y < height; ++y) {
            if (at(0, y)[3] > kSolid || at(width - 1, y)[3] > kSolid) return true;
        }
        return false;
    }
    // With y up.
    Pixel at(int x, int y) const {
        // The file's rows run from the top down, so y is turned over: in a picture 20 high, y=2
        // reads row 17. A position past the end of the buffer throws instead of reading beyond it.
        const uint8_t* pixel = &bytes_.at(((image_.height - 1 - y) * image_.width + x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    // libpng's simplified interface wants the version set and the other fields zero before the
    // first call, and this initializer does both.
    png_image image_{.version = PNG_IMAGE_VERSION};
    std::vector<uint8_t> bytes_;
};

void addSharedShapes(const Bakery& bakery) {
    std::filesystem::copy(sourceFolder() / "content/shapes", bakery.content.path() / "shapes");
}

// The number n is 9 and 10, so the heights are 9*2+2 = 20 and 10*2+2 = 22, while the colours are
// dealt out in order from the first member. The box covers x 30 to 40 in the top 5 rows, where
// 35,18 falls. Straight alpha keeps its white at 255 beside alpha 128; multiplied in, it would
// read 128.
TEST(BakedPictures, LayersLieWhereTheyArePlacedWithStraightAlpha) {
    Bakery bakery;
    addSharedShapes(bakery);
    bakery.content.write("a.pictures", R"(folder Art
P_{09..10}.png 40x{n*2+2} = fill c={n: #ff0000 | #00ff00} size=10 at=5,5
    fill c=#ffffff80 box=75%,0,25%,5
)");
    bakery.bake();

    const Baked first(bakery, "Art/P_09.png"), second(bakery, "Art/P_10.png");
    EXPECT_EQ(first.size(), std::pair(40, 20));
    EXPECT_EQ(second.size(), std::pair(40, 22));
    EXPECT_EQ(first.at(2, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(second.at(2, 2), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(first.at(35, 18), (Pixel{255, 255, 255, 128}));
    EXPECT_EQ(first.at(2, 18)[3], 0);
}

// Soup.png names Full.png where its size would stand. The contents must match at the same point in
// both, so that one can be laid over the other, while at 60,20 the bowl is solid in the full
// picture and clear in the bare one.
TEST(BakedPictures, ABareVesselIsAnOverlayOfItsContents) {
    Bakery bakery;
    addSharedShapes(bakery);
    bakery.content.write("a.pictures", "Full.png 120x100 = bowl soup=red\nSoup.png Full.png = bowl soup=red bare");
    bakery.bake();

    const Baked full(bakery, "Full.png"), soup(bakery, "Soup.png");
    EXPECT_EQ(soup.at(60, 55), full.at(60, 55));
    EXPECT_EQ(full.at(60, 20)[3], 255);
    EXPECT_EQ(soup.at(60, 20)[3], 0);
}

// $1 passes the family's word on to the illustration, so one line makes all three states.
// Brightness is the sum of three channels, 765 at most, and the margins of 50 and 150 keep small
// changes in the drawing from failing the test.
TEST(BakedPictures, AnIllustrationIsPalerRawAndDarkerBurnt) {
    Bakery bakery;
    bakery.content.write("a.pictures", "{raw,ripe,burnt}.png 32x32 = noto:tangerine $1");
    bakery.bake();

    const auto brightness = [&](const std::string& name) {
        const Pixel pixel = Baked(bakery, name).at(16, 12);
        return pixel[0] + pixel[1] + pixel[2];
    };
    EXPECT_GT(brightness("raw.png"), brightness("ripe.png") + 50);
    EXPECT_LT(brightness("burnt.png"), brightness("ripe.png") - 150);
}

// A box is measured where it lands on the picture: after its place, its turn, the fitting of its design and the shapes
// around it.
TEST(BakedPictures, ADrawingPastItsCanvasIsRefusedUnlessThePictureBleeds) {
    struct Case {
        std::string picture, fault;
    };
    // A dot of size 30 at x=30 reaches 30+15 = 45, so 5 past a width of 40. Turned by 45 degrees,
    // the square around a dot of size 34 reaches about 24 from the centre, more than the 20 there
    // are. The dot in "pair" ends at 32+12 = 44, but at half size the whole pair fits.
    const Case cases[] = {
        {"P.png 40x40 = dot size=30 at=20,20", "no fault"},
        {"P.png 40x40 = dot size=30 at=21,20", "no fault"},  // the width of an outline
        {"P.png 40x40 = dot size=30 at=30,20", "\"dot\" runs 5 past the right edge of the 40x40 picture"},
        {"P.png 40x40 = dot size=20 at=20,36", "\"dot\" runs 6 past the top edge"},
        {"P.png 40x40 = dot size=34", "no fault"},
        {"P.png 40x40 = dot size=34 rotate=45", "\"dot\" runs 5 past the left edge"},
        {"P.png 40x40 = bar size=40 rotate=30", "no fault"},
        {"P.png 40x40 = pair", "\"dot\" runs 4 past the right edge"},
        {"P.png 40x40 = pair size=50%", "no fault"},
        {"P.png 20x20 = dot\nQ.png 40x40 = P.png size=20 at=35,20", "\"dot\" runs 5 past the right edge"},
        {"P.png 200x200 = dot pile=6", "no fault"},  // the tilted copies at its sides
        {"P.png 40x40 bleeds = dot size=60", "no fault"},
        {"P.png 40x40 bleeds = pair", "no fault"},
    };
    // The shapes are defined in the source itself, so the results do not move when the shared
    // shapes are edited. "no fault" is what fault() returns when the bake goes through.
    for (const Case& test : cases) {
        Bakery bakery;
        bakery.content.write("a.pictures",
                             "shape dot\n  oval w/2 h/2 w/2 h/2 red\nshape bar 40x10\n  rect 0 0 w h 0 red\n"
                             "def pair = dot at=80%,50% size=60%\n" +
                                 test.picture);
        EXPECT_THAT(bakery.fault(), testing::HasSubstr(test.fault)) << test.picture;
    }
}

// The foods, vessels and appliances of every kitchen, as they stand on the counter and in the bubbles, and as the book
// shows them.
TEST(BakedPictures, NoItemOfAKitchenIsCutByItsOwnEdge) {
    namespace fs = std::filesystem;
    // The marks are checked both ways: an unmarked picture must not meet its edge, and a marked
    // one must, or its mark would hide a later mistake.
    const std::set<std::string> bleeding = baker::bleedingPictures(baker::Sources(sourceFolder() / "content"));
    const std::regex item(
        "(SceneGame/Scene_[0-9]+_Canteen/(Foods|Kitchens)/|SceneHome/UI_Layer_Main/(Foods|Kits)Info/"
        "|SceneHome/UI_Layer_Cate/Foods_Cate_).*\\.png");
    std::vector<std::string> cut, markedInVain;
    int items = 0;
    for (const auto& entry : fs::recursive_directory_iterator(packFolder())) {
        const std::string path = fs::relative(entry.path(), packFolder()).string();
        if (!std::regex_match(path, item)) continue;
        ++items;
        const bool meets = Baked(entry.path()).meetsItsEdge();
        if (meets && !bleeding.contains(path)) cut.push_back(path);
        if (!meets && bleeding.contains(path)) markedInVain.push_back(path);
    }
    // If the pattern or the folder matched nothing, both lists would be empty and the test would
    // pass without having looked at a picture.
    EXPECT_GT(items, 2000);
    EXPECT_THAT(cut, testing::IsEmpty());
    EXPECT_THAT(markedInVain, testing::IsEmpty()) << "these do not meet their edge: leave them unmarked";
}

// Box.png uses the edited shape itself and Both.png uses it through Box.png, which makes 2.
// Dot.png stays although its shape stands in the same edited file, so what counts is the shape and
// not the file.
TEST(BakedPictures, EditingAShapeRebakesOnlyThePicturesThatUseIt) {
    Bakery bakery;
    const std::string dot = "shape dot\n  oval 4 4 3 3 red\n";
    bakery.content.write("a.shapes", dot + "shape box\n  rect 0 0 w h 0 red");
    bakery.content.write("a.pictures", "Dot.png 8x8 = dot\nBox.png 8x8 = box\nBoth.png 8x8 = Box.png; dot");
    bakery.bake();

    bakery.content.write("a.shapes", dot + "shape box\n  rect 0 0 w h 0 blue");
    EXPECT_EQ(bakery.bake().baked, 2);
}

// Elsewhere in the sources a "#" line is a remark and braces spell a family. Here both come
// through as written; only the indent of the block is taken off.
TEST(BakedPictures, AVerbatimFileKeepsItsDirectivesAndBraces) {
    Bakery bakery;
    bakery.content.write("a.pictures", "verbatim grey.fsh\n  #ifdef GL_ES\n  void main() {\n  }");
    bakery.bake();
    EXPECT_EQ(bakery.asset("grey.fsh"), "#ifdef GL_ES\nvoid main() {\n}\n");
}

TEST(BakedPictures, TheGuidesExamplesAndEverySharedShapeCanBeDrawn) {
    Bakery bakery;
    addSharedShapes(bakery);
    bakery.content.write("a.shapes", documentedExample("shapes", "PICTURES.md"));
    bakery.content.write("a.pictures",
                         documentedExample("pictures", "PICTURES.md") + "P.png 90x60 = pancake kind=spotted");
    EXPECT_EQ(bakery.fault(), "no fault");
    // A PNG file begins with these four bytes. The escape ends at the P, which is no hexadecimal
    // digit.
    EXPECT_THAT(baker::contactSheet(baker::Sources(bakery.content.path()), "shapes"), testing::StartsWith("\x89PNG"));
}

TEST(BakedPictures, MistakesAreRefused) {
    expectRefused("a.pictures", "shape dot c=red kind=a|b\n  oval 4 4 3 3 c\nA_{0..1}.png 8x8 = none\n  dot c=blue",
                  {{"dot c=blue", "spot", "4: there is no shape \"spot\""},
                   {"dot c=blue", "noto:unheard-of", "4: there is no illustration"},
                   {"c=blue", "colour=blue", "4: \"dot\" has no setting \"colour\""},
                   {"c=blue", "c=bleu", "4: \"bleu\" is no parameter or colour"},
                   {"c=blue", "kind=c", "4: kind cannot be \"c\""},
                   {"c=blue", "c={n: blue}", "4: {n: blue} has no choice for 1"},
                   {"dot c=blue", "(dot", "4: no closing )"},
                   {"dot c=blue", "A_0.png", "4: in a.pictures:3: the drawing contains itself"},
                   {"3 3 c", "3 3", "4: in a.pictures:2: \"oval\" lacks an argument"},
                   {"dot c=blue", std::string(200'000, '('), "4: the line is too long"},
                   {"0..1", "0..999}{0..999}{0..999", "3: the family has too many"},
                   {"8x8", "8x0", "3: expected a size"},
                   {"8x8", "8x8 bleed", "3: expected \"PATH WIDTHxHEIGHT [bleeds] = drawing\""},
                   {"0..1", "0,0", "3: A_0.png is already made"},
                   {"= none\n  dot c=blue", "=", "3: the picture has no layers"}});
}

// Every picture is shown in both languages, so writing that only one of them reads is refused, wherever it comes from.
TEST(BakedPictures, WritingOnAPictureReadsInBothLanguages) {
    // The sign is drawn twice, once with its default "MAX" and once with a choice by n, so foreign
    // writing is tried both as a shape's default and as a setting handed to it.
    const std::string source =
        "shape sign s=\"MAX\"\n  <text>{s}</text>\nA_{0..1}.png 8x8 = sign; sign s={n: 12 | Brightfen}";
    {
        // Accented Latin letters, a long dash, digits and a percent sign count as readable in both
        // languages. The wide digit in the last case below does not, although it is a digit too.
        Bakery bakery;
        bakery.content.write("a.pictures", std::string(source).replace(source.find("12"), 2, "Été–12%"));
        EXPECT_EQ(bakery.fault(), "no fault");
    }

    expectRefused("a.pictures", source,
                  {{"Brightfen", "酒家", "3: in a.pictures:2: \"酒\" reads in one language only"},
                   {"\"MAX\"", "\"福\"", "3: in a.pictures:2: \"福\" reads in one language only"},
                   {"12", "スープ", "3: in a.pictures:2: \"ス\" reads in one language only"},
                   {"12", "국", "3: in a.pictures:2: \"국\" reads in one language only"},
                   {"12", "１２", "3: in a.pictures:2: \"１\" reads in one language only"}});
}

}  // namespace
