#include "platform/web/WebPreferenceStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/prefs/EscapedText.h"
#include "engine/services/Log.h"
#include "engine/services/NumberParse.h"

namespace motolane {

namespace {

// Every string crosses between here and JavaScript escaped (EscapedText): a
// stored value may hold NUL or a lone surrogate, which UTF8ToString and
// stringToUTF8 would cut short or merge with what follows.

// 0: no storage (blocked, or not a browser); 1: usable; 2: readable but full.
// clang-format off
EM_JS(int, webStorageState, (), {
    try {
        if (typeof localStorage === "undefined" || localStorage === null) return 0;
        localStorage.getItem("__motolane_probe__");
    } catch (e) {
        return 0;
    }
    try {
        localStorage.setItem("__motolane_probe__", "1");
        localStorage.removeItem("__motolane_probe__");
        return 1;
    } catch (e) {
        return 2;
    }
});
// clang-format on

// Every stored item under the prefix as "key\nvalue\n" pairs, escaped, the prefix left off.
// clang-format off
EM_JS(char*, webStorageDump, (const char* prefixText), {
    const escape = (s) => s.replace(new RegExp("[^ -$&-~]", "g"),
                                    (c) => "%" + ("000" + c.charCodeAt(0).toString(16).toUpperCase()).slice(-4));
    const prefix = UTF8ToString(prefixText);
    let out = "";
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (key === null || !key.startsWith(prefix)) continue;
            const value = localStorage.getItem(key);
            if (value === null) continue;
            out += escape(key.substring(prefix.length)) + "\n" + escape(value) + "\n";
        }
    } catch (e) {
    }
    const size = lengthBytesUTF8(out) + 1;
    const buffer = _malloc(size);
    stringToUTF8(out, buffer, size);
    return buffer;
});
// clang-format on

// One item, escaped after a "+", or "-" when there is none.
// clang-format off
EM_JS(char*, webStorageGet, (const char* keyText), {
    const escape = (s) => s.replace(new RegExp("[^ -$&-~]", "g"),
                                    (c) => "%" + ("000" + c.charCodeAt(0).toString(16).toUpperCase()).slice(-4));
    const unescape = (s) => s.replace(new RegExp("%([0-9A-Fa-f]{4})", "g"),
                                      (m, hex) => String.fromCharCode(parseInt(hex, 16)));
    let out = "-";
    try {
        const value = localStorage.getItem(unescape(UTF8ToString(keyText)));
        if (value !== null) out = "+" + escape(value);
    } catch (e) {
    }
    const size = lengthBytesUTF8(out) + 1;
    const buffer = _malloc(size);
    stringToUTF8(out, buffer, size);
    return buffer;
});
// clang-format on

