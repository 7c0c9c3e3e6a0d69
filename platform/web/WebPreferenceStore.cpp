/*
 * Keeps preferences in memory and writes each change through to the browser's localStorage. The
 * constructor tests the storage and loads the items under the prefix into copy_; after that, reads
 * come from copy_ alone. Stored values carry a tag, "i:" or "s:", that tells load() which type to
 * restore. The first refusal ends writing for the life of the object and tells the log and the
 * page, while the game goes on with copy_.
 */
#include "platform/web/WebPreferenceStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/services/Log.h"
#include "engine/services/NumberParse.h"

namespace motolane {

namespace {

// Whether localStorage can be used at all: reading it throws where the
// browser blocks it, and it is missing outside a browser.
EM_JS(int, webStorageUsable, (), {
    try {
        if (typeof localStorage === "undefined" || localStorage === null) return 0;
        const probe = "__motolane_probe__";
        // A real write is tried because storage can be present and still refuse items.
        localStorage.setItem(probe, "1");
        localStorage.removeItem(probe);
        return 1;
    } catch (e) {
        return 0;
    }
});

// Every stored item under the prefix as "key\nvalue\n" pairs, the prefix left off.
EM_JS(char*, webStorageDump, (const char* prefixText), {
    const prefix = UTF8ToString(prefixText);
    let out = "";
    try {
        for (let i = 0; i < localStorage.length; ++i) {
            const key = localStorage.key(i);
            if (key === null || !key.startsWith(prefix)) continue;
            const name = key.substring(prefix.length);
            const value = localStorage.getItem(key);
            // Newlines separate the fields, so one inside a name or value would shift every pair
            // after it. Such an item is left out of the dump.
            if (name.indexOf("\n") >= 0 || value === null || value.indexOf("\n") >= 0) continue;
            out += name + "\n" + value + "\n";
        }
    } catch (e) {
    }
    const size = lengthBytesUTF8(out) + 1;
    const buffer = _malloc(size);
    stringToUTF8(out, buffer, size);
    return buffer;
});

// 1 when the item was stored, 0 when storage refused it (full, or gone).
EM_JS(int, webStorageSet, (const char* keyText, const char* valueText), {
    try {
        localStorage.setItem(UTF8ToString(keyText), UTF8ToString(valueText));
        return 1;
    } catch (e) {
        return 0;
    }
});

// The page shows the notice, if it has a place for one.
EM_JS(void, webStorageNotice, (const char* messageText), {
    const message = UTF8ToString(messageText);
    if (typeof Module !== "undefined" && typeof Module["onStorageNotice"] === "function") {
        Module["onStorageNotice"](message);
    }
});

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

}  // namespace

WebPreferenceStore::WebPreferenceStore(Log log, std::string prefix) : log_(log), prefix_(std::move(prefix)) {
    if (webStorageUsable() == 0) {
        fallBackToMemory("this browser gives the page no storage");
        return;
    }
    load();
}

void WebPreferenceStore::load() {
    // The JavaScript side allocated this buffer with _malloc, so it is copied and then freed here.
    char* dump = webStorageDump(prefix_.c_str());
    const std::string text(dump);
    std::free(dump);
    std::size_t at = 0;
    while (at < text.size()) {
        // For "laps\ni:3\n" keyEnd is 4 and valueEnd 8, which gives the key "laps" and the value
        // "i:3", and the next pair would begin at 9.
        const std::size_t keyEnd = text.find('\n', at);
        const std::size_t valueEnd = text.find('\n', keyEnd + 1);
        // With no key end, keyEnd + 1 wraps round to 0 and the second search means nothing, so
        // both are checked before use.
        if (keyEnd == std::string::npos || valueEnd == std::string::npos) break;
        const std::string key = text.substr(at, keyEnd - at);
        const std::string_view value(text.data() + keyEnd + 1, valueEnd - keyEnd - 1);
        at = valueEnd + 1;
        int number = 0;
        if (value.starts_with("i:") && wholeNumber(value.substr(2), number)) {
            copy_.setInt(key, number);
        } else if (value.starts_with("s:")) {
            copy_.setString(key, value.substr(2));
        }
        // Anything else under our prefix is not ours to read; it stays as it is.
    }
}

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

void WebPreferenceStore::write(std::string_view key, const std::string& value) {
    // Once storage has failed no write is tried again, so the player is not told again at each
    // change.
    if (!persistent_) return;
    const std::string fullKey = prefix_ + std::string(key);
    if (webStorageSet(fullKey.c_str(), value.c_str()) == 0) fallBackToMemory("the browser's storage is full");
}

void WebPreferenceStore::fallBackToMemory(const std::string& why) {
    persistent_ = false;
    const std::string message = "Progress is not being saved: " + why + ". The game plays on, but this visit's "
                                "progress ends with the page.";
    log_.line(message);
    webStorageNotice(message.c_str());
}

}  // namespace motolane
