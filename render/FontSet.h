#pragma once

#include <memory>
#include <string>

#include "engine/services/Log.h"
#include "render/AtlasBitmap.h"
#include "render/AtlasCache.h"
#include "render/FontFace.h"

namespace motolane {

// The game's two faces, DejaVu Sans and DejaVu Sans Bold, baked together into
// one distance-field atlas, which is kept in a cache folder between runs. A
// missing font file is said once in the log and the set then draws no text.
class FontSet {
public:
    static constexpr const char* defaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr float basePixels = 40.0f;

    // An empty cache directory bakes every time.
    explicit FontSet(const std::string& directory = defaultDirectory, Log log = Log{},
                     const std::string& cacheDirectory = AtlasCache::defaultDirectory());

    bool ready() const { return regular_.loaded() && bold_.loaded(); }
    const FontFace& regular() const { return regular_; }
    const FontFace& bold() const { return bold_; }
    const AtlasBitmap& atlas() const { return atlas_; }
    // Whether the atlas came from the cache rather than being baked now.
    bool fromCache() const { return fromCache_; }

    // What the atlas holds: printable ASCII, Latin-1 and a few signs HUDs use.
    static std::vector<char32_t> characterSet();

private:
    FontFace regular_;
    FontFace bold_;
    AtlasBitmap atlas_;
    bool fromCache_ = false;
};

}  // namespace motolane