// 1 when the item was stored, 0 when storage refused it (full, or gone). With
// a `keep` key, the item's present value is copied there first.
// clang-format off
EM_JS(int, webStorageSet, (const char* keyText, const char* valueText, const char* keepText), {
    const unescape = (s) => s.replace(new RegExp("%([0-9A-Fa-f]{4})", "g"),
                                      (m, hex) => String.fromCharCode(parseInt(hex, 16)));
    try {
        const key = unescape(UTF8ToString(keyText));
        const keep = UTF8ToString(keepText);
        if (keep !== "") {
            const present = localStorage.getItem(key);
            if (present !== null) localStorage.setItem(unescape(keep), present);
        }
        localStorage.setItem(key, unescape(UTF8ToString(valueText)));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// A purchase: the note of its items ("key\nvalue\n" pairs, escaped) is the one
// write that makes it; its items follow and the note goes. 0 when storage
// refused the note, so nothing changed.
// clang-format off
EM_JS(int, webStoragePurchase, (const char* noteKeyText, const char* noteText), {
    const unescape = (s) => s.replace(new RegExp("%([0-9A-Fa-f]{4})", "g"),
                                      (m, hex) => String.fromCharCode(parseInt(hex, 16)));
    const noteKey = unescape(UTF8ToString(noteKeyText));
    const note = UTF8ToString(noteText);
    try {
        localStorage.setItem(noteKey, note);
    } catch (e) {
        return 0;
    }
    try {
        const parts = note.split("\n");
        for (let i = 0; i + 1 < parts.length; i += 2) localStorage.setItem(unescape(parts[i]), unescape(parts[i + 1]));
        localStorage.removeItem(noteKey);
    } catch (e) {
    }
    return 1;
});
// clang-format on

// Asks for the purchases' lock, shared by every tab of the page; once granted
// the store makes purchase `ticket` (checks and writes, all synchronous) and
// the lock is held a little longer: a tab's storage writes reach the other
// tabs' copies of storage a moment after they return, and the next purchase
// must read this one's. Without Web Locks the lock is a lease in storage: an
// owner and an expiry, written, then read again once other tabs' writes of
// the same moment have reached this tab; the tab whose own lease is still
// there holds it. A lease a closed tab left goes when it expires. Storage
// that refuses the lease makes the purchase at once (negative ticket).
// clang-format off
EM_JS(void, webPurchaseUnderLock, (const char* lockNameText, WebPreferenceStore* store, int ticket), {
    const name = UTF8ToString(lockNameText);
    const purchase = (t) => Module["_motolane_purchase_in_lock"](store, t);
    if (typeof navigator !== "undefined" && navigator.locks && typeof navigator.locks.request === "function") {
        navigator.locks.request(name, () => {
            purchase(ticket);
            return new Promise((resolve) => setTimeout(resolve, 50));
        }).catch(() => purchase(-ticket));
        return;
    }
    const leaseKey = "lease~" + name;
    const me = Math.random().toString(36).slice(2) + Date.now().toString(36);
    const holder = () => {
        try {
            const lease = JSON.parse(localStorage.getItem(leaseKey));
            return lease !== null && typeof lease === "object" && lease.until > Date.now() ? lease.owner : null;
        } catch (e) {
            return null;
        }
    };
    const later = (step) => setTimeout(step, 20 + Math.floor(Math.random() * 30));
    const take = () => {
        const owner = holder();
        if (owner !== null && owner !== me) return later(take);
        try {
            localStorage.setItem(leaseKey, JSON.stringify({ owner: me, until: Date.now() + 2000 }));
        } catch (e) {
            return purchase(-ticket);
        }
        setTimeout(() => {
            if (holder() !== me) return later(take);
            purchase(ticket);
            setTimeout(() => {
                try {
                    if (holder() === me) localStorage.removeItem(leaseKey);
                } catch (e) {}
            }, 50);
        }, 50);
    };
    take();
});
// clang-format on

// The page shows the notice, if it has a place for one.
// clang-format off
EM_JS(void, webStorageNotice, (const char* messageText), {
    const message = UTF8ToString(messageText);
    if (typeof Module !== "undefined" && typeof Module["onStorageNotice"] === "function") {
        Module["onStorageNotice"](message);
    }
});
// clang-format on

std::string taken(char* text) {
    std::string result(text);
    std::free(text);
    return result;
}

// The number 5 is stored as "i:5" and the text "5" as "s:5", so they stay apart.
std::string tagged(int value) { return "i:" + std::to_string(value); }
std::string tagged(std::string_view value) { return "s:" + std::string(value); }

bool wholeNumber(std::string_view text, int& out) {
    double value = 0.0;
    // The range is checked before the cast, because converting a double that does not fit an int
    // is undefined.
    if (!NumberParse::toDouble(text, value) || value < -2147483648.0 || value > 2147483647.0) return false;
    out = static_cast<int>(value);
    // A fraction is refused here: 7.5 is cut to 7, which no longer equals the value.
    return static_cast<double>(out) == value;
}

// Walks "key\nvalue\n" pairs.
template <typename Visit>
void forEachPair(std::string_view text, Visit visit) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t keyEnd = text.find('\n', at);
        if (keyEnd == std::string_view::npos) return;
        const std::size_t valueEnd = text.find('\n', keyEnd + 1);
        if (valueEnd == std::string_view::npos) return;
        visit(text.substr(at, keyEnd - at), text.substr(keyEnd + 1, valueEnd - keyEnd - 1));
        at = valueEnd + 1;
    }
}

constexpr std::string_view kPurchaseNote = "~purchase";
constexpr std::string_view kPurchaseLock = "purchase";

// The stores alive, so a lock granted after one went cannot reach it.
std::set<WebPreferenceStore*>& liveStores() {
    static std::set<WebPreferenceStore*> stores;
    return stores;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void motolane_purchase_in_lock(WebPreferenceStore* store, int ticket) {
    if (liveStores().contains(store)) store->purchaseInLock(ticket);
}

WebPreferenceStore::WebPreferenceStore(Log log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {
    liveStores().insert(this);
    const int state = webStorageState();
    if (state == 0) {
        available_ = false;
        persistent_ = false;
        notice("this browser gives the page no storage");
        return;
    }
    finishPurchase();
    load();
    if (state == 2) {
        persistent_ = false;
        notice("the browser's storage is full");
    }
}

// A purchase whose note was written but not all of its items: its items now.
void WebPreferenceStore::finishPurchase() {
    const std::string noteKey = EscapedText::escape(prefix_ + std::string(kPurchaseNote));
    const std::string stored = taken(webStorageGet(noteKey.c_str()));
    if (!stored.starts_with("+")) return;
    const std::string note = EscapedText::unescape(stored.substr(1));
    webStoragePurchase(noteKey.c_str(), note.c_str());
    log_.line("finished a purchase that was saved as a note but not yet in its items");
}

void WebPreferenceStore::load() {
    const std::string dump = taken(webStorageDump(prefix_.c_str()));
    forEachPair(dump, [this](std::string_view escapedKey, std::string_view escapedValue) {
        const std::string key = EscapedText::unescape(escapedKey);
        if (key == kPurchaseNote) return;
        if (!absorb(key, EscapedText::unescape(escapedValue))) unreadable_.insert(key);
    });
    if (!unreadable_.empty()) {
        log_.line(std::to_string(unreadable_.size()) + " stored values under \"" + prefix_ +
                  "\" are not the game's to read; each is copied under \"" + keptKey("") +
                  "\" before the game writes its key");
    }
}

bool WebPreferenceStore::absorb(const std::string& key, std::string_view stored) {
    int number = 0;
    if (stored.starts_with("i:") && wholeNumber(stored.substr(2), number)) {
        copy_.setInt(key, number);
        return true;
    }
    if (stored.starts_with("s:")) {
        copy_.setString(key, stored.substr(2));
        return true;
    }
    return false;
}

void WebPreferenceStore::refresh(std::string_view key) {
    if (!available_) return;
    const std::string fullKey = EscapedText::escape(prefix_ + std::string(key));
    const std::string stored = taken(webStorageGet(fullKey.c_str()));
    if (!stored.starts_with("+")) return;
    const std::string name(key);
    if (!absorb(name, EscapedText::unescape(std::string_view(stored).substr(1)))) unreadable_.insert(name);
}

void WebPreferenceStore::keepAside(const std::string& key) {
    const std::string present = taken(webStorageGet(EscapedText::escape(prefix_ + key).c_str()));
    if (present.starts_with("+")) webStorageSet(EscapedText::escape(keptKey(key)).c_str(), present.c_str() + 1, "");
    unreadable_.erase(key);
}

std::string WebPreferenceStore::keptKey(std::string_view key) const { return prefix_ + "kept:" + std::string(key); }

int WebPreferenceStore::getInt(std::string_view key, int defaultValue) { return copy_.getInt(key, defaultValue); }

std::string WebPreferenceStore::getString(std::string_view key) { return copy_.getString(key); }

std::vector<PreferenceEntry> WebPreferenceStore::entries() { return copy_.entries(); }

void WebPreferenceStore::setInt(std::string_view key, int value) {
    // Memory is updated first, so the new value holds for this visit even when storage refuses it.
    copy_.setInt(key, value);
    write(key, tagged(value));
}

void WebPreferenceStore::setString(std::string_view key, std::string_view value) {
    copy_.setString(key, value);
    write(key, tagged(value));
}

int WebPreferenceStore::addInt(std::string_view key, int amount, int low, int high) {
    refresh(key);
    return PreferenceStore::addInt(key, amount, low, high);
}

WebPreferenceStore::~WebPreferenceStore() { liveStores().erase(this); }

// A purchase that would go through waits for the lock every tab shares, so
// two tabs can never both spend the same coins; the menu shows it once made.
// One that cannot (owned, too few coins) is said at once.
Purchase WebPreferenceStore::buy(std::string_view item, std::string_view coins, int price) {
    if (!available_) return buyNow(item, coins, price);
    refresh(item);
    refresh(coins);
    MemoryPreferenceStore checked = copy_;
    const Purchase outcome = checked.buy(item, coins, price);
    if (outcome != Purchase::Bought) return outcome;
    const int ticket = nextTicket_++;
    waitingPurchases_.emplace(ticket, WaitingPurchase{std::string(item), std::string(coins), price});
    webPurchaseUnderLock(EscapedText::escape(prefix_ + std::string(kPurchaseLock)).c_str(), this, ticket);
    return Purchase::Waiting;
}

// Under the lock: the values are read again (another tab may just have
// bought) and the purchase made or found short. A lock that could not be had
// (negative ticket) makes it as before, re-read just before its one write.
void WebPreferenceStore::purchaseInLock(int ticket) {
    const auto found = waitingPurchases_.find(ticket < 0 ? -ticket : ticket);
    if (found == waitingPurchases_.end()) return;
    const WaitingPurchase purchase = found->second;
    waitingPurchases_.erase(found);
    const Purchase outcome = buyNow(purchase.item, purchase.coins, purchase.price);
    if (outcome != Purchase::Bought) {
        log_.line(
            "the purchase of \"" + purchase.item + "\" was not made: " +
            (outcome == Purchase::AlreadyOwned ? "another tab had bought it" : "another tab had spent the coins"));
    }
}

std::size_t WebPreferenceStore::purchasesWaiting() const { return waitingPurchases_.size(); }

Purchase WebPreferenceStore::buyNow(std::string_view item, std::string_view coins, int price) {
    refresh(item);
    refresh(coins);
    MemoryPreferenceStore checked = copy_;
    const Purchase outcome = checked.buy(item, coins, price);
    if (outcome != Purchase::Bought) return outcome;
    const int left = checked.getInt(coins);
    if (available_) {
        std::string note;
        for (const auto& [key, value] :
             {std::pair{std::string(item), tagged(1)}, std::pair{std::string(coins), tagged(left)}}) {
            if (unreadable_.contains(key)) keepAside(key);
            note += EscapedText::escape(prefix_ + key) + "\n" + EscapedText::escape(value) + "\n";
        }
        const std::string noteKey = EscapedText::escape(prefix_ + std::string(kPurchaseNote));
        if (webStoragePurchase(noteKey.c_str(), note.c_str()) == 0) {
            persistent_ = false;
            notice("the browser's storage is full");
        }
    }
    copy_.setInt(item, 1);
    copy_.setInt(coins, left);
    return outcome;
}

void WebPreferenceStore::write(std::string_view key, const std::string& value) {
    if (!available_) return;
    const std::string escapedKey = EscapedText::escape(prefix_ + std::string(key));
    const auto unreadable = unreadable_.find(key);
    const std::string keep = unreadable != unreadable_.end() ? EscapedText::escape(keptKey(key)) : std::string();
    if (webStorageSet(escapedKey.c_str(), EscapedText::escape(value).c_str(), keep.c_str()) == 0) {
        persistent_ = false;
        notice("the browser's storage is full");
        return;
    }
    if (unreadable != unreadable_.end()) unreadable_.erase(unreadable);
}

void WebPreferenceStore::notice(const std::string& why) {
    if (noticeGiven_) return;
    noticeGiven_ = true;
    const std::string message = available_ ? "Progress may not be saved: " + why +
                                                 ". The game plays on with what is "
                                                 "stored; what it cannot write ends with the page."
                                           : "Progress is not being saved: " + why +
                                                 ". The game plays on, but this visit's "
                                                 "progress ends with the page.";
    log_.line(message);
    webStorageNotice(message.c_str());
}

}  // namespace motolane
