/*
 * Drives the OpenAL voice service through whole life cycles: make a voice, start a clip, ask
 * whether it plays, stop or destroy it. The fixture gives each of its tests a fresh service, and
 * square-wave clips made in memory stand in for sound files. The checks rely on real time passing,
 * since a clip ends only as the output mixes it. The last test leaves the fixture aside and asks
 * for a device that does not exist, to see the silent service take over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/NullAudioService.h"
#include "engine/services/Log.h"
#include "platform/common/DesktopAudio.h"
#include "platform/common/OpenAlAudioService.h"
#include "tests/support/CapturingLogSink.h"

using namespace motolane;

namespace {

// A square wave at 8000 samples a second: ten samples up and ten down make a period of 20, so 400
// Hz. A length of 0.05 s gives 400 samples.
AudioClipRef tone(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 10) % 2 == 0 ? 0.5f : -0.5f;
    return std::make_shared<const AudioClip>(name, samples, 8000);
}

// OpenAL Soft's output that needs no sound card; it mixes in real time like a
// device. It must be chosen before the library first opens a device, so when
// an earlier test of this process opened one the test is skipped.
class OpenAlAudioServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment.
        setenv("ALSOFT_DRIVERS", "null", 0);
        service = std::make_unique<OpenAlAudioService>();
        if (!service->isOpen()) GTEST_SKIP() << "OpenAL could not open its null output";
    }

    std::unique_ptr<OpenAlAudioService> service;
};

}  // namespace

TEST_F(OpenAlAudioServiceTest, VoicesPlayStopAndLoop) {
    const VoiceId voice = service->createVoice();
    ASSERT_NE(voice, noVoice);
    EXPECT_NE(service->createVoice(), voice);
    EXPECT_FALSE(service->isPlaying(voice));
    // Looping comes before play: a clip of 0.05 s could otherwise run out before the check that it
    // plays, and stop would have nothing to prove.
    service->setLooping(voice, true);
    service->setVolume(voice, 0.5f);
    service->setPitch(voice, 1.3f);
    service->play(voice, tone("engine", 0.05));
    EXPECT_TRUE(service->isPlaying(voice));
    service->stop(voice);
    EXPECT_FALSE(service->isPlaying(voice));
}

TEST_F(OpenAlAudioServiceTest, AClipThatDoesNotLoopEndsByItself) {
    const VoiceId voice = service->createVoice();
    service->play(voice, tone("click", 0.05));
    // The deadline turns a voice that never ends into a failed check instead of a hung test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (service->isPlaying(voice) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(service->isPlaying(voice));
}

TEST_F(OpenAlAudioServiceTest, OneShotsPlayOverTheVoiceWithoutCounting) {
    const VoiceId voice = service->createVoice();
    for (int i = 0; i < 10; ++i) service->playOneShot(voice, tone("crash", 1.0), 0.8f);
    // Ten one-second shots have just been started on this voice, yet isPlaying answers only for a
    // clip given to play.
    EXPECT_FALSE(service->isPlaying(voice));
    service->stop(voice);
}

TEST_F(OpenAlAudioServiceTest, UnknownVoicesAndEmptyClipsAreIgnored) {
    const VoiceId voice = service->createVoice();
    service->destroyVoice(voice);
    // The id is stale from here on: each call with it, the second destroyVoice included, must pass
    // without effect.
    service->play(voice, tone("horn", 0.1));
    service->setPitch(voice, 2.0f);
    service->stop(voice);
    EXPECT_FALSE(service->isPlaying(voice));
    service->destroyVoice(voice);
    const VoiceId other = service->createVoice();
    service->play(other, std::make_shared<const AudioClip>("empty", std::vector<float>{}, 8000));
    service->play(other, nullptr);
    EXPECT_FALSE(service->isPlaying(other));
}

TEST(DesktopAudio, WithNoSoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    CapturingLogSink log;
    const auto audio = DesktopAudio::create(Log(&log), "no such sound device");
    EXPECT_NE(dynamic_cast<NullAudioService*>(audio.get()), nullptr);
    // Stops the test here when nothing was logged, as the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("silent"), std::string::npos);
}
