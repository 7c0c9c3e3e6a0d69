/*
 * Finds the font folder from the running binary's own path, read through Linux's /proc/self/exe
 * link, and falls back to FontSet's default directory.
 */
#include "app/InstalledData.h"

#include <filesystem>
#include <system_error>

#include "render/FontSet.h"

namespace motolane {

std::string InstalledData::fontDirectory() {
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = binary.parent_path().parent_path() / "share" / "motolane" / "fonts";
        // A failed lookup counts as not found, so errors also end at the fallback.
        if (std::filesystem::exists(installed / "DejaVuSans.ttf", error)) return installed.string();
    }
    return FontSet::defaultDirectory;
}

}  // namespace motolane
