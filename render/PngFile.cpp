/*
 * Passes tightly packed RGBA bytes between memory and PNG files, with failure told by false from
 * write() and an empty image from read().
 */
#include "render/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace motolane {

bool PngFile::write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // A short buffer is refused, as stb would read past its end: 2 x 2 needs 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

PngFile::Image PngFile::read(const std::string& path) {
    Image image;
    int channels = 0;
    // The last argument makes stb deliver four channels, whatever the file holds.
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    if (data == nullptr) return {};
    image.rgba.assign(data, data + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace motolane
