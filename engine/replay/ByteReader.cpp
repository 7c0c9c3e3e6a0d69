/*
 * Turns a span of bytes back into numbers and texts, moving one shared position forward.
 * Fixed-width numbers and varints take their bytes through byte(), whose end check covers them,
 * while text() checks its own length. Failure sticks: later reads give zero or an empty text.
 */
#include "engine/replay/ByteReader.h"

#include "engine/replay/FloatBits.h"

namespace motolane {

std::uint8_t ByteReader::byte() {
    if (!ok_ || position_ >= bytes_.size()) {
        ok_ = false;
        return 0;
    }
    return bytes_[position_++];
}

std::uint16_t ByteReader::u16() {
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | (byte() << 8));
}

std::uint32_t ByteReader::u32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(byte()) << shift;
    return value;
}

std::uint64_t ByteReader::varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t b = byte();
        value |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        if ((b & 0x80) == 0) return value;
    }
    ok_ = false;
    return 0;
}

// The lowest bit carries the sign: 3 becomes 1 ^ all ones, which is -2.
std::int64_t ByteReader::signedVarint() {
    const std::uint64_t bits = varint();
    return static_cast<std::int64_t>((bits >> 1) ^ (~(bits & 1) + 1));
}

float ByteReader::f32() { return floatFromBits(u32()); }

std::string ByteReader::text(std::size_t maxLength) {
    const std::uint64_t length = varint();
    // position_ never passes the size, so this subtraction cannot wrap; adding a huge length to
    // position_ could.
    if (!ok_ || length > maxLength || length > bytes_.size() - position_) {
        ok_ = false;
        return {};
    }
    const auto* first = reinterpret_cast<const char*>(bytes_.data() + position_);
    position_ += static_cast<std::size_t>(length);
    return std::string(first, static_cast<std::size_t>(length));
}

}  // namespace motolane
