#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/RunBinary.h"

namespace {

struct Outcome {
    int exitCode;
    std::string out;
};

// Runs the motolane binary with arguments; standard error is dropped.
Outcome motolane(const std::string& arguments) {
    auto [exitCode, out] = test_support::runMotolane(arguments, " 2>/dev/null");
    return {exitCode, out};
}

class SimCommand : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("motolane-sim-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                 "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string prefs() const { return "--prefs " + (dir / "prefs.sqlite").string(); }
};

}  // namespace

TEST_F(SimCommand, PrintsOneLineOfJsonWithTheRide) {
    const Outcome run = motolane("sim --seconds 2 --json " + prefs());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    const auto summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_EQ(summary["scene"], 2);
    EXPECT_EQ(summary["texts"]["SpeedText"], "40KM");
    EXPECT_EQ(summary["prefs"]["mode"], "grass");
    EXPECT_EQ(summary["prefs"]["finalscore"], summary["race"]["score"]);
}

TEST_F(SimCommand, SameSeedSameRide) {
    const Outcome first = motolane("sim --seconds 20 --seed 4 --json --mode twoway " + prefs());
    std::filesystem::remove(dir / "prefs.sqlite");
    const Outcome second = motolane("sim --seconds 20 --seed 4 --json --mode twoway " + prefs());
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, second.out);
}

TEST_F(SimCommand, BadInputIsNamedAndExitsWithTwo) {
    for (const char* arguments : {"sim --seconds x", "sim --seconds 1 --loud", "fly", "sim --seconds 1 --mode race"}) {
        const Outcome run = motolane(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
    }
    const auto script = dir / "bad.txt";
    FILE* file = std::fopen(script.c_str(), "w");
    std::fputs("1 press throttle\n2 key Nope\n", file);
    std::fclose(file);
    EXPECT_EQ(motolane("sim --seconds 3 --script " + script.string() + " " + prefs()).exitCode, 2);
}
