/*
 * Names, lists and prunes the replay files of each mode and location. The folder itself is the
 * only record: a best ride's score lives in its file name, and bests() reads it back from there on
 * every call. keep() clears leftovers, writes the last ride, then compares the score with that
 * listing before it writes a new best, while best() takes the head of the same listing.
 */
#include "app/ReplayFolder.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/replay/ReplayFile.h"

namespace motolane {

namespace {

constexpr std::string_view kSuffix = ".mlrp";

// Letters and digits only: a mode or location never becomes a path of its own.
std::string word(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "One-Way" gives "oneway"; text with no letter or digit gives "ride", so a file name never
    // has an empty part.
    return out.empty() ? std::string("ride") : out.substr(0, 32);
}

std::string rideName(std::string_view mode, std::string_view location) { return word(mode) + "-" + word(location); }

}  // namespace

std::filesystem::path ReplayFolder::last(std::string_view mode, std::string_view location) const {
    return folder_ / ("last-" + rideName(mode, location) + std::string(kSuffix));
}

std::vector<std::pair<std::filesystem::path, long long>> ReplayFolder::bests(const std::string& ride) const {
    std::vector<std::pair<std::filesystem::path, long long>> out;
    std::error_code error;
    const std::string prefix = "best-" + ride + "-";
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) continue;
        // The prefix ends in a hyphen and the suffix has none, so the two cannot overlap and this
        // length cannot wrap below zero.
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - kSuffix.size());
        long long score = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
        // The whole middle must be a number: "best-oneway-city-1234.mlrp" gives 1234, while "12a"
        // or nothing is passed over.
        if (ec == std::errc() && end == digits.data() + digits.size()) out.emplace_back(entry.path(), score);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return out;
}

std::optional<std::filesystem::path> ReplayFolder::best(std::string_view mode, std::string_view location) const {
    const auto kept = bests(rideName(mode, location));
    if (kept.empty()) return std::nullopt;
    return kept.front().first;
}

// What a process killed while writing left under a temporary name.
void ReplayFolder::removeLeftovers() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
        const std::string name = entry.path().filename().string();
        if ((name.starts_with("last-") || name.starts_with("best-")) && name.find(".mlrp.part") != std::string::npos) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::optional<std::string> ReplayFolder::keep(const Replay& replay, std::string_view mode, std::string_view location,
                                              int score) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return "cannot make the replays folder '" + folder_.string() + "': " + error.message();
    removeLeftovers();
    // Written whatever the score, and first, so a failure with the best still leaves the last ride
    // kept.
    if (auto problem = ReplayFile::write(last(mode, location).string(), replay)) return problem;
    const std::string ride = rideName(mode, location);
    const auto kept = bests(ride);
    // A tie keeps the older best. With 1500 and 1200 kept, a ride of 1300 removes 1200 and leaves
    // 1500.
    if (!kept.empty() && kept.front().second >= score) {
        for (std::size_t i = 1; i < kept.size(); ++i) std::filesystem::remove(kept[i].first, error);
        return std::nullopt;
    }
    const std::filesystem::path best = folder_ / ("best-" + ride + "-" + std::to_string(score) + std::string(kSuffix));
    // The old bests go only after the new one is written, so a failed write leaves them in place.
    // One that cannot be removed does not fail the ride; the next keep() finds it again.
    if (auto problem = ReplayFile::write(best.string(), replay)) return problem;
    for (const auto& [path, oldScore] : kept) {
        if (path != best) std::filesystem::remove(path, error);
    }
    return std::nullopt;
}

}  // namespace motolane
