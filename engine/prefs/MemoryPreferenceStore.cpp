#include "engine/prefs/MemoryPreferenceStore.h"

namespace motolane {

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) {
    auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* number = std::get_if<int>(&found->second);
    return number != nullptr ? *number : defaultValue;
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

std::string MemoryPreferenceStore::getString(std::string_view key) {
    auto found = values_.find(key);
    if (found == values_.end()) return {};
    const std::string* text = std::get_if<std::string>(&found->second);
    return text != nullptr ? *text : std::string();
}

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

std::vector<PreferenceEntry> MemoryPreferenceStore::entries() {
    std::vector<PreferenceEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, value] : values_) result.push_back({key, value});
    return result;
}

}  // namespace motolane
