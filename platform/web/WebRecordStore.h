#pragma once

#include <string>
#include <string_view>

#include "engine/services/Log.h"
#include "game/records/MemoryRecordStore.h"

namespace motolane {

// The records in the page's localStorage, as one item beside the preferences
// ("motolane-records", outside their prefix): the whole book as JSON, written
// at once when a ride is kept. The ride's coins go to the preference store in
// the same call; the page runs one task at a time, so no close of the tab
// falls between the two writes. An item that cannot be read is kept aside
// under "motolane-records-damaged" with a message, and the records start over.
class WebRecordStore : public MemoryRecordStore {
public:
    static constexpr std::string_view item = "motolane-records";
    static constexpr int format = 1;

    WebRecordStore(PreferenceStore* prefs, Log log);

    KeptRide keep(const RideRecord& ride, int coins) override;
    std::string notice() override { return notice_; }

private:
    void load();
    bool save();

    Log log_;
    std::string notice_;
    bool persistent_ = true;
};

}  // namespace motolane
