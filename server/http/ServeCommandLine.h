#pragma once

#include <string>
#include <variant>
#include <vector>

#include "server/http/ServeOptions.h"

namespace motolane {

// The flags of `motolane serve` (the words after "serve").
class ServeCommandLine {
public:
    struct Error {
        std::string message;
    };
    struct Help {
        std::string text;
    };
    static std::variant<ServeOptions, Error, Help> parse(const std::vector<std::string>& args);
};

}  // namespace motolane
