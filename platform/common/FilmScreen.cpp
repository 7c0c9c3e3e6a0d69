/*
 * Lends the input the film's screen size and pixel density for the object's lifetime.
 */
#include "platform/common/FilmScreen.h"

#include "engine/input/Input.h"

namespace motolane {

// The ridden values are saved here, before the body overwrites them.
FilmScreen::FilmScreen(Input& input, Vec2 size, float pixelsPerPoint)
    : input_(input), ridden_(input.screenSize()), riddenPixelsPerPoint_(input.pixelsPerPoint()) {
    input_.setScreenSize(size);
    input_.setPixelsPerPoint(pixelsPerPoint);
}

FilmScreen::~FilmScreen() {
    input_.setScreenSize(ridden_);
    input_.setPixelsPerPoint(riddenPixelsPerPoint_);
}

}  // namespace motolane
