// The busiest moment of the game: the last level of every restaurant is played with all upgrades, and the one that
// drew the most is played again up to that moment.
#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "bench/bare_program.h"
#include "bench/bench.h"
#include "data/sizes.h"
#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"

namespace {

constexpr Size kScreen = Runtime::kDefaultWindow;
constexpr int kLastLevel = 29;
constexpr int kFramesMeasured = 121;
constexpr int kVerticesAQuad = 6;

struct Moment {
    int restaurant = 0;
    double seconds = 0;
    std::size_t quads = 0;
};

// The same quads with the same textures and blending, but no scene to walk and the vertices ready beforehand.
class BareDraw {
public:
    void take(const DrawList& frame) {
        vertices_.assign(frame.vertices().begin(), frame.vertices().end());
        batches_.assign(frame.batches().begin(), frame.batches().end());
        for (Vertex& vertex : vertices_)
            vertex.pixel = {vertex.pixel.x * 2 / kScreen.width - 1, vertex.pixel.y * 2 / kScreen.height - 1};
    }

    void draw() const {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glVertexAttribPointer(BarePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].pixel);
        glVertexAttribPointer(BarePlace, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].place);
        glVertexAttribPointer(BareTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
        for (const auto& [style, first, count] : batches_) {
            glUseProgram(style.texture ? textured_ : flat_);
            if (style.texture) style.texture->bind(style.smooth);
            style.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, first, count);
        }
        glFinish();
    }

private:
    GLuint textured_ = bareProgram("texture2D(picture, place) * tint"), flat_ = bareProgram("tint");
    std::vector<Vertex> vertices_;
    std::vector<DrawList::Batch> batches_;
};

Driver inLastLevel(int restaurant) {
    return Driver::inLevel({.restaurant = restaurant, .level = kLastLevel, .upgrades = kUpgradeLevels - 1});
}

Moment findBusiestMoment() {
    Moment busiest;
    for (const int restaurant : restaurantsWithKitchens()) {
        Driver game = inLastLevel(restaurant);
        const Handle<SceneGame> level = game.find<SceneGame>();
        Painter painter;
        Autoplayer(game).playUntil([&] {
            const std::size_t quads = painter.gather(stage()).vertices().size() / kVerticesAQuad;
            if (quads > busiest.quads) busiest = {restaurant, game.seconds(), quads};
            return level->BoolLevelOver;
        });
    }
    return busiest;
}

}  // namespace

void benchBusiestLevel() {
    const Surface surface(Surface::Kind::Offscreen, kScreen);
    const Moment busiest = findBusiestMoment();
    Driver game = inLastLevel(busiest.restaurant);
    Autoplayer(game).playUntil([&] { return game.seconds() >= busiest.seconds; });

    Painter painter;
    BareDraw bare;
    std::vector<double> own, whole, ratios;
    for (int frame = 0; frame < kFramesMeasured; ++frame) {
        const DrawList* gathered = nullptr;
        own.push_back(processorMs([&] {
            game.step();
            gathered = &painter.gather(stage());
        }));
        bare.take(*gathered);
        const auto finish = [&] {
            painter.submit(kScreen);
            glFinish();
        };
        double finishMs = 0;
        whole.push_back(own.back() + allThreadsMs([&] { finishMs = elapsedMs(finish); }));
        ratios.push_back((own.back() + finishMs) / elapsedMs([&] { bare.draw(); }));
    }
    report(fmt::format("the busiest frame ({} quads, in restaurant {}), all threads together", busiest.quads,
                       busiest.restaurant),
           median(whole), "ms");
    reportAtMost(1.2, "that frame, against a bare GL draw of the same quads", median(ratios), "times");
    reportAtMost(0.5, "the game's own work in it: stepping, and gathering the quads", median(own), "ms");
}
