#pragma once

#include "app/RunOptions.h"

namespace motolane {

// `motolane` and `motolane play`: the game in a window. Without a display the
// plain start says so and rides headless instead; a screenshot or benchmark
// asked for without a display is an error.
namespace PlayCommand {
int run(const RunOptions& options);
}  // namespace PlayCommand

}  // namespace motolane
