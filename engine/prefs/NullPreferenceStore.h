#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace motolane {

// The store of a runtime that was given none: it keeps nothing. Every read
// gives the default and every write is dropped, so code that saves and loads
// progress runs the same with or without a player's file behind it.
class NullPreferenceStore : public PreferenceStore {
public:
    using PreferenceStore::getInt;
    int getInt(std::string_view, int defaultValue) override { return defaultValue; }
    void setInt(std::string_view, int) override {}
    std::string getString(std::string_view) override { return {}; }
    void setString(std::string_view, std::string_view) override {}
    std::vector<PreferenceEntry> entries() override { return {}; }
};

}  // namespace motolane
