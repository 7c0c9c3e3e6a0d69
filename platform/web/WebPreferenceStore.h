#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"

namespace motolane {

// The player's progress in the page's localStorage. Every write goes to
// storage at once (a closed tab loses nothing that returned); reads come from
// a copy loaded at start. Keys live under a prefix of their own
// ("motolane:" by default), each value tagged with its kind ("i:120",
// "s:text") so a whole number and a string stay apart as in the other stores.
//
// Without storage (blocked, private mode, not a browser) or when a write is
// refused (full), the game plays on with the copy in memory and says so once:
// a log line and the page's notice.
class WebPreferenceStore : public PreferenceStore {
public:
    static constexpr std::string_view defaultPrefix = "motolane:";

    explicit WebPreferenceStore(Log log, std::string prefix = std::string(defaultPrefix));

    using PreferenceStore::getInt;
    int getInt(std::string_view key, int defaultValue) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    std::vector<PreferenceEntry> entries() override;

    // False once the game keeps its progress in memory only.
    bool persistent() const { return persistent_; }

private:
    void load();
    void write(std::string_view key, const std::string& tagged);
    void fallBackToMemory(const std::string& why);

    Log log_;
    std::string prefix_;
    MemoryPreferenceStore copy_;
    bool persistent_ = true;
};

}  // namespace motolane
