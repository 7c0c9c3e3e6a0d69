#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "render/AtlasBitmap.h"
#include "render/FontFace.h"

namespace motolane {

// Keeps a baked font atlas in the user's cache folder, so that only the first
// start (and the first after the font or the baking changes) pays for the
// distance fields. An entry is named after a key of everything the atlas is
// made from: both font files' bytes, the sizes, the character set and the
// version of the baking code (bakeVersion, raised whenever bake() draws
// differently). A damaged or foreign file is ignored and baked over.
class AtlasCache {
public:
    // Raise when FontFace::bake or the atlas packing would draw another atlas.
    static constexpr std::uint32_t bakeVersion = 1;

    // $XDG_CACHE_HOME/motolane, else ~/.cache/motolane; empty when neither is known.
    static std::string defaultDirectory();

    // An empty directory keeps nothing.
    explicit AtlasCache(std::string directory) : directory_(std::move(directory)) {}

    static std::uint64_t keyOf(const FontFace& regular, const FontFace& bold, const AtlasBitmap& atlas,
                               const std::vector<char32_t>& characters);
    // Fills the faces and the atlas from the entry for key; false when there is none usable.
    bool load(std::uint64_t key, FontFace& regular, FontFace& bold, AtlasBitmap& atlas) const;
    // Writes the entry for key (through a temporary file, so a reader never sees
    // half of one) and drops entries of other keys; false when it could not.
    bool store(std::uint64_t key, const FontFace& regular, const FontFace& bold, const AtlasBitmap& atlas) const;
    std::string pathFor(std::uint64_t key) const;

private:
    std::string directory_;
};

}  // namespace motolane
