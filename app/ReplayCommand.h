#pragma once

#include "app/RunOptions.h"

namespace motolane {

// `motolane replay FILE`: a ride's replay ridden again. With --json headless,
// printing the summary the ride ended with; else in the window as a film.
namespace ReplayCommand {
int run(const RunOptions& options);
}  // namespace ReplayCommand

}  // namespace motolane
