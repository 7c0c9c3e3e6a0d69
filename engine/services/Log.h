#pragma once

#include <string_view>

namespace motolane {

class LogSink;

// The platform log: plain lines, no levels or prefixes. A small handle to a
// sink that the session owns; the runtime hands it to game code through the
// services, and pieces built before the runtime get it at construction.
class Log {
public:
    // The sink is not owned; without one, lines are dropped.
    explicit Log(LogSink* sink = nullptr) : sink_(sink) {}

    void line(std::string_view text) const;
    LogSink* sink() const { return sink_; }

private:
    LogSink* sink_;
};

}  // namespace motolane
