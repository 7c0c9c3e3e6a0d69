/*
 * Appends values to the caller's vector, low byte first, so ByteReader gets them back through the
 * same calls in the same order.
 */
#include "engine/replay/ByteWriter.h"

#include "engine/replay/FloatBits.h"

namespace motolane {

void ByteWriter::u16(std::uint16_t value) {
    byte(static_cast<std::uint8_t>(value));
    byte(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::u32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(value >> shift));
}

// Seven bits go out per byte, the top bit set while more follow: 300 becomes 0xAC 0x02.
void ByteWriter::varint(std::uint64_t value) {
    while (value >= 0x80) {
        byte(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    byte(static_cast<std::uint8_t>(value));
}

void ByteWriter::signedVarint(std::int64_t value) {
    // Shifted as unsigned, so large values cannot cause signed overflow.
    const auto bits = static_cast<std::uint64_t>(value);
    varint((bits << 1) ^ (value < 0 ? ~std::uint64_t{0} : 0));
}

void ByteWriter::f32(float value) { u32(floatBits(value)); }

void ByteWriter::text(std::string_view value) {
    varint(value.size());
    out_.insert(out_.end(), value.begin(), value.end());
}

}  // namespace motolane
