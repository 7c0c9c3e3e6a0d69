#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/PreferenceStore.h"

namespace motolane {

// Keeps preferences in this process only: for tests, headless runs, and as the
// fallback when no file can be opened.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using PreferenceStore::getInt;
    int getInt(std::string_view key, int defaultValue) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    std::vector<PreferenceEntry> entries() override;
    bool holds(std::string_view key) const { return values_.find(key) != values_.end(); }
    void clear() { values_.clear(); }

private:
    // std::less<> lets string_view keys look up without building a string.
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace motolane
