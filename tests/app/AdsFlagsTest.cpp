/*
 * Checks the advertising switches at two levels: the parser is called directly for accepted and
 * rejected values, and the built binary is run to compare the JSON summaries of whole rides. The
 * ride comparison relies on equal seeds and durations, so that the advertising block is the only
 * permitted difference. A last case covers script arguments containing spaces.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "tests/support/ScratchDirectory.h"

using namespace motolane;

namespace {

// Failures surface as a value that is not an object: null when the pipe cannot be opened, a
// discarded value when the output does not parse. Callers must check is_object() before reading
// fields.
nlohmann::json simJson(const std::string& arguments) {
    const std::string command = std::string(MOTOLANE_BINARY) + " sim --json " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    return nlohmann::json::parse(out, nullptr, false);
}

}  // namespace

TEST(AdsFlags, AdsAndOfflineAreReadAndABadChoiceIsNamed) {
    auto parsed = CommandLine::parse({"sim", "--seconds", "1", "--ads", "off", "--offline"});
    ASSERT_TRUE(std::holds_alternative<RunOptions>(parsed));
    EXPECT_EQ(std::get<RunOptions>(parsed).ads, false);
    EXPECT_TRUE(std::get<RunOptions>(parsed).offline);
    parsed = CommandLine::parse({"play", "--ads", "on"});
    EXPECT_EQ(std::get<RunOptions>(parsed).ads, true);
    EXPECT_FALSE(std::get<RunOptions>(parsed).offline);
    parsed = CommandLine::parse({"sim", "--seconds", "1", "--ads", "maybe"});
    ASSERT_TRUE(std::holds_alternative<CommandLine::Error>(parsed));
    EXPECT_EQ(std::get<CommandLine::Error>(parsed).message, "--ads needs one of on|off, got 'maybe'");
}

TEST(AdsFlags, ARideWithAdsOffReadsTheSameApartFromItsAdsBlockAndOfflineShowsNone) {
    const test_support::ScratchDirectory scratch("motolane-ads-");
    const std::filesystem::path& dir = scratch.path();
    // Each ride gets its own preferences file, so nothing saved by one can influence the next.
    const auto run = [&](const std::string& name, const std::string& flags) {
        return simJson("--seconds 25 --seed 6 --prefs " + (dir / (name + ".sqlite")).string() + " " + flags);
    };
    nlohmann::json on = run("on", "--ads on");
    nlohmann::json off = run("off", "--ads off");
    nlohmann::json offline = run("offline", "--offline");
    ASSERT_TRUE(on.is_object() && off.is_object() && offline.is_object());
    EXPECT_TRUE(on["ads"]["on"]);
    EXPECT_FALSE(on["ads"]["banners"].empty());
    EXPECT_FALSE(off["ads"]["on"]);
    EXPECT_TRUE(off["ads"]["banners"].empty());
    // Zero requests shows that banners were not even asked for, beyond none being shown.
    EXPECT_EQ(off["ads"]["requests"]["banners"], 0);
    EXPECT_FALSE(offline["ads"]["connected"]);
    EXPECT_FALSE(offline["ads"]["displayAdsFlag"]);
    EXPECT_TRUE(offline["ads"]["banners"].empty());
    // With the block that may differ removed, the comparisons below cover everything else in the
    // summaries.
    for (auto* summary : {&on, &off, &offline}) summary->erase("ads");
    EXPECT_EQ(on, off);
    EXPECT_EQ(on, offline);
}

TEST(AdsFlags, AScriptClicksAControlWhoseNameHasSpaces) {
    auto parsed = InputScript::parse("20 click double reward\n");
    ASSERT_TRUE(std::holds_alternative<InputScript>(parsed));
    // The rest of the line is one argument; splitting at every space would leave only "double".
    EXPECT_EQ(std::get<InputScript>(parsed).events().at(0).argument, "double reward");
}
