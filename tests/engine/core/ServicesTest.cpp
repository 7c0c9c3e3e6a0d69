/*
 * Checks what a Runtime's services do before and after a caller hands over real ones. With nothing
 * handed over, calls go to null objects that accept any request and answer with defaults. The use
 * functions replace one service at a time, while wire replaces several in one step, and the
 * results are read back through services() or through the runtime's own log() and random().
 * Services are passed as plain pointers to locals of the test, so the caller keeps ownership.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdEventHandlers.h"
#include "engine/ads/DisplayAdService.h"
#include "engine/ads/VideoAdService.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/HeadlessDeviceServices.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/CapturingLogSink.h"

namespace motolane {
namespace {

// A runtime nobody handed anything: every service answers, and none keeps,
// sounds, opens or shows anything.
TEST(Services, WithoutAPlatformEachServiceIsANullObjectThatDoesNothing) {
    Runtime runtime;
    Services& services = runtime.services();

    PreferenceStore& prefs = services.prefs();
    prefs.setInt("lastscore", 500);
    prefs.setString("sound", "on");
    EXPECT_EQ(prefs.getInt("lastscore"), 0) << "a write is dropped";
    EXPECT_EQ(prefs.getInt("lastscore", 7), 7) << "a read gives the caller's default";
    EXPECT_EQ(prefs.getString("sound"), "");
    EXPECT_TRUE(prefs.entries().empty());
    // The 500 written above under the same key would have covered 100 had it been kept. Callers
    // get an ordinary refusal, not a special result for a missing store.
    EXPECT_EQ(prefs.buy("bike2", "lastscore", 100), Purchase::TooFewCoins);
    EXPECT_EQ(prefs.storageNotice(), "");

    AudioService& audio = services.audio();
    const VoiceId voice = audio.createVoice();
    EXPECT_EQ(voice, noVoice) << "muted sound has no voices";
    // play and isPlaying have to accept noVoice, so callers can pass on whatever createVoice gave
    // them without checking it.
    audio.play(voice, AudioClip::silent("engine", 1.0));
    audio.advance(0.5);
    EXPECT_FALSE(audio.isPlaying(voice));

    DeviceServices& device = services.device();
    EXPECT_FALSE(device.internetReachable());
    device.quit();
    EXPECT_FALSE(device.quitRequested()) << "nobody is there to ask";
    EXPECT_FALSE(device.openAddress("https://example.com/")) << "no browser to open it in";

    // One flag serves both handlers, so a failure event would be noticed as well as a loaded one.
    bool heard = false;
    AdEventHandlers handlers;
    handlers.loaded = [&heard] { heard = true; };
    handlers.failedToLoad = [&heard](const std::string&) { heard = true; };
    DisplayAdService& display = services.displayAds();
    const BannerId banner = display.createBanner("unit", AdSize::standardBanner(), AdPosition::Top, handlers);
    EXPECT_EQ(banner, BannerId::None);
    display.loadBanner(banner);
    const InterstitialId interstitial = display.createInterstitial("unit", handlers);
    EXPECT_EQ(interstitial, InterstitialId::None);
    display.loadInterstitial(interstitial);
    EXPECT_FALSE(display.isInterstitialLoaded(interstitial));
    EXPECT_FALSE(heard) << "no ad, so no event";

    EXPECT_FALSE(services.videoAds().isReady());
    // An empty optional is unequal to any value, so the check below passes only if show ran the
    // callback before returning. Unlike the silent display ads, a video request gets an answer.
    std::optional<VideoAdResult> result;
    services.videoAds().show(VideoAdService::defaultPlacement, [&result](VideoAdResult r) { result = r; });
    EXPECT_EQ(result, VideoAdResult::Failed);

    services.log().line("said to nobody");
    // These three have no null object: they come back as pointers, and callers must check them
    // before use.
    EXPECT_EQ(services.input(), nullptr);
    EXPECT_EQ(services.session(), nullptr);
    EXPECT_EQ(services.leaderboard(), nullptr);
}

TEST(Services, AServiceHandedOverIsReachedUntilNullPutsTheNullObjectBack) {
    Runtime runtime;
    Services& services = runtime.services();
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    HeadlessDeviceServices device;
    CapturingLogSink sink;
    Log log(&sink);
    Random random(42);

    services.usePrefs(&prefs);
    services.useAudio(&audio);
    services.useDevice(&device);
    services.useLog(&log);
    services.useRandom(&random);
    services.prefs().setInt("lastscore", 500);
    // Reading from the local store, not through services, proves that the write reached the object
    // handed over.
    EXPECT_EQ(prefs.getInt("lastscore"), 500);
    EXPECT_EQ(&services.audio(), &audio);
    EXPECT_TRUE(services.device().internetReachable());
    runtime.log().line("heard");
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"heard"});
    // A second generator with the same seed must give the same first number. This also shows that
    // the runtime drew nothing from its generator beforehand, which would have shifted the
    // sequence.
    Random same(42);
    EXPECT_EQ(runtime.random().range(0, 1000), same.range(0, 1000));

    services.usePrefs(nullptr);
    services.useAudio(nullptr);
    services.useDevice(nullptr);
    services.useLog(nullptr);
    // The local store still holds 500, so the 0 can only come from the null store.
    EXPECT_EQ(services.prefs().getInt("lastscore"), 0);
    EXPECT_NE(&services.audio(), &audio);
    EXPECT_FALSE(services.device().internetReachable());
    runtime.log().line("unheard");
    EXPECT_EQ(sink.lines().size(), 1u);
}

// What GameSession and the fixtures hand over in one step: the services the
// set names replace what was there, and the ones it leaves empty stay.
TEST(Services, WiringHandsOverWhatTheSetNamesAndLeavesTheRest) {
    Runtime runtime;
    Services& services = runtime.services();
    MemoryPreferenceStore prefs;
    NullAudioService audio;
    HeadlessDeviceServices device;
    // Fields left out of a designated initializer take their defaults. Those that are named must
    // follow the order in which the set declares them.
    services.wire({.prefs = &prefs, .audio = &audio});
    EXPECT_EQ(&services.prefs(), &prefs);
    EXPECT_EQ(&services.audio(), &audio);
    EXPECT_FALSE(services.device().internetReachable()) << "not named: still the null device";
    EXPECT_EQ(services.input(), nullptr);

    // Here an empty field means no change, whereas usePrefs(nullptr) brings the null object back.
    // wire therefore cannot undo an earlier hand-over.
    services.wire({.device = &device});
    EXPECT_EQ(&services.prefs(), &prefs) << "an empty field leaves what was handed over before";
    EXPECT_EQ(&services.device(), &device);
}

}  // namespace
}  // namespace motolane
