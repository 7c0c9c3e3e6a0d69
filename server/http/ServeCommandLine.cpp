/*
 * Turns the words after "serve" into options, a help text or an error message. CLI11 writes the
 * flags into the options as it parses, except --listen, which goes to a text first and is split
 * into host and port once the parse is over. Nothing here prints or exits; the caller tells the
 * three results apart.
 */
#include "server/http/ServeCommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace motolane {

namespace {

// HOST:PORT, with a port from 0 (any free one) to 65535.
bool splitListen(const std::string& text, ServeOptions& options) {
    // The last colon divides, so a host may hold colons itself: "a:b:80" gives host "a:b" and port
    // 80. ":80" has no host and is refused.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const std::string port = text.substr(colon + 1);
    int value = -1;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // "host:", "host:80x" and "host:70000" all fail here, and the options are written only past
    // this check.
    if (error != std::errc() || end != port.data() + port.size() || value < 0 || value > 65535) return false;
    options.host = text.substr(0, colon);
    options.port = value;
    return true;
}

// Accepts 1 to most, so 0 is refused and cannot stand for "no limit". most is cast to the field's
// type and must fit it.
template <class T>
void addCount(CLI::App& app, const std::string& flag, T& field, long long most, const std::string& help) {
    app.add_option(flag, field, help)->type_name("N")->check(CLI::Range(static_cast<T>(1), static_cast<T>(most)));
}

// The flags hold references to o and listen, so both must still exist when app parses. The
// defaults named in the help are plain text: changing a default means changing its text here as
// well.
void define(CLI::App& app, ServeOptions& o, std::string& listen) {
    app.name("motolane serve");
    app.description("serves the browser game and the daily leaderboard over HTTP");
    app.set_help_flag("-h,--help", "this text");
    app.add_option("--listen", listen, "address and port (default 127.0.0.1:8080; port 0 takes a free one)")
        ->type_name("HOST:PORT");
    // Set through a function, so an absent flag leaves the field empty and the caller can tell it
    // needs the default folder.
    app.add_option_function<std::string>(
           "--site", [&o](const std::string& v) { o.site = v; }, "the browser game's folder (default: the built site)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--db", [&o](const std::string& v) { o.db = v; },
           "SQLite file, or postgresql://... (default: leaderboard.sqlite in the data folder)")
        ->type_name("PATH|URL");
    app.add_option_function<std::string>(
           "--cors-origin", [&o](const std::string& v) { o.corsOrigin = v; },
           "another origin whose pages may call the API")
        ->type_name("ORIGIN");
    app.add_flag("--trust-forwarded-for", o.trustForwardedFor,
                 "behind a reverse proxy: take the client's address from X-Forwarded-For");
    addCount(app, "--threads", o.threads, 256, "request threads (default 8)");
    addCount(app, "--verifiers", o.verifiers, 64, "threads that re-ride runs (default 1)");
    addCount(app, "--claim-seconds", o.claimSeconds, 86400,
             "a run whose verifier stopped answering is verified again after this (default 60)");
    addCount(app, "--queue-limit", o.queueLimit, 10000000, "runs waiting at most, then 503 (default 1000)");
    addCount(app, "--runs-per-hour", o.runsPerHourPerPlayer, 1000000, "runs a player may submit an hour (default 30)");
    addCount(app, "--runs-per-hour-per-address", o.runsPerHourPerAddress, 1000000,
             "runs an address may submit an hour (default 120)");
    addCount(app, "--players-per-hour", o.playersPerHourPerAddress, 1000000,
             "players an address may make an hour (default 20)");
    addCount(app, "--requests-per-minute", o.requestsPerMinutePerAddress, 100000000,
             "API requests an address may make a minute (default 600)");
}

}  // namespace

std::variant<ServeOptions, ServeCommandLine::Error, ServeCommandLine::Help> ServeCommandLine::parse(
    const std::vector<std::string>& args) {
    ServeOptions options;
    std::string listen = "127.0.0.1:8080";
    CLI::App app;
    define(app, options, listen);
    // CLI11's vector overload takes the words last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is a ParseError as well, so it must be caught first, or --help would come
        // out as an error.
        return Help{app.help()};
    } catch (const CLI::ParseError& error) {
        return Error{error.what()};
    }
    if (!splitListen(listen, options)) return Error{"--listen needs HOST:PORT, got '" + listen + "'"};
    return options;
}

}  // namespace motolane
