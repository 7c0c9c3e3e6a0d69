/*
 * Starts programs without waiting for them and keeps their process ids in children_, so that
 * reapFinished() can collect them later. Each launch reaps first, which keeps ended children from
 * piling up as zombies.
 */
#include "platform/native/device/PosixProcessLauncher.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

namespace motolane {

namespace {

// posix_spawn's C types, released whatever happens.
class SpawnSetup {
public:
    SpawnSetup() {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // Our descriptors (the preferences database, sockets, the display) are not
        // the browser's business.
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        // The child starts with no signal blocked, whatever our threads block.
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        // The signal mask set above has no effect without this flag.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    }
    ~SpawnSetup() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
};

}  // namespace

PosixProcessLauncher::~PosixProcessLauncher() { reapFinished(); }

std::error_code PosixProcessLauncher::launch(const std::string& program, const std::vector<std::string>& arguments) {
    reapFinished();
    // argv needs writable, null-terminated strings with the program's name first. The pointers are
    // taken once owned is complete, since growing the vector could move its strings.
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    pid_t child = 0;
    // Returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&child, program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (error != 0) return {error, std::generic_category()};
    children_.push_back(child);
    return {};
}

std::size_t PosixProcessLauncher::reapFinished() {
    // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 on an
    // error; the last two drop it from the list.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    return children_.size();
}

}  // namespace motolane
