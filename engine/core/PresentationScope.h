#pragma once

#include <cstdint>

namespace motolane {

class Runtime;

// Objects made while a scope is open only dress the picture (a rider that
// tumbles, a dial, a pop-up): they take ids from a range of their own and the
// summaries leave them out, so adding one never moves an id or a count that
// the rules' outputs show. Their children are presentation objects too.
inline constexpr std::uint64_t firstPresentationId = std::uint64_t{1} << 48;

class PresentationScope {
public:
    explicit PresentationScope(Runtime& runtime);
    ~PresentationScope();
    PresentationScope(const PresentationScope&) = delete;
    PresentationScope& operator=(const PresentationScope&) = delete;

private:
    Runtime& runtime_;
};

}  // namespace motolane
