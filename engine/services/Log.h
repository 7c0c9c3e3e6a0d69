#pragma once

#include <string_view>

namespace motolane {

class LogSink;

// The platform log: plain lines, no levels or prefixes. One process-wide sink,
// because game code logs from everywhere and owns no handle to pass around.
class Log {
public:
    static void line(std::string_view text);
    // The sink is not owned; passing nullptr drops lines.
    static void setSink(LogSink* sink);
    static LogSink* sink();
};

}  // namespace motolane
