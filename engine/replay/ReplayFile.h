#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/replay/Replay.h"

namespace motolane {

// The replay file: a 20-byte header ("MLRP", the format version, the rules
// version, the payload's length and a CRC-32 over the header's first 16
// bytes and the payload, little endian), then the payload: the start in
// LEB128 varints and length-prefixed texts, the frame count, and the input
// stream. Reading never trusts a count or a length it has not checked.
namespace ReplayFile {
inline constexpr std::uint16_t formatVersion = 1;
inline constexpr std::size_t headerBytes = 20;
inline constexpr std::size_t maxBytes = 16u * 1024u * 1024u;

std::vector<std::uint8_t> encode(const Replay& replay);
// A damaged, cut short, foreign or newer file is an error that says so;
// so is one of other rules than `rulesVersion`, naming both versions.
std::variant<Replay, ReplayError> decode(std::span<const std::uint8_t> bytes, std::uint32_t rulesVersion);
std::variant<Replay, ReplayError> read(const std::string& path, std::uint32_t rulesVersion);
// Written beside the path under a temporary name, then renamed into
// place: a process killed on the way leaves the old file or none, never a
// half one. The reason when it fails.
std::optional<std::string> write(const std::string& path, const Replay& replay);
}  // namespace ReplayFile

}  // namespace motolane
