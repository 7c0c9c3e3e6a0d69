#pragma once

#include "app/RunOptions.h"
#include "engine/replay/Replay.h"

namespace motolane {

// A replay watched in the window (see FilmWindow); a build without a window says so.
namespace ReplayFilm {
// The exit code: 0 once watched, 1 without a window.
int show(const Replay& replay, const RunOptions& options);
}  // namespace ReplayFilm

}  // namespace motolane
