// What the baker makes, the engine must be able to show. Tables and sounds have such tests beside their own.
#include "content/baker/pack.h"
#include "engine/assets/assets.h"
#include "tests/support/easel.h"
#include "tests/support/paths.h"

namespace {

using namespace engine;

// Each asset gets a place of its own on the easel, so that one pixel can speak for it.
TEST(BakedAssets, TheEngineShowsOneOfEachKind) {
    Easel easel;
    const TempFolder content;
    // The test's own content folder starts empty, so the shared shapes are brought in before the
    // sources that draw with them.
    std::filesystem::copy(sourceFolder() / "content/shapes", content.path() / "shapes");
    content.write("a.pictures", "Dot.png 40x40 = fill c=#ffffff80 size=20 at=20,20\n");
    content.write("a.animations", "Slide.csb = Dot.png color=#ff0000 @0 at=20,20 @30 at=80,20\n");
    content.write("a.particles",
                  "puff texture=Dot.png duration=0.1 count=1 speed=0 startSize=40 startColor=#0000ffff\n");
    content.write("a.texts", "[MainInfo]\nSoup | Soup | 湯\n");
    content.write("a.fonts", "plain LXGWWenKai-Bold.ttf fonts-lxgw-wenkai\n");
    baker::bake(baker::planPack(baker::Sources(content.path())), easel.ownAssets.path(), 2);

    easel.put<ColorLayer>({}, kGreen)->setSize({40, 100});
    easel.put<Sprite>({20, 80}, "Dot.png");
    Timeline{}.play(*easel.put<NodeTree>({}, "Slide.csb"), "Slide.csb");
    easel.put<Particles>({80, 80}, "Plist/puff.plist");
    easel.put<Label>({150, 50}, assets().text("GameFonts/Tc/MainInfo.xml", "Soup"), "GameFonts/plain.ttf", 60);
    easel.wait(0.5);

    // Dot.png is white at alpha 128 of 255. Over green it gives 128, 255, 128; tinted red by the
    // animation, or blue by the particle, it leaves 128 in that one channel. The point 5,65 lies
    // inside the picture's square but outside its disc of radius 10, so the green shows unchanged.
    EXPECT_THAT(easel.at(20, 80), Shows(Color{128, 255, 128}));
    EXPECT_THAT(easel.at(5, 65), Shows(kGreen));
    EXPECT_THAT(easel.at(80, 20), Shows(Color{128, 0, 0}));
    EXPECT_THAT(easel.at(80, 80), Shows(Color{0, 0, 128}));
    EXPECT_GT(easel.count(kWhite, {{120, 15}, {60, 70}}), 300);
    EXPECT_THAT(easel.logLines, testing::IsEmpty());
}

}  // namespace
