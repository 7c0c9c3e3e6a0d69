#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/RunOptions.h"

namespace motolane {

// Turns argv into RunOptions, or into a one-line message naming the problem.
class CommandLine {
public:
    struct Error {
        std::string message;
    };
    static std::variant<RunOptions, Error> parse(const std::vector<std::string>& args);
    static std::string usage();
};

}  // namespace motolane
