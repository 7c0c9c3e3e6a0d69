// Any bytes as the preference file: the store opens it (or moves it aside),
// reads every key the game reads, writes and adds, and closes, without a fault.
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/native/prefs/SqlitePreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// The process id keeps fuzzers running side by side out of each other's folder.
const fs::path& folder() {
    static const fs::path path = fs::temp_directory_path() / ("motolane-fuzz-prefs-" + std::to_string(getpid()));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using motolane::SqlitePreferenceStore;
    std::error_code ignored;
    // The whole folder goes, not just the database, so nothing the store left beside it reaches
    // the next input.
    fs::remove_all(folder(), ignored);
    fs::create_directories(folder());
    const std::string path = (folder() / "prefs.sqlite").string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the store opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        SqlitePreferenceStore store(path, motolane::Log());
        for (const char* key :
             {"lastscore", "finalscore", "carno", "ENV_CITY", "hint", "loc1", "Car2", "MagnetCount"}) {
            store.getInt(key);
            store.getString(key);
        }
        for (const char* key : {"mode", "sound", "music"}) store.getString(key);
        store.entries();
        const int before = store.getInt("lastscore");
        const int after = store.addInt("lastscore", 1000, INT_MIN, INT_MAX);
        // The sum must stop at INT_MAX. Comparing with INT_MAX - 1000 keeps this check from
        // overflowing itself: from 2147483000 the expected result is 2147483647, from 5 it is
        // 1005.
        if (after != (before > INT_MAX - 1000 ? INT_MAX : before + 1000)) std::abort();
        store.setString("mode", "snow");
        if (store.getString("mode") != "snow") std::abort();
    }
    fs::remove_all(folder(), ignored);
    return 0;
}
