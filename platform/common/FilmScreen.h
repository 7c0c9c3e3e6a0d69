#pragma once

#include "engine/math/Vec2.h"

namespace motolane {

class Input;

// While it lives, a film's re-ride sees the screen the film is drawn on, so
// its HUD is laid out for that screen (a phone's canvas, a resized window);
// then the screen it was ridden on comes back before the next frame, where
// the ride's own taps land and what the rules read stays as ridden.
class FilmScreen {
public:
    FilmScreen(Input& input, Vec2 size, float pixelsPerPoint);
    ~FilmScreen();
    FilmScreen(const FilmScreen&) = delete;
    FilmScreen& operator=(const FilmScreen&) = delete;

private:
    Input& input_;
    Vec2 ridden_;
    float riddenPixelsPerPoint_;
};

}  // namespace motolane
