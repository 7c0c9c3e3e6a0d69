#pragma once

#include <string>

namespace motolane {

// What one house ad says: a headline and a line or two beneath it. The game
// supplies its cards; the engine only shows them.
struct HouseAdCard {
    std::string title;
    std::string body;
};

}  // namespace motolane
