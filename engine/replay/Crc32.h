#pragma once

#include <cstdint>
#include <span>

namespace motolane {

// CRC-32 as zip and PNG compute it (polynomial 0xEDB88320). Our own, since
// the browser build has no zlib.
namespace Crc32 {
std::uint32_t of(std::span<const std::uint8_t> bytes);
}  // namespace Crc32

}  // namespace motolane
