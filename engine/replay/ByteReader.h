#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace motolane {

// Reads what ByteWriter writes. Reading past the end, or a varint longer than
// 64 bits, does not throw: it marks the reader failed and reads zeros, so a
// caller checks ok() once after a block of reads.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t byte();
    std::uint16_t u16();
    std::uint32_t u32();
    std::uint64_t varint();
    std::int64_t signedVarint();
    float f32();
    // A text of at most maxLength bytes; a longer one fails the reader.
    std::string text(std::size_t maxLength);

    bool ok() const { return ok_; }
    bool atEnd() const { return position_ >= bytes_.size(); }
    std::size_t position() const { return position_; }
    void fail() { ok_ = false; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

}  // namespace motolane
