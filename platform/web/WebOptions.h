#pragma once

#include <string>

#include "platform/common/ControlBindings.h"
#include "platform/common/FrameStep.h"
#include "render/FontSet.h"

namespace motolane {

// How the browser app runs a game session on its page.
struct WebOptions {
    // The canvas the game draws on, as a CSS selector.
    std::string canvas = "#canvas";
    // Called before every tick with the game seconds run so far.
    FrameStep::BeforeFrame beforeFrame;
    // The game's buttons the keys, a gamepad and a hidden page press.
    ControlBindings controls;
    std::string fontDirectory = FontSet::defaultDirectory;
    // Phones have three or more pixels per CSS pixel; two look as sharp at
    // arm's length and cost half the fill.
    double maxPixelRatio = 2.0;
};

}  // namespace motolane
