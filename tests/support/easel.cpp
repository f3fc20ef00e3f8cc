/*
 * Builds pictures for a 200 by 100 stage, draws it offscreen and reads the pixels back, making the
 * surface and the renderer at the first draw and keeping them.
 */
#include "tests/support/easel.h"

#include "engine/base/files.h"
#include "engine/render/bitmap.h"
#include "tests/support/paths.h"

using namespace engine;

Easel::Easel() : TestRuntime(OwnAssets, {200, 100}) { stage().replaceScene(make<Scene>()); }

void Easel::writePicture(std::string_view name, Size size, const std::vector<Color>& stripes) {
    Bitmap bitmap(size.width, size.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Multiplying before dividing spreads the stripes evenly: with 3 over 90 pixels, x = 30
        // gives stripe 1.
        for (int x = 0; x < bitmap.width; ++x) bitmap.at(x, y) = stripes[x * stripes.size() / bitmap.width];
    }
    ASSERT_TRUE(bitmap.savePng(ownAssets.path() / name));
}

void Easel::borrowFromPack(std::string_view name) { writeAsset(name, readFile(packFolder() / name).value()); }

Renderer& Easel::draw() {
    if (!renderer_) renderer_.emplace(surface_.emplace(Surface::Kind::Offscreen, stage().windowSize()));
    renderer_->draw(stage());
    return *renderer_;
}

int Easel::count(Color color, const Rect& within) {
    const auto file = saveFolder.path() / "shot.png";
    EXPECT_TRUE(draw().savePng(file));
    const Bitmap shot = Bitmap::load(file).value();
    int found = 0;
    for (int y = within.bottom(); y < within.top(); ++y) {
        // Rectangles count from the bottom and bitmap rows from the top, so y = 0 reads row 99 of
        // 100.
        for (int x = within.left(); x < within.right(); ++x) found += alike(shot.at(x, shot.height - 1 - y), color);
    }
    return found;
}

bool alike(Color a, Color b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 3; }
