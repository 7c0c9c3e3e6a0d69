#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "render/PngFile.h"

namespace motolane::testing {

// Reads what a screenshot shows in a region, in fractions of the picture
// (x from the left, y from the top, as the file's rows run).
struct RegionStats {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    // Mean of (max - min) over the channels, 0 for greys.
    double saturation = 0.0;
    // Share of pixels that are nearly white.
    double white = 0.0;
    std::size_t pixels = 0;

    double brightness() const { return (red + green + blue) / 3.0; }
};

inline RegionStats statsOf(const PngFile::Image& image, double x0, double y0, double x1, double y1) {
    RegionStats s;
    const int left = static_cast<int>(x0 * image.width);
    const int right = static_cast<int>(x1 * image.width);
    const int top = static_cast<int>(y0 * image.height);
    const int bottom = static_cast<int>(y1 * image.height);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            const double r = p[0] / 255.0;
            const double g = p[1] / 255.0;
            const double b = p[2] / 255.0;
            s.red += r;
            s.green += g;
            s.blue += b;
            s.saturation += std::max({r, g, b}) - std::min({r, g, b});
            s.white += (r > 0.85 && g > 0.85 && b > 0.85) ? 1.0 : 0.0;
            ++s.pixels;
        }
    }
    if (s.pixels > 0) {
        const auto n = static_cast<double>(s.pixels);
        s.red /= n;
        s.green /= n;
        s.blue /= n;
        s.saturation /= n;
        s.white /= n;
    }
    return s;
}

inline std::size_t distinctColours(const PngFile::Image& image) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 |
                       static_cast<std::uint32_t>(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    }
    return colours.size();
}

// Pixels that differ noticeably between two pictures of the same size, in a region.
inline std::size_t changedPixels(const PngFile::Image& a, const PngFile::Image& b, double x0, double y0, double x1,
                                 double y1) {
    std::size_t changed = 0;
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y) {
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
            const int d = std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                          std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
            if (d > 60) ++changed;
        }
    }
    return changed;
}

}  // namespace motolane::testing
