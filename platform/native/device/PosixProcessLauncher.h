#pragma once

#include <sys/types.h>

#include <cstddef>
#include <vector>

#include "engine/device/ProcessLauncher.h"

namespace motolane {

// Launches with posix_spawnp: no shell sees the arguments, and the child gets
// none of our open files beyond stdin, stdout and stderr. Children are reaped
// without blocking on the next launch and on destruction, since a helper such
// as xdg-open may live as long as the browser it started.
class PosixProcessLauncher : public ProcessLauncher {
public:
    PosixProcessLauncher() = default;
    ~PosixProcessLauncher() override;
    PosixProcessLauncher(const PosixProcessLauncher&) = delete;
    PosixProcessLauncher& operator=(const PosixProcessLauncher&) = delete;

    std::error_code launch(const std::string& program, const std::vector<std::string>& arguments) override;

    // Collects children that have ended; returns how many still run.
    std::size_t reapFinished();

private:
    std::vector<pid_t> children_;
};

}  // namespace motolane
