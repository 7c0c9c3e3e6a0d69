#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopApp.h"
#include "tests/render/MesaDrivers.h"

namespace motolane::testing {

// The set-up every screen test shares: skipped without a display, Mesa's
// drivers kept loaded, and a scratch folder of its own for the pictures,
// kept when the test fails so the pictures can be looked at.
class ScreenshotFixture : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto problem = DesktopApp::displayProblem()) GTEST_SKIP() << *problem;
        keepMesaDriversLoaded();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        directory = std::filesystem::temp_directory_path() /
                    ("motolane-shots-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        if (!HasFailure() && !directory.empty()) std::filesystem::remove_all(directory);
    }

    std::filesystem::path directory;
};

}  // namespace motolane::testing
