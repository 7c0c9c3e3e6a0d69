#pragma once

#include <string>
#include <variant>
#include <vector>

#include "server/http/ServeOptions.h"

namespace motolane {

// The flags of `motolane serve` (the words after "serve").
namespace ServeCommandLine {
struct Error {
    std::string message;
};
struct Help {
    std::string text;
};
std::variant<ServeOptions, Error, Help> parse(const std::vector<std::string>& args);
}  // namespace ServeCommandLine

}  // namespace motolane
