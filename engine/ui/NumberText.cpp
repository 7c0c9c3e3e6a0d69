#include "engine/ui/NumberText.h"

#include <cstring>

#include "engine/services/NumberFormat.h"
#include "engine/ui/Text.h"

namespace motolane {

namespace {

// The kind of number sits above its 32 bits, so a whole 0 and a 0.0 differ.
constexpr std::uint64_t wholeKind = 1ull << 32;
constexpr std::uint64_t generalKind = 2ull << 32;

}  // namespace

void NumberText::showWhole(Text* label, int value, std::string_view suffix) {
    show(label, wholeKind | static_cast<std::uint32_t>(value), [&] { return std::to_string(value).append(suffix); });
}

void NumberText::showGeneral(Text* label, float value, std::string_view suffix) {
    // To the bit: -0 and 0 may be written differently.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    show(label, generalKind | bits, [&] { return NumberFormat::general(value).append(suffix); });
}

template <class Format>
void NumberText::show(Text* label, std::uint64_t key, Format format) {
    if (label == nullptr) return;
    if (label == label_ && key == key_ && label->text == shown_) return;
    shown_ = format();
    label_ = label;
    key_ = key;
    label->text = shown_;
}

}  // namespace motolane
