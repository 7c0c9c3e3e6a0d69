#pragma once

#include "game/records/RecordBook.h"
#include "game/records/RecordStore.h"

namespace motolane {

class PreferenceStore;

// Records for one run only (tests, and when no file can hold them); coins go
// to the given preferences.
class MemoryRecordStore : public RecordStore {
public:
    explicit MemoryRecordStore(PreferenceStore* prefs) : prefs_(prefs) {}

    KeptRide keep(const RideRecord& ride, int coins) override;
    std::vector<RideRecord> best(std::string_view mode, std::string_view location) override {
        return book_.best(mode, location);
    }
    std::optional<RideRecord> dailyBest(std::string_view day) override { return book_.dailyBest(day); }
    std::vector<DailyDay> days(std::string_view first, std::string_view last) override {
        return book_.days(first, last);
    }

protected:
    RecordBook& book() { return book_; }
    PreferenceStore* prefs() { return prefs_; }

private:
    PreferenceStore* prefs_;
    RecordBook book_;
};

}  // namespace motolane
