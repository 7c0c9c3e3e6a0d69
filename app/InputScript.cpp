#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/services/NumberParse.h"
#include "engine/services/TokenQuote.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

bool toDouble(const std::string& text, double& out) { return NumberParse::toDouble(text, out) && std::isfinite(out); }

// The longest run --seconds allows: a later event could never happen.
constexpr double kLatestEvent = 86400.0;
// Devices report their tilt in g; past a few g the bike steers no harder, and
// far past it the motion would stop being a number.
constexpr double kStrongestTilt = 8.0;
// Screens are at most 7680 pixels wide: a longer drag moves nothing further.
constexpr double kLongestDrag = 10000.0;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A script is a few lines of text; anything far larger is not one (/dev/zero, say).
constexpr std::size_t kLargestScript = 1024 * 1024;

// A word starting with '#' starts a comment, at the start of a line or after an event.
std::string withoutComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])) != 0)) {
            return line.substr(0, i);
        }
    }
    return line;
}

// The touch pad's halves are held like the pedals, in rides steered by touch.
bool isHeldControl(const std::string& name) {
    return name == ButtonName::throttle || name == ButtonName::brake || name == ButtonName::horn ||
           name == ButtonName::steerleft || name == ButtonName::steerright;
}

std::optional<InputScript::Action> actionNamed(const std::string& word) {
    using Action = InputScript::Action;
    if (word == "tilt") return Action::Tilt;
    if (word == "press") return Action::Press;
    if (word == "release") return Action::Release;
    if (word == "click") return Action::Click;
    if (word == "tap") return Action::Tap;
    if (word == "drag") return Action::Drag;
    if (word == "key") return Action::Key;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InputScript::parseLine(const std::string& line, int number, std::vector<Event>& out) {
    std::istringstream words(withoutComment(line));
    std::string first;
    if (!(words >> first) || first.starts_with("#")) return std::nullopt;
    auto fail = [number](const std::string& why) { return "line " + std::to_string(number) + ": " + why; };
    Event event;
    event.line = number;
    if (!toDouble(first, event.at) || event.at < 0)
        return fail("'" + TokenQuote::of(first) + "' is not a time in seconds");
    if (event.at > kLatestEvent) return fail("'" + TokenQuote::of(first) + "' is later than the longest run (86400 s)");
    std::string actionWord;
    if (!(words >> actionWord)) return fail("an action must follow the time");
    auto action = actionNamed(actionWord);
    if (!action)
        return fail("unknown action '" + TokenQuote::of(actionWord) +
                    "' (tilt, press, release, click, tap, drag, key)");
    event.action = *action;
    if (!(words >> event.argument)) return fail(TokenQuote::of(actionWord) + " needs an argument");
    if (event.action == Action::Drag) {
        std::string dy;
        double x = 0;
        double y = 0;
        if (!(words >> dy) || !toDouble(event.argument, x) || !toDouble(dy, y))
            return fail("drag needs two numbers, dx and dy");
        if (std::abs(x) > kLongestDrag || std::abs(y) > kLongestDrag) {
            return fail("drag needs dx and dy from -10000 to 10000 pixels");
        }
        event.value = static_cast<float>(x);
        event.value2 = static_cast<float>(y);
    }
    std::string extra;
    // Control names may have spaces ("double reward"): a click or a tap takes the rest of the line.
    while ((event.action == Action::Click || event.action == Action::Tap) && words >> extra)
        event.argument += " " + extra;
    if (words >> extra) return fail("unexpected '" + TokenQuote::of(extra) + "' after the argument");
    if (event.action == Action::Tilt) {
        double x = 0;
        if (!toDouble(event.argument, x))
            return fail("tilt needs a number, got '" + TokenQuote::of(event.argument) + "'");
        if (std::abs(x) > kStrongestTilt)
            return fail("tilt needs a number from -8 to 8, got '" + TokenQuote::of(event.argument) + "'");
        event.value = static_cast<float>(x);
    }
    if ((event.action == Action::Press || event.action == Action::Release) && !isHeldControl(event.argument)) {
        return fail(TokenQuote::of(actionWord) + " needs throttle, brake, horn, steerleft or steerright, got '" +
                    TokenQuote::of(event.argument) + "'");
    }
    out.push_back(std::move(event));
    return std::nullopt;
}

std::variant<InputScript, InputScript::Error> InputScript::parse(const std::string& text) {
    InputScript script;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    std::istringstream lines(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto problem = parseLine(line, number, script.events_)) return Error{*problem};
    }
    // Stable, so events at the same time keep their file order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.at < b.at; });
    return script;
}

std::variant<InputScript, InputScript::Error> InputScript::load(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return Error{"it is a folder, not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return Error{std::string("cannot be read (") + std::strerror(errno) + ")"};
    std::string text(kLargestScript + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) return Error{"cannot be read"};
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > kLargestScript) return Error{"is larger than 1 MB, which no script is"};
    return parse(text);
}

std::vector<InputScript::Event> InputScript::takeDue(double seconds) {
    std::vector<Event> due = std::move(waiting_);
    waiting_.clear();
    // A tolerance keeps an event at 1.0 s from slipping a frame to rounding.
    while (next_ < events_.size() && events_[next_].at <= seconds + 1e-9) due.push_back(events_[next_++]);
    return due;
}

}  // namespace motolane
