#pragma once

#include <cstdint>

namespace motolane {

// Handles of the display-ad service. Distinct types, so a banner id can never
// be passed where an interstitial is meant; None is never handed out.
enum class BannerId : std::uint32_t { None = 0 };
enum class InterstitialId : std::uint32_t { None = 0 };

}  // namespace motolane
