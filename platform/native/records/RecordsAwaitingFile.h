#pragma once

#include <memory>
#include <vector>

#include "engine/services/Log.h"
#include "game/records/MemoryRecordStore.h"
#include "game/records/RecordStore.h"
#include "game/records/RideRecord.h"
#include "platform/native/records/SqliteRecordStore.h"

namespace motolane {

class SqlitePreferenceStore;

// The records while the preference file is locked even against reads: kept in
// memory, and once the preferences take the file up, opened in it with this
// run's rides kept again there (their coins are already in the preferences'
// own changes, so they are not paid twice).
class RecordsAwaitingFile : public RecordStore {
public:
    RecordsAwaitingFile(SqlitePreferenceStore& prefs, Log log);

    KeptRide keep(const RideRecord& ride, int coins) override;
    std::vector<RideRecord> best(std::string_view mode, std::string_view location) override;
    std::optional<RideRecord> dailyBest(std::string_view day) override;
    std::vector<DailyDay> days(std::string_view first, std::string_view last) override;
    std::string notice() override;

    // True once the records are in the file.
    bool inFile() const { return file_ != nullptr; }

private:
    RecordStore& current();

    SqlitePreferenceStore& prefs_;
    Log log_;
    MemoryRecordStore memory_;
    std::vector<RideRecord> keptInMemory_;
    std::unique_ptr<SqliteRecordStore> file_;
};

}  // namespace motolane
