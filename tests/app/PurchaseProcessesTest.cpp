#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Log.h"
#include "game/frontend/mainmenu.h"
#include "game/race/Currency.h"
#include "game/race/PreferenceKeys.h"
#include "platform/native/prefs/SqlitePreferenceStore.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/ScratchDirectory.h"

// Copies of the game buying on one file at the same moment, with and without
// a third process holding the write lock, and killed in the middle of buying:
// every unlocked item is paid exactly once and no coin is spent twice.
namespace motolane {
namespace {

using test_support::ScratchDirectory;

struct Item {
    std::string key;
    int price;
};

// What one copy of the game tries to buy, in its order.
using Basket = std::vector<Item>;

int trials() {
    const char* configured = std::getenv("MOTOLANE_PURCHASE_TRIALS");
    return configured != nullptr ? std::max(1, std::atoi(configured)) : 200;
}

void runSql(const std::string& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(database);
}

// A process that does nothing but its purchases, each through the game's
// Currency::buy, and closes the store (which lands what waited for the lock).
pid_t buyer(const std::string& path, const Basket& basket, const int (&start)[2]) {
    const pid_t child = fork();
    if (child != 0) return child;
    close(start[1]);
    char go = 0;
    if (read(start[0], &go, 1) < 0) _exit(3);
    {
        SqlitePreferenceStore store(path, Log());
        if (!store.persistent()) _exit(4);
        for (const Item& item : basket) Currency::buy(store, item.key, item.price);
    }
    _exit(0);
}

// A third process that holds the file's write lock for `ms`; returns once it
// holds it. No connection may be open in the parent across a fork: SQLite
// keeps its lock bookkeeping per process, and the child would inherit it.
pid_t holdLock(const std::string& path, int us) {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        sqlite3* database = nullptr;
        if (sqlite3_open(path.c_str(), &database) != SQLITE_OK) _exit(5);
        sqlite3_busy_timeout(database, 5000);
        if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) _exit(6);
        if (write(ready[1], "x", 1) != 1) _exit(7);
        std::this_thread::sleep_for(std::chrono::microseconds(us));
        const int committed = sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(database);
        _exit(committed == SQLITE_OK ? 0 : 8);
    }
    close(ready[1]);
    char held = 0;
    const bool holding = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    return holding ? child : -1;
}

void expectExitedCleanly(pid_t child, const std::string& name) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name << " status " << status;
}

// One file, its copies and, if asked, a connection holding the write lock.
struct Trial {
    std::string path;
    std::vector<Basket> baskets;
    int coins = 0;
    bool locked = false;
    int lockMs = 0;
    pid_t holder = -1;
    std::vector<pid_t> children;
    int start[2] = {-1, -1};
};

void begin(Trial& trial) {
    {
        SqlitePreferenceStore seed(trial.path, Log());
        seed.setInt(PreferenceKeys::lastscore, trial.coins);
    }
    if (trial.locked) {
        trial.holder = holdLock(trial.path, trial.lockMs * 1000);
        ASSERT_GT(trial.holder, 0);
    }
    ASSERT_EQ(pipe(trial.start), 0);
    for (const Basket& basket : trial.baskets) trial.children.push_back(buyer(trial.path, basket, trial.start));
    close(trial.start[0]);
    close(trial.start[1]);  // every copy starts now
}

void finish(Trial& trial, const std::string& name) {
    if (trial.holder > 0) expectExitedCleanly(trial.holder, name + " lock holder");
    for (pid_t child : trial.children) expectExitedCleanly(child, name);
    std::map<std::string, int> prices;
    for (const Basket& basket : trial.baskets) {
        for (const Item& item : basket) prices[item.key] = item.price;
    }
    CapturingLogSink log;
    SqlitePreferenceStore store(trial.path, Log(&log));
    int paid = 0;
    int unlocked = 0;
    for (const auto& [key, price] : prices) {
        if (store.getInt(key) != 1) continue;
        paid += price;
        ++unlocked;
    }
    const int left = store.getInt(PreferenceKeys::lastscore);
    EXPECT_GE(left, 0) << name;
    EXPECT_EQ(left, trial.coins - paid) << name << ": " << unlocked << " items unlocked";
}

// Runs the trials a few at a time: each is a handful of short processes that
// mostly wait for each other, so they overlap well even on two cores.
void runTrials(std::vector<Trial>& all, const char* what) {
    constexpr std::size_t kAtOnce = 6;
    for (std::size_t first = 0; first < all.size(); first += kAtOnce) {
        const std::size_t last = std::min(all.size(), first + kAtOnce);
        for (std::size_t i = first; i < last; ++i) begin(all[i]);
        for (std::size_t i = first; i < last; ++i) finish(all[i], std::string(what) + " trial " + std::to_string(i));
    }
}

