/*
 * Looks up captured lines by comparing them whole; a part of a line does not count.
 */
#include "tests/support/CapturingLogSink.h"

#include <algorithm>

namespace motolane {

bool CapturingLogSink::contains(std::string_view line) const { return count(line) > 0; }

int CapturingLogSink::count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

}  // namespace motolane
