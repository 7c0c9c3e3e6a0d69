#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/replay/ByteReader.h"
#include "engine/replay/ReplayEvent.h"

namespace motolane {

// Reads an encoded input stream event by event, in frame order.
class ReplayEvents {
public:
    explicit ReplayEvents(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

    // The next event, or none at the end of the stream (or once it is found damaged).
    std::optional<ReplayEvent> next();
    // Why the stream cannot be read; empty while it reads well.
    const std::string& problem() const { return problem_; }
    // Checks a whole stream: its problem, or empty.
    static std::string check(std::span<const std::uint8_t> bytes);

private:
    bool readCode(std::uint8_t code, ReplayEvent& event);
    bool readPointer(ReplayEvent& event);
    bool failed(const std::string& why);

    ByteReader reader_;
    std::uint64_t frame_ = 1;
    std::int64_t tiltSteps_ = 0;
    bool tiltOnGrid_ = true;
    std::string problem_;
};

}  // namespace motolane
