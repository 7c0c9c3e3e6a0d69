// Any bytes as arguments, split at NUL: options within their bounds or a one-line error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace CommandLine = motolane::CommandLine;
    using motolane::RunOptions;
    // Begins with one empty argument, as each NUL opens another: a, NUL, NUL, b gives "a", "" and
    // "b".
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    // No bytes mean no arguments, not a single empty one.
    if (size == 0) args.clear();
    auto parsed = CommandLine::parse(args);
    if (auto* options = std::get_if<RunOptions>(&parsed)) {
        // Written as a negated range so that NaN aborts too: its comparisons are false, and a test
        // for below 0 or above 86400 would let it through.
        if (!(options->seconds >= 0 && options->seconds <= 86400)) std::abort();
        if (!(options->at >= 0 && options->at <= 86400)) std::abort();
        if (options->every && !(*options->every > 0 && *options->every <= 86400)) std::abort();
        if (options->fps < 1 || options->fps > 1000) std::abort();
        if (options->density && !(*options->density >= 0 && *options->density <= 100)) std::abort();
    } else if (std::get<CommandLine::Error>(parsed).message.empty()) {
        std::abort();
    }
    return 0;
}
