#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/AudioClip.h"

using namespace motolane;

TEST(AudioClip, LengthFollowsSamplesAndRate) {
    const AudioClip clip("horn", std::vector<float>(22050, 0.1f), 44100);
    EXPECT_DOUBLE_EQ(clip.length(), 0.5);
    EXPECT_EQ(AudioClip::silent("gap", 1.5, 8000)->sampleCount(), 12000u);
    EXPECT_EQ(AudioClip::silent("none", -1.0)->sampleCount(), 0u);
    EXPECT_THROW(AudioClip("broken", {}, 0), std::invalid_argument);
}
