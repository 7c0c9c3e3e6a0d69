/*
 * Checks that an audio source turns its settings and calls into the right actions on a voice of
 * the audio service. The silent service stands in for real sound: it keeps a journal of plays,
 * one-shots and stops, and its clock moves only through advance, so clip endings are exact. The
 * fixture wires the service into a runtime, and tests then add sources to objects and compare what
 * the source says with what the service holds for the same voice. The last tests use a runtime
 * with no service, and the silent service on its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"

using namespace motolane;
using Kind = NullAudioService::Event::Kind;

namespace {

constexpr double frame = 1.0 / 60;

class AudioSourceTest : public ::testing::Test {
protected:
    // The service is wired before a test can create a source, so each source in these tests finds
    // it.
    AudioSourceTest() { runtime.services().wire({.audio = &audio}); }

    AudioSource& sourceOn(GameObject& object, AudioSource::Settings settings = {}) {
        return object.addComponent<AudioSource>(std::move(settings));
    }

    // Declared first so it outlives the runtime, as the platform's services do.
    NullAudioService audio;
    Runtime runtime;
    // The lengths matter wherever a test advances the clock: crash, for instance, ends after 1 s
    // at pitch 1.
    AudioClipRef engine = AudioClip::silent("engine", 2.0);
    AudioClipRef crash = AudioClip::silent("crash", 1.0);
    AudioClipRef click = AudioClip::silent("click", 0.25);
};

}  // namespace

TEST_F(AudioSourceTest, PlayStopAndSettingsReachTheVoice) {
    AudioSource& source =
        sourceOn(runtime.createObject("enginesound"), {.clip = engine, .volume = 0.25f, .pitch = 1.0f, .loop = true});
    source.play();
    ASSERT_TRUE(source.isPlaying());
    // Taken as a copy, because later calls add to the journal and could move its entries.
    const NullAudioService::Event started = audio.events().back();
    EXPECT_EQ(started.kind, Kind::Play);
    EXPECT_EQ(started.clip, "engine");
    EXPECT_FLOAT_EQ(started.volume, 0.25f);
    EXPECT_FLOAT_EQ(started.pitch, 1.0f);
    EXPECT_TRUE(started.loop);

    // The throttle retunes a running engine sound every frame.
    source.setPitch(1.3f);
    source.setVolume(0.9f);
    // The tick does not deliver the settings, as VolumeAndPitchStayInRange reads them back without
    // one. It shows that a frame leaves them, and the playing clip, alone.
    runtime.tick(frame);
    EXPECT_FLOAT_EQ(audio.pitch(source.voice()), 1.3f);
    EXPECT_FLOAT_EQ(audio.volume(source.voice()), 0.9f);
    EXPECT_TRUE(source.isPlaying());

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.events().back().kind, Kind::Stop);
    EXPECT_EQ(audio.events().back().clip, "engine");
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStart) {
    AudioSource& brake = sourceOn(runtime.createObject("brake"), {.clip = crash});
    brake.play();
    audio.advance(0.9);
    brake.play();
    // 1.8 s have now passed in total, more than the clip's 1 s, but only 0.9 s since the second
    // play. Without a restart the source would be silent.
    audio.advance(0.9);
    EXPECT_TRUE(brake.isPlaying()) << "the second play starts the 1 s clip over";
    EXPECT_EQ(audio.count(Kind::Play, "crash"), 2);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAtScaledVolume) {
    AudioSource& bike = sourceOn(runtime.createObject("small_truck"), {.clip = engine, .volume = 0.5f, .loop = true});
    bike.play();
    bike.setPitch(1.2f);
    bike.playOneShot(crash, 0.8f);
    bike.playOneShot(click);

    const auto& events = audio.events();
    // One play and two one-shots; setPitch adds no entry.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].kind, Kind::OneShot);
    EXPECT_EQ(events[1].clip, "crash");
    // The source's volume multiplies the one passed in: 0.5 times 0.8 is 0.4. The click passes
    // none and sounds at the source's own 0.5. The source's pitch of 1.2 carries over too.
    EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(events[1].pitch, 1.2f);
    EXPECT_FLOAT_EQ(events[2].volume, 0.5f);
    EXPECT_EQ(audio.oneShotsSounding(bike.voice()), 2u);
    EXPECT_TRUE(bike.isPlaying()) << "one-shots leave the clip playing";
    EXPECT_EQ(audio.clipsStarted(), (std::vector<std::string>{"engine", "crash", "click"}));
}

TEST_F(AudioSourceTest, OneShotAloneDoesNotCountAsPlaying) {
    AudioSource& controller = sourceOn(runtime.createObject("controller"));
    // This source has no clip of its own; a one-shot brings its clip along, and isPlaying answers
    // only for the source's own clip.
    controller.playOneShot(click);
    EXPECT_EQ(audio.count(Kind::OneShot, "click"), 1);
    EXPECT_FALSE(controller.isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenTheSourceBecomesActive) {
    GameObject& menu = runtime.createObject("menu");
    GameObject& music = runtime.createObject("policecar", &menu);
    AudioSource& source = sourceOn(music, {.clip = engine, .loop = true, .playOnAwake = true});
    EXPECT_TRUE(source.isPlaying()) << "an active object plays as soon as the source is on it";

    // Only the parent is switched, and the source on its child must fall silent with it.
    menu.setActive(false);
    EXPECT_FALSE(source.isPlaying());

    // Switching the flag changes only what the next activation does.
    source.setPlayOnAwake(false);
    menu.setActive(true);
    EXPECT_FALSE(source.isPlaying());
    source.play();
    source.setPlayOnAwake(true);
    EXPECT_TRUE(source.isPlaying()) << "raising the flag does not restart what plays";
    // The first play came from adding the source and the second from the explicit play(). Neither
    // the activation with the flag down nor raising the flag added one.
    EXPECT_EQ(audio.count(Kind::Play, "engine"), 2);

    menu.setActive(false);
    menu.setActive(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(audio.count(Kind::Play, "engine"), 3);
}

TEST_F(AudioSourceTest, PlayOnAwakeInASceneBuildWaitsForTheBatch) {
    // Outside a build the source would become active inside addComponent, before it has a clip or
    // the flag. The build holds that back until endBuild, so settings made after adding still
    // count.
    runtime.beginBuild();
    GameObject& music = runtime.createObject("policecar");
    AudioSource& source = sourceOn(music);
    source.setClip(engine);
    source.setPlayOnAwake(true);
    EXPECT_FALSE(source.isPlaying());
    runtime.endBuild();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourceIgnoresPlay) {
    GameObject& object = runtime.createObject("horn");
    object.setActive(false);
    AudioSource& horn = sourceOn(object, {.clip = engine});
    horn.play();
    horn.playOneShot(click);
    // The play asked for while the object was inactive is dropped, not kept for later: activation
    // leaves the journal empty.
    object.setActive(true);
    AudioSource& disabled = sourceOn(object, {.clip = engine});
    // The object is active now, so this covers the other way to be off, a disabled component.
    disabled.setEnabled(false);
    disabled.play();
    EXPECT_TRUE(audio.events().empty());
    EXPECT_FALSE(horn.isPlaying());
}

TEST_F(AudioSourceTest, DeactivationSilencesClipAndOneShots) {
    GameObject& bike = runtime.createObject("small_truck");
    AudioSource& source = sourceOn(bike, {.clip = engine, .loop = true});
    source.play();
    source.playOneShot(crash);
    // Kept so the checks below can ask the service itself about this voice, not just the source.
    const VoiceId voice = source.voice();

    bike.setActive(false);
    EXPECT_FALSE(audio.isPlaying(voice));
    EXPECT_EQ(audio.oneShotsSounding(voice), 0u);
    EXPECT_EQ(audio.events().back().kind, Kind::Stop);
    EXPECT_TRUE(audio.hasVoice(voice)) << "the voice is kept for the next activation";
}

TEST_F(AudioSourceTest, RemovalReleasesTheVoice) {
    GameObject& controller = runtime.createObject("controller");
    AudioSource& clickSource = sourceOn(controller, {.clip = click});
    clickSource.play();
    // The id is copied out because the source is gone after the removal and must not be asked for
    // it.
    const VoiceId clickVoice = clickSource.voice();

    GameObject& horn = runtime.createObject("horn");
    AudioSource& hornSource = sourceOn(horn, {.clip = engine, .loop = true});
    hornSource.play();
    const VoiceId hornVoice = hornSource.voice();

    // A click asked for in the same frame as the object's removal is cut off.
    runtime.destroy(controller);
    // destroy only marks the object; the voice sounds on until the next tick carries out the
    // removal.
    EXPECT_TRUE(audio.isPlaying(clickVoice));
    runtime.tick(frame);
    EXPECT_FALSE(audio.hasVoice(clickVoice));

    // Removing a component takes effect within the call, so the voice is gone without a tick.
    horn.removeComponent(hornSource);
    EXPECT_FALSE(audio.hasVoice(hornVoice));
    EXPECT_EQ(audio.liveVoices(), 0u);
}

TEST_F(AudioSourceTest, VolumeAndPitchStayInRange) {
    struct Case {
        float set;
        float volume;
        float pitch;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each number is set as both volume and pitch. Volume is held between 0 and 1, pitch between
    // minPitch and maxPitch, so 1.5 becomes volume 1 but stays 1.5 as pitch, and 0 is a valid
    // volume but is raised to minPitch as pitch.
    const Case cases[] = {
        {0.7f, 0.7f, 0.7f},
        {1.5f, 1.0f, 1.5f},
        {-1.0f, 0.0f, AudioSource::minPitch},
        {0.0f, 0.0f, AudioSource::minPitch},
        {9.0f, 1.0f, AudioSource::maxPitch},
    };
    AudioSource& source = sourceOn(runtime.createObject("s"), {.clip = engine});
    source.play();
    for (const Case& c : cases) {
        source.setVolume(c.set);
        source.setPitch(c.set);
        EXPECT_FLOAT_EQ(source.volume(), c.volume) << c.set;
        EXPECT_FLOAT_EQ(source.pitch(), c.pitch) << c.set;
        EXPECT_FLOAT_EQ(audio.volume(source.voice()), c.volume) << c.set;
        EXPECT_FLOAT_EQ(audio.pitch(source.voice()), c.pitch) << c.set;
    }
    // The last case, 9.0, left volume at 1 and pitch at maxPitch; those are the values that must
    // survive.
    source.setVolume(nan);
    source.setPitch(nan);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "a value that is not a number is ignored";
    EXPECT_FLOAT_EQ(source.pitch(), AudioSource::maxPitch);
}

TEST_F(AudioSourceTest, MissingOrEmptyClipPlaysNothing) {
    AudioSource& source = sourceOn(runtime.createObject("s"));
    source.play();
    // A null clip must be ignored without leaving an entry in the journal.
    source.playOneShot(nullptr);
    EXPECT_TRUE(audio.events().empty());

    source.setClip(AudioClip::silent("empty", 0.0));
    source.setLoop(true);
    source.play();
    EXPECT_FALSE(source.isPlaying()) << "an empty clip has nothing to sound, looping or not";
}

TEST(AudioSourceWithoutService, StaysSilentAndSafe) {
    // Nothing is wired into this runtime, so the source never gets a voice, even though
    // playOnAwake asks for sound as soon as it is added.
    Runtime runtime;
    GameObject& object = runtime.createObject("enginesound");
    AudioSource& source = object.addComponent<AudioSource>(
        AudioSource::Settings{.clip = AudioClip::silent("engine", 1.0), .playOnAwake = true});
    source.play();
    source.playOneShot(source.clip(), 0.5f);
    source.setPitch(1.3f);
    source.setVolume(0.2f);
    source.setLoop(true);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.voice(), noVoice);
    EXPECT_FLOAT_EQ(source.pitch(), 1.3f) << "settings are kept for when a service is there";
    object.setActive(false);
    source.stop();
    runtime.destroy(object);
    // Carries out the removal, so the source's teardown also runs without a service.
    runtime.tick(frame);
    EXPECT_EQ(runtime.objectCount(), 0u);
}

TEST(NullAudioServiceClock, ClipsEndAfterLengthOverPitch) {
    NullAudioService audio;
    const VoiceId voice = audio.createVoice();
    audio.setPitch(voice, 2.0f);
    audio.play(voice, AudioClip::silent("brake", 1.0));
    audio.playOneShot(voice, AudioClip::silent("hit", 0.5), 1.0f);

    // At pitch 2 this uses up 0.4 s of each clip, leaving 0.6 s of brake and 0.1 s of hit.
    audio.advance(0.2);
    EXPECT_TRUE(audio.isPlaying(voice));
    EXPECT_EQ(audio.oneShotsSounding(voice), 1u);
    audio.advance(0.1);
    EXPECT_EQ(audio.oneShotsSounding(voice), 0u) << "0.5 s at pitch 2 lasts 0.25 s";

    // Slowing down mid-clip stretches what is left: 0.4 s of clip remain at pitch 1.
    audio.setPitch(voice, 1.0f);
    // 0.35 s at pitch 1 leaves 0.05 s of brake, which the next 0.1 s uses up.
    audio.advance(0.35);
    EXPECT_TRUE(audio.isPlaying(voice));
    audio.advance(0.1);
    EXPECT_FALSE(audio.isPlaying(voice));

    audio.setLooping(voice, true);
    audio.play(voice, AudioClip::silent("engine", 1.0));
    // Ten times round the 1 s clip and a quarter more: a looping clip does not end by itself.
    audio.advance(10.25);
    EXPECT_TRUE(audio.isPlaying(voice));
    // Time that runs backwards or is not a number must not end or upset the playing clip.
    audio.advance(-5.0);
    audio.advance(std::nan(""));
    EXPECT_TRUE(audio.isPlaying(voice));
}

TEST(NullAudioServiceClock, StaleVoicesAreIgnored) {
    NullAudioService audio;
    const VoiceId voice = audio.createVoice();
    audio.destroyVoice(voice);
    audio.play(voice, AudioClip::silent("x", 1.0));
    audio.playOneShot(noVoice, AudioClip::silent("y", 1.0), 1.0f);
    audio.stop(voice);
    audio.setPitch(voice, 2.0f);
    EXPECT_FALSE(audio.isPlaying(voice));
    // Calls on a destroyed voice or on noVoice do nothing and are not journalled either.
    EXPECT_TRUE(audio.events().empty());
}

// A long ride on the silent service: the journal stays bounded and keeps the latest sounds.
TEST(NullAudioServiceClock, TheJournalKeepsABoundedRecentHistory) {
    NullAudioService audio;
    const VoiceId voice = audio.createVoice();
    const auto horn = AudioClip::silent("horn", 0.5);
    const auto coin = AudioClip::silent("coin", 0.1);
    for (int i = 0; i < 100000; ++i) audio.playOneShot(voice, horn, 1.0f);
    audio.playOneShot(voice, coin, 0.5f);
    // The size may lie anywhere between historyKept and twice that, so callers can count on the
    // latest historyKept entries but not on an exact size.
    EXPECT_GE(audio.events().size(), NullAudioService::historyKept);
    EXPECT_LE(audio.events().size(), 2 * NullAudioService::historyKept);
    EXPECT_EQ(audio.events().back().clip, "coin");
    EXPECT_EQ(audio.events()[audio.events().size() - 2].clip, "horn");
}
