#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace motolane {

// Appends little-endian numbers, LEB128 varints and length-prefixed texts.
class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void byte(std::uint8_t value) { out_.push_back(value); }
    void u16(std::uint16_t value);
    void u32(std::uint32_t value);
    void varint(std::uint64_t value);
    // Small negative numbers stay short: 0, -1, 1, -2 ... become 0, 1, 2, 3 ...
    void signedVarint(std::int64_t value);
    // The exact bits of the float.
    void f32(float value);
    void text(std::string_view value);

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace motolane
