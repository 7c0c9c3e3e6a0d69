/*
 * Runs the video ad test double through its cycle: setting readiness, initialising, showing a
 * placement and ending the show by hand. Readiness is kept per placement and reads as false until
 * initialize has run. A show of a ready placement stays running until finishShow hands its
 * callback a result, while a show of one that is not ready reports Failed within the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/support/TestVideoAdService.h"

using namespace motolane;

TEST(TestVideoAdService, NothingIsReadyBeforeInitialisation) {
    TestVideoAdService videos;
    // Readiness set this early is held back, not lost: isReady turns true after initialize without
    // a second setReady.
    videos.setReady("rewardedVideo", true);
    EXPECT_FALSE(videos.isReady("rewardedVideo"));
    videos.initialize("1234567", true);
    EXPECT_TRUE(videos.isReady("rewardedVideo"));
    EXPECT_FALSE(videos.isReady()) << "the default placement is separate";
    videos.setReady(VideoAdService::defaultPlacement, true);
    videos.setReady("rewardedVideo", false);
    EXPECT_TRUE(videos.isReady());
    EXPECT_FALSE(videos.isReady("rewardedVideo"));
    ASSERT_EQ(videos.initializations().size(), 1u);
    EXPECT_EQ(videos.initializations()[0].gameId, "1234567");
    EXPECT_TRUE(videos.initializations()[0].testMode);
}

TEST(TestVideoAdService, ShowReportsEachResultToItsCallback) {
    for (VideoAdResult result : {VideoAdResult::Finished, VideoAdResult::Skipped, VideoAdResult::Failed}) {
        SCOPED_TRACE(std::string(videoAdResultName(result)));
        TestVideoAdService videos;
        videos.initialize("1234567", false);
        videos.setReady("rewardedVideo", true);
        std::optional<VideoAdResult> heard;
        videos.show("rewardedVideo", [&](VideoAdResult r) { heard = r; });
        EXPECT_FALSE(heard.has_value()) << "the video runs until the test ends it";
        EXPECT_EQ(videos.showsRunning(), 1u);
        EXPECT_TRUE(videos.finishShow(result));
        EXPECT_EQ(heard, result);
        // The first finishShow used up the one running show, so this call has nothing to end and
        // returns false.
        EXPECT_FALSE(videos.finishShow(result));
    }
}

TEST(TestVideoAdService, ShowOfAPlacementThatIsNotReadyFailsAtOnce) {
    TestVideoAdService videos;
    videos.initialize("1234567", false);
    std::vector<VideoAdResult> heard;
    videos.show("rewardedVideo", [&](VideoAdResult r) { heard.push_back(r); });
    // No callback is passed, so the failure has nobody to tell, yet the show is still recorded.
    videos.show();
    EXPECT_EQ(heard, std::vector<VideoAdResult>{VideoAdResult::Failed});
    EXPECT_EQ(videos.showsRunning(), 0u);
    ASSERT_EQ(videos.shows().size(), 2u);
    EXPECT_EQ(videos.shows()[0].placement, "rewardedVideo");
    EXPECT_FALSE(videos.shows()[0].wasReady);
    EXPECT_TRUE(videos.shows()[0].hadCallback);
    EXPECT_EQ(videos.shows()[1].placement, "");
    EXPECT_FALSE(videos.shows()[1].hadCallback);
}
