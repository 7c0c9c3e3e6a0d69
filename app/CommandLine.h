#pragma once

#include <string>
#include <variant>
#include <vector>

#include "app/RunOptions.h"

namespace motolane {

// Turns argv into RunOptions, or into a one-line message naming the problem.
namespace CommandLine {
struct Error {
    std::string message;
};
std::variant<RunOptions, Error> parse(const std::vector<std::string>& args);
std::string usage();
}  // namespace CommandLine

}  // namespace motolane
