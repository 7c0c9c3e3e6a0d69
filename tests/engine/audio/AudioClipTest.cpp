/*
 * Checks how an audio clip gets its samples and its length, either from samples handed over or
 * from a function run on first use. Length is the sample count divided by the rate, so a clip made
 * on first use must run its function to know it, unless the count was given up front. Bad input
 * never throws here; it leaves a text in problem().
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/audio/AudioClip.h"

using namespace motolane;

TEST(AudioClip, LengthFollowsSamplesAndRate) {
    const AudioClip clip("horn", std::vector<float>(22050, 0.1f), 44100);
    EXPECT_DOUBLE_EQ(clip.length(), 0.5);
    // 1.5 s at 8000 samples a second gives 12000 samples; a negative length gives none.
    EXPECT_EQ(AudioClip::silent("gap", 1.5, 8000)->sampleCount(), 12000u);
    EXPECT_EQ(AudioClip::silent("none", -1.0)->sampleCount(), 0u);
    EXPECT_EQ(clip.problem(), "");
}

TEST(AudioClip, ARateThatIsNotPositiveIsReportedAndLeavesAnEmptyClip) {
    const AudioClip given("broken", std::vector<float>(100, 0.5f), 0);
    EXPECT_EQ(given.problem(), "AudioClip \"broken\": sample rate must be positive");
    EXPECT_EQ(given.sampleCount(), 0u);
    EXPECT_DOUBLE_EQ(given.length(), 0.0);
    int makes = 0;
    const AudioClip made(
        "late", AudioClip::MadeOnFirstUse{},
        [&] {
            ++makes;
            return std::vector<float>(10, 0.5f);
        },
        -1, 10);
    EXPECT_EQ(made.problem(), "AudioClip \"late\": sample rate must be positive");
    EXPECT_TRUE(made.samples().empty());
    EXPECT_DOUBLE_EQ(made.length(), 0.0);
    // The bad rate wins over the given count of 10: the clip is empty and its function is never
    // run.
    EXPECT_EQ(makes, 0);
}

TEST(AudioClip, MadeOnFirstUseOnceFromWhicheverThreadAsksFirst) {
    std::atomic<int> makes{0};
    const AudioClip clip(
        "engine", AudioClip::MadeOnFirstUse{},
        [&] {
            ++makes;
            return std::vector<float>(4410, 0.25f);
        },
        44100);
    EXPECT_FALSE(clip.made());
    EXPECT_EQ(makes.load(), 0);
    std::vector<std::thread> askers;
    // length() needs the sample count, so each thread may be the one that triggers the making:
    // 4410 / 44100 = 0.1 s.
    for (int i = 0; i < 4; ++i) askers.emplace_back([&] { EXPECT_DOUBLE_EQ(clip.length(), 0.1); });
    for (std::thread& t : askers) t.join();
    EXPECT_TRUE(clip.made());
    EXPECT_EQ(makes.load(), 1);
    EXPECT_EQ(clip.samples().front(), 0.25f);
}

TEST(AudioClip, AGivenLengthIsKnownWithoutMakingAndMustBeWhatIsMade) {
    int makes = 0;
    const AudioClip clip(
        "horn", AudioClip::MadeOnFirstUse{},
        [&] {
            ++makes;
            return std::vector<float>(2205, 0.5f);
        },
        22050, 2205);
    // The given count answers this, 2205 / 22050 = 0.1 s; only samples() below runs the function.
    EXPECT_DOUBLE_EQ(clip.length(), 0.1);
    EXPECT_EQ(clip.sampleCount(), 2205u);
    EXPECT_FALSE(clip.made());
    EXPECT_EQ(makes, 0);
    EXPECT_EQ(clip.samples().size(), 2205u);
    EXPECT_EQ(makes, 1);

    const AudioClip wrong(
        "short", AudioClip::MadeOnFirstUse{}, [] { return std::vector<float>(10, 0.5f); }, 22050, 11);
    EXPECT_DOUBLE_EQ(wrong.length(), 11.0 / 22050.0);
    // The given count is binding: the 10 samples made are filled up with a zero to 11, so the
    // length already reported stays true.
    EXPECT_EQ(wrong.samples().size(), 11u);
    EXPECT_EQ(wrong.samples().back(), 0.0f);
    EXPECT_EQ(wrong.problem(), "AudioClip \"short\": made 10 samples, not the 11 it was given");
    EXPECT_EQ(clip.problem(), "");
}
