#pragma once

#include <string>
#include <vector>

namespace motolane {

// `motolane serve`: opens the leaderboard's database (migrating it), starts
// the verifiers and serves the API and the site until SIGINT or SIGTERM.
namespace ServeCommand {
int run(const std::vector<std::string>& args);
}  // namespace ServeCommand

}  // namespace motolane
