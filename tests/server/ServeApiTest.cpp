/*
 * Drives a real server over HTTP to check its site files, player accounts, limits, cross-origin
 * headers and command line. Tests on the fixture call start() first with the flags they need; it
 * lays out the site, launches the process and connects the client, and until then both pointers
 * are null. newToken and rename cover the account calls that several checks share. The command
 * line test stands apart, because its processes are expected to end by themselves with an error.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include "tests/support/ScratchDirectory.h"
#include "tests/support/ServerProcess.h"

namespace motolane {
namespace {

using nlohmann::json;
using test_support::ScratchDirectory;
using test_support::ServerProcess;

// A real `motolane serve` process on loopback, with a small site and a
// SQLite file in a scratch folder.
class ServeApiTest : public ::testing::Test {
protected:
    // Not done in SetUp, because the flags differ from test to test. The files come first, so the
    // site is complete when the server starts.
    void start(std::vector<std::string> flags = {}) {
        std::filesystem::create_directories(scratch_.path() / "site" / "sub");
        std::ofstream(scratch_.file("site/index.html")) << "<title>motolane</title>";
        std::ofstream(scratch_.file("site/sub/app.js")) << "let a = 1;";
        // Lies one level above the site, where a path that climbs out with ".." would find it.
        std::ofstream(scratch_.file("secret.txt")) << "not for the web";
        // The link sits inside the site but points out of it, so checking the request path for
        // ".." would not be enough to stop it.
        std::filesystem::create_symlink(scratch_.file("secret.txt"), scratch_.file("site/link.txt"));
        flags.insert(flags.end(), {"--site", scratch_.file("site"), "--db", scratch_.file("lb.sqlite")});
        server_ = std::make_unique<ServerProcess>(flags, scratch_.file("serve.log"));
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    }
    std::string newToken() {
        auto answer = client_->Post("/api/players", "", "application/json");
        EXPECT_TRUE(answer);
        EXPECT_EQ(answer->status, 201);
        return json::parse(answer->body)["token"];
    }
    // The body is sent as given, so callers can pass broken JSON or oversized text. The result is
    // false when no answer came, which is why tests check it before reading the status.
    httplib::Result rename(const std::string& token, const std::string& body) {
        return client_->Put("/api/players/me", {{"Authorization", "Bearer " + token}}, body, "application/json");
    }

    ScratchDirectory scratch_{"motolane-serve-"};
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(ServeApiTest, ServesTheSiteAndNoFileOutsideIt) {
    start();
    EXPECT_NE(server_->firstLine().find("http://127.0.0.1:"), std::string::npos);
    auto page = client_->Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<title>motolane</title>");
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    // The page's cue that its own server keeps the leaderboard, also to a HEAD.
    EXPECT_EQ(page->get_header_value("X-Motolane-Leaderboard"), "1");
    auto head = client_->Head("/");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->get_header_value("X-Motolane-Leaderboard"), "1");
    auto script = client_->Get("/sub/app.js");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->get_header_value("Content-Type"), "text/javascript; charset=utf-8");
    // Climbing plainly, climbing with percent-encoded dots or slashes, and following the link all
    // have to look like a missing file: the same 404, with nothing of the secret in the body.
    for (const char* path : {"/../secret.txt", "/sub/../../secret.txt", "/%2e%2e/secret.txt", "/link.txt",
                             "/missing.html", "/sub/..%2f..%2fsecret.txt"}) {
        auto answer = client_->Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        EXPECT_EQ(answer->body.find("not for the web"), std::string::npos) << path;
    }
}

TEST_F(ServeApiTest, PlayersGetATokenAndASafeUniqueName) {
    start();
    const std::string ann = newToken();
    const std::string bob = newToken();
    EXPECT_EQ(ann.size(), 64u);
    auto named = rename(ann, R"({"name":"  Ann Rider  "})");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->status, 200);
    // Outer spaces are trimmed and the inner one is kept.
    EXPECT_EQ(json::parse(named->body)["name"], "Ann Rider");
    // Differs from the first name only in case, so uniqueness has to ignore case to answer 409.
    auto taken = rename(bob, R"({"name":"ANN RIDER"})");
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->status, 409);

    struct Case {
        std::string body;
        int status;
    };
    // Two letters are too few and seventeen characters too many. The escaped name is plain ASCII
    // in the request and gains its accented letter only once the JSON is parsed. The accepted name
    // stands last, and the query after the loop expects it.
    for (const Case& c : std::vector<Case>{{R"({"name":"ab"})", 400},
                                           {R"({"name":"seventeen chars.."})", 400},
                                           {R"({"name":"<script>"})", 400},
                                           {R"({"name":"two  spaces"})", 400},
                                           {R"({"name":"-dash"})", 400},
                                           {R"({"name":"Zo\u00eb"})", 400},
                                           {R"({"name":12})", 400},
                                           {"not json", 400},
                                           {R"({"name":"Bob_2.0"})", 200}}) {
        auto answer = rename(bob, c.body);
        ASSERT_TRUE(answer) << c.body;
        EXPECT_EQ(answer->status, c.status) << c.body;
        // Refusals too have to be JSON objects, even when the request was not JSON.
        EXPECT_TRUE(json::parse(answer->body).is_object()) << c.body;
    }
    auto me = client_->Get("/api/players/me", {{"Authorization", "Bearer " + bob}});
    ASSERT_TRUE(me);
    EXPECT_EQ(json::parse(me->body)["name"], "Bob_2.0");
    for (const std::string& header : {std::string("Bearer nonsense"), std::string("Basic abc"), std::string()}) {
        auto answer =
            client_->Put("/api/players/me", {{"Authorization", header}}, R"({"name":"Eve"})", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 401) << header;
    }
    // The tokens are in no log line, and the database keeps only their hashes.
    server_->stop();
    EXPECT_EQ(server_->log().find(ann), std::string::npos);
    EXPECT_EQ(server_->log().find(bob), std::string::npos);
    std::ifstream db(scratch_.file("lb.sqlite"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.find(ann), std::string::npos);
}

TEST_F(ServeApiTest, LimitsSizesAndRatesWithClearAnswers) {
    // Both limits are low enough for the test to run into them with a handful of requests.
    start({"--players-per-hour", "2", "--requests-per-minute", "20"});
    const std::string token = newToken();
    newToken();
    auto third = client_->Post("/api/players", "", "application/json");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->status, 429);
    EXPECT_FALSE(third->get_header_value("Retry-After").empty());

    auto huge = rename(token, std::string(300 * 1024, 'x'));
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    // Valid JSON with a known field, and far smaller than the body above, so the 413 shows that
    // this call has a tighter size limit of its own.
    auto bigJson = rename(token, R"({"name":"Ann","pad":")" + std::string(5000, 'x') + "\"}");
    ASSERT_TRUE(bigJson);
    EXPECT_EQ(bigJson->status, 413);

    // One impossible month, then a count of zero, one of 101 and one that is no number.
    for (const char* path : {"/api/daily/2027-13-01", "/api/daily/2027-01-04?top=0", "/api/daily/2027-01-04?top=101",
                             "/api/daily/2027-01-04?top=x"}) {
        auto answer = client_->Get(path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << path;
    }
    auto unknown = client_->Get("/api/nothing");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // 3 players, 2 renames, 4 days and one unknown path so far: the minute's 20 run out.
    int limited = 0;
    // Ten requests came before, so these bring the total to 25, five over the limit. The check
    // asks for just one refusal and does not depend on exactly when the limit sets in.
    for (int i = 0; i < 15; ++i) {
        auto answer = client_->Get("/api/health");
        ASSERT_TRUE(answer);
        if (answer->status == 429) ++limited;
    }
    EXPECT_GT(limited, 0);
}

TEST_F(ServeApiTest, AnswersOtherOriginsOnlyWhenConfigured) {
    start({"--cors-origin", "https://game.example"});
    auto own = client_->Get("/api/health", {{"Origin", "https://game.example"}});
    ASSERT_TRUE(own);
    // The answer names the origin itself rather than a wildcard.
    EXPECT_EQ(own->get_header_value("Access-Control-Allow-Origin"), "https://game.example");
    auto other = client_->Get("/api/health", {{"Origin", "https://evil.example"}});
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
    auto preflight = client_->Options("/api/runs", {{"Origin", "https://game.example"}});
    ASSERT_TRUE(preflight);
    EXPECT_EQ(preflight->status, 204);
    // Browsers ask before sending this header to another origin, so without it in the list a page
    // there could not submit with its token.
    EXPECT_NE(preflight->get_header_value("Access-Control-Allow-Headers").find("Authorization"), std::string::npos);
}

TEST_F(ServeApiTest, NoOtherOriginWithoutConfiguration) {
    start();
    auto answer = client_->Get("/api/health", {{"Origin", "https://game.example"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_FALSE(answer->has_header("Access-Control-Allow-Origin"));
    EXPECT_EQ(server_->stop(), 0);  // SIGTERM ends it cleanly
}

TEST(ServeCommandLine, RefusesBadFlagsAndDatabases) {
    ScratchDirectory scratch("motolane-serve-");
    // An SQLite file begins with a fixed header, which this run of one letter lacks.
    std::ofstream(scratch.file("not-a-db")) << std::string(4096, 'x');
    struct Case {
        std::vector<std::string> flags;
        int exitCode;
        std::string says;
    };
    for (const Case& c : std::vector<Case>{
             {{"--listen", "nowhere"}, 2, "--listen needs HOST:PORT"},
             {{"--listen", "127.0.0.1:70000"}, 2, "--listen needs HOST:PORT"},
             {{"--threads", "0"}, 2, "--threads"},
             {{"--bogus"}, 2, "--bogus"},
             {{"--listen", "127.0.0.1:0", "--db", scratch.file("not-a-db")}, 1, "cannot use the database"},
             {{"--listen", "127.0.0.1:0", "--db", "postgresql://nobody@127.0.0.1:1/none"},
              1,
              "cannot use the database"},
         }) {
        const auto outcome = test_support::runServeToEnd(c.flags, scratch.file("log"));
        // The last flag names the failing case, so no case may have an empty list.
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.flags.back();
        EXPECT_NE(outcome.errors.find(c.says), std::string::npos) << outcome.errors;
    }
}

}  // namespace
}  // namespace motolane
