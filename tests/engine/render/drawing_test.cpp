/*
 * Draws small scenes on a black canvas of 200 by 100 and checks the pixels. Tests write their
 * pictures as files, put nodes on the stage, then use at for the colour of one point or count for
 * the number of pixels of a colour. The origin is the bottom left corner; sprites are placed by
 * their centre, the colour patches by their corner. Between them the tests cover order, opacity,
 * clipping, blending, scaling, fades, textures and bad files.
 */
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/render/picture.h"
#include "tests/support/easel.h"

namespace {

using namespace engine;

struct Drawing : testing::Test, Easel {
    // The colours fill equal upright stripes: the left half is red, the right half green.
    Drawing() { writePicture("flag.png", {40, 40}, {kRed, kGreen}); }

    static Node* patch(Color color, Size size = {40, 40}) {
        Node* layer = make<ColorLayer>(color);
        layer->setSize(size);
        return layer;
    }
};

TEST_F(Drawing, NegativeZIsBehindTheParentAndEqualZInOrderOfAdding) {
    Node* parent = put({})->add(patch(kRed));
    parent->add(patch(kBlue), -1, {20, 0});
    parent->add(patch(kWhite), 0, {0, 30});
    parent->add(patch(kGreen), 0, {0, 50});

    EXPECT_THAT(at(30, 10), Shows(kRed));
    EXPECT_THAT(at(50, 10), Shows(kBlue));
    EXPECT_THAT(at(10, 35), Shows(kWhite));
    // White and green both cover this point at the same z, and green was added later.
    EXPECT_THAT(at(10, 60), Shows(kGreen));
    parent->hide();
    EXPECT_EQ(count(kBlack), 200 * 100);
}

TEST_F(Drawing, OpacityPassesToChildrenAndColourOnlyWhenAsked) {
    Node* parent = put({});
    parent->add(patch(kWhite));
    parent->setOpacity(128);
    parent->setColor(kRed);
    EXPECT_THAT(at(10, 10), Shows(Color{128, 128, 128}));
    parent->setPassesColor(true);
    EXPECT_THAT(at(10, 10), Shows(Color{128, 0, 0}));
    parent->setOpacity(0);
    parent->setPassesOpacity(false);
    // The parent's opacity is 0, but once it is no longer passed on the child shows in full.
    EXPECT_THAT(at(10, 10), Shows(kRed));
}

TEST_F(Drawing, ClipsNestAndEndWithTheirNode) {
    put<ColorLayer>({}, kBlue);
    Node* outer = put({10, 10});
    Node* inner = outer->add(make(), 0, {20, 20});
    for (Node* window : {outer, inner}) {
        window->setSize({50, 50});
        window->setClips(true);
    }
    inner->add(patch(kRed, {900, 900}), 0, {-300, -300});
    put({150, 0})->add(patch(kGreen));

    // The outer window spans 10 to 60 and the inner 30 to 80, so they share 30 to 60 each way.
    EXPECT_EQ(count(kRed), 30 * 30);
    EXPECT_EQ(count(kRed, {{30, 30}, {30, 30}}), 30 * 30);
    // Drawn after the windows and outside both, the patch is whole only if clipping ended with
    // them.
    EXPECT_EQ(count(kGreen), 40 * 40);
    EXPECT_EQ(count(kBlack), 0);
}

TEST_F(Drawing, ASpriteIsMirroredTurnedAndBlended) {
    put<ColorLayer>({}, Color{100, 100, 100});
    auto* flag = put<Sprite>({100, 50}, "flag.png");
    EXPECT_EQ(count(kRed, {{80, 30}, {20, 40}}), 20 * 40);
    flag->setScale({-1, 1});
    EXPECT_THAT(at(90, 50), Shows(kGreen));
    flag->setRotation(90);
    // Mirrored, the flag has green on its left; a clockwise quarter turn brings that side to the
    // top.
    EXPECT_THAT(at(100, 60), Shows(kGreen));
    flag->setBlend(Blend::Add);
    // Green is added to the grey, 0 + 100 and 255 + 100, and the sum is held at 255.
    EXPECT_THAT(at(100, 60), Shows(Color{100, 255, 100}));
}

TEST_F(Drawing, FineStripesBlendWhenScaledDown) {
    std::vector<Color> stripes(160, kBlack);
    for (std::size_t i = 0; i < stripes.size(); i += 4) stripes[i] = kWhite;
    writePicture("fine.png", {160, 160}, stripes);
    auto* fine = put<Sprite>({100, 50}, "fine.png");
    EXPECT_GT(count(kWhite), 0);  // the smaller copies are not needed yet
    fine->setScale(0.25);
    // Each pixel now covers four columns, one white and three black: 255 / 4 rounds to 64. Picking
    // single columns would give pure black or white instead.
    EXPECT_EQ(count({64, 64, 64}), 40 * 40);
}

TEST_F(Drawing, ThePicturesNewToAFrameEachShowTheirOwn) {
    const std::vector<Color> colours = {kRed,          kGreen,        kBlue,       kWhite,      {255, 255, 0},
                                        {0, 255, 255}, {255, 0, 255}, {128, 0, 0}, {0, 128, 0}, {0, 0, 128}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::string name = "tile" + std::to_string(i) + ".png";
        writePicture(name, {20, 10 + 5 * (i % 4)}, {colours[i]});  // sizes out of order, as they are decoded
        put<Sprite>({10 + 20 * i, 50}, name);
    }
    for (std::size_t i = 0; i < colours.size(); ++i) EXPECT_THAT(at(10 + 20 * i, 50), Shows(colours[i])) << i;
}

TEST_F(Drawing, TheSceneKeepsItsShapeBetweenBarsAndFadesThroughBlack) {
    stage().setWindowSize({100, 100});
    stage().setDesignSize({50, 50}, Fit::FixedHeight);
    stage().setWindowSize({200, 100});
    put<ColorLayer>({}, kWhite);
    EXPECT_EQ(count(kWhite), 100 * 100);
    // The scene keeps the square shape it had when the design size was set, so the wider window
    // leaves bars of 50 on each side and the scene starts at x = 50.
    EXPECT_THAT(at(49, 50), Shows(kBlack));

    stage().replaceScene(make<Scene>(make<ColorLayer>(kRed)), 1);
    wait(0.25);
    // A fade of 1 second is fully dark at its middle. At 0.25 the old white scene is half dark; at
    // 0.75 the new red one is half lit.
    EXPECT_THAT(at(100, 50), Shows(Color{128, 128, 128}));
    wait(0.5);
    EXPECT_THAT(at(100, 50), Shows(Color{128, 0, 0}));
}

TEST_F(Drawing, AProgressTimerShowsItsShareAndHoldsItWhenStopped) {
    writePicture("face.png", {80, 80}, {kRed});
    auto* timer = put<ProgressTimer>({40, 40}, "face.png", Sweep::Clockwise);
    timer->run(progressTo(2, 100));
    wait(0.5);
    timer->stopActions();
    wait(1);
    // Half a second of a 2 second run to 100.
    EXPECT_FLOAT_EQ(timer->percent(), 25);

    const std::pair<Sweep, Rect> quarters[] = {
        {Sweep::Clockwise, {{40, 40}, {40, 40}}}, {Sweep::Anticlockwise, {{0, 40}, {40, 40}}},
        {Sweep::FromLeft, {{0, 0}, {20, 80}}},    {Sweep::FromRight, {{60, 0}, {20, 80}}},
        {Sweep::FromBottom, {{0, 0}, {80, 20}}},  {Sweep::FromTop, {{0, 60}, {80, 20}}},
    };
    for (const auto& [sweep, shown] : quarters) {
        timer->setSweep(sweep);
        // A quarter of 80 by 80 is 1600 pixels. The two equal counts show that the red fills this
        // part and appears nowhere else.
        EXPECT_EQ(count(kRed, shown), 1600);
        EXPECT_EQ(count(kRed), 1600);
    }
}

TEST_F(Drawing, SpriteFramesAndAtlasDigitsAreCutFromTheirSheet) {
    writePicture("sheet.png", {60, 10}, {kRed, kGreen, kBlue});
    writeAsset("sheet.plist", "<plist><dict><key>leaf</key><string>20 0 20 10</string></dict></plist>");
    addSpriteFrames("sheet.plist", "sheet.png");
    put<Sprite>({20, 80}, "leaf");
    EXPECT_EQ(count(kGreen), 20 * 10);

    // The sheet is cut into 3 cells for the digits 0 to 2. The 7 has no cell: it draws nothing but
    // keeps its width of 20.
    EXPECT_EQ(put<AtlasLabel>({100, 20}, "270", "sheet.png", 3)->size(), (Size{60, 10}));
    EXPECT_THAT(at(80, 20), Shows(kBlue));
    EXPECT_THAT(at(100, 20), Shows(kBlack));
    EXPECT_THAT(at(120, 20), Shows(kRed));
}

TEST_F(Drawing, TexturesAreMadeOnlyForWhatIsSeenAndGoWhenUnused) {
    auto* flag = put<Sprite>({-100, 50}, "flag.png");
    // At x = -100 the flag ends at -80, wholly off the canvas.
    EXPECT_EQ(draw().textureBytes(), 0);
    flag->setX(100);
    EXPECT_GT(draw().textureBytes(), 0);
    flag->hide();
    // 61 seconds without being seen, after which the texture is given up; showing the flag again
    // must bring it back.
    for (int frame = 0; frame < 61 * 60; ++frame) stage().step();
    EXPECT_EQ(draw().textureBytes(), 0);
    flag->show();
    EXPECT_THAT(at(90, 50), Shows(kRed));
}

TEST_F(Drawing, ABadPictureIsReportedAndDrawsNothing) {
    const std::string good = readFile(ownAssets.path() / "flag.png").value();
    writeAsset("empty.png", "");
    writeAsset("words.png", "not a picture at all, however long it goes on");
    writeAsset("cut.png", good.substr(0, 50));
    // Bytes 16 to 23 of a PNG hold its width and height, so this one claims over two billion
    // pixels each way.
    writeAsset("vast.png", std::string(good).replace(16, 8, 8, '\x7f'));
    for (const char* name : {"absent.png", "empty.png", "words.png", "cut.png", "vast.png", "../flag.png"}) {
        put<Sprite>({100, 50}, name);
        put<ProgressTimer>({100, 50}, name, Sweep::Clockwise)->setPercent(50);
        put<AtlasLabel>({100, 50}, "12", name, 10);
        EXPECT_EQ(count(kBlack), 200 * 100) << name;
        EXPECT_TRUE(logged(name)) << name;
    }
}

}  // namespace
