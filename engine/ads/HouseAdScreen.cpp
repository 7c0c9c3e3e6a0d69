/*
 * Keeps the ads on show, a queue of delayed tasks and a log of events, with one clock that moves
 * only in tick. Services queue their loads with after and put up banners or a card; tick runs what
 * is due, then ages the card and ends it when its time is up. A change to the banners or the card
 * raises the revision, which is how a view learns of it.
 */
#include "engine/ads/HouseAdScreen.h"

#include <algorithm>
#include <utility>

namespace motolane {

namespace {

float durationOf(HouseAdScreen::CardKind kind) {
    switch (kind) {
        case HouseAdScreen::CardKind::Interstitial: return HouseAdScreen::interstitialSeconds;
        case HouseAdScreen::CardKind::Video: return HouseAdScreen::videoSeconds;
        case HouseAdScreen::CardKind::RewardedVideo: return HouseAdScreen::rewardedSeconds;
    }
    return HouseAdScreen::interstitialSeconds;
}

const char* kindName(HouseAdScreen::CardKind kind) {
    switch (kind) {
        case HouseAdScreen::CardKind::Interstitial: return "interstitial";
        case HouseAdScreen::CardKind::Video: return "video";
        case HouseAdScreen::CardKind::RewardedVideo: return "rewarded video";
    }
    return "card";
}

const char* endName(HouseAdScreen::CardEnd how) {
    switch (how) {
        case HouseAdScreen::CardEnd::RanOut: return "ran out";
        case HouseAdScreen::CardEnd::Closed: return "closed";
        case HouseAdScreen::CardEnd::SceneChanged: return "ended by a scene change";
    }
    return "ended";
}

}  // namespace

// The list is never empty after this, which nextCard relies on for its index and its modulo.
HouseAdScreen::HouseAdScreen(std::vector<HouseAdCard> cards) : cards_(std::move(cards)) {
    if (cards_.empty()) cards_.push_back({"motolane", "Ride on."});
}

HouseAdCard HouseAdScreen::nextCard() {
    HouseAdCard card = cards_[nextCard_];
    nextCard_ = (nextCard_ + 1) % cards_.size();
    return card;
}

// A banner with the same id is replaced, and the new one goes to the end of the list.
void HouseAdScreen::putBanner(Banner banner) {
    removeBanner(banner.id);
    note("banner " + std::to_string(banner.id) + " shown " + std::string(adPositionName(banner.position)));
    banners_.push_back(std::move(banner));
    ++counts_.bannersShown;
    ++revision_;
}

void HouseAdScreen::removeBanner(std::uint32_t id) {
    const auto gone = std::erase_if(banners_, [id](const Banner& b) { return b.id == id; });
    // An unknown id leaves the revision alone, so nothing is redrawn for it.
    if (gone == 0) return;
    note("banner " + std::to_string(id) + " off");
    ++revision_;
}

bool HouseAdScreen::showFullScreen(CardKind kind, bool testMode, std::function<void(CardEnd)> onEnd) {
    // A refused card takes no turn in the rotation, and its listener is dropped without being
    // called.
    if (fullScreen_) return false;
    fullScreen_ = FullScreen{kind, nextCard(), testMode, 0.0f, durationOf(kind)};
    onEnd_ = std::move(onEnd);
    if (kind == CardKind::Interstitial) ++counts_.interstitialsShown;
    if (kind == CardKind::Video) ++counts_.videosShown;
    if (kind == CardKind::RewardedVideo) ++counts_.rewardedShown;
    note(std::string(kindName(kind)) + " shown");
    ++revision_;
    return true;
}

bool HouseAdScreen::endFullScreen(CardEnd how) {
    if (!fullScreen_) return false;
    const CardKind kind = fullScreen_->kind;
    fullScreen_.reset();
    // Taken out first: the listener may put the next card up.
    auto onEnd = std::move(onEnd_);
    onEnd_ = {};
    if (how == CardEnd::Closed) ++counts_.cardsClosed;
    if (how == CardEnd::RanOut) ++counts_.cardsRanOut;
    note(std::string(kindName(kind)) + " " + endName(how));
    ++revision_;
    if (onEnd) onEnd(how);
    return true;
}

// A negative delay counts as zero. The order number keeps tasks with the same due time in the
// order they were added.
void HouseAdScreen::after(float seconds, std::function<void()> fn) {
    tasks_.push_back({clock_ + static_cast<double>(std::max(0.0f, seconds)), nextTaskOrder_++, std::move(fn)});
}

void HouseAdScreen::tick(float realSeconds) {
    clock_ += static_cast<double>(std::max(0.0f, realSeconds));
    runDueTasks();
    if (!fullScreen_) return;
    fullScreen_->shownFor += std::max(0.0f, realSeconds);
    if (fullScreen_->shownFor >= fullScreen_->duration) endFullScreen(CardEnd::RanOut);
}

// Due tasks are moved out before any runs, because a task may call after and so change tasks_
// during the loop. At clock 2.0, tasks due at 2.0 and 1.5 both run, the 1.5 one first; a task
// added meanwhile waits for the next tick.
void HouseAdScreen::runDueTasks() {
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->due <= clock_) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(due.begin(), due.end(),
              [](const Task& a, const Task& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Task& task : due) task.fn();
}

void HouseAdScreen::note(std::string event) {
    events_.push_back(std::move(event));
    while (events_.size() > eventsKept) events_.pop_front();
}

}  // namespace motolane
