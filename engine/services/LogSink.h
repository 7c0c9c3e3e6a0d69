#pragma once

#include <string_view>

namespace motolane {

// Where log lines end up: a file or stderr in the app, a buffer in tests.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(std::string_view line) = 0;
};

}  // namespace motolane
