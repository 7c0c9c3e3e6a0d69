#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace motolane {

// Reads and writes RGBA pictures (rows from the top down) as PNG files with stb.
namespace PngFile {
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

bool write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
// An empty image when the file cannot be read.
Image read(const std::string& path);
}  // namespace PngFile

}  // namespace motolane
