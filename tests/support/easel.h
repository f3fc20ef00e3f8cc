// A small running engine with an empty scene, whose drawn pixels a test can read. The screen is 200 x 100.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/surface.h"
#include "tests/support/test_runtime.h"

inline constexpr engine::Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

class Easel : public TestRuntime {
public:
    Easel();

    // Stripes of equal width, from left to right.
    void writePicture(std::string_view name, engine::Size size, const std::vector<engine::Color>& stripes);
    void borrowFromPack(std::string_view name);

    template <class T = engine::Node, class... Args>
    T* put(engine::Point position, Args&&... args) {
        return engine::stage().scene()->add(engine::make<T>(std::forward<Args>(args)...), 0, position);
    }

    engine::Renderer& draw();  // GL starts with the first call
    engine::Color at(int x, int y) { return draw().pixel(x, y); }
    int count(engine::Color color, const engine::Rect& within = {{}, {200, 100}});

private:
    std::optional<engine::Surface> surface_;
    std::optional<engine::Renderer> renderer_;
};

bool alike(engine::Color a, engine::Color b);  // but for rounding

MATCHER_P(Shows, color, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return alike(arg, color);
}
