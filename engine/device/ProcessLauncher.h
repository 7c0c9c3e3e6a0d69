#pragma once

#include <string>
#include <system_error>
#include <vector>

namespace motolane {

// Starts a program with an argument list and does not wait for it. The seam
// lets tests see what would be started without starting it.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // The program is looked up on PATH; arguments reach it verbatim, one each.
    virtual std::error_code launch(const std::string& program, const std::vector<std::string>& arguments) = 0;

protected:
    ProcessLauncher() = default;
    ProcessLauncher(const ProcessLauncher&) = default;
    ProcessLauncher& operator=(const ProcessLauncher&) = default;
};

}  // namespace motolane
