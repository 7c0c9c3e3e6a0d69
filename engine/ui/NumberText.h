#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace motolane {

class Text;

// A number shown on a text label, with a suffix. It is formatted again only
// when the number changes: a HUD shows the same numbers frame after frame, and
// formatting each of them every frame is dear in WebAssembly, where printf
// does it. The label is written again whenever it no longer shows that text.
class NumberText {
public:
    // As std::to_string writes it.
    void showWhole(Text* label, int value, std::string_view suffix = {});
    // As NumberFormat::general writes it.
    void showGeneral(Text* label, float value, std::string_view suffix = {});

private:
    template <class Format>
    void show(Text* label, std::uint64_t key, Format format);

    const Text* label_ = nullptr;
    std::uint64_t key_ = 0;
    std::string shown_;
};

}  // namespace motolane
