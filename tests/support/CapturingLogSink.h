#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/services/LogSink.h"

namespace motolane {

// Keeps every line in memory; tests read them back.
class CapturingLogSink : public LogSink {
public:
    void write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view line) const;
    int count(std::string_view line) const;
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace motolane
