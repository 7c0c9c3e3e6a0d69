#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace test_support {

struct BinaryOutcome {
    int exitCode;
    std::string output;
};

// Runs the motolane binary through the shell with `arguments`; `redirect`
// chooses which stream comes back (" 2>/dev/null" for standard output,
// " 2>&1 >/dev/null" for standard error).
inline BinaryOutcome runMotolane(const std::string& arguments, const std::string& redirect) {
    const std::string command = std::string(MOTOLANE_BINARY) + " " + arguments + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, ""};
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace test_support
