// A whole frame of the engine against the least that GL needs for the same quads. The pictures have no transparent
// margin and the upper backdrop is translucent, so the engine has to fill every pixel that the bare draw does. Both
// draw the opaque lower backdrop without blending, and blend the rest.
#include <GLES2/gl2.h>

#include <array>

#include "bench/bare_program.h"
#include "bench/bench.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "engine/render/texture.h"
#include "tests/support/test_runtime.h"

namespace {

using namespace engine;

constexpr Size kScreen = Runtime::kDefaultWindow;
// A timing covers this many frames, which evens out the single ones.
constexpr int kFramesARound = 20;
constexpr int kSprites = 200, kSpriteSide = 128;

// Red is x and green is y, each modulo 256, so that at x = 300 the red is 44. Pixels side by side
// always differ.
Bitmap pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) bitmap.at(x, y) = {std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)};
    }
    return bitmap;
}

// Draws the nodes' boxes with one texture in a single call, without looking at their opacity. It
// reads the boxes anew each time and needs at least one node.
void drawBare(const Texture& texture, std::span<Node* const> nodes) {
    constexpr std::array<Point, 6> kQuad{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    std::vector<float> corners;
    for (const Node* node : nodes) {
        const Rect box = node->box();
        for (const Point corner : kQuad) {
            // Four floats a vertex: the position, brought from pixels to -1 to 1, and the place in
            // the texture. The place is turned over, so that the bottom of the box, where corner.y
            // is 0, takes place y = 1.
            corners.insert(corners.end(), {(box.left() + corner.x * box.size.width) * 2 / kScreen.width - 1,
                                           (box.bottom() + corner.y * box.size.height) * 2 / kScreen.height - 1,
                                           corner.x, 1 - corner.y});
        }
    }
    texture.bind();
    glVertexAttribPointer(BarePosition, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), &corners[0]);
    glVertexAttribPointer(BarePlace, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), &corners[2]);
    glDrawArrays(GL_TRIANGLES, 0, nodes.size() * kQuad.size());
}

}  // namespace

void benchSprites() {
    TestRuntime runtime;
    Surface surface(Surface::Kind::Offscreen, kScreen);
    Renderer renderer(surface);
    const Bitmap backdrop = pattern(kScreen.width, kScreen.height), dish = pattern(kSpriteSide, kSpriteSide);
    // The engine's sprites ask for these pictures by file name, so the files have to be there
    // before the scene is built. The bare draw makes its textures from the same bitmaps.
    backdrop.savePng(runtime.ownAssets.path() / "backdrop.png");
    dish.savePng(runtime.ownAssets.path() / "dish.png");

    auto* scene = make<Scene>();
    stage().replaceScene(scene);
    for (const int opacity : {255, 200})
        scene->add(make<Sprite>("backdrop.png"), 0, kScreen.centre())->setOpacity(opacity);
    for (int i = 0; i < kSprites; ++i) {
        // Rows of twenty: the last sprite, i = 199, is in column 19 of row 9, at (1354, 586). The
        // steps are smaller than the sprite's side of 128, so neighbours overlap.
        Node* sprite = scene->add(make<Sprite>("dish.png"), 0, Point(100 + i % 20 * 66, 100 + i / 20 * 54));
        sprite->setOpacity(200);
        // There and back in 1.4 seconds, so a sprite ends each cycle where it began and does not
        // drift off the screen.
        sprite->run(forever(sequence(moveBy(0.7, {60, 30}), moveBy(0.7, {-60, -30}))));
    }

    // The bare frame picks nodes by their place in this list: 0 is the lower backdrop, 1 the upper
    // one, and the dishes follow. Adding another node to the scene, or changing the order, means
    // changing those spans too.
    const std::vector<Node*> nodes = scene->children();
    const Texture backdropTexture(backdrop), dishTexture(dish);
    const GLuint program = bareProgram("texture2D(picture, place)");
    const auto engineFrame = [&] {
        runtime.step();
        renderer.draw(stage());
        glFinish();
    };
    const auto bareFrame = [&] {
        // Rounds of the engine run in between, so each bare frame sets its own program and
        // blending again.
        glUseProgram(program);
        // With its array off the attribute has one constant value, so GL reads no tint from
        // memory; the colour expression does not use it.
        glDisableVertexAttribArray(BareTint);
        glDisable(GL_BLEND);
        glClear(GL_COLOR_BUFFER_BIT);
        // The bare frame does not step the runtime, so the sprites stay where the engine's last
        // round left them.
        drawBare(backdropTexture, std::span(nodes).first(1));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawBare(backdropTexture, std::span(nodes).subspan(1, 1));
        drawBare(dishTexture, std::span(nodes).subspan(2));
        glFinish();
    };
    const auto roundOf = [](auto drawFrame) {
        return [drawFrame] {
            for (int frame = 0; frame < kFramesARound; ++frame) drawFrame();
        };
    };
    reportAtMost(1.2, "a frame of two backdrops and 200 moving sprites, against a bare GL draw",
                 costRatio(roundOf(engineFrame), roundOf(bareFrame)), "times");
}
