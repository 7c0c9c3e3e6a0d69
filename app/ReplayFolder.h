#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/replay/Replay.h"

namespace motolane {

// The replays kept beside the preferences: for each mode and location the
// last ride ("last-oneway-city.mlrp") and the best ("best-oneway-city-1234.mlrp",
// its score in the name). Every file is written whole under a temporary name
// and renamed into place; older ones are pruned as a ride replaces them, so
// the folder holds at most two files per mode and location.
class ReplayFolder {
public:
    explicit ReplayFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Keeps the ride as the last of its mode and location, and as the best
    // when it scores higher than the best kept. The reason when it cannot.
    std::optional<std::string> keep(const Replay& replay, std::string_view mode, std::string_view location, int score);
    // The best kept for a mode and location, if any.
    std::optional<std::filesystem::path> best(std::string_view mode, std::string_view location) const;
    std::filesystem::path last(std::string_view mode, std::string_view location) const;
    const std::filesystem::path& path() const { return folder_; }

private:
    // The kept bests of a mode and location, with their scores.
    std::vector<std::pair<std::filesystem::path, long long>> bests(const std::string& ride) const;
    void removeLeftovers() const;

    std::filesystem::path folder_;
};

}  // namespace motolane
