// The frame loop of a window: the mouse is a finger, its wheel scrolls, and minimising is going to the background.
#pragma once

#include "app/game_application.h"
#include "desktop/desktop_host.h"
#include "engine/render/surface.h"
#include "engine/runtime.h"

union SDL_Event;

class WindowLoop {
public:
    WindowLoop(engine::Surface& surface, engine::Runtime& runtime, GameApplication& application, DesktopHost& host)
        : surface_(surface), runtime_(runtime), application_(application), host_(host) {}

    void run();  // until the window is closed or the game quits

private:
    void handle(const SDL_Event& event);
    void setInBackground(bool inBackground);
    engine::Point worldPoint(int x, int y) const;

    engine::Surface& surface_;
    engine::Runtime& runtime_;
    GameApplication& application_;
    DesktopHost& host_;
    bool inBackground_ = false;
};
