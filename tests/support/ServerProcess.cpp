/*
 * Runs the motolane binary's serve command as a child process, either kept alive behind an object
 * or run to its end. Both ways start it through spawn and collect it through waitFor, with
 * standard error going to a log file that is read back on demand. The object learns its port from
 * a pipe on the child's standard output, so construction blocks until the first line or the end of
 * that output.
 */
#include "tests/support/ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test_support {

namespace {

// Only the parent returns from here, with the child's pid or -1 if fork failed. The child either
// becomes the server or exits.
pid_t spawn(const std::vector<std::string>& flags, const std::string& logPath, int stdoutFd) {
    std::vector<std::string> words{MOTOLANE_BINARY, "serve"};
    words.insert(words.end(), flags.begin(), flags.end());
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, 2);
    dup2(stdoutFd, 1);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv failed. _exit leaves the test's buffered output and exit handlers,
    // copied by fork, alone.
    _exit(127);
}

int waitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& flags, const std::string& logPath) : logPath_(logPath) {
    std::vector<std::string> all{"--listen", "127.0.0.1:0"};
    all.insert(all.end(), flags.begin(), flags.end());
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = spawn(all, logPath, fds[1]);
    // The parent must give up its write end, or fgets would never see the end of the pipe when the
    // child dies without printing.
    close(fds[1]);
    FILE* out = fdopen(fds[0], "r");
    char line[512] = {};
    if (out != nullptr && std::fgets(line, sizeof line, out) != nullptr) {
        firstLine_ = line;
        const std::size_t at = firstLine_.find("127.0.0.1:");
        if (at != std::string::npos) port_ = std::stoi(firstLine_.substr(at + 10));
    }
    // The server writes nothing more to standard output; a closed pipe is fine.
    if (out != nullptr) std::fclose(out);
    if (port_ < 0) {
        // The destructor does not run when a constructor throws, so the child is ended and
        // collected here.
        kill();
        throw std::runtime_error("motolane serve did not start: " + log());
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) kill();
}

int ServerProcess::stop() {
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGTERM);
    const int code = waitFor(pid_);
    // Once collected, the pid may be given to another process; -1 keeps later calls and the
    // destructor from signalling it.
    pid_ = -1;
    return code;
}

void ServerProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitFor(pid_);
    pid_ = -1;
}

std::string ServerProcess::log() const {
    std::ifstream in(logPath_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Waits without a time limit, so the flags must be ones that make the server end by itself.
ServeOutcome runServeToEnd(const std::vector<std::string>& flags, const std::string& logPath) {
    const int devnull = open("/dev/null", O_WRONLY);
    const pid_t pid = spawn(flags, logPath, devnull);
    close(devnull);
    const int code = waitFor(pid);
    std::ifstream in(logPath);
    std::ostringstream text;
    text << in.rdbuf();
    return {code, text.str()};
}

}  // namespace test_support
