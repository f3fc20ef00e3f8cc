/*
 * Checks how labels break, space, shrink and paint text, using sizes and counted pixels. Each test
 * runs on a fresh fixture that first borrows two fonts by path. Layout tests mostly compare one
 * measured label with another, so they need few fixed font widths. Drawing tests put labels on the
 * stage and count pixels of a colour inside rectangles.
 */
#include "tests/support/easel.h"

namespace {

using namespace engine;

constexpr std::string_view kLatin = "GameFonts/fonts_kl.ttf", kChinese = "GameFonts/fonts_In_sea.ttf";

struct Lettering : testing::Test, Easel {
    Lettering() {
        borrowFromPack(kLatin);
        borrowFromPack(kChinese);
    }

    static Size measure(std::string_view text, float wrapWidth = 0, float spacing = 0) {
        auto* label = make<Label>(text, kChinese, 20);
        label->setLineHeight(30);
        label->setWrapWidth(wrapWidth);
        label->setLetterSpacing(spacing);
        return label->size();
    }
};

TEST_F(Lettering, LinesBreakAtSpacesAndAnywhereWhenAWordDoesNotFit) {
    // At width 80 four characters would fit, but 湯 moves down too so that 。 does not start a line.
    // At width 5 nothing fits, yet each line still takes one character.
    const struct {
        std::string_view text;
        float width;
        std::string_view expected;
    } cases[] = {
        {"hot noodle soup", measure("hot noodle so").width, "hot noodle\nsoup"},
        {"hot soup", measure("hot soup").width, "hot soup"},
        {"a nnnnnnnn", measure("nnnnn").width, "a\nnnnnn\nnnn"},
        {"Menu", 5, "M\ne\nn\nu"},
        {"菜單。", 5, "菜\n單\n。"},
        {"a 今天的湯很好喝", measure("a 今天的湯").width, "a 今天的湯\n很好喝"},
        {"今天的湯。好", 80, "今天的\n湯。好"},
    };
    for (const auto& [text, width, expected] : cases) EXPECT_EQ(measure(text, width), measure(expected)) << text;
    // The empty middle line counts: 3 lines of 30 give 90.
    EXPECT_EQ(measure("湯\n\n湯湯"), (Size{40, 90}));
    EXPECT_EQ(measure(""), Size{});
}

TEST_F(Lettering, SpacesLettersApartWithinEachLineAndWrapsByTheWiderLines) {
    // Spacing goes only between letters: 3 * 20 + 2 * 3 = 66.
    EXPECT_EQ(measure("湯湯湯", 0, 3), (Size{66, 30}));
    EXPECT_EQ(measure("湯湯\n湯湯湯\n湯", 0, 3), (Size{66, 90}));
    EXPECT_FLOAT_EQ(measure("hot soup", 0, 3).width, measure("hot soup").width + 7 * 3);
    EXPECT_EQ(measure("hot soup", measure("hot soup").width, 3), measure("hot\nsoup", 0, 3));
    EXPECT_EQ(measure("湯湯湯", 65, 3), measure("湯湯\n湯", 0, 3));

    auto* label = put<Label>({100, 50}, "一一", kChinese, 80);
    label->setLetterSpacing(40);
    EXPECT_EQ(label->size().width, 200);
    // The letters cover x 0 to 80 and 120 to 200, so this strip lies inside the gap.
    const Rect between{{85, 0}, {30, 100}};
    EXPECT_EQ(count(kBlack, between), 30 * 100);
    EXPECT_GT(count(kWhite, {{0, 0}, {85, 100}}), 150);
    // A height of 0 sets no limit here; only the width is fitted.
    label->fitWithin({100, 0});
    EXPECT_NEAR(label->size().width, 100, 0.01) << "the spacing shrinks with the letters";
}

TEST_F(Lettering, IsCountedInCharactersEvenWhenTheBytesAreBroken) {
    EXPECT_EQ(make<Label>("a湯\né", kChinese, 20)->letterCount(), 4);
    // The literal is split because a hex escape would swallow the following a or b. The cut-off
    // pair e6 b9 counts as one character, as does each other stray byte.
    EXPECT_EQ(make<Label>("\xff"
                          "a\xe6\xb9"
                          "b\x80\xe6",
                          kChinese, 20)
                  ->letterCount(),
              6);
}

TEST_F(Lettering, ShrinksNoMoreThanItMustToFit) {
    auto* label = make<Label>("Two bowls of noodles and a jar of rice wine", kLatin, 30);
    const Size natural = label->size();
    label->fitWithin({1000, 100});
    EXPECT_EQ(label->size(), natural);
    label->fitWithin({120, 60});
    EXPECT_NEAR(label->size().width, 120, 0.01);
    // The earlier fit still applies, now to wrapped lines.
    label->setWrapWidth(120);
    EXPECT_LE(label->size().width, 120.01);
    EXPECT_THAT(label->size().height, testing::AllOf(testing::Gt(40), testing::Le(60)));
}

TEST_F(Lettering, BorrowsMissingLettersFromTheFallbackFont) {
    // Must run before the fallback is set.
    EXPECT_EQ(make<Label>("湯", kLatin, 40)->size().width, 0);
    setFallbackFont(kChinese);
    EXPECT_EQ(put<Label>({100, 50}, "湯", kLatin, 40)->size().width, 40);
    EXPECT_GT(count(kWhite, {{80, 25}, {40, 50}}), 100);
}

TEST_F(Lettering, DrawsShadowOutlineAndFaceLetterByLetter) {
    auto* label = put<Label>({100, 60}, "一一", kChinese, 80);
    label->setTextColor(kRed);
    label->setOutline(kGreen, 3);
    label->setShadow(kBlue, {0, -35});
    const Rect left{{}, {95, 100}}, right{{105, 0}, {95, 100}};
    for (const Color coat : {kRed, kGreen, kBlue}) EXPECT_GT(count(coat, right), 150);
    EXPECT_EQ(count(kBlue, {{0, 45}, {200, 55}}), 0);

    // Index 1 is the second letter; its shadow and outline vanish with its face.
    label->setLetterOpacity(1, 0);
    EXPECT_EQ(count(kBlack, right), 95 * 100);
    EXPECT_GT(count(kRed, left), 150);
}

TEST_F(Lettering, IsAsSharpInAnEnlargedWindowAsAtALargerSize) {
    Node* large = put<Label>({100, 50}, "Soup", kLatin, 80);
    const int solid = count(kWhite);
    large->removeFromParent();
    // The 200 by 100 view now shows 50 by 25 units, so size 20 covers the same pixels as 80 did.
    stage().setDesignSize({50, 25}, Fit::FixedHeight);
    put<Label>({25, 12.5}, "Soup", kLatin, 20);
    EXPECT_NEAR(count(kWhite), solid, solid / 50);
}

TEST_F(Lettering, OfABadFontIsEmptyAndReported) {
    writeAsset("words.ttf", "no font");
    for (const char* name : {"absent.ttf", "words.ttf"}) {
        EXPECT_EQ(put<Label>({100, 50}, "Soup", name, 40)->size(), Size{});
        EXPECT_TRUE(logged(name));
    }
    EXPECT_EQ(count(kBlack), 200 * 100);
}

}  // namespace
