/*
 * Makes replay files for the server tests by running the simulator, and makes variants by decoding
 * a recording, changing the Replay and encoding it again. Failures of the simulator or the decoder
 * are thrown, so a test never goes on with a bad recording.
 */
#include "tests/support/DailyReplays.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

#include "engine/replay/ReplayFile.h"
#include "game/RulesVersion.h"
#include "tests/support/RunBinary.h"

namespace test_support {

using motolane::Replay;
namespace ReplayFile = motolane::ReplayFile;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Replay decoded(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto read = ReplayFile::decode(std::span<const std::uint8_t>(data, bytes.size()), motolane::RulesVersion::current);
    // Decoding gives either a Replay or an error; throwing here lets the callers work with a plain
    // Replay.
    if (auto* error = std::get_if<motolane::ReplayError>(&read)) throw std::runtime_error(error->message);
    return std::get<Replay>(read);
}

std::string encoded(const Replay& replay) {
    const std::vector<std::uint8_t> bytes = ReplayFile::encode(replay);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

RecordedRide recordDailyRide(const ScratchDirectory& scratch, motolane::DailyDate day, const std::string& script,
                             double seconds, const std::string& moreFlags) {
    // Lives as long as the process, so several rides in one scratch folder get their own files:
    // ride1, ride2 and so on.
    static int count = 0;
    const std::string name = "ride" + std::to_string(++count);
    std::ofstream(scratch.file(name + ".script")) << script;
    const std::string arguments = "sim --json --daily --date " + day.text() + " --seconds " + std::to_string(seconds) +
                                  " --prefs " + scratch.file(name + ".prefs") + " --script " +
                                  scratch.file(name + ".script") + " --record " + scratch.file(name + ".mlrp") + " " +
                                  moreFlags;
    // The error stream is dropped, so the output holds only the JSON parsed below.
    const BinaryOutcome outcome = runMotolane(arguments, " 2>/dev/null");
    if (outcome.exitCode != 0) throw std::runtime_error("sim failed: " + arguments);
    const auto summary = nlohmann::json::parse(outcome.output);
    const std::string bytes = readFile(scratch.file(name + ".mlrp"));
    RecordedRide recorded;
    const bool ended = !summary.at("race").at("ended").is_null();
    recorded.ended = ended;
    // A finished ride is scored by its total text, one cut off by the time limit by its running
    // score.
    recorded.score = ended ? std::stoll(summary.at("texts").at("totalscore").get<std::string>())
                           : summary.at("race").at("score").get<std::int64_t>();
    recorded.bytes = bytes;
    return recorded;
}

std::string editedReplay(const std::string& bytes, const std::function<void(Replay&)>& edit) {
    Replay replay = decoded(bytes);
    edit(replay);
    return encoded(replay);
}

std::string numberedReplay(const std::string& bytes, int number) {
    // The inputs stay the same and so does the score; only the bytes differ.
    return editedReplay(bytes,
                        [number](Replay& replay) { replay.start.labels.emplace_back("copy", std::to_string(number)); });
}

}  // namespace test_support
