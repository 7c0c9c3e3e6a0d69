/*
 * Plays the part of an ad service without showing any ad: calls are noted in order, and each
 * banner or interstitial becomes a record that tests can inspect. A load settles at once with the
 * configured outcome, and tests can send further events themselves through fire. Both routes reach
 * the handlers given at creation. Destroyed ads keep their record, but later calls and events no
 * longer change it.
 */
#include "tests/support/TestDisplayAdService.h"

#include <utility>

namespace motolane {

namespace {

std::string number(BannerId id) { return std::to_string(static_cast<std::uint32_t>(id)); }
std::string number(InterstitialId id) { return std::to_string(static_cast<std::uint32_t>(id)); }

}  // namespace

void TestDisplayAdService::initialize(const std::string& applicationId) {
    initializations_.push_back(applicationId);
    note("initialize " + applicationId);
}

BannerId TestDisplayAdService::createBanner(const std::string& adUnitId, AdSize size, AdPosition position,
                                            AdEventHandlers handlers) {
    // Banners and interstitials draw their ids from the same nextId().
    const auto id = static_cast<BannerId>(nextId());
    banners_.emplace(id, BannerSlot{Banner{id, adUnitId, size, position}, std::move(handlers)});
    note("createBanner " + number(id) + " " + adUnitId + " " + size.name() + " " +
         std::string(adPositionName(position)));
    return id;
}

void TestDisplayAdService::loadBanner(BannerId id) {
    // Noted before the id is checked, here and in the calls like it, so a call on an unknown or
    // destroyed ad still shows up in the notes though it does nothing else.
    note("loadBanner " + number(id));
    BannerSlot* slot = liveBanner(id);
    if (slot == nullptr) return;
    // Counted before the load settles, because the handlers run inside this call and may look at
    // the record.
    ++slot->record.loads;
    settleLoad(id);
}

void TestDisplayAdService::hideBanner(BannerId id) {
    note("hideBanner " + number(id));
    // Hiding leaves the handlers in place, so a hidden banner still receives events.
    if (BannerSlot* slot = liveBanner(id)) slot->record.hidden = true;
}

void TestDisplayAdService::destroyBanner(BannerId id) {
    note("destroyBanner " + number(id));
    if (BannerSlot* slot = liveBanner(id)) {
        slot->record.destroyed = true;
        // Dropping the handlers releases whatever they captured, while the slot stays in the map
        // for tests to read.
        slot->handlers = {};
    }
}

InterstitialId TestDisplayAdService::createInterstitial(const std::string& adUnitId, AdEventHandlers handlers) {
    const auto id = static_cast<InterstitialId>(nextId());
    interstitials_.emplace(id, InterstitialSlot{Interstitial{id, adUnitId}, std::move(handlers)});
    note("createInterstitial " + number(id) + " " + adUnitId);
    return id;
}

void TestDisplayAdService::loadInterstitial(InterstitialId id) {
    note("loadInterstitial " + number(id));
    InterstitialSlot* slot = liveInterstitial(id);
    if (slot == nullptr) return;
    ++slot->record.loads;
    settleLoad(id);
}

// A plain query that leaves no note. An unknown or destroyed id counts as not loaded.
bool TestDisplayAdService::isInterstitialLoaded(InterstitialId id) const {
    auto it = interstitials_.find(id);
    return it != interstitials_.end() && !it->second.record.destroyed && it->second.record.loaded;
}

void TestDisplayAdService::showInterstitial(InterstitialId id) {
    note("showInterstitial " + number(id));
    InterstitialSlot* slot = liveInterstitial(id);
    // An ad that is not loaded is not shown and not counted.
    if (slot == nullptr || !slot->record.loaded) return;
    ++slot->record.shows;
    // Showing uses the ad up: load, show, show leaves `shows` at 1 until another load succeeds. No
    // event is sent from here, so a test that wants one calls fire().
    slot->record.loaded = false;
}

void TestDisplayAdService::destroyInterstitial(InterstitialId id) {
    note("destroyInterstitial " + number(id));
    if (InterstitialSlot* slot = liveInterstitial(id)) {
        slot->record.destroyed = true;
        slot->record.loaded = false;
        slot->handlers = {};
    }
}

// False means the id was never created or is already destroyed, and nothing was delivered.
bool TestDisplayAdService::fire(BannerId id, AdEvent event, const std::string& message) {
    BannerSlot* slot = liveBanner(id);
    if (slot == nullptr) return false;
    deliverAdEvent(slot->handlers, event, message);
    return true;
}

bool TestDisplayAdService::fire(InterstitialId id, AdEvent event, const std::string& message) {
    InterstitialSlot* slot = liveInterstitial(id);
    if (slot == nullptr) return false;
    // The flag changes before the handlers run, so a handler that asks isInterstitialLoaded() or
    // shows the ad at once sees the new state. A test can also make an ad loaded this way without
    // any load call.
    if (event == AdEvent::Loaded) slot->record.loaded = true;
    if (event == AdEvent::FailedToLoad) slot->record.loaded = false;
    deliverAdEvent(slot->handlers, event, message);
    return true;
}

// Finds destroyed banners too; null means the id was never created.
const TestDisplayAdService::Banner* TestDisplayAdService::banner(BannerId id) const {
    auto it = banners_.find(id);
    return it != banners_.end() ? &it->second.record : nullptr;
}

const TestDisplayAdService::Interstitial* TestDisplayAdService::interstitial(InterstitialId id) const {
    auto it = interstitials_.find(id);
    return it != interstitials_.end() ? &it->second.record : nullptr;
}

// Returns copies, destroyed banners included, so later calls on the service do not alter the list.
std::vector<TestDisplayAdService::Banner> TestDisplayAdService::banners() const {
    std::vector<Banner> out;
    for (const auto& [id, slot] : banners_) out.push_back(slot.record);
    return out;
}

std::vector<TestDisplayAdService::Interstitial> TestDisplayAdService::interstitials() const {
    std::vector<Interstitial> out;
    for (const auto& [id, slot] : interstitials_) out.push_back(slot.record);
    return out;
}

// The last key in the map's order, even if that banner has since been destroyed.
std::optional<BannerId> TestDisplayAdService::lastBanner() const {
    if (banners_.empty()) return std::nullopt;
    return banners_.rbegin()->first;
}

std::optional<InterstitialId> TestDisplayAdService::lastInterstitial() const {
    if (interstitials_.empty()) return std::nullopt;
    return interstitials_.rbegin()->first;
}

// The common gate for calls that act on a banner: null for an unknown id and for a destroyed one,
// so callers need a single check.
TestDisplayAdService::BannerSlot* TestDisplayAdService::liveBanner(BannerId id) {
    auto it = banners_.find(id);
    return it != banners_.end() && !it->second.record.destroyed ? &it->second : nullptr;
}

TestDisplayAdService::InterstitialSlot* TestDisplayAdService::liveInterstitial(InterstitialId id) {
    auto it = interstitials_.find(id);
    return it != interstitials_.end() && !it->second.record.destroyed ? &it->second : nullptr;
}

// Goes through fire(), so an automatic outcome takes the same path as an event a test sends. The
// handlers have run by the time loadBanner returns.
void TestDisplayAdService::settleLoad(BannerId id) {
    if (loadOutcome_ == LoadOutcome::Loaded) fire(id, AdEvent::Loaded);
    if (loadOutcome_ == LoadOutcome::Failed) fire(id, AdEvent::FailedToLoad, failureMessage_);
}

// For interstitials, going through fire() also sets or clears the loaded flag that
// showInterstitial depends on.
void TestDisplayAdService::settleLoad(InterstitialId id) {
    if (loadOutcome_ == LoadOutcome::Loaded) fire(id, AdEvent::Loaded);
    if (loadOutcome_ == LoadOutcome::Failed) fire(id, AdEvent::FailedToLoad, failureMessage_);
}

}  // namespace motolane
