#pragma once

#include <map>
#include <set>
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
// Any string is stored as it is, NUL and lone surrogates included. A value
// under the prefix that the game cannot read is copied under "<prefix>kept:"
// before the game first overwrites it.
//
// A purchase is one storage write: a note of both of its values, which the
// next start finishes if the tab died before both were written. Purchases are
// made one at a time across the page's tabs, under a Web Lock; a browser
// without Web Locks makes each at once, re-reading both values first.
//
// Without storage (blocked, private mode, not a browser) the game plays on
// with the copy in memory; with storage full (of other sites' items, say) it
// still reads what is stored and goes on trying to write. Either way it says
// so once: a log line and the page's notice.
class WebPreferenceStore : public PreferenceStore {
public:
    static constexpr std::string_view defaultPrefix = "motolane:";

    explicit WebPreferenceStore(Log log, std::string prefix = std::string(defaultPrefix));
    ~WebPreferenceStore() override;
    WebPreferenceStore(const WebPreferenceStore&) = delete;
    WebPreferenceStore& operator=(const WebPreferenceStore&) = delete;

    using PreferenceStore::getInt;
    int getInt(std::string_view key, int defaultValue) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    std::vector<PreferenceEntry> entries() override;
    int addInt(std::string_view key, int amount, int low = INT_MIN, int high = INT_MAX) override;
    Purchase buy(std::string_view item, std::string_view coins, int price) override;

    // False once a write did not reach storage (or there is none).
    bool persistent() const { return persistent_; }
    // Makes a purchase that waited for the tabs' lock, now granted.
    void purchaseInLock(int ticket);
    std::size_t purchasesWaiting() const;

private:
    struct WaitingPurchase {
        std::string item;
        std::string coins;
        int price = 0;
    };

    Purchase buyNow(std::string_view item, std::string_view coins, int price);
    void load();
    void finishPurchase();
    // Takes a stored value into the copy; false when it is not the game's to read.
    bool absorb(const std::string& key, std::string_view stored);
    // Reads the key again from storage: another tab of the page may have written it.
    void refresh(std::string_view key);
    void write(std::string_view key, const std::string& tagged);
    std::string keptKey(std::string_view key) const;
    void keepAside(const std::string& key);
    void notice(const std::string& why);

    Log log_;
    std::string prefix_;
    MemoryPreferenceStore copy_;
    std::set<std::string, std::less<>> unreadable_;
    std::map<int, WaitingPurchase> waitingPurchases_;
    int nextTicket_ = 1;
    bool available_ = true;
    bool persistent_ = true;
    bool noticeGiven_ = false;
};

}  // namespace motolane
