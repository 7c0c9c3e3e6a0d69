#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/services/NumberParse.h"

namespace motolane {

namespace {

using Error = CommandLine::Error;

bool parseDouble(const std::string& text, double& out) { return NumberParse::toDouble(text, out) && std::isfinite(out); }

template <class Int>
bool parseInteger(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A flag that takes a value: it checks and stores it, or says what is wrong.
using ValueFlag = std::function<std::optional<std::string>(const std::string&, RunOptions&)>;

// A flag whose value must be one of a few words.
ValueFlag choice(std::string flag, std::vector<std::string> words, std::string RunOptions::*field) {
    return [flag, words, field](const std::string& v, RunOptions& o) -> std::optional<std::string> {
        for (const std::string& w : words) {
            if (w == v) {
                o.*field = v;
                return std::nullopt;
            }
        }
        std::string all;
        for (const std::string& w : words) all += (all.empty() ? "" : "|") + w;
        return flag + " needs one of " + all + ", got '" + v + "'";
    };
}

std::map<std::string, ValueFlag> valueFlags() {
    return {
        {"--seconds",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseDouble(v, o.seconds) || o.seconds < 0) return "--seconds needs a number of seconds >= 0, got '" + v + "'";
             return std::nullopt;
         }},
        {"--fps",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseInteger(v, o.fps) || o.fps < 1 || o.fps > 1000) return "--fps needs a whole number from 1 to 1000, got '" + v + "'";
             return std::nullopt;
         }},
        {"--seed",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseInteger(v, o.seed)) return "--seed needs a whole number >= 0, got '" + v + "'";
             o.seedGiven = true;
             return std::nullopt;
         }},
        {"--prefs",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (v.empty()) return "--prefs needs a file path";
             o.prefsPath = v;
             return std::nullopt;
         }},
        {"--log",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (v.empty()) return "--log needs a file path";
             o.logPath = v;
             return std::nullopt;
         }},
        {"--mode", choice("--mode", {"oneway", "twoway", "timetrial", "freeride", "police"}, &RunOptions::mode)},
        {"--location", choice("--location", {"city", "desert", "snow", "autumn", "rain"}, &RunOptions::location)},
        {"--bike",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             int bike = 0;
             if (!parseInteger(v, bike) || bike < 0 || bike > 7) return "--bike needs a bike number from 0 to 7, got '" + v + "'";
             o.bike = bike;
             return std::nullopt;
         }},
        {"--density",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             double density = 0;
             if (!parseDouble(v, density) || density < 0 || density > 100) return "--density needs a number from 0 to 100, got '" + v + "'";
             o.density = static_cast<float>(density);
             return std::nullopt;
         }},
        {"--script",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (v.empty()) return "--script needs a file path";
             o.scriptPath = v;
             return std::nullopt;
         }},
        {"--screenshot",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (v.empty()) return "--screenshot needs a file path";
             o.screenshotPath = v;
             return std::nullopt;
         }},
        {"--at",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseDouble(v, o.at) || o.at < 0) return "--at needs a number of seconds >= 0, got '" + v + "'";
             return std::nullopt;
         }},
        {"--bench-frames",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             int frames = 0;
             if (!parseInteger(v, frames) || frames < 1) return "--bench-frames needs a whole number >= 1, got '" + v + "'";
             o.benchFrames = frames;
             return std::nullopt;
         }},
        {"--width",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseInteger(v, o.width) || o.width < 64 || o.width > 7680) return "--width needs pixels from 64 to 7680, got '" + v + "'";
             return std::nullopt;
         }},
        {"--height",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseInteger(v, o.height) || o.height < 64 || o.height > 4320) return "--height needs pixels from 64 to 4320, got '" + v + "'";
             return std::nullopt;
         }},
        {"--samples",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             if (!parseInteger(v, o.samples) || o.samples < 0 || o.samples > 16) return "--samples needs 0 to 16, got '" + v + "'";
             return std::nullopt;
         }},
        {"--every",
         [](const std::string& v, RunOptions& o) -> std::optional<std::string> {
             double every = 0;
             if (!parseDouble(v, every) || every <= 0) return "--every needs a number of seconds > 0, got '" + v + "'";
             o.every = every;
             return std::nullopt;
         }},
    };
}

std::optional<RunOptions::Command> commandNamed(const std::string& word) {
    if (word == "sim") return RunOptions::Command::Sim;
    if (word == "play") return RunOptions::Command::Play;
    if (word == "help" || word == "--help" || word == "-h") return RunOptions::Command::Help;
    return std::nullopt;
}

}  // namespace

std::variant<RunOptions, Error> CommandLine::parse(const std::vector<std::string>& args) {
    RunOptions options;
    std::size_t i = 0;
    if (!args.empty() && !args[0].starts_with("--")) {
        auto command = commandNamed(args[0]);
        if (!command) return Error{"unknown command '" + args[0] + "' (try: motolane --help)"};
        options.command = *command;
        i = 1;
    }
    const auto flags = valueFlags();
    bool secondsGiven = false;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.command = RunOptions::Command::Help;
            return options;
        }
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        auto flag = flags.find(arg);
        if (flag == flags.end()) return Error{"unknown flag '" + arg + "' (try: motolane --help)"};
        if (i + 1 >= args.size()) return Error{arg + " needs a value"};
        if (auto problem = flag->second(args[++i], options)) return Error{*problem};
        secondsGiven = secondsGiven || arg == "--seconds";
    }
    if (options.command == RunOptions::Command::Sim && !secondsGiven) return Error{"sim needs --seconds S"};
    return options;
}

std::string CommandLine::usage() {
    return "motolane - a motorbike ride through endless road traffic\n"
           "\n"
           "usage:\n"
           "  motolane                      open the game\n"
           "  motolane play [flags]         start a ride straight away\n"
           "  motolane sim --seconds S [flags]\n"
           "                                run the game headless for S seconds of frames\n"
           "  motolane --help               this text\n"
           "\n"
           "flags:\n"
           "  --seconds S    seconds of game frames to run (sim)\n"
           "  --fps N        frames per second of the fixed frame time (default 60)\n"
           "  --seed N       seed of the random generator (default 0)\n"
           "  --prefs PATH   preference file (default $XDG_DATA_HOME/motolane/prefs.sqlite)\n"
           "  --log FILE     write every log line to FILE\n"
           "  --json         print the summary as one JSON line; log lines stay off standard output\n"
           "  --every S      also print a summary every S seconds (sim)\n"
           "  --mode M       oneway|twoway|timetrial|freeride|police (default oneway)\n"
           "  --location L   city|desert|snow|autumn|rain (default city)\n"
           "  --bike N       garage bike 0..7\n"
           "  --density D    traffic density 0..100, as the menu slider sets it\n"
           "  --screenshot F write a PNG of the ride after --at seconds and exit (play)\n"
           "  --at S         seconds to ride before the screenshot (default 3)\n"
           "  --bench-frames N  time N frames of render and simulation and exit (play)\n"
           "  --width W, --height H  window or picture size (default 1280x720)\n"
           "  --samples N    multisampling, 0 for none (default 4)\n"
           "  --script FILE  timed inputs, one per line: <seconds> <action> [argument]\n"
           "                 actions: tilt <x>, press|release <throttle|brake|horn>,\n"
           "                 click <button name>, key <K>\n";
}

}  // namespace motolane
