/*
 * Keeps one pointer per service and hands game code whatever it points at. The first seven start
 * on null objects this class owns, and a use function swaps the pointer or, given nullptr, returns
 * it to its null object. wire() passes on just the fields that are set, so a set can replace a
 * service but not clear one.
 */
#include "engine/core/Services.h"

#include "engine/ads/NullDisplayAdService.h"
#include "engine/ads/OfflineVideoAdService.h"
#include "engine/audio/MutedAudioService.h"
#include "engine/device/NullDeviceServices.h"
#include "engine/prefs/NullPreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace motolane {

// What stands in for each service the platform has not handed over.
struct Services::NullObjects {
    NullPreferenceStore prefs;
    MutedAudioService audio;
    NullDeviceServices device;
    NullDisplayAdService displayAds;
    // No placement is ever ready, and a show reports Failed at once.
    OfflineVideoAdService videoAds;
    Log log;
    Random random;
};

// Members are initialised in declaration order, so null_ must stay declared before the pointers:
// each address taken here leads into the block it owns.
Services::Services()
    : null_(std::make_unique<NullObjects>()),
      prefs_(&null_->prefs),
      audio_(&null_->audio),
      device_(&null_->device),
      displayAds_(&null_->displayAds),
      videoAds_(&null_->videoAds),
      log_(&null_->log),
      random_(&null_->random) {}

// Defined here because deleting null_ needs the complete NullObjects, which the header only
// declares.
Services::~Services() = default;

void Services::wire(const ServiceSet& given) {
    // A null field is skipped, not passed on, since usePrefs(nullptr) would bring the null object
    // back. Wiring prefs first and input in a second call therefore leaves both in place.
    if (given.prefs != nullptr) usePrefs(given.prefs);
    if (given.audio != nullptr) useAudio(given.audio);
    if (given.device != nullptr) useDevice(given.device);
    if (given.displayAds != nullptr) useDisplayAds(given.displayAds);
    if (given.videoAds != nullptr) useVideoAds(given.videoAds);
    if (given.log != nullptr) useLog(given.log);
    if (given.random != nullptr) useRandom(given.random);
    if (given.input != nullptr) useInput(given.input);
    if (given.session != nullptr) useSession(given.session);
    if (given.leaderboard != nullptr) useLeaderboard(given.leaderboard);
}

// A reference taken from prefs() before a swap still names the earlier store.
void Services::usePrefs(PreferenceStore* prefs) { prefs_ = prefs != nullptr ? prefs : &null_->prefs; }
void Services::useAudio(AudioService* audio) { audio_ = audio != nullptr ? audio : &null_->audio; }
void Services::useDevice(DeviceServices* device) { device_ = device != nullptr ? device : &null_->device; }
void Services::useDisplayAds(DisplayAdService* ads) { displayAds_ = ads != nullptr ? ads : &null_->displayAds; }
void Services::useVideoAds(VideoAdService* ads) { videoAds_ = ads != nullptr ? ads : &null_->videoAds; }
void Services::useLog(const Log* log) { log_ = log != nullptr ? log : &null_->log; }
void Services::useRandom(Random* random) { random_ = random != nullptr ? random : &null_->random; }

}  // namespace motolane
