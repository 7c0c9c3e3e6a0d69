/*
 * Saves a ride's replay to a fixed file and starts this same program on it. watch() writes,
 * renames and launches in that order; a failure in one of these is logged and ends it with an
 * empty path. Held keys are released only after a successful launch.
 */
#include "app/FilmLauncher.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/device/ProcessLauncher.h"
#include "engine/input/Input.h"

namespace motolane {

namespace fs = std::filesystem;

FilmLauncher::FilmLauncher(ProcessLauncher& launcher, std::string folder, Log log, Input* input)
    : launcher_(launcher), folder_(std::move(folder)), log_(log), input_(input) {}

std::string FilmLauncher::selfPath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string("motolane") : self.string();
}

std::string FilmLauncher::watch(const RideRecord& ride) {
    std::error_code error;
    const fs::path dir = fs::path(folder_) / "replays";
    fs::create_directories(dir, error);
    const fs::path path = dir / "watch.mlrp";
    // The process id keeps two running games from writing to the same temporary file.
    const fs::path temporary = dir / ("watch.mlrp.tmp-" + std::to_string(::getpid()));
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(ride.replay.data(), static_cast<std::streamsize>(ride.replay.size()));
        // Flushing here brings out a failed open or write, such as a full disk, before the rename
        // replaces the previous film.
        if (!out.flush()) {
            log_.line("cannot write the film to " + temporary.string());
            fs::remove(temporary, error);
            return {};
        }
    }
    fs::rename(temporary, path, error);
    if (error) {
        log_.line("cannot write the film to " + path.string() + ": " + error.message());
        return {};
    }
    if (const std::error_code started = launcher_.launch(selfPath(), {"replay", path.string()})) {
        log_.line("cannot show the film: " + started.message());
        return {};
    }
    if (input_ != nullptr) input_->releaseKeys();
    return path.string();
}

}  // namespace motolane
