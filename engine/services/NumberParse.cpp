#include "engine/services/NumberParse.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace motolane {

namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <class Real>
bool parse(std::string_view text, Real& out) {
    Real value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}
#else
// Standard libraries without floating-point from_chars (the browser build's):
// strtod reads the same numbers once what from_chars refuses is refused here,
// and the browser's C library has only the "C" locale, so the point holds.
bool fromCharsWouldRefuse(std::string_view text) {
    if (text.empty()) return true;
    const char first = text.front();
    if (first != '-' && first != '.' && (first < '0' || first > '9') && first != 'i' && first != 'I' && first != 'n' &&
        first != 'N') {
        return true;
    }
    return text.find_first_of("xX \t\n\v\f\r") != std::string_view::npos;
}

template <class Real>
bool parse(std::string_view text, Real& out) {
    if (fromCharsWouldRefuse(text)) return false;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    Real value{};
    if constexpr (sizeof(Real) == sizeof(float)) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}
#endif

}  // namespace

bool NumberParse::toDouble(std::string_view text, double& out) { return parse(text, out); }

bool NumberParse::toFloat(std::string_view text, float& out) { return parse(text, out); }

}  // namespace motolane
