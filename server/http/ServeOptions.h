#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace motolane {

// Everything `motolane serve` is told on its command line.
struct ServeOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    // The browser game's folder; none means the built site beside the binary.
    std::optional<std::string> site;
    // A file path for SQLite, or postgresql://... for PostgreSQL; none means
    // leaderboard.sqlite in the data folder.
    std::optional<std::string> db;
    // Another origin whose pages may call the API (CORS); none allows only our own.
    std::optional<std::string> corsOrigin;
    // Behind a reverse proxy: the client's address is the last one it added
    // to X-Forwarded-For, not the proxy's own.
    bool trustForwardedFor = false;
    int threads = 8;
    int verifiers = 1;
    std::int64_t queueLimit = 1000;
    std::int64_t runsPerHourPerPlayer = 30;
    std::int64_t runsPerHourPerAddress = 120;
    std::int64_t playersPerHourPerAddress = 20;
    std::int64_t requestsPerMinutePerAddress = 600;
    // How long a verifier's claim on a run holds: a run whose verifier died
    // (a killed server) is taken again after this. Longer than a re-ride may take.
    std::int64_t claimSeconds = 60;
    // A re-ride that takes longer than this is refused, so no replay holds a verifier.
    double verifySeconds = 20.0;
};

}  // namespace motolane
