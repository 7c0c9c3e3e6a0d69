#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/desktop/DesktopApp.h"
#include "tests/render/MesaDrivers.h"
#include "tests/support/ScratchDirectory.h"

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
        scratch.emplace(std::string("motolane-shots-") + test->test_suite_name() + "-" + test->name() + "-");
        directory = scratch->path();
    }
    void TearDown() override {
        if (HasFailure() && scratch) scratch->keep();
    }

    std::optional<test_support::ScratchDirectory> scratch;
    std::filesystem::path directory;
};

}  // namespace motolane::testing
