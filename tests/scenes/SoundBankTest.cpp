/*
 * Checks the sound bank clip by clip: which names it knows, how long and loud the sounds are, when
 * their samples are made, and how a looping clip plays through an audio source. A clip is a shared
 * handle whose length can be read before its samples exist; the first call to samples() makes
 * them, and makeInBackground() has a worker do so for the whole bank. Tests that check made()
 * therefore start from a fresh bank and depend on the order of their calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "scenes/SoundBank.h"

using namespace motolane;

namespace {

double rms(const std::vector<float>& samples) {
    // The 0.0 start makes the running sum a double, so a long clip does not lose small squares to
    // float rounding.
    const double sum = std::accumulate(samples.begin(), samples.end(), 0.0,
                                       [](double acc, float s) { return acc + static_cast<double>(s) * s; });
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// How far apart two neighbouring samples ever are inside the clip.
float largestStep(const std::vector<float>& s) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    return largest;
}

struct ClipCase {
    const char* name;
    double seconds;
};

class SoundBankClips : public ::testing::TestWithParam<ClipCase> {};

}  // namespace

TEST_P(SoundBankClips, IsAudibleAndAsLongAsDesigned) {
    const SoundBank bank;
    const AudioClipRef clip = bank.clip(GetParam().name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), GetParam().name);
    EXPECT_EQ(clip->sampleRate(), SoundBank::sampleRate);
    EXPECT_NEAR(clip->length(), GetParam().seconds, 0.01);
    // The length came without making the sound, and the sound made is as long.
    EXPECT_FALSE(clip->made());
    // samples() makes the sound, so the made() check has to come before it.
    EXPECT_EQ(clip->samples().size(), clip->sampleCount());
    EXPECT_GT(rms(clip->samples()), 0.05) << "clip is (nearly) silent";
    // ASSERT stops at the first bad sample, where EXPECT could report thousands of them.
    for (float s : clip->samples()) ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryClip, SoundBankClips,
                         ::testing::Values(ClipCase{"engine", 1.0}, ClipCase{"horn", 0.8}, ClipCase{"brake", 0.5},
                                           ClipCase{"crash", 1.6}, ClipCase{"wall", 0.3}, ClipCase{"closecall0", 0.5},
                                           ClipCase{"closecall1", 0.45}, ClipCase{"closecall2", 0.6},
                                           ClipCase{"click", 0.05}, ClipCase{"newbest", 1.2}, ClipCase{"music", 8.0},
                                           ClipCase{"coin", 0.35}, ClipCase{"boost", 0.5}, ClipCase{"magnet", 0.5},
                                           ClipCase{"siren", 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundBank, NamesEveryClipItMakesAndNothingElse) {
    const SoundBank bank;
    // The count catches a clip added to or dropped from the list without this test being brought
    // in step.
    EXPECT_EQ(SoundBank::names().size(), 15u);
    for (const std::string& name : SoundBank::names()) EXPECT_NE(bank.clip(name), nullptr) << name;
    // Names are matched with their case, and an unknown one gives null.
    EXPECT_EQ(bank.clip("Engine"), nullptr);
    EXPECT_EQ(bank.clip(""), nullptr);
}

TEST(SoundBank, HandsOutOneSharedClipPerName) {
    const SoundBank bank;
    EXPECT_EQ(bank.clip("horn"), bank.clip("horn"));
    EXPECT_NE(bank.clip("horn"), bank.clip("crash"));
}

TEST(SoundBank, TheThreeCloseCallSoundsDiffer) {
    const SoundBank bank;
    const auto a = bank.clip("closecall0");
    const auto b = bank.clip("closecall1");
    const auto c = bank.clip("closecall2");
    EXPECT_NE(a->samples(), b->samples());
    EXPECT_NE(b->samples(), c->samples());
    EXPECT_NE(a->samples(), c->samples());
}

// A loop that jumps at its seam clicks every time round.
TEST(SoundBank, LoopsRunFromTheirEndIntoTheirStartWithoutAJump) {
    const SoundBank bank;
    for (const char* name : {"engine", "music"}) {
        const auto& s = bank.clip(name)->samples();
        const float seam = std::fabs(s.front() - s.back());
        // The jump from the last sample to the first may be as large as the clip's own steps: with
        // a largest step of 0.2, a seam of 0.15 passes and one of 0.3 fails.
        EXPECT_LE(seam, largestStep(s)) << name;
    }
}

TEST(SoundBank, EnginePitchFollowsTheSourcesPitchSetting) {
    NullAudioService audio;
    Runtime runtime;
    runtime.services().wire({.audio = &audio});
    const SoundBank bank;
    auto& source = runtime.createObject("enginesound")
                       .addComponent<AudioSource>(AudioSource::Settings{.clip = bank.clip("engine"), .loop = true});
    source.play();
    ASSERT_TRUE(audio.hasVoice(source.voice()));
    EXPECT_EQ(audio.events().back().clip, "engine");
    EXPECT_TRUE(audio.looping(source.voice()));
    for (float pitch : {1.3f, 0.95f, 1.1f, 1.0f}) {
        source.setPitch(pitch);
        // A frame runs between setting and reading, so the test asks only that the voice has the
        // new pitch by the next tick.
        runtime.tick(1.0 / 60);
        EXPECT_FLOAT_EQ(audio.pitch(source.voice()), pitch);
    }
    EXPECT_TRUE(source.isPlaying());
}

TEST(SoundBank, MakesNothingUntilAskedAndEverythingOnItsWorker) {
    const SoundBank lazy;
    for (const std::string& name : SoundBank::names()) EXPECT_FALSE(lazy.clip(name)->made()) << name;
    // Its length is known at once; its sound is made when first asked for.
    EXPECT_GT(lazy.clip("horn")->length(), 0.0);
    EXPECT_FALSE(lazy.clip("horn")->made());
    EXPECT_FALSE(lazy.clip("horn")->samples().empty());
    EXPECT_TRUE(lazy.clip("horn")->made());
    EXPECT_FALSE(lazy.clip("music")->made());

    SoundBank background;
    background.makeInBackground();
    // Asking meanwhile is safe: the clip is made once, by whoever comes first.
    EXPECT_NEAR(background.clip("engine")->length(), 1.0, 0.01);
    // Waits at most 3000 times 10 ms, about 30 seconds. It watches the last name, which is a sign
    // that all are done only while the worker goes through names() in order.
    for (int waited = 0; waited < 3000 && !background.clip(SoundBank::names().back())->made(); ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (const std::string& name : SoundBank::names()) EXPECT_TRUE(background.clip(name)->made()) << name;
}

TEST(SoundBank, LeavingBeforeTheWorkerIsDoneWaitsForItSafely) {
    auto bank = std::make_unique<SoundBank>();
    bank->makeInBackground();
    // This handle outlives the bank, so the clip has to stay usable after reset() destroys its
    // maker, possibly in the middle of the worker's run.
    const AudioClipRef kept = bank->clip("music");
    bank.reset();
    EXPECT_NEAR(kept->length(), 8.0, 0.01);
}
