/*
 * Declares the flags and commands to CLI11, lets it parse and check the arguments, and turns the
 * outcome into RunOptions or a one-line message. build() binds the flags to the fields of one
 * RunOptions, so parsing writes straight into it. Validators return an empty string for good text
 * and a "needs ..." phrase otherwise, which messageOf() joins to the flag's name. parse() then
 * settles what depends on several arguments together: the command, the --seconds that sim demands,
 * and the ride --daily chooses. usage() builds the same app only to print its help.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/services/NumberParse.h"
#include "engine/services/TokenQuote.h"
#include "game/RulesVersion.h"
#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"

namespace motolane {

namespace {

using Error = CommandLine::Error;

constexpr const char* kTryHelp = " (try: motolane --help)";
// A day of game time: every duration is bounded, so frame counts stay exact.
constexpr double kLongestRun = 86400.0;

// Numbers are read the way std::from_chars reads them: the whole text, a point as
// decimal separator on every locale, nothing infinite or out of range.
bool readsAsNumber(const std::string& text, double& out) {
    // The finite test comes second, so it looks at a value only once one has been read.
    return NumberParse::toDouble(text, out) && std::isfinite(out);
}

bool readsAsWhole(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: for "12x" from_chars succeeds but stops at the x, so ptr is not end.
    // Empty text and a number too big for long long fail through ec.
    return ec == std::errc() && ptr == end;
}

// Every validator's failure reads "needs <what>, got '<text>'"; the parse error
// puts the flag in front of it (see messageOf).
std::string needs(const std::string& what, const std::string& text) {
    return "needs " + what + ", got '" + TokenQuote::of(text) + "'";
}

// The lambda copies its bounds and text, because CLI11 runs it during the parse, after this call
// has returned. Both ends are allowed: with 0 and 7, "7" passes and "8" gets the needs() phrase.
CLI::Validator wholeNumber(long long low, long long high, const std::string& what) {
    return CLI::Validator(
        [=](std::string& text) {
            long long value = 0;
            return readsAsWhole(text, value) && value >= low && value <= high ? std::string() : needs(what, text);
        },
        "");
}

// A number within [low, high]; with lowOpen the low end itself is refused.
CLI::Validator number(double low, double high, const std::string& what, bool lowOpen = false) {
    return CLI::Validator(
        [=](std::string& text) {
            double value = 0;
            // With low 0 and lowOpen set, as --every has it, "0" is refused and "0.5" passes;
            // --seconds leaves lowOpen off and takes "0".
            const bool ok = readsAsNumber(text, value) && (lowOpen ? value > low : value >= low) && value <= high;
            return ok ? std::string() : needs(what, text);
        },
        "");
}

CLI::Validator oneOf(const std::vector<std::string>& words) {
    std::string all;
    // The separator goes before each word but the first, so {"on", "off"} becomes "on|off" in the
    // message. The match below is exact, so "City" is not "city".
    for (const std::string& w : words) all += (all.empty() ? "" : "|") + w;
    return CLI::Validator(
        [=](std::string& text) {
            for (const std::string& w : words) {
                if (w == text) return std::string();
            }
            return needs("one of " + all, text);
        },
        "");
}

CLI::Validator keyValue() {
    return CLI::Validator(
        [](std::string& text) {
            const std::size_t equals = text.find('=');
            // An equals sign at position 0 would mean an empty key, so "=1" is refused. "KEY="
            // passes and gives an empty value.
            return equals == std::string::npos || equals == 0 ? needs("KEY=VALUE", text) : std::string();
        },
        "");
}

const CLI::Validator kDate(
    [](std::string& text) {
        // Only checks the text; the flag still stores it as a string. Whoever parses it again, as
        // useDailyRide() does, relies on this check when dereferencing the result.
        return DailyDate::parse(text) ? std::string() : needs("a date YYYY-MM-DD from 2000 on", text);
    },
    "");

const CLI::Validator kFilePath(
    [](std::string& text) { return text.empty() ? std::string("needs a file path") : std::string(); }, "");

// CLI11 has no std::optional targets: the value lands in the field once given.
template <class T>
CLI::Option* addOptional(CLI::App& app, const std::string& flag, std::optional<T>& field, const std::string& help) {
    // The field is held by reference and written during the parse, so the RunOptions must still be
    // alive then. A flag that is not given leaves the field untouched, which keeps "not given"
    // apart from every value a user can type.
    return app.add_option_function<T>(
        flag, [&field](const T& value) { field = value; }, help);
}

// Every flag of every command, with the text --help shows for it. Flags are
// shared by the commands: those a command has no use for are ignored by it.
void defineFlags(CLI::App& app, RunOptions& o) {
    // For sim, parse() asks whether this flag was given, not what it holds, so --seconds 0 counts
    // as given.
    app.add_option("--seconds", o.seconds, "seconds of game frames to run (sim; play closes after them)")
        ->type_name("S")
        ->check(number(0, kLongestRun, "a number of seconds from 0 to 86400"));
    app.add_option("--fps", o.fps, "frames per second of the fixed frame time (default 60)")
        ->type_name("N")
        ->check(wholeNumber(1, 1000, "a whole number from 1 to 1000"));
    // The upper end is the largest long long, the type readsAsWhole() parses into; anything above
    // it already fails there as out of range.
    app.add_option("--seed", o.seed, "seed of the random generator (default 0)")
        ->type_name("N")
        ->check(wholeNumber(0, std::numeric_limits<long long>::max(), "a whole number >= 0"));
    addOptional(app, "--prefs", o.prefsPath, "preference file (default $XDG_DATA_HOME/motolane/prefs.sqlite)")
        ->type_name("PATH")
        ->check(kFilePath);
    addOptional(app, "--log", o.logPath, "write every log line to FILE")->type_name("FILE")->check(kFilePath);
    app.add_flag("--json", o.json, "print the summary as one JSON line; log lines stay off standard output");
    addOptional(app, "--every", o.every, "also print a summary every S seconds (sim)")
        ->type_name("S")
        ->check(number(0, kLongestRun, "a number of seconds above 0, at most 86400", true));
    app.add_option("--mode", o.mode, "oneway|twoway|timetrial|freeride|police (default oneway)")
        ->type_name("M")
        ->check(oneOf({"oneway", "twoway", "timetrial", "freeride", "police"}));
    app.add_option("--location", o.location, "city|desert|snow|autumn|rain (default city)")
        ->type_name("L")
        ->check(oneOf({"city", "desert", "snow", "autumn", "rain"}));
    addOptional(app, "--bike", o.bike, "garage bike 0..7")
        ->type_name("N")
        ->check(wholeNumber(0, 7, "a bike number from 0 to 7"));
    addOptional(app, "--density", o.density,
                "traffic density 0..100, as the menu slider sets it (default: play 50, where the slider starts; sim 0, "
                "the rules' own start)")
        ->type_name("D")
        ->check(number(0, 100, "a number from 0 to 100"));
    addOptional(app, "--screenshot", o.screenshotPath, "write a PNG of the ride after --at seconds and exit (play)")
        ->type_name("F")
        ->check(kFilePath);
    app.add_option("--at", o.at, "seconds to ride before the screenshot (default 3)")
        ->type_name("S")
        ->check(number(0, kLongestRun, "a number of seconds from 0 to 86400"));
    addOptional(app, "--bench-frames", o.benchFrames, "time N frames of render and simulation and exit (play)")
        ->type_name("N")
        ->check(wholeNumber(1, 5184000, "a whole number from 1 to 5184000"));
    addOptional(app, "--scene-scale", o.sceneScale,
                "share of the size the scene is drawn at, 0.1..1 (screenshot, bench; default: full size, "
                "or chosen from the frame times in a bench)")
        ->type_name("S")
        ->check(number(0.1, 1, "a number from 0.1 to 1"));
    app.add_option("--width", o.width, "window or picture width (default 1280)")
        ->type_name("W")
        ->check(wholeNumber(64, 7680, "pixels from 64 to 7680"));
    app.add_option("--height", o.height, "window or picture height (default 720)")
        ->type_name("H")
        ->check(wholeNumber(64, 4320, "pixels from 64 to 4320"));
    app.add_option("--samples", o.samples, "multisampling, 0 for none (default 4)")
        ->type_name("N")
        ->check(wholeNumber(0, 16, "0 to 16"));
    // The check below lets only "on" and "off" through, so whatever is not "on" here means off.
    // Without the flag the lambda does not run and o.ads keeps its initial value.
    app.add_option_function<std::string>(
           "--ads", [&o](const std::string& value) { o.ads = value == "on"; },
           "show ads in this run or not, over the saved setting; rewarded videos stay")
        ->type_name("on|off")
        ->check(oneOf({"on", "off"}));
    app.add_flag("--offline", o.offline, "run as if the device had no internet");
    addOptional(app, "--server", o.serverUrl,
                "leaderboard server (http:// or https://) a finished daily ride is submitted to")
        ->type_name("URL")
        ->check(CLI::Validator(
            [](std::string& text) {
                return text.starts_with("http://") || text.starts_with("https://")
                           ? std::string()
                           : needs("an http:// or https:// address", text);
            },
            ""));
    addOptional(
        app, "--script", o.scriptPath,
        "timed inputs, one per line: <seconds> <action> [argument]; actions: tilt <x>, "
        "press|release <throttle|brake|horn|steerleft|steerright>, click <button name>, tap <button name> (hit-tested "
        "like a finger), drag <dx> <dy> (from the screen centre), key <K>")
        ->type_name("FILE")
        ->check(kFilePath);
    addOptional(app, "--date", o.date, "the day of the daily ride and the records (default today, UTC)")
        ->type_name("YYYY-MM-DD")
        ->check(kDate);
    app.add_flag("--daily", o.daily, "ride the day's daily ride: its mode, location, bike, density and seed");
    // Stored as the player's steering setting, as choosing it in the settings does.
    app.add_option_function<std::string>(
           "--steering", [&o](const std::string& value) { o.prefs.emplace_back("steering", value); },
           "tilt|touch: steer by the tilt (keys, script) or by the touch pad (press steerleft/steerright)")
        ->type_name("tilt|touch")
        ->check(oneOf({"tilt", "touch"}));
    addOptional(app, "--record", o.recordPath, "write the ride's replay to FILE when it ends (sim, play)")
        ->type_name("FILE")
        ->check(kFilePath);
    addOptional(app, "--scene", o.scene,
                "start in splash|mainmenu|race (default: race for sim and play, the splash for the game)")
        ->type_name("S")
        ->check(oneOf({"splash", "mainmenu", "race"}));
    // Repeatable: every KEY=VALUE is stored, a whole number as one, the rest as text.
    app.add_option_function<std::vector<std::string>>(
           "--pref",
           [&o](const std::vector<std::string>& pairs) {
               for (const std::string& pair : pairs) {
                   // Splits at the first equals sign, so "a=b=c" stores "b=c" under "a".
                   // keyValue() has already made sure there is one.
                   const std::size_t equals = pair.find('=');
                   o.prefs.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
               }
           },
           "store preference KEY before the start (repeatable)")
        ->type_name("KEY=VALUE")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->check(keyValue());
}

// The pointers belong to the CLI::App that made them and are valid only while it lives. After a
// parse, parsed() on each tells which command was given.
struct Commands {
    CLI::App* sim;
    CLI::App* play;
    CLI::App* replay;
    CLI::App* help;
};

// fallthrough() has to come before the subcommands are added, since each copies that setting from
// its parent when it is created.
Commands defineCommands(CLI::App& app, RunOptions& o) {
    // Flags may follow the command: the command hands them to the main app.
    app.fallthrough();
    // None or one: without a command options.command keeps its default, and two commands in one
    // line are an error.
    app.require_subcommand(0, 1);
    CLI::App* replay =
        app.add_subcommand("replay", "watch a ride's replay FILE again; with --json re-ride it headless");
    replay->add_option("FILE", o.replayPath, "the replay")->required()->check(kFilePath);
    // The values must stand in the order of the fields of Commands: sim, play, replay, help. All
    // four have the same type, so a swap would compile and run the wrong command.
    return {app.add_subcommand("sim", "run the game headless for --seconds S of frames"),
            app.add_subcommand("play", "start a ride straight away"), replay, app.add_subcommand("help", "this text")};
}

void describe(CLI::App& app) {
    app.name("motolane");
    app.description(
        "motolane - a motorbike ride through endless road traffic\n"
        "without a command it opens the game; sim needs --seconds S\n"
        "motolane serve hosts the browser game and the daily leaderboard (motolane serve --help)");
    app.set_help_flag("-h,--help", "this text");
    // The last of a repeated flag counts, as on most command lines.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.get_formatter()->column_width(26);
}

// The flag an error is about: CLI11 puts its name before the first colon.
std::string flagOf(const std::string& what) { return what.substr(0, what.find(':')); }

// Chooses the wording by the type of the exception. Types not handled here keep CLI11's own text.
std::string messageOf(const CLI::ParseError& error, const CLI::App& app, const std::vector<std::string>& args) {
    const std::string what = error.what();
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
        // The true asks for the words left over in the subcommands too, so an unknown flag after a
        // command is found as well.
        const std::vector<std::string> extras = app.remaining(true);
        const std::string first = extras.empty() ? std::string() : extras.front();
        // A leftover that is also the very first argument and has no dash stands where a command
        // goes: "fly --json" reports the unknown command fly, while "sim --fast" reports the
        // unknown flag --fast.
        if (!args.empty() && first == args.front() && !first.starts_with("-")) {
            return "unknown command '" + TokenQuote::of(first) + "'" + kTryHelp;
        }
        return "unknown flag '" + TokenQuote::of(first) + "'" + kTryHelp;
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) return flagOf(what) + " needs a value";
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
        const std::size_t colon = what.find(": ");
        // Drops the colon and its space: "--bike: needs a bike number ..." becomes "--bike needs a
        // bike number ...".
        if (colon != std::string::npos) return what.substr(0, colon) + " " + what.substr(colon + 2);
    }
    return what;
}

void build(CLI::App& app, RunOptions& options, Commands& commands) {
    // Must run first: options take over the app's option defaults when they are added, so a policy
    // set later would not reach them.
    describe(app);
    defineFlags(app, options);
    commands = defineCommands(app, options);
}

// The day's ride, as if its flags had been given.
void useDailyRide(RunOptions& options) {
    // The dereference relies on kDate having accepted the text of --date during the parse.
    const DailyDate day = options.date ? *DailyDate::parse(*options.date) : DailyDate::todayUtc();
    const DailyRide ride = DailyRide::of(day, RulesVersion::current);
    // Writing the day back fixes it for the run: GameSession reads options.date again, and would
    // otherwise have no day from here when --date was not given.
    options.date = day.text();
    options.mode = ride.mode;
    options.location = ride.location;
    options.bike = ride.bike;
    options.density = static_cast<float>(ride.density);
    options.seed = ride.seed;
    // Set by hand, because parse() sets it only for a --seed on the command line, and --daily
    // refuses that flag.
    options.seedGiven = true;
}

}  // namespace

std::variant<RunOptions, Error> CommandLine::parse(const std::vector<std::string>& args) {
    RunOptions options;
    CLI::App app;
    Commands commands{};
    build(app, options, commands);
    // CLI11 takes its arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CallForHelp derives from ParseError, so its handler has to come first; the other way round
    // --help would end as an error message.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        options.command = RunOptions::Command::Help;
        return options;
    } catch (const CLI::ParseError& error) {
        // CLI11's own messages may hold a whole token too.
        return Error{TokenQuote::message(messageOf(error, app, args))};
    }
    // At most one of these holds, since defineCommands() allows a single command, so their order
    // does not matter.
    if (commands.help->parsed()) options.command = RunOptions::Command::Help;
    if (commands.play->parsed()) options.command = RunOptions::Command::Play;
    if (commands.replay->parsed()) options.command = RunOptions::Command::Replay;
    if (commands.sim->parsed()) {
        options.command = RunOptions::Command::Sim;
        if (app.count("--seconds") == 0) return Error{"sim needs --seconds S"};
    }
    // Counts the flag instead of looking at the seed, because --seed 0 gives the same number as
    // leaving it out.
    if (app.count("--seed") > 0) options.seedGiven = true;
    if (options.daily) {
        // Has to run before useDailyRide(), which overwrites these very fields. The first match in
        // this order is named: with --seed 5 --bike 3 the message is about --bike.
        for (const char* flag : {"--mode", "--location", "--bike", "--density", "--seed"}) {
            if (app.count(flag) > 0) return Error{std::string("--daily chooses the ride itself; leave out ") + flag};
        }
        useDailyRide(options);
    }
    return options;
}

std::string CommandLine::usage() {
    // Never parsed into; it is here because build() binds the flags to a RunOptions.
    RunOptions options;
    CLI::App app;
    Commands commands{};
    build(app, options, commands);
    return app.help();
}

}  // namespace motolane
