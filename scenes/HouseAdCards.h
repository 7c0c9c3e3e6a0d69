#pragma once

#include <vector>

#include "engine/ads/HouseAdCard.h"

namespace motolane {

// What our house ads tell the rider about: the other kinds of ride, the
// locations and their prices, the garage, and riding tips.
namespace HouseAdCards {
std::vector<HouseAdCard> all();
}  // namespace HouseAdCards

}  // namespace motolane