Basket garage() {
    Basket basket;
    for (int n = 2; n <= 14; ++n) basket.push_back({PreferenceKeys::bike(n), mainmenu::bikePrices[n - 2]});
    return basket;
}

class PurchaseProcesses : public ::testing::TestWithParam<bool> {
protected:
    ScratchDirectory directory{"motolane-", ScratchDirectory::memoryFolder()};
    std::mt19937 random{20270104};
};

// 16000 coins: one copy buys the snow (15000), the other the desert (7500).
// Only one of them can be paid for.
TEST_P(PurchaseProcesses, TwoCopiesWithTightCoinsNeverBothBuy) {
    const Item desert{PreferenceKeys::location(1), mainmenu::locationPrices[0]};
    const Item snow{PreferenceKeys::location(2), mainmenu::locationPrices[1]};
    std::uniform_int_distribution<int> lockMs(0, 40);
    std::vector<Trial> all(static_cast<std::size_t>(trials()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i].path = directory.file("tight" + std::to_string(i) + ".sqlite");
        all[i].baskets = {{snow}, {desert}};
        all[i].coins = 16000;
        all[i].locked = GetParam();
        all[i].lockMs = lockMs(random);
    }
    runTrials(all, "tight coins");
}

// 500000 coins and two or three copies each buying the whole garage, in
// their own orders: no bike is charged twice, none unlocked unpaid.
TEST_P(PurchaseProcesses, CopiesBuyingTheWholeGarageChargeEachBikeOnce) {
    std::uniform_int_distribution<int> copies(2, 3);
    std::uniform_int_distribution<int> lockMs(0, 40);
    std::vector<Trial> all(static_cast<std::size_t>(trials()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i].path = directory.file("garage" + std::to_string(i) + ".sqlite");
        for (int copy = copies(random); copy > 0; --copy) {
            Basket basket = garage();
            std::shuffle(basket.begin(), basket.end(), random);
            all[i].baskets.push_back(basket);
        }
        all[i].coins = 500000;
        all[i].locked = GetParam();
        all[i].lockMs = lockMs(random);
    }
    runTrials(all, "whole garage");
}

INSTANTIATE_TEST_SUITE_P(Lock, PurchaseProcesses, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithAThirdProcessHoldingTheLock" : "Alone";
                         });

// SIGKILL at any moment of a stream of purchases, the file sometimes held by
// another process: whatever was unlocked was paid, to the coin.
// Whatever was unlocked was paid for, to the coin.
void expectEveryUnlockPaid(const std::string& path, int items, int coins, int trial) {
    SqlitePreferenceStore store(path, Log());
    int paid = 0;
    int unlocked = 0;
    for (int item = 0; item < items; ++item) {
        if (store.getInt("item" + std::to_string(item)) != 1) continue;
        paid += 1 + item % 5;
        ++unlocked;
    }
    EXPECT_EQ(store.getInt(PreferenceKeys::lastscore), coins - paid)
        << "trial " << trial << ": " << unlocked << " items unlocked";
}

// SIGKILL at any moment of a stream of purchases, the file sometimes held by
// another process until just before the kill.
TEST(PurchaseKills, AKillInsideAPurchaseLeavesItWholeOrNotMade) {
    ScratchDirectory directory("motolane-", ScratchDirectory::memoryFolder());
    const std::string path = directory.file("prefs.sqlite");
    constexpr int kItems = 400;
    constexpr int kCoins = 1000000;
    std::mt19937 random(20270105);
    std::uniform_int_distribution<int> killAfterUs(500, 15000);
    const int kills = std::max(20, trials() / 2);
    for (int trial = 0; trial < kills; ++trial) {
        {
            SqlitePreferenceStore fresh(path, Log());
            fresh.setInt(PreferenceKeys::lastscore, kCoins);
        }
        runSql(path, "DELETE FROM preferences WHERE key LIKE 'item%'");
        const bool locked = trial % 4 == 3;
        const pid_t holder = locked ? holdLock(path, killAfterUs(random)) : -1;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SqlitePreferenceStore store(path, Log());
            for (int item = trial % kItems;; item = (item + 7) % kItems) {
                store.buy("item" + std::to_string(item), PreferenceKeys::lastscore, 1 + item % 5);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        kill(child, SIGKILL);
        if (locked) expectExitedCleanly(holder, "lock holder");
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "trial " << trial;
        expectEveryUnlockPaid(path, kItems, kCoins, trial);
    }
}

}  // namespace
}  // namespace motolane
