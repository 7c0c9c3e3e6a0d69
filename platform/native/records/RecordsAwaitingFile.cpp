/*
 * Forwards each record call to the store that current() picks: memory until the preferences are
 * live, then an SQLite store made on the first call after that and used from then on.
 */
#include "platform/native/records/RecordsAwaitingFile.h"

#include "platform/native/prefs/SqlitePreferenceStore.h"

namespace motolane {

RecordsAwaitingFile::RecordsAwaitingFile(SqlitePreferenceStore& prefs, Log log)
    : prefs_(prefs), log_(log), memory_(&prefs) {}

RecordStore& RecordsAwaitingFile::current() {
    if (file_ == nullptr && prefs_.live()) {
        file_ = std::make_unique<SqliteRecordStore>(prefs_.path(), &prefs_, log_);
        // Coins are 0 because memory_ was handed them when the ride came in.
        for (const RideRecord& ride : keptInMemory_) file_->keep(ride, 0);
        keptInMemory_.clear();
    }
    if (file_ != nullptr) return *file_;
    return memory_;
}

KeptRide RecordsAwaitingFile::keep(const RideRecord& ride, int coins) {
    RecordStore& store = current();
    // Checked after current(), so a ride that arrives as the file opens goes straight there and is
    // not listed too.
    if (&store == &memory_) keptInMemory_.push_back(ride);
    return store.keep(ride, coins);
}

std::vector<RideRecord> RecordsAwaitingFile::best(std::string_view mode, std::string_view location) {
    return current().best(mode, location);
}

std::optional<RideRecord> RecordsAwaitingFile::dailyBest(std::string_view day) { return current().dailyBest(day); }

std::vector<DailyDay> RecordsAwaitingFile::days(std::string_view first, std::string_view last) {
    return current().days(first, last);
}

std::string RecordsAwaitingFile::notice() { return current().notice(); }

}  // namespace motolane
