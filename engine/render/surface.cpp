#include "engine/render/surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

// With no display, SDL falls back on drivers that show nothing.
bool fellBackOnHiddenDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Uint32 windowFlags(Surface::Kind kind) {
    if (kind == Surface::Kind::Offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 fullscreen = kind == Surface::Kind::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | fullscreen;
}

}  // namespace

Surface::Surface(Kind kind, Size pixels, const std::string& title) {
    const auto fail = [this](std::string_view what, std::string_view why) {
        const std::runtime_error error(fmt::format("{}: {}", what, why));
        close();
        throw error;
    };

    const bool offscreen = kind == Kind::Offscreen;
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");  // nobody would read the quit event
    // Wayland cannot be there without this folder, and asking for it would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display", SDL_GetError());
    if (!offscreen && fellBackOnHiddenDriver()) fail("There is no display", "neither X11 nor Wayland answers");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    // The GL driver leaks each time it is unloaded, so it stays, with SDL's video, to the end of the process.
    SDL_GL_LoadLibrary(nullptr);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.width,
                               pixels.height, windowFlags(kind));
    if (!window_) fail("The window cannot be opened", SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("OpenGL ES 2 is not available", SDL_GetError());
    if (!offscreen) SDL_GL_SetSwapInterval(1);
}

Surface::~Surface() { close(); }

void Surface::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

Size Surface::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Size(width, height);
}

void Surface::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
