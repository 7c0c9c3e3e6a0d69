// Any bytes as a replay file: the reader takes it or says why not, and a
// replay it takes has an input stream that reads to its end without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>
#include <vector>

#include "engine/replay/Crc32.h"
#include "engine/replay/ReplayEvents.h"
#include "engine/replay/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace motolane;
    const std::span<const std::uint8_t> bytes(data, size);
    for (const std::uint32_t rules : {1u, 2u}) {
        auto decoded = ReplayFile::decode(bytes, rules);
        if (auto* error = std::get_if<ReplayError>(&decoded)) {
            if (error->message.empty()) std::abort();
            continue;
        }
        const Replay& replay = std::get<Replay>(decoded);
        ReplayEvents events(replay.events);
        while (events.next()) {}
        if (!events.problem().empty()) std::abort();
        // What was read writes and reads back the same.
        auto again = ReplayFile::decode(ReplayFile::encode(replay), rules);
        if (!std::holds_alternative<Replay>(again) || !(std::get<Replay>(again) == replay)) std::abort();
    }
    // The bytes as a payload behind a good header, as a forged file would
    // come: the start and the stream are read past the checksum.
    std::vector<std::uint8_t> forged = ReplayFile::encode(Replay{});
    forged.resize(16);
    for (int shift = 0; shift < 32; shift += 8) forged[12 + shift / 8] = static_cast<std::uint8_t>(size >> shift);
    forged.insert(forged.end(), bytes.begin(), bytes.end());
    std::vector<std::uint8_t> covered = forged;
    const std::uint32_t crc = Crc32::of(covered);
    forged.insert(forged.begin() + 16, {static_cast<std::uint8_t>(crc), static_cast<std::uint8_t>(crc >> 8),
                                        static_cast<std::uint8_t>(crc >> 16), static_cast<std::uint8_t>(crc >> 24)});
    if (size <= ReplayFile::maxBytes - ReplayFile::headerBytes) {
        auto decoded = ReplayFile::decode(forged, 0);
        if (auto* replay = std::get_if<Replay>(&decoded)) {
            ReplayEvents events(replay->events);
            while (events.next()) {}
        }
    }
    return 0;
}
