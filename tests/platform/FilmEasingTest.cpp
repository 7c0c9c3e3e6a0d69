#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ReplayRide.h"
#include "engine/core/Runtime.h"
#include "platform/common/FilmClock.h"
#include "render/FrameEasing.h"
#include "tests/render/DrawnPlaces.h"
#include "tests/support/RecordedSim.h"

namespace {

using namespace motolane;
using motolane::testing::alongSegment;
using motolane::testing::DrawnPlaces;
using motolane::testing::drawnPlaces;

// A short recorded ride with steering in it, and its own end-of-ride summary.
const test_support::RecordedSim& recording() {
    static const test_support::RecordedSim recorded =
        test_support::recordSim(6.0, 9, "0.2 press throttle\n2 tilt 0.5\n3.5 tilt -0.4\n5 tilt 0\n");
    return recorded;
}

// What the film drew: each game frame as the rules left it, each refresh as
// the window draws it, and the re-ride's summary at the end.
struct Watched {
    std::vector<DrawnPlaces> frames;
    std::vector<DrawnPlaces> refreshes;
    nlohmann::json summary;
};

// Before each refresh, as the window's keys come in; the refresh's number.
using Keys = std::function<void(std::size_t refresh, FilmClock& clock)>;

// The film of the recording through the film's own clock at a display rate
// and speed, each refresh drawn through the renderer's scene reading with the
// film's share, until the film is over (and once more after).
Watched watch(double hz, Key speed, const Keys& keys = {}) {
    ReplayRide ride(recording().replay);
    Runtime& runtime = ride.session().runtime();
    FilmClock clock;
    clock.key(speed);
    FrameEasing easing;
    Watched watched;
    const FilmClock::Step step = [&ride] { return ride.step(); };
    for (bool more = true; more;) {
        if (keys) keys(watched.refreshes.size(), clock);
        more = clock.refresh(1.0 / hz, step);
        if (runtime.frameCount() >= watched.frames.size()) watched.frames.resize(runtime.frameCount() + 1);
        watched.frames[runtime.frameCount()] = drawnPlaces(runtime, nullptr, 1.0f);
        watched.refreshes.push_back(drawnPlaces(runtime, &easing, clock.drawShare()));
    }
    watched.summary = ride.summary();
    return watched;
}

// The moment a refresh shows, in frames, and whether it stood between two.
struct Shown {
    double at = 0.0;
    bool between = false;
};

// Where refresh `i` stands between the last two frames it was drawn after;
// none where there is nothing to ease (the bike still, or put back).
std::optional<Shown> shownAt(const Watched& watched, std::size_t i) {
    const DrawnPlaces& now = watched.refreshes[i];
    if (now.frame < 60 || watched.frames[now.frame - 1].frame == 0) return std::nullopt;
    const DrawnPlaces& last = watched.frames[now.frame];
    const DrawnPlaces& before = watched.frames[now.frame - 1];
    if ((last.bike - before.bike).length() < 1e-3f) return std::nullopt;
    if ((last.bike - before.bike).length() > FrameEasing::longestMove) {
        // A placement is drawn where it now is, never on the way there.
        EXPECT_EQ(now.bike, last.bike) << "refresh " << i;
        EXPECT_EQ(now.camera, last.camera) << "refresh " << i;
        return std::nullopt;
    }
    const float along = alongSegment(now.bike, before.bike, last.bike);
    EXPECT_GE(along, -1e-3f) << "refresh " << i;
    EXPECT_LE(along, 1.0f + 1e-3f) << "refresh " << i;
    const Vec3 onLine = before.bike + (last.bike - before.bike) * along;
    EXPECT_LT((now.bike - onLine).length(), 1e-3f) << "refresh " << i;
    // The camera eases with the bike, so the bike keeps its place in the picture.
    EXPECT_NEAR(alongSegment(now.camera, before.camera, last.camera), along, 0.02f) << "refresh " << i;
    return Shown{static_cast<double>(now.frame) - 1.0 + along, now.share < 1.0f};
}

// At a display rate faster than the film's frames (144 Hz, and any rate at
// 0.5x) every refresh draws the film further on, between its last two frames;
// at 60 Hz and 1x each refresh is the last frame as the rules left it.
TEST(FilmEasing, EachRefreshDrawsTheFilmFurtherOnBetweenItsLastTwoFrames) {
    const struct {
        double hz;
        Key speed;
        // Frames the film moves on per refresh.
        double step;
    } cases[] = {{144.0, Key::Digit2, 60.0 / 144.0}, {60.0, Key::Digit1, 0.5}, {144.0, Key::Digit1, 30.0 / 144.0}};
    for (const auto& film : cases) {
        SCOPED_TRACE(::testing::Message() << film.hz << " Hz at " << film.step * film.hz / 60.0 << "x");
        const Watched watched = watch(film.hz, film.speed);
        int between = 0;
        std::optional<Shown> before;
        // The last refresh, once the film is over, shows its last frame.
        for (std::size_t i = 1; i + 1 < watched.refreshes.size(); ++i) {
            const std::optional<Shown> shown = shownAt(watched, i);
            if (shown && before && i > 20) {
                ASSERT_NEAR(shown->at - before->at, film.step, 0.02) << "refresh " << i;
            }
            if (shown && shown->between) ++between;
            before = shown;
        }
        EXPECT_GT(between, 100);
        // Once the film is over its last frame stays as the rules left it.
        EXPECT_EQ(watched.refreshes.back().share, 1.0f);
        EXPECT_EQ(watched.refreshes.back().bike, watched.frames.back().bike);
        EXPECT_EQ(watched.summary.dump(), recording().summary.dump());
    }
    const Watched sixty = watch(60.0, Key::Digit2);
    for (std::size_t i = 0; i < sixty.refreshes.size(); ++i) {
        const DrawnPlaces& now = sixty.refreshes[i];
        ASSERT_EQ(now.share, 1.0f) << "refresh " << i;
        ASSERT_EQ(now.bike, sixty.frames[now.frame].bike) << "refresh " << i;
        ASSERT_EQ(now.camera, sixty.frames[now.frame].camera) << "refresh " << i;
    }
    EXPECT_EQ(sixty.summary.dump(), recording().summary.dump());
}

// Paused between two frames the picture holds where it stood; going on, it
// moves on from there, and the film still ends where the ride ended.
TEST(FilmEasing, PausedNothingMovesAndGoingOnStartsWhereThePictureStood) {
    std::optional<std::size_t> pausedAt;
    const std::size_t pauseFor = 40;
    const Watched watched = watch(144.0, Key::Digit2, [&](std::size_t refresh, FilmClock& clock) {
        if (!pausedAt && refresh > 400 && clock.drawShare() < 0.9f && clock.drawShare() > 0.1f) {
            pausedAt = refresh;
            clock.key(Key::Space);
        } else if (pausedAt && refresh == *pausedAt + pauseFor) {
            ASSERT_TRUE(clock.paused());
            clock.key(Key::P);
        }
    });
    ASSERT_TRUE(pausedAt);
    const DrawnPlaces& held = watched.refreshes[*pausedAt - 1];
    for (std::size_t i = *pausedAt; i < *pausedAt + pauseFor; ++i) {
        const DrawnPlaces& now = watched.refreshes[i];
        ASSERT_EQ(now.frame, held.frame) << "refresh " << i;
        ASSERT_EQ(now.share, held.share) << "refresh " << i;
        ASSERT_EQ(now.bike, held.bike) << "refresh " << i;
        ASSERT_EQ(now.camera, held.camera) << "refresh " << i;
    }
    const std::optional<Shown> before = shownAt(watched, *pausedAt - 1);
    const std::optional<Shown> after = shownAt(watched, *pausedAt + pauseFor);
    ASSERT_TRUE(before && after);
    EXPECT_NEAR(after->at - before->at, 60.0 / 144.0, 0.02);
    EXPECT_EQ(watched.summary.dump(), recording().summary.dump());
}

}  // namespace
