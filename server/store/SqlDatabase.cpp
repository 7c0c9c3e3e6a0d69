/*
 * Parses cell text into integers: NULL, text without a leading number and overflow all give 0.
 */
#include "server/store/SqlDatabase.h"

#include <charconv>

namespace motolane {

std::int64_t sqlInteger(const std::optional<std::string>& cell) {
    std::int64_t value = 0;
    if (cell) std::from_chars(cell->data(), cell->data() + cell->size(), value);
    return value;
}

}  // namespace motolane
