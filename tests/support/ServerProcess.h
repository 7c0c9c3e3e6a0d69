#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace test_support {

// A real `motolane serve` on loopback: started with --listen 127.0.0.1:0 and
// the given flags; its port is read from the line it prints when it listens.
// Its standard error (the request log) goes to a file the test can read.
class ServerProcess {
public:
    ServerProcess(const std::vector<std::string>& flags, const std::string& logPath);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool running() const { return pid_ > 0; }
    int port() const { return port_; }
    const std::string& firstLine() const { return firstLine_; }
    // SIGTERM and wait: the exit code, or -1.
    int stop();
    // SIGKILL and wait, as a crash would end it.
    void kill();
    std::string log() const;

private:
    pid_t pid_ = -1;
    int port_ = -1;
    std::string firstLine_;
    std::string logPath_;
};

// Runs `motolane serve` with `flags` to its end (a flag error, a database it
// cannot open); its exit code and standard error.
struct ServeOutcome {
    int exitCode;
    std::string errors;
};
ServeOutcome runServeToEnd(const std::vector<std::string>& flags, const std::string& logPath);

}  // namespace test_support
