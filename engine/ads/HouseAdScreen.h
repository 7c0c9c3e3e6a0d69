#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdPosition.h"
#include "engine/ads/AdSize.h"
#include "engine/ads/HouseAdCard.h"

namespace motolane {

// What the house ad backends have on the screen: the banners that have loaded
// and at most one full-screen card. It keeps its own clock of real seconds, so
// cards and loads run on while the game is paused or slowed, and it never
// draws a random number: cards come up in turn.
class HouseAdScreen {
public:
    enum class CardKind { Interstitial, Video, RewardedVideo };
    // How a full-screen card went: ran its full time, closed by the player, or
    // ended by a scene change.
    enum class CardEnd { RanOut, Closed, SceneChanged };

    static constexpr float interstitialSeconds = 6.0f;
    static constexpr float videoSeconds = 10.0f;
    static constexpr float rewardedSeconds = 15.0f;
    // How long a house ad takes to "load", so the manager's not-yet-loaded paths run too.
    static constexpr float loadSeconds = 0.5f;
    static constexpr std::size_t eventsKept = 8;

    struct Banner {
        std::uint32_t id = 0;
        AdPosition position = AdPosition::Top;
        AdSize size;
        HouseAdCard card;
        bool testMode = false;
    };
    struct FullScreen {
        CardKind kind = CardKind::Interstitial;
        HouseAdCard card;
        bool testMode = false;
        float shownFor = 0.0f;
        float duration = 0.0f;
        float secondsLeft() const { return duration > shownFor ? duration - shownFor : 0.0f; }
    };
    struct Counts {
        int bannerRequests = 0;
        int interstitialRequests = 0;
        int bannersShown = 0;
        int interstitialsShown = 0;
        int videosShown = 0;
        int rewardedShown = 0;
        int cardsClosed = 0;
        int cardsRanOut = 0;
    };

    explicit HouseAdScreen(std::vector<HouseAdCard> cards);

    // The next card of the rotation.
    HouseAdCard nextCard();

    void putBanner(Banner banner);
    void removeBanner(std::uint32_t id);
    const std::vector<Banner>& banners() const { return banners_; }

    bool fullScreenBusy() const { return fullScreen_.has_value(); }
    const std::optional<FullScreen>& fullScreen() const { return fullScreen_; }
    // Puts a card up unless one is showing; onEnd hears how it went, once.
    bool showFullScreen(CardKind kind, bool testMode, std::function<void(CardEnd)> onEnd);
    // The card's close button.
    bool closeFullScreen() { return endFullScreen(CardEnd::Closed); }
    void endForSceneChange() { endFullScreen(CardEnd::SceneChanged); }

    // Runs fn after the given real seconds, from tick().
    void after(float seconds, std::function<void()> fn);
    // Advances the clock: due tasks, then the card's time.
    void tick(float realSeconds);
    double clock() const { return clock_; }

    // Changes whenever what is on the screen changes, so a view knows to redraw.
    std::uint64_t revision() const { return revision_; }
    void count(int Counts::*counter) { ++(counts_.*counter); }
    const Counts& counts() const { return counts_; }
    // The last few ad events, oldest first, e.g. "banner 3 shown top-left".
    void note(std::string event);
    const std::deque<std::string>& events() const { return events_; }

private:
    bool endFullScreen(CardEnd how);
    void runDueTasks();

    struct Task {
        double due = 0.0;
        std::uint64_t order = 0;
        std::function<void()> fn;
    };

    std::vector<HouseAdCard> cards_;
    std::size_t nextCard_ = 0;
    std::vector<Banner> banners_;
    std::optional<FullScreen> fullScreen_;
    std::function<void(CardEnd)> onEnd_;
    std::vector<Task> tasks_;
    std::uint64_t nextTaskOrder_ = 0;
    double clock_ = 0.0;
    std::uint64_t revision_ = 0;
    Counts counts_;
    std::deque<std::string> events_;
};

}  // namespace motolane
