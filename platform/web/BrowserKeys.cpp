/*
 * Cuts a browser key code down to a name for keyFromName(), and gives nothing for codes outside
 * the forms listed.
 */
#include "platform/web/BrowserKeys.h"

namespace motolane {

std::optional<Key> keyFromBrowserCode(std::string_view code) {
    // "KeyA" is looked up as "A".
    if (code.size() == 4 && code.starts_with("Key")) return keyFromName(code.substr(3));
    if (code.starts_with("Arrow")) return keyFromName(code.substr(5));
    if (code == "NumpadEnter") return Key::Enter;
    if (code.starts_with("Digit") || code.starts_with("F") || code == "Space" || code == "Enter" || code == "Escape" ||
        code == "Tab" || code == "Backspace") {
        return keyFromName(code);
    }
    return std::nullopt;
}

}  // namespace motolane
