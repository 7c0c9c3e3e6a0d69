/*
 * Records daily rides with the simulator, submits them to a real server and checks that the score
 * and rank it gives come from its own re-riding. A submission is judged in two stages: the answer
 * to the upload, read by submitted(), turns away what is malformed or not eligible, and
 * waitForVerdict then gives the state reached after verifying. Tests that expect a 400 stop at the
 * first stage, while a replay may pass it and still end as refused. The fixture gives each test a
 * fresh database, one player and one fixed date.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/replay/Replay.h"
#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"
#include "tests/support/DailyReplays.h"
#include "tests/support/LeaderboardClient.h"
#include "tests/support/RunBinary.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/ServerProcess.h"

namespace motolane {
namespace {

using nlohmann::json;
using namespace test_support;

// Full throttle with a few swerves: a ride that scores, then crashes or ends.
constexpr const char* kRideScript = "0 press throttle\n3 tilt 0.4\n5 tilt -0.4\n7 tilt 0\n";

// A real server process on loopback, re-riding real daily rides recorded by sim.
class RunsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--db", scratch_.file("lb.sqlite"), "--verifiers", "2"}, scratch_.file("log"));
        // The port is known only once the server is up, so the client follows it.
        client_ = std::make_unique<LeaderboardClient>(server_->port());
        token_ = client_->newPlayer();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // token.
        ASSERT_FALSE(token_.empty());
    }
    // The run's id once the server took it (202), or -1 with the answer's error.
    std::int64_t submitted(const std::string& replay, std::string* error = nullptr, int* status = nullptr) {
        // No answer at all also gives -1, but leaves status and error as they were. Callers that
        // start status at 0 can thus tell silence from a refusal.
        auto answer = client_->submit(token_, replay);
        if (!answer) return -1;
        if (status != nullptr) *status = answer->status;
        const json body = json::parse(answer->body);
        // 202 is a run newly taken and 200 one the server already had; both carry an id.
        if (answer->status != 202 && answer->status != 200) {
            if (error != nullptr) *error = body.value("error", "");
            return -1;
        }
        return body["id"].get<std::int64_t>();
    }

    ScratchDirectory scratch_{"motolane-runs-"};
    // Destroyed in reverse order: the client goes before the server, and the server before the
    // scratch folder that holds its database and log.
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<LeaderboardClient> client_;
    std::string token_;
    // Read once per test, so the recordings and the expected dates agree even if midnight passes
    // in between.
    DailyDate today_ = DailyDate::todayUtc();
};

TEST_F(RunsTest, ARealDailyRideIsRankedWithItsOwnScore) {
    const RecordedRide ride = recordDailyRide(scratch_, today_, kRideScript, 20);
    // A ride scoring zero would prove little, as a server that computed nothing might report zero
    // too.
    ASSERT_GT(ride.score, 0);
    int status = 0;
    const std::int64_t id = submitted(ride.bytes, nullptr, &status);
    ASSERT_GT(id, 0);
    EXPECT_EQ(status, 202);
    const json run = client_->waitForVerdict(id);
    ASSERT_FALSE(run.is_null());
    EXPECT_EQ(run["state"], "verified") << run.dump();
    EXPECT_EQ(run["score"], ride.score);
    // The database is new and holds this one run, so first place is the only possible rank.
    EXPECT_EQ(run["rank"], 1);
    EXPECT_EQ(run["day"], today_.text());

    auto day = client_->get("/api/daily/" + today_.text() + "?top=10");
    ASSERT_TRUE(day);
    const json top = json::parse(day->body)["top"];
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0]["run"], id);
    EXPECT_EQ(top[0]["score"], ride.score);
    auto mine = client_->get("/api/daily/" + today_.text() + "/players/" + std::to_string(run["player"].get<int>()));
    ASSERT_TRUE(mine);
    EXPECT_EQ(json::parse(mine->body)["rank"], 1);
    auto replay = client_->get("/api/runs/" + std::to_string(id) + "/replay");
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->body, ride.bytes);
    // The same replay again is the same run, not a second one.
    EXPECT_EQ(submitted(ride.bytes, nullptr, &status), id);
    EXPECT_EQ(status, 200);
}

// As the window records it: the whole session from the menu, DAILY RIDE tapped there.
TEST_F(RunsTest, ADailyRideStartedFromTheMenuIsRankedToo) {
    // The temporary stream closes at the end of the statement, so the script is on disk before the
    // simulator opens it.
    std::ofstream(scratch_.file("menu.script")) << "0.5 tap daily\n2.5 press throttle\n";
    const auto outcome =
        runMotolane("sim --json --scene mainmenu --seconds 30 --script " + scratch_.file("menu.script") + " --prefs " +
                        scratch_.file("menu.sqlite") + " --record " + scratch_.file("menu.mlrp"),
                    " 2>/dev/null");
    ASSERT_EQ(outcome.exitCode, 0);
    const json summary = json::parse(outcome.output);
    // The total score read below is the text of a finished ride, so a ride still under way at 30
    // seconds has to stop the test here.
    ASSERT_FALSE(summary["race"]["ended"].is_null());
    std::ifstream in(scratch_.file("menu.mlrp"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::int64_t id = submitted(bytes);
    ASSERT_GT(id, 0);
    const json run = client_->waitForVerdict(id);
    EXPECT_EQ(run["state"], "verified") << run.dump();
    EXPECT_EQ(run["score"], std::stoll(summary["texts"]["totalscore"].get<std::string>()));

    // A session from the menu that never rides the daily ride is not ranked.
    std::ofstream(scratch_.file("plain.script")) << "0.2 tap garage\n1.5 tap mode\n2.8 tap single\n4.1 tap des\n";
    ASSERT_EQ(runMotolane("sim --json --scene mainmenu --seconds 10 --script " + scratch_.file("plain.script") +
                              " --prefs " + scratch_.file("plain.sqlite") + " --record " + scratch_.file("plain.mlrp"),
                          " 2>/dev/null")
                  .exitCode,
              0);
    std::ifstream plainIn(scratch_.file("plain.mlrp"), std::ios::binary);
    const std::string plain((std::istreambuf_iterator<char>(plainIn)), std::istreambuf_iterator<char>());
    const std::int64_t plainId = submitted(plain);
    // The upload itself is taken, so this replay gets an id; only the verdict refuses it.
    ASSERT_GT(plainId, 0);
    const json refused = client_->waitForVerdict(plainId);
    EXPECT_EQ(refused["state"], "refused") << refused.dump();
}

TEST_F(RunsTest, EditedReplaysAreRefusedOrRankedByWhatTheServerComputed) {
    const RecordedRide ride = recordDailyRide(scratch_, today_, kRideScript, 20);
    const RecordedRide idle = recordDailyRide(scratch_, today_, "", 20);
    // If both rides scored the same, the checks below could not tell whose inputs the server had
    // ridden.
    ASSERT_NE(ride.score, idle.score);

    // Another ride's inputs with a claim beside them: scored as those inputs ride, the claim unread.
    const std::string otherInputs = editedReplay(idle.bytes, [&](Replay& replay) {
        // The claim is ten times the other ride's score, so it cannot be mistaken for the idle
        // score that is expected.
        replay.start.labels.emplace_back("claimed score", std::to_string(ride.score * 10));
    });
    // Preferences a client could forge (more magnet time, coins): the server rides with its own.
    const std::string forgedPrefs = editedReplay(ride.bytes, [](Replay& replay) {
        // The expected score stays that of the unedited ride, so a server that used these values
        // would be caught as soon as they changed the outcome.
        replay.start.prefs.push_back({"MagnetCount", 1000});
        replay.start.prefs.push_back({"lastscore", 999999});
    });
    // The player's own controls ride as they were set: a keen steering that swerves harder.
    const RecordedRide keen =
        recordDailyRide(scratch_, today_, kRideScript, 20, "--pref steersensitivity=100 --pref lefthanded=on");
    // Frames added after the ride ended, while the score would tick on: they count for nothing.
    ASSERT_TRUE(ride.ended);
    // At 60 frames a second this adds 3600 frames, one minute.
    const std::string padded = editedReplay(ride.bytes, [](Replay& replay) { replay.frames += 60 * 60; });
    for (const auto& [bytes, score] : std::vector<std::pair<std::string, std::int64_t>>{
             {otherInputs, idle.score}, {forgedPrefs, ride.score}, {padded, ride.score}, {keen.bytes, keen.score}}) {
        const std::int64_t id = submitted(bytes);
        ASSERT_GT(id, 0);
        const json run = client_->waitForVerdict(id);
        EXPECT_EQ(run["state"], "verified") << run.dump();
        EXPECT_EQ(run["score"], score);
    }

    const DailyRide todays = DailyRide::of(today_, 1);
    struct Case {
        std::string name;
        std::function<void(Replay&)> edit;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {"seed", [](Replay& r) { r.start.seed += 1; }, "not the daily ride"},
             {"bike", [&](Replay& r) { r.start.bike = (todays.bike + 1) % 8; }, "not the daily ride"},
             {"density", [](Replay& r) { r.start.density = 0.0f; }, "not the daily ride"},
             {"fps", [](Replay& r) { r.start.fps = 30; }, "60 frames a second"},
             {"too long", [](Replay& r) { r.frames = 30 * 60 * 60 + 1; }, "longer than 30 minutes"},
             {"not daily", [](Replay& r) { r.start.daily = false; }, "not of a daily ride"},
             {"no date", [](Replay& r) { r.start.date.clear(); }, "not of a daily ride"},
             {"foreign version", [](Replay& r) { r.start.rulesVersion += 1; }, "rules version"},
         }) {
        std::string error;
        int status = 0;
        // Each edit is encoded anew into a whole replay file, so the refusal has to come from the
        // changed value and not from damaged bytes.
        EXPECT_EQ(submitted(editedReplay(ride.bytes, c.edit), &error, &status), -1) << c.name;
        EXPECT_EQ(status, 400) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    // A byte changed without mending the checksum.
    std::string flipped = ride.bytes;
    // XOR with a value other than zero changes the byte whatever it was.
    flipped[flipped.size() - 1] ^= 0x5a;
    std::string error;
    EXPECT_EQ(submitted(flipped, &error), -1);
    EXPECT_FALSE(error.empty());
}

TEST_F(RunsTest, RefusesBodiesThatAreNoDailyRideOfTodayOrYesterday) {
    const RecordedRide yesterday = recordDailyRide(scratch_, today_.plusDays(-1), kRideScript, 5);
    // Accepting yesterday sets the near edge of the window; the table below tries the day before
    // it and the day after today.
    EXPECT_GT(submitted(yesterday.bytes), 0);
    const RecordedRide older = recordDailyRide(scratch_, today_.plusDays(-2), kRideScript, 5);
    const RecordedRide tomorrow = recordDailyRide(scratch_, today_.plusDays(1), kRideScript, 5);
    std::string random(2000, '\0');
    // A fixed formula instead of a random source, so a failure repeats. The bytes run from 0 to
    // 250, starting with 13 and then 151.
    for (std::size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    struct Case {
        std::string name;
        std::string body;
        int status;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {"two days old", older.bytes, 400, "today"},
             {"tomorrow", tomorrow.bytes, 400, "today"},
             {"truncated", yesterday.bytes.substr(0, yesterday.bytes.size() / 2), 400, ""},
             {"header only", yesterday.bytes.substr(0, 10), 400, ""},
             {"empty", "", 400, ""},
             {"random", random, 400, ""},
             {"oversized", std::string(256 * 1024 + 1, 'x'), 413, "256 KB"},
         }) {
        std::string error;
        int status = 0;
        EXPECT_EQ(submitted(c.body, &error, &status), -1) << c.name;
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
    // These bytes were accepted above with the player's token, so only the credentials differ.
    auto anonymous = client_->submit("", yesterday.bytes);
    ASSERT_TRUE(anonymous);
    EXPECT_EQ(anonymous->status, 401);
}

TEST_F(RunsTest, TheReplayReadersFuzzCorpusGoesThroughWithoutACrash) {
    const std::filesystem::path corpus = std::filesystem::path(MOTOLANE_SOURCE_DIR) / "fuzz" / "corpus" / "replay_file";
    int files = 0;
    // A missing folder throws here, and an empty one is caught by the count after the loop.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto answer = client_->submit(token_, body);
        ASSERT_TRUE(answer) << entry.path();
        // Any of the three will do, since the corpus may hold valid replays and repeats; what
        // matters is that an answer comes.
        EXPECT_TRUE(answer->status == 400 || answer->status == 202 || answer->status == 200) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0);
    // Accepted files are verified after their answer, so the server is asked once more at the end
    // whether it still responds.
    auto health = client_->get("/api/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
}

}  // namespace
}  // namespace motolane
