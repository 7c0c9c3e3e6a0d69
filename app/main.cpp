/*
 * Turns the command line into one command and returns that command's result as the exit status.
 * The server is picked out before parsing; everything else goes through CommandLine, and a line it
 * rejects ends with status 2.
 */
#include <iostream>
#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlayCommand.h"
#include "app/ReplayCommand.h"
#include "app/SimCommand.h"
#ifndef __EMSCRIPTEN__
#include "server/http/ServeCommand.h"
#endif

int main(int argc, char** argv) {
    using namespace motolane;
    // The program's own name is left out, so the first element is the command word.
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifndef __EMSCRIPTEN__
    // The server has flags of its own, none of the game's; the browser build has no server.
    if (!args.empty() && args.front() == "serve") return ServeCommand::run({args.begin() + 1, args.end()});
#endif
    auto parsed = CommandLine::parse(args);
    if (auto* error = std::get_if<CommandLine::Error>(&parsed)) {
        std::cerr << "motolane: " << error->message << '\n';
        return 2;
    }
    RunOptions options = std::get<RunOptions>(parsed);
    switch (options.command) {
        case RunOptions::Command::Help: std::cout << CommandLine::usage(); return 0;
        case RunOptions::Command::Sim: return SimCommand::run(options);
        case RunOptions::Command::Replay: return ReplayCommand::run(options);
        // Both commands share PlayCommand, which gets the options whole and can still tell them
        // apart.
        case RunOptions::Command::Play:
        case RunOptions::Command::Window: return PlayCommand::run(options);
    }
    return 0;
}
