// The busiest moment of the game: the 30th level and the last hard level of every restaurant and stall are played with
// all upgrades, and the one that drew the most is played again up to that moment.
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
// Odd, so that the median is the one middle value, index 60 of the sorted 121.
constexpr int kFramesMeasured = 121;
// Two triangles that share no vertices, as GL_TRIANGLES takes them.
constexpr int kVerticesAQuad = 6;

struct Moment {
    LevelSetup level;
    double seconds = 0;
    std::size_t quads = 0;
};

// The same quads with the same textures and blending, but no scene to walk and the vertices ready beforehand.
class BareDraw {
public:
    // Copies the frame, as the positions are rewritten here while the painter has yet to submit
    // its own. Pixels become GL's range of -1 to 1: half the width gives 0, the full width 1.
    void take(const DrawList& frame) {
        vertices_.assign(frame.vertices().begin(), frame.vertices().end());
        batches_.assign(frame.batches().begin(), frame.batches().end());
        for (Vertex& vertex : vertices_)
            vertex.pixel = {vertex.pixel.x * 2 / kScreen.width - 1, vertex.pixel.y * 2 / kScreen.height - 1};
    }

    void draw() const {
        // glClear obeys the scissor test, so with it on, part of the screen could be left
        // uncleared.
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // The attributes lie interleaved, hence the stride of a whole Vertex. The tint's bytes are
        // normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(BarePosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].pixel);
        glVertexAttribPointer(BarePlace, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices_[0].place);
        glVertexAttribPointer(BareTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices_[0].tint);
        for (const auto& [style, first, count] : batches_) {
            glUseProgram(style.texture ? textured_ : flat_);
            if (style.texture) style.texture->bind(style.smooth);
            style.opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
            glDrawArrays(GL_TRIANGLES, first, count);
        }
        // Waits for the drawing to end, so that a timing of this call holds the filling of the
        // pixels and not just the issuing of commands.
        glFinish();
    }

private:
    // Compiled as the object is constructed, so a GL context has to be current by then;
    // benchBusiestLevel makes its Surface first.
    GLuint textured_ = bareProgram("texture2D(picture, place) * tint"), flat_ = bareProgram("tint");
    std::vector<Vertex> vertices_;
    std::vector<DrawList::Batch> batches_;
};

Moment findBusiestMoment() {
    Moment busiest;
    for (const int restaurant : restaurantsWithKitchens()) {
        for (const bool hard : {false, true}) {
            Driver game = Driver::inLevel(lastLevel(restaurant, hard));
            const Handle<SceneGame> level = game.find<SceneGame>();
            Painter painter;
            // The stop condition does the counting as well: it gathers the stage each time it is
            // asked, and ends the play when the level is over.
            Autoplayer(game).playUntil([&] {
                const std::size_t quads = painter.gather(stage()).vertices().size() / kVerticesAQuad;
                // Strictly more, so of equally busy moments the first one found stays.
                if (quads > busiest.quads) busiest = {lastLevel(restaurant, hard), game.seconds(), quads};
                return level->BoolLevelOver;
            });
        }
    }
    return busiest;
}

}  // namespace

void benchBusiestLevel() {
    const Surface surface(Surface::Kind::Offscreen, kScreen);
    const Moment busiest = findBusiestMoment();
    Driver game = Driver::inLevel(busiest.level);
    // Finds the moment again by its time alone, so it relies on the replay going as the first run
    // went.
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
        // Taken before the next gather, while the list that `gathered` points to is still this
        // frame's.
        bare.take(*gathered);
        const auto finish = [&] {
            painter.submit(kScreen);
            glFinish();
        };
        double finishMs = 0;
        // One run of `finish` yields two figures: processor time of all threads for the whole
        // frame, and the time that passed, for the ratio against the bare draw.
        whole.push_back(own.back() + allThreadsMs([&] { finishMs = elapsedMs(finish); }));
        ratios.push_back((own.back() + finishMs) / elapsedMs([&] { bare.draw(); }));
    }
    const bool hard = busiest.level.mode == Mode::HardCampaign || busiest.level.run == NightMode::MainHard;
    report(fmt::format("the busiest frame ({} quads, in restaurant {}, {}), all threads together", busiest.quads,
                       busiest.level.restaurant, hard ? "its last hard level" : "its 30th level"),
           median(whole), "ms");
    reportAtMost(1.2, "that frame, against a bare GL draw of the same quads", median(ratios), "times");
    reportAtMost(0.5, "the game's own work in it: stepping, and gathering the quads", median(own), "ms");
}
