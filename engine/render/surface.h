// Somewhere to draw: a window, or a picture in memory that needs no display. It holds the OpenGL ES 2 context.
#pragma once

#include <string>

#include "engine/base/geometry.h"

struct SDL_Window;

namespace engine {

class Surface {
public:
    enum class Kind { Window, Fullscreen, Offscreen };

    // Starts SDL's video. Throws std::runtime_error, with a line for the player, when there is no display or no GL.
    Surface(Kind kind, Size pixels, const std::string& title = {});
    Surface(const Surface&) = delete;
    ~Surface();

    SDL_Window* window() const { return window_; }
    Size pixelSize() const;
    void present();  // shows what has been drawn

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
