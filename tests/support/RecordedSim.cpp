/*
 * Rides one seeded simulation inside the test process and returns its summary together with the
 * replay recorded on the way.
 */
#include "tests/support/RecordedSim.h"

#include <memory>
#include <variant>

#include "app/InputScript.h"
#include "app/RunOptions.h"
#include "app/SimCommand.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace test_support {

using namespace motolane;

RecordedSim recordSim(double seconds, std::uint64_t seed, const std::string& script) {
    RunOptions options;
    options.command = RunOptions::Command::Sim;
    options.json = true;
    options.seconds = seconds;
    options.seed = seed;
    RecordedSim made;
    // std::get throws std::bad_variant_access if the script did not parse. The replay is filled in
    // through the last argument.
    made.summary = SimCommand::ride(options, std::get<InputScript>(InputScript::parse(script)), nullptr,
                                    std::make_unique<MemoryPreferenceStore>(), nullptr, nullptr, &made.replay);
    return made;
}

}  // namespace test_support
