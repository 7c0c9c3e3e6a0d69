#include "app/InputScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/services/NumberParse.h"

namespace motolane {

namespace {

bool toDouble(const std::string& text, double& out) { return NumberParse::toDouble(text, out) && std::isfinite(out); }

std::optional<InputScript::Action> actionNamed(const std::string& word) {
    using Action = InputScript::Action;
    if (word == "tilt") return Action::Tilt;
    if (word == "press") return Action::Press;
    if (word == "release") return Action::Release;
    if (word == "click") return Action::Click;
    if (word == "key") return Action::Key;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> InputScript::parseLine(const std::string& line, int number, std::vector<Event>& out) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with("#")) return std::nullopt;
    auto fail = [number](const std::string& why) { return "line " + std::to_string(number) + ": " + why; };
    Event event;
    event.line = number;
    if (!toDouble(first, event.at) || event.at < 0) return fail("'" + first + "' is not a time in seconds");
    std::string actionWord;
    if (!(words >> actionWord)) return fail("an action must follow the time");
    auto action = actionNamed(actionWord);
    if (!action) return fail("unknown action '" + actionWord + "' (tilt, press, release, click, key)");
    event.action = *action;
    if (!(words >> event.argument)) return fail(actionWord + " needs an argument");
    std::string extra;
    // Control names may have spaces ("double reward"): a click takes the rest of the line.
    while (event.action == Action::Click && words >> extra) event.argument += " " + extra;
    if (words >> extra) return fail("unexpected '" + extra + "' after the argument");
    if (event.action == Action::Tilt) {
        double x = 0;
        if (!toDouble(event.argument, x)) return fail("tilt needs a number, got '" + event.argument + "'");
        event.value = static_cast<float>(x);
    }
    out.push_back(std::move(event));
    return std::nullopt;
}

std::variant<InputScript, InputScript::Error> InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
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
    std::ifstream file(path);
    if (!file) return Error{"cannot read script '" + path + "'"};
    std::ostringstream text;
    text << file.rdbuf();
    return parse(text.str());
}

std::vector<InputScript::Event> InputScript::takeDue(double seconds) {
    std::vector<Event> due;
    // A tolerance keeps an event at 1.0 s from slipping a frame to rounding.
    while (next_ < events_.size() && events_[next_].at <= seconds + 1e-9) due.push_back(events_[next_++]);
    return due;
}

}  // namespace motolane
