/*
 * Answers reads from a map whose values keep the kind they were set with; reading as the other
 * kind converts a copy and leaves the stored value alone.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

#include "engine/prefs/StoredValue.h"

namespace motolane {

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    if (const int* number = std::get_if<int>(&found->second)) return *number;
    // A string that is exactly a whole number reads as that number, as in the file store.
    return StoredValue::wholeFromText(std::get<std::string>(found->second)).value_or(defaultValue);
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    // Replaces the kind along with the value, so a key that held a string holds a number
    // afterwards.
    values_.insert_or_assign(std::string(key), value);
}

std::string MemoryPreferenceStore::getString(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    if (const std::string* text = std::get_if<std::string>(&found->second)) return *text;
    // The variant has two kinds, so what is not a string here must be an int.
    return std::to_string(std::get<int>(found->second));
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::vector<PreferenceEntry> MemoryPreferenceStore::entries() {
    std::vector<PreferenceEntry> result;
    result.reserve(values_.size());
    // The map iterates in key order, which gives the sorted list that the interface promises.
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

}  // namespace motolane
