/*
 * Defines how a video show can end, the callback type that receives the result, and a printable
 * name for each result.
 */
#pragma once

#include <functional>
#include <string_view>

namespace motolane {

// How a shown video ended.
enum class VideoAdResult { Finished, Skipped, Failed };

using VideoAdResultCallback = std::function<void(VideoAdResult)>;

constexpr std::string_view videoAdResultName(VideoAdResult result) {
    switch (result) {
        case VideoAdResult::Finished: return "finished";
        case VideoAdResult::Skipped: return "skipped";
        case VideoAdResult::Failed: return "failed";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "unknown";
}

}  // namespace motolane
