#include "app/PlatformStorage.h"

#include <emscripten.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "game/records/MemoryRecordStore.h"
#include "platform/web/WebLeaderboardService.h"
#include "platform/web/WebPreferenceStore.h"
#include "platform/web/WebRecordStore.h"

namespace motolane {

std::optional<std::filesystem::path> PlatformStorage::replaysFolder(const RunOptions&) { return std::nullopt; }

namespace {
// clang-format off
EM_JS(int, onPage, (), { return typeof window !== "undefined" && typeof document !== "undefined" ? 1 : 0; });
// clang-format on
// Set by the page when its own origin's API answered (or answered on an
// earlier visit, so a ride finished offline still waits to go).
// clang-format off
EM_JS(int, pageServedByLeaderboard, (), { return Module["leaderboard"] === true ? 1 : 0; });
// clang-format on
}  // namespace

// The page's localStorage (memory, said once, where the page has none). The
// same program under node is the headless command line: its runs start from
// nothing, as tests and benchmarks want. A file path means nothing here.
// The records go beside the preferences in the page's storage.
PlatformStorage::Stores PlatformStorage::open(const RunOptions&, Log log) {
    Stores stores;
    if (onPage() == 0) {
        stores.prefs = std::make_unique<MemoryPreferenceStore>();
        stores.records = std::make_unique<MemoryRecordStore>(stores.prefs.get());
    } else {
        stores.prefs = std::make_unique<WebPreferenceStore>(log);
        stores.records = std::make_unique<WebRecordStore>(stores.prefs.get(), log);
    }
    return stores;
}

// Several lines a frame would drown the browser's console and slow the page.
std::unique_ptr<LogSink> PlatformStorage::windowLog() { return nullptr; }

// The server that serves the page, never one an address or a flag names:
// without it nothing of the leaderboard shows.
std::unique_ptr<LeaderboardService> PlatformStorage::openLeaderboard(const RunOptions&, Log log) {
    if (onPage() == 0 || pageServedByLeaderboard() == 0) return nullptr;
    return std::make_unique<WebLeaderboardService>(log);
}

}  // namespace motolane
