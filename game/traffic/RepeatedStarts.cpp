/*
 * Remembers each sequence's last admitted start and refuses another from a different frame at the
 * same scaled time.
 */
#include "game/traffic/RepeatedStarts.h"

namespace motolane {

bool RepeatedStarts::admit(const std::string& sequence, double scaledTime, std::uint64_t frame) {
    auto [it, fresh] = last_.try_emplace(sequence, LastStart{scaledTime, frame});
    if (fresh) return true;
    LastStart& last = it->second;
    // Admitted at 12.5 in frame 100, a start at 12.5 in frame 101 is refused and leaves the record
    // unchanged, so frame 102 is refused too.
    if (last.time == scaledTime && last.frame != frame) return false;
    last = {scaledTime, frame};
    return true;
}

}  // namespace motolane
