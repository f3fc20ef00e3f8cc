/*
 * Drives the game at a fixed step, independent of how fast pictures are shown. Each round first
 * empties the event queue, then takes the steps that are due, and then draws once. While the
 * window is minimised the loop sleeps until an event comes, and no steps are taken.
 */
#include "desktop/window_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

using engine::stage;

namespace {

using Time = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Runtime::kFramesPerSecond;
constexpr int kMostFramesToCatchUp = 8;  // after a longer stall the game waits for the player instead
constexpr int kMouseFinger = 0;

}  // namespace

void WindowLoop::run() {
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    engine::Renderer renderer(surface_);
    auto due = Time::now();
    while (!stage().quitting()) {
        SDL_Event event;
        if (inBackground_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            handle(event);
            continue;
        }
        const auto now = Time::now();
        // Half a frame's grace keeps a 60 Hz display at one step a picture, however its timing jitters.
        for (due = std::max(due, now - kMostFramesToCatchUp * kFrame); due < now + kFrame / 2; due += kFrame) {
            host_.answer();
            runtime_.step();
        }
        stage().setWindowSize(surface_.pixelSize());
        renderer.draw(stage());
        surface_.present();
        // Waking a quarter frame early still falls within the half frame's grace above, so the
        // next step is taken at once.
        std::this_thread::sleep_until(due - kFrame / 4);
    }
    // Closing the game also sends it to the background; if it is minimised already, this does
    // nothing.
    setInBackground(true);
}

void WindowLoop::handle(const SDL_Event& event) {
    engine::TouchRouter& touches = stage().touches();
    const SDL_MouseButtonEvent& click = event.button;
    switch (event.type) {
        case SDL_QUIT: stage().quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (click.button == SDL_BUTTON_LEFT) touches.down(kMouseFinger, worldPoint(click.x, click.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (click.button == SDL_BUTTON_LEFT) touches.up(kMouseFinger, worldPoint(click.x, click.y));
            break;
        case SDL_MOUSEMOTION: touches.move(kMouseFinger, worldPoint(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            touches.wheel(worldPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        // Whatever the window event was, the flag is read afresh, and setInBackground ignores a
        // state that hasn't changed.
        case SDL_WINDOWEVENT: setInBackground(SDL_GetWindowFlags(surface_.window()) & SDL_WINDOW_MINIMIZED); break;
    }
}

void WindowLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application_.enterForeground();
    // A finger still down would otherwise wait for a release that may never arrive.
    stage().touches().cancelAll();
    application_.enterBackground();
}

// The mouse comes in window units, the stage's window size in pixels. At 800 units and 1600 pixels
// the factor is 2, so x = 100 becomes 200 before the stage converts it.
engine::Point WindowLoop::worldPoint(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(surface_.window(), &width, nullptr);
    const float pixelsPerUnit = stage().windowSize().width / static_cast<float>(width);
    return stage().fromWindow(engine::Point(x, y) * pixelsPerUnit);
}
