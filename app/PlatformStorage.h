#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/RunOptions.h"
#include "engine/net/LeaderboardService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/LogSink.h"
#include "game/records/RecordStore.h"

namespace motolane {

// Where a run keeps the player's progress and the windowed game's log: an
// SQLite file and a log file on the desktop, the page's storage in the
// browser. Each build links the one implementation of its platform.
namespace PlatformStorage {
// The player's progress and the records beside it, in the same file or page
// storage; the records are in memory when the preferences have no file.
struct Stores {
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<RecordStore> records;  // uses prefs: goes before it
};
// Problems with the stores are said in `log`.
Stores open(const RunOptions& options, Log log);
// Where the window game keeps its replays (beside the preferences); none
// where they live elsewhere (the page's storage).
std::optional<std::filesystem::path> replaysFolder(const RunOptions& options);
// The leaderboard client for --server, none without one.
std::unique_ptr<LeaderboardService> openLeaderboard(const RunOptions& options, Log log);
// The log of a game in a window (the game writes several lines a frame).
std::unique_ptr<LogSink> windowLog();
}  // namespace PlatformStorage

}  // namespace motolane
