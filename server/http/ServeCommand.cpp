/*
 * Runs the server process from flags to exit code. It opens the database and the store, binds the
 * port, then starts the verifiers and serves on the calling thread. A stopper thread waits for
 * SIGINT or SIGTERM and ends the serving, after which the verifiers are stopped and the stopper is
 * joined. The signals must be blocked before a thread starts, because threads inherit the mask.
 */
#include "server/http/ServeCommand.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <thread>

#include "server/http/ApiServer.h"
#include "server/http/ServeCommandLine.h"
#include "server/runs/DailyReplayCheck.h"
#include "server/runs/VerificationWorkers.h"
#include "server/store/PostgresDatabase.h"
#include "server/store/SqliteDatabase.h"

namespace motolane {

namespace fs = std::filesystem;

namespace {

bool postgresUrl(const std::string& db) { return db.starts_with("postgresql://") || db.starts_with("postgres://"); }

std::string defaultDatabase() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME at /h the file is
    // /h/.local/share/motolane/leaderboard.sqlite; with neither set, it lies under the current
    // folder.
    fs::path dir = dataHome != nullptr && *dataHome != '\0' ? fs::path(dataHome)
                   : home != nullptr                        ? fs::path(home) / ".local" / "share"
                                                            : fs::path(".");
    return (dir / "motolane" / "leaderboard.sqlite").string();
}

// The built page beside the build's binary (build/release/app -> build/web/site),
// or the installed one (bin -> share/motolane/site).
fs::path defaultSite() {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    for (const fs::path& candidate :
         {exe.parent_path() / ".." / ".." / "web" / "site", exe.parent_path() / ".." / "share" / "motolane" / "site"}) {
        // index.html decides, so an empty folder is passed over; the error argument keeps a failed
        // lookup from throwing.
        if (fs::is_regular_file(candidate / "index.html", error)) return candidate;
    }
    return {};
}

std::unique_ptr<SqlDatabase> openDatabase(const std::string& db) {
    if (postgresUrl(db)) return std::make_unique<PostgresDatabase>(db);
    return std::make_unique<SqliteDatabase>(db);
}

// The database as the log may show it: a URL without its password.
std::string shownDatabase(const std::string& db) {
    if (!postgresUrl(db)) return db;
    const std::size_t scheme = db.find("://") + 3;
    const std::size_t at = db.find('@', scheme);
    const std::size_t colon = db.find(':', scheme);
    // A colon after the '@' belongs to the port, and without both marks there is no user:password
    // part. "u:pw@h" becomes "u:***@h", while "u@h:5" stays whole.
    if (at == std::string::npos || colon == std::string::npos || colon > at) return db;
    return db.substr(0, colon) + ":***" + db.substr(at);
}

class StderrLog {
public:
    void operator()(const std::string& line) {
        // Request and verifier threads can log at once; the lock keeps their lines whole.
        std::lock_guard lock(mutex_);
        std::cerr << "serve: " << line << '\n';
    }

private:
    std::mutex mutex_;
};

// SIGINT and SIGTERM go to one thread that stops the server, so every other
// thread finishes what it does (a transaction, a re-ride) first.
sigset_t stopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // sigwait() needs the signals blocked; unblocked, their default action would end the process
    // at once.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

int serve(const ServeOptions& options) {
    const sigset_t signals = stopSignals();
    auto log = std::make_shared<StderrLog>();
    // This is copied into the server and the verifiers, and a mutex cannot be copied, so the
    // copies share one StderrLog.
    auto logLine = [log](const std::string& line) { (*log)(line); };
    const std::string db = options.db.value_or(defaultDatabase());
    // Declared before what refers to them: locals are destroyed in reverse order, so the server
    // and the verifiers go before the store, and the store before the database.
    std::unique_ptr<SqlDatabase> database;
    std::unique_ptr<LeaderboardStore> store;
    try {
        database = openDatabase(db);
        store = std::make_unique<LeaderboardStore>(*database);
    } catch (const std::exception& error) {
        std::cerr << "motolane serve: cannot use the database " << shownDatabase(db) << ": " << error.what() << '\n';
        return 1;
    }
    SiteFiles site(options.site ? fs::path(*options.site) : defaultSite());
    if (!site.available()) {
        std::cerr << "motolane serve: no site folder found"
                  << (options.site ? " at " + *options.site
                                   : std::string(" (build it with ./run --serve, or give --site DIR)"))
                  << "; serving the API only\n";
    }
    auto admit = [](const std::string& body) {
        // Today is worked out for each submission, so a server that runs past midnight UTC moves
        // on to the new day.
        auto checked = DailyReplayCheck::admit(body, DailyDate::todayUtc());
        if (auto* error = std::get_if<std::string>(&checked)) return RunAdmission{std::nullopt, *error};
        return RunAdmission{std::get<DailyReplayCheck::Admitted>(checked).day, ""};
    };
    const double mostSeconds = options.verifySeconds;
    VerificationWorkers verifiers(
        *store, [mostSeconds](const QueuedRun& run) { return DailyReplayCheck::verify(run, mostSeconds); },
        options.claimSeconds, logLine);
    ApiServer api(options, *store, site, admit, logLine);
    // Bound before the verifiers and the stopper start, so a taken port returns with no thread to
    // end, and the port chosen for 0 is known when it is printed.
    const int port = api.bind();
    if (port < 0) {
        std::cerr << "motolane serve: cannot listen on " << options.host << ":" << options.port << '\n';
        return 1;
    }
    std::thread stopper([&api, signals] {
        int signal = 0;
        sigwait(&signals, &signal);
        api.stop();
    });
    std::cout << "motolane serve: the game and its leaderboard on http://" << options.host << ":" << port
              << "/ (database " << shownDatabase(db) << ", schema version " << store->schemaVersion() << ")"
              << std::endl;
    verifiers.start(options.verifiers);
    const bool served = api.serve();
    verifiers.stop();
    // Wakes the stopper when the server ended by itself.
    if (served) {
        stopper.join();
    } else {
        // SIGTERM is blocked in the stopper too, so its sigwait() takes the signal and the process
        // lives on to join it; destroying a std::thread unjoined would terminate the program.
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    }
    return served ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for help or a normal stop, 1 when the database, the port or the serving fails, 2
// for bad flags.
int ServeCommand::run(const std::vector<std::string>& args) {
    auto parsed = ServeCommandLine::parse(args);
    if (auto* help = std::get_if<ServeCommandLine::Help>(&parsed)) {
        std::cout << help->text;
        return 0;
    }
    if (auto* error = std::get_if<ServeCommandLine::Error>(&parsed)) {
        std::cerr << "motolane serve: " << error->message << '\n';
        return 2;
    }
    return serve(std::get<ServeOptions>(parsed));
}

}  // namespace motolane
