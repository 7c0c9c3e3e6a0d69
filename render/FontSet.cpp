/*
 * Loads a regular and a bold face and fills one atlas for both, from the cache when a matching
 * entry loads and by baking otherwise. If either face fails to load, the constructor logs it and
 * stops, leaving the atlas unfilled.
 */
#include "render/FontSet.h"

namespace motolane {

FontSet::FontSet(const std::string& directory, Log log, const std::string& cacheDirectory)
    : regular_(directory + "/DejaVuSans.ttf", basePixels),
      bold_(directory + "/DejaVuSans-Bold.ttf", basePixels),
      atlas_(1024, 2048) {
    if (!ready()) {
        std::string missing;
        // Names each face that failed, separated by commas, so a single line covers both.
        for (const FontFace* face : {&regular_, &bold_}) {
            if (!face->loaded()) missing += (missing.empty() ? "" : ", ") + face->path();
        }
        log.line("render: cannot read the font " + missing + "; text is not drawn");
        return;
    }
    const std::vector<char32_t> characters = characterSet();
    const AtlasCache cache(cacheDirectory);
    // The character list goes into the key, so changing characterSet() calls for a different cache
    // entry.
    const std::uint64_t key = AtlasCache::keyOf(regular_, bold_, atlas_, characters);
    fromCache_ = cache.load(key, regular_, bold_, atlas_);
    if (fromCache_) return;
    regular_.bake(atlas_, characters);
    bold_.bake(atlas_, characters);
    // A cache that cannot be written only costs the next start the baking again.
    cache.store(key, regular_, bold_, atlas_);
}

std::vector<char32_t> FontSet::characterSet() {
    std::vector<char32_t> set;
    // The ranges give 95 and 96 characters, leaving out the control codes 127 to 159; with the 21
    // signs that makes 212. '?' must stay in the set, since FontFace::quad() falls back to it.
    for (char32_t c = 32; c < 127; ++c) set.push_back(c);
    for (char32_t c = 160; c < 256; ++c) set.push_back(c);
    for (char32_t c : {U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022',
                       U'\u2026', U'\u20AC', U'\u2190', U'\u2191', U'\u2192', U'\u2193', U'\u2605',
                       U'\u2713', U'\u266A', U'\u25B6', U'\u25C0', U'\u25B2', U'\u25BC', U'\uFFFD'}) {
        set.push_back(c);
    }
    return set;
}

}  // namespace motolane
