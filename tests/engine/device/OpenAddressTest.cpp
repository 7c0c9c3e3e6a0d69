/*
 * Checks which web addresses the device services agree to open and what they log otherwise. In the
 * fixture, DesktopDeviceServices tests an address first and only then asks its launcher to start
 * xdg-open; a recording launcher takes the place of real processes. A refused address ends before
 * the launcher and leaves one log line, and a failed launch is logged too. The headless device
 * applies an address rule as well, but keeps a list of what it would have opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/HeadlessDeviceServices.h"
#include "engine/device/WebAddressPolicy.h"
#include "engine/services/Log.h"
#include "platform/native/device/DesktopDeviceServices.h"
#include "tests/support/CapturingLogSink.h"

using namespace motolane;

namespace {

// Stands in for posix_spawnp: records what would have been started.
class RecordingLauncher : public ProcessLauncher {
public:
    // Holds copies, so a record stays valid after the strings passed to launch are gone.
    struct Launch {
        std::string program;
        std::vector<std::string> arguments;
    };

    std::error_code launch(const std::string& program, const std::vector<std::string>& arguments) override {
        // The call is recorded before the answer is given, so launches that are told to fail are
        // listed too.
        launches.push_back({program, arguments});
        return failure;
    }

    std::vector<Launch> launches;
    // A default error_code means success, so launches succeed until a test sets this.
    std::error_code failure;
};

class OpenAddressTest : public ::testing::Test {
protected:
    OpenAddressTest() { device.setLog(Log(&log)); }

    // The order of these members matters: the device uses both the log and the launcher, so they
    // must be built before it and destroyed after it.
    CapturingLogSink log;
    RecordingLauncher launcher;
    DesktopDeviceServices device{launcher};
};

struct AddressCase {
    std::string address;
    bool opens;
};

}  // namespace

TEST_F(OpenAddressTest, OnlyPlainHttpsAddressesReachXdgOpen) {
    // The port 8443 passes, while the six digits of 123456 exceed the highest port, 65535. The
    // last entry puts 20 characters in front of maxLength more, so it is too long by 20.
    const AddressCase cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.motolane", true},
        {"https://example.com", true},
        {"HTTPS://Example.com/Path", true},
        {"https://example.com:8443/a/b?x=1&y=%20#top", true},
        {"https://apps.apple.com/app/id123456?mt=8", true},
        {"http://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\nx", false},
        {"-https://example.com", false},
        {"--help", false},
        {"https:example.com", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://user@example.com/", false},
        {"https://-example.com", false},
        {"https://example.com:/x", false},
        {"https://example.com:123456", false},
        {"https://ex\xc3\xa4mple.com", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/'x'", false},
        {"https://example.com/\"x\"", false},
        {"https://example.com/a\\b", false},
        {"https://example.com/" + std::string(WebAddressPolicy::maxLength, 'a'), false},
    };
    for (const AddressCase& c : cases) {
        // The trace is cut to 60 characters because the last address is longer than maxLength and
        // would flood a failure message.
        SCOPED_TRACE(c.address.substr(0, 60));
        // Launcher and log are shared by all cases, so without clearing them the counts below
        // would include earlier cases.
        launcher.launches.clear();
        log.clear();
        EXPECT_EQ(device.openAddress(c.address), c.opens);
        if (c.opens) {
            ASSERT_EQ(launcher.launches.size(), 1u);
            EXPECT_EQ(launcher.launches[0].program, "xdg-open");
            EXPECT_EQ(launcher.launches[0].arguments, std::vector<std::string>{c.address});
            EXPECT_TRUE(log.lines().empty());
        } else {
            EXPECT_TRUE(launcher.launches.empty());
            ASSERT_EQ(log.lines().size(), 1u);
            // Only the beginning is compared, because the reason that follows depends on the case.
            EXPECT_TRUE(log.lines()[0].starts_with("Refused to open web address \"")) << log.lines()[0];
        }
    }
}

TEST_F(OpenAddressTest, RefusalSaysWhyOnOneClearLine) {
    device.openAddress("http://example.com");
    // The line feed and the escape byte must appear in the log as the visible text \x0a and \x1b.
    // Written raw, the line feed would split the entry and make its tail look like a separate one.
    device.openAddress("https://example.com/\n\x1b[2Jfake line");
    device.openAddress("");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "Refused to open web address \"http://example.com\": only https addresses are opened",
                               "Refused to open web address \"https://example.com/\\x0a\\x1b[2Jfake line\": the "
                               "address holds spaces, control or other characters a URL may not hold",
                               "Refused to open web address \"\": the address is empty",
                           }));
}

TEST_F(OpenAddressTest, FailedLaunchIsLoggedAndReported) {
    // This is the error a system gives when the program to start does not exist. The address
    // itself passes the rule, so the refusal text must not appear.
    launcher.failure = std::make_error_code(std::errc::no_such_file_or_directory);
    EXPECT_FALSE(device.openAddress("https://example.com/more"));
    ASSERT_EQ(log.lines().size(), 1u);
    // The comparison stops at the opening parenthesis, which leaves the wording of the error
    // detail free.
    EXPECT_TRUE(
        log.lines()[0].starts_with("Could not open web address \"https://example.com/more\": xdg-open did not start ("))
        << log.lines()[0];
}

TEST(HeadlessDeviceServicesRecording, RecordsCallsAndKeepsTheAddressRule) {
    CapturingLogSink log;
    HeadlessDeviceServices device;
    device.setLog(Log(&log));
    EXPECT_TRUE(device.internetReachable());
    device.setInternetReachable(false);
    EXPECT_FALSE(device.internetReachable());
    // Only the two reads above count as queries; the setter between them does not. Another read
    // placed before this line would change the number.
    EXPECT_EQ(device.reachabilityQueries(), 2);

    device.setScreenSleep(ScreenSleep::Never);
    EXPECT_EQ(device.screenSleep(), ScreenSleep::Never);
    EXPECT_EQ(device.screenSleepCalls(), std::vector<ScreenSleep>{ScreenSleep::Never});

    EXPECT_FALSE(device.quitRequested());
    // Here quit only records the request, so the test can carry on after it.
    device.quit();
    EXPECT_TRUE(device.quitRequested());

    EXPECT_TRUE(device.openAddress("https://example.com/rate"));
    EXPECT_FALSE(device.openAddress("market://details?id=x"));
    // The refused market address is missing from the list, and it accounts for the single log line
    // checked next.
    EXPECT_EQ(device.openedAddresses(), std::vector<std::string>{"https://example.com/rate"});
    EXPECT_EQ(log.lines().size(), 1u);
}
