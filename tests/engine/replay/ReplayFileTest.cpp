/*
 * Round-trips replays through encode and decode, both in memory and through files on disk, and
 * checks how foreign, damaged or unreadable input is refused. One sample replay, built through the
 * recorder, is the starting point. The damage tests either change its encoded bytes, so the stored
 * checksum no longer matches, or swap its event stream before encoding, so a matching checksum
 * covers bad events. Decoding yields either a replay or an error, and depends on the rules version
 * the caller passes in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "engine/replay/ReplayFile.h"
#include "engine/replay/ReplayRecorder.h"
#include "tests/support/ScratchDirectory.h"

namespace {

using namespace motolane;

constexpr std::uint32_t kRules = 7;

// The prefs mix whole numbers, one of them negative, with text, so both kinds of value pass
// through the file. Events go in by rising frame, two of them sharing frame 90, and the recording
// finishes at frame 100, after the last of them.
Replay sampleReplay() {
    ReplayStart start;
    start.rulesVersion = kRules;
    start.seed = 1234567890123ull;
    start.fps = 30;
    start.scene = "race";
    start.mode = "twoway";
    start.location = "snow";
    start.bike = 3;
    start.density = 55.5f;
    start.ads = false;
    start.offline = true;
    start.menuDensity = true;
    start.date = "2027-01-04";
    start.daily = true;
    start.screenWidth = 390.0f;
    start.screenHeight = 844.0f;
    start.pixelsPerPoint = 3.0f;
    start.prefs = {{"carno", 3}, {"coins", -12}, {"mode", std::string("grass")}};
    start.labels = {{"date", "2027-01-04"}};
    ReplayRecorder recorder(start);
    recorder.tilt(1, 0.25f);
    recorder.keyDown(2, Key::Q);
    recorder.pressControl(3, 1, "throttle");
    recorder.tilt(4, 0.2f);
    recorder.pointerDown(90, 5, {10.5f, 20.25f});
    recorder.pointerUp(90, 5, {11.0f, 20.0f});
    return recorder.finish(100);
}

// An accepted replay gives an empty string, so a search for the expected message finds nothing and
// the test fails.
std::string errorOf(const std::vector<std::uint8_t>& bytes, std::uint32_t rules = kRules) {
    auto decoded = ReplayFile::decode(bytes, rules);
    if (auto* error = std::get_if<ReplayError>(&decoded)) return error->message;
    return "";
}

TEST(ReplayFile, EncodesAndDecodesEveryPartOfTheStart) {
    const Replay replay = sampleReplay();
    auto decoded = ReplayFile::decode(ReplayFile::encode(replay), kRules);
    // The error is fetched only when the assertion fails; on a decoded replay std::get would
    // throw.
    ASSERT_TRUE(std::holds_alternative<Replay>(decoded)) << std::get<ReplayError>(decoded).message;
    EXPECT_EQ(std::get<Replay>(decoded), replay);

    // The rules version must be set even here, since decode refuses a replay whose version differs
    // from the one it is given.
    Replay bare;
    bare.start.rulesVersion = kRules;
    auto decodedBare = ReplayFile::decode(ReplayFile::encode(bare), kRules);
    ASSERT_TRUE(std::holds_alternative<Replay>(decodedBare));
    EXPECT_EQ(std::get<Replay>(decodedBare), bare);
}

TEST(ReplayFile, RefusesWhatIsNotAWholeReplayOfTheseRules) {
    const std::vector<std::uint8_t> good = ReplayFile::encode(sampleReplay());
    // Each case damages its own copy of the good bytes, so no damage carries over into the next.
    auto changed = [&](auto change) {
        std::vector<std::uint8_t> bytes = good;
        change(bytes);
        return bytes;
    };
    // The messages also pin which check speaks first: 9 in byte 4 must be reported as a newer
    // format, while a flipped bit in byte 8 must be reported as a checksum mismatch, not as
    // another rules version.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        std::string says;
    } cases[] = {
        {"empty", {}, "not a motolane replay"},
        {"foreign", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, "not a motolane replay"},
        {"header cut", changed([](auto& b) { b.resize(12); }), "cut short in its header"},
        {"payload cut", changed([](auto& b) { b.pop_back(); }), "cut short"},
        {"bytes after it", changed([](auto& b) { b.push_back(0); }), "bytes after its end"},
        {"payload flipped", changed([](auto& b) { b[30] ^= 0x10; }), "checksum does not match"},
        {"rules flipped", changed([](auto& b) { b[8] ^= 1; }), "checksum does not match"},
        {"newer format", changed([](auto& b) { b[4] = 9; }), "format version 9 is newer than this build reads (1)"},
        {"format zero", changed([](auto& b) { b[4] = 0; }), "a format version of 0"},
    };
    for (const auto& c : cases)
        EXPECT_NE(errorOf(c.bytes).find(c.says), std::string::npos) << c.what << ": " << errorOf(c.bytes);
    EXPECT_EQ(errorOf(good, 8), "this replay was made by rules version 7 and this build rides version 8");
}

// A payload that passes the checksum but says nonsense: the checks behind it catch it.
TEST(ReplayFile, RefusesADamagedInputStreamBehindAGoodChecksum) {
    Replay replay = sampleReplay();
    for (const std::vector<std::uint8_t>& events : std::vector<std::vector<std::uint8_t>>{
             {0x00}, {0x04, 0x7F}, {0x02, 0x00, 0x00, 0xC0, 0x7F}, {0x09, 0x02, 0xFF, 0xFF, 0x03}, {0x01, 0x00}}) {
        replay.events = events;
        EXPECT_NE(errorOf(ReplayFile::encode(replay)).find("the replay is damaged"), std::string::npos);
    }
}

TEST(ReplayFile, WritesInOneStepAndReadsBack) {
    test_support::ScratchDirectory scratch("motolane-replay-");
    const std::string path = scratch.file("ride.mlrp");
    // The temporary stream closes at the end of this statement, so the older text is on disk
    // before the write has to replace it.
    std::ofstream(path) << "an older file";
    ASSERT_FALSE(ReplayFile::write(path, sampleReplay()));
    auto read = ReplayFile::read(path, kRules);
    ASSERT_TRUE(std::holds_alternative<Replay>(read));
    EXPECT_EQ(std::get<Replay>(read), sampleReplay());
    // Nothing is left beside it under a temporary name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);

    const auto missing = ReplayFile::write(scratch.file("no/such/folder.mlrp"), sampleReplay());
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("cannot write the replay"), std::string::npos);
    auto notThere = ReplayFile::read(scratch.file("none.mlrp"), kRules);
    ASSERT_TRUE(std::holds_alternative<ReplayError>(notThere));
    EXPECT_NE(std::get<ReplayError>(notThere).message.find("cannot read the replay"), std::string::npos);
    // A folder exists but holds no replay bytes; reading it must come back as an error value too.
    auto folder = ReplayFile::read(scratch.path().string(), kRules);
    ASSERT_TRUE(std::holds_alternative<ReplayError>(folder));
}

}  // namespace
