/*
 * Shows a series of numbers through one NumberText and checks that the label always reads as if it
 * had been formatted afresh, even when the value repeats, the label changes or its text is altered
 * from outside.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/NumberFormat.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"

namespace motolane {

TEST(NumberText, WritesWhatFormattingEachFrameWrote) {
    Text label;
    NumberText shown;
    // The repeated 7 covers an unchanged value. The smallest int is written as a subtraction
    // because 2147483648 does not fit in an int.
    for (int value : {0, 7, 7, -3, 2147483647, -2147483647 - 1, 7}) {
        shown.showWhole(&label, value, " s");
        EXPECT_EQ(label.text, std::to_string(value) + " s");
    }
    NumberText general;
    // 0.0f and -0.0f compare equal though their bits differ, so the label must follow the
    // formatter for both.
    for (float value : {0.0f, -0.0f, 1.5f, 1.5f, 123456.7f, 1e-7f, -2.25f, 0.0f}) {
        general.showGeneral(&label, value, "KM");
        EXPECT_EQ(label.text, NumberFormat::general(value) + "KM");
    }
    shown.showWhole(nullptr, 5);
}

TEST(NumberText, WritesAgainWhenTheLabelNoLongerShowsIt) {
    Text first;
    Text second;
    NumberText shown;
    shown.showWhole(&first, 42);
    first.text = "something else";
    shown.showWhole(&first, 42);
    EXPECT_EQ(first.text, "42");
    // The same number on another label.
    shown.showWhole(&second, 42);
    EXPECT_EQ(second.text, "42");
    // A float and a whole number are told apart, whatever their bits.
    shown.showGeneral(&second, 0.0f, " m");
    shown.showWhole(&second, 0);
    EXPECT_EQ(second.text, "0");
}

}  // namespace motolane
