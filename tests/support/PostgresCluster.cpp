/*
 * Sets up and runs a throwaway PostgreSQL server for tests by calling its command-line tools
 * through the shell. The constructor creates the data folder, picks a port and starts the server,
 * which must be running when freshDatabase is called. stop and start may then alternate on the
 * same data and port, so addresses handed out earlier still hold after a restart.
 */
#include "tests/support/PostgresCluster.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace test_support {

namespace {

const std::string kBin = "/usr/lib/postgresql/15/bin/";

// Binding to port 0 makes the kernel pick an unused port, which getsockname then reads back. The
// socket is closed again so that the server can bind the number itself.
int freePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);
    close(fd);
    return port;
}

// Under root the cluster's commands run as "nobody"; otherwise as ourselves.
std::string asOwner(const std::string& command) {
    if (geteuid() != 0) return command;
    return "runuser -u nobody -- " + command;
}

}  // namespace

PostgresCluster::PostgresCluster() {
    data_ = scratch_.file("data");
    if (geteuid() == 0) {
        // mkdtemp made the folder open to root alone, so it must be handed over before initdb runs
        // as the other user. The chown skips run(), because only root may give files away.
        std::filesystem::permissions(scratch_.path(), std::filesystem::perms::all);
        if (std::system(("chown nobody:nogroup " + scratch_.path().string()).c_str()) != 0) {
            throw std::runtime_error("cannot hand the scratch folder to nobody");
        }
    }
    // Trust authentication is why the addresses from freshDatabase need no password.
    if (run(kBin + "initdb -D " + data_ + " -U motolane --auth=trust -E UTF8 --no-locale >" +
            scratch_.file("initdb.log") + " 2>&1") != 0) {
        throw std::runtime_error("initdb failed; see " + scratch_.file("initdb.log"));
    }
    port_ = freePort();
    start();
}

PostgresCluster::~PostgresCluster() {
    // Immediate mode skips the clean shutdown, which is fine for data about to be deleted. This
    // body runs before scratch_ is destroyed, so the server is down before its folder goes.
    if (running_) run(kBin + "pg_ctl -D " + data_ + " -m immediate -w stop >/dev/null 2>&1");
}

// The result is the raw status of std::system, so callers only compare it with 0.
int PostgresCluster::run(const std::string& command) const { return std::system(asOwner(command).c_str()); }

void PostgresCluster::start() {
    // Loopback only, its socket in the scratch folder, no fsync: a test cluster
    // that no other process on the machine can reach or slow down.
    const std::string options = "-p " + std::to_string(port_) + " -k " + scratch_.path().string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200";
    // The single quotes keep the server's options together as the one argument -o takes. With -w
    // the command returns once the server is ready, so createdb can follow at once.
    if (run(kBin + "pg_ctl -D " + data_ + " -l " + scratch_.file("server.log") + " -w -o '" + options + "' start" +
            " >/dev/null 2>&1") != 0) {
        throw std::runtime_error("pg_ctl start failed; see " + scratch_.file("server.log"));
    }
    running_ = true;
}

void PostgresCluster::stop() {
    // Fast mode drops the clients but shuts down cleanly, so a later start() finds the data
    // intact.
    run(kBin + "pg_ctl -D " + data_ + " -m fast -w stop >/dev/null 2>&1");
    running_ = false;
}

std::string PostgresCluster::freshDatabase() {
    // The counter runs on across restarts, giving lb1, lb2 and so on, so a name never repeats
    // within a cluster.
    const std::string name = "lb" + std::to_string(++databases_);
    if (run(kBin + "createdb -h 127.0.0.1 -p " + std::to_string(port_) + " -U motolane " + name + " >/dev/null 2>&1") !=
        0) {
        throw std::runtime_error("createdb failed");
    }
    return "postgresql://motolane@127.0.0.1:" + std::to_string(port_) + "/" + name;
}

}  // namespace test_support
