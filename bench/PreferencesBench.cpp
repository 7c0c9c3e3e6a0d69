#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/native/prefs/SqlitePreferenceStore.h"

namespace motolane {
namespace {

// A scratch preferences file in its own temp directory, removed afterwards.
class ScratchPreferences {
public:
    ScratchPreferences() {
        std::string pattern = (std::filesystem::temp_directory_path() / "motolane-prefs-bench-XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) != nullptr) directory_ = buffer.data();
    }
    ~ScratchPreferences() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    ScratchPreferences(const ScratchPreferences&) = delete;
    ScratchPreferences& operator=(const ScratchPreferences&) = delete;

    std::string file() const { return (directory_ / "prefs.sqlite").string(); }

private:
    std::filesystem::path directory_;
};

// The score is saved every 0.8 s on the game thread, so a write must stay far
// below a frame; alternating keys keeps both rows hot like "finalscore" and
// "lastscore" at the end of a ride.
void BM_SqlitePreferencesSetInt(benchmark::State& state) {
    ScratchPreferences scratch;
    SqlitePreferenceStore store(scratch.file(), Log{});
    int value = 0;
    for (auto _ : state) {
        store.setInt((value & 1) != 0 ? "finalscore" : "lastscore", value);
        ++value;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqlitePreferencesSetInt)->Unit(benchmark::kMicrosecond);

void BM_SqlitePreferencesGetInt(benchmark::State& state) {
    ScratchPreferences scratch;
    SqlitePreferenceStore store(scratch.file(), Log{});
    store.setInt("lastscore", 1250);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("lastscore"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqlitePreferencesGetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace motolane
