#pragma once

#include <string>

namespace motolane {

// A banner's size in the ad service's density-independent units. The standard
// banner is 320 x 50; the full-width banner takes the screen's width (width 0
// here) at the standard height; anything else is a custom size.
struct AdSize {
    enum class Kind { Standard, FullWidth, Custom };

    Kind kind = Kind::Standard;
    int width = 320;
    int height = 50;

    static constexpr AdSize standardBanner() { return {Kind::Standard, 320, 50}; }
    static constexpr AdSize fullWidthBanner() { return {Kind::FullWidth, 0, 50}; }
    static constexpr AdSize custom(int width, int height) { return {Kind::Custom, width, height}; }

    bool operator==(const AdSize&) const = default;

    std::string name() const {
        switch (kind) {
            case Kind::Standard: return "standard";
            case Kind::FullWidth: return "full-width";
            case Kind::Custom: break;
        }
        return std::to_string(width) + "x" + std::to_string(height);
    }
};

}  // namespace motolane
