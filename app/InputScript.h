#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace motolane {

// A file of timed inputs for headless runs, one per line:
//   <seconds> tilt <x> | press <control> | release <control> | click <button>
//           | tap <control> | drag <dx> <dy> | key <K>
// Blank lines are skipped; a word starting with '#' starts a comment, on a line
// of its own or after an event. A UTF-8 byte-order mark may open the file.
class InputScript {
public:
    enum class Action { Tilt, Press, Release, Click, Tap, Drag, Key };
    struct Event {
        double at = 0.0;
        Action action = Action::Tilt;
        std::string argument;
        float value = 0.0f;
        // The second number of a drag (dy); value holds dx.
        float value2 = 0.0f;
        int line = 0;
    };
    struct Error {
        std::string message;
    };

    static std::variant<InputScript, Error> parse(const std::string& text);
    static std::variant<InputScript, Error> load(const std::string& path);

    // Events due by the given time that have not been handed out yet, in file
    // order, after those handed back to wait.
    std::vector<Event> takeDue(double seconds);
    // Hands an event back to be done at the next takeDue: its control is there
    // but hidden for now.
    void waitFor(Event event) { waiting_.push_back(std::move(event)); }
    const std::vector<Event>& waiting() const { return waiting_; }
    const std::vector<Event>& events() const { return events_; }

private:
    static std::optional<std::string> parseLine(const std::string& line, int number, std::vector<Event>& out);

    std::vector<Event> events_;
    std::vector<Event> waiting_;
    std::size_t next_ = 0;
};

}  // namespace motolane
