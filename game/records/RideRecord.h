#pragma once

#include <cstdint>
#include <string>

namespace motolane {

// One finished ride as the records keep it. Mode and location are the command
// line's words ("oneway", "city"); the day is the UTC day it was ridden.
struct RideRecord {
    std::string mode;
    std::string location;
    int score = 0;
    int distance = 0;
    int closeCalls = 0;
    int over100 = 0;
    std::string day;
    bool daily = false;
    // The ride's replay as written when it ended; empty when there is none.
    std::string replay;
    // The replay's frame at which this ride's race began (a replay starts
    // with its run, which may have passed the menu or earlier rides first).
    std::int64_t replayFrom = 0;

    // Higher score first; the earlier ride first among equals, so a ride
    // only enters the ten by beating a score, not by tying it.
    static bool ranksAbove(const RideRecord& a, std::int64_t aOrder, const RideRecord& b, std::int64_t bOrder) {
        return a.score != b.score ? a.score > b.score : aOrder < bOrder;
    }
};

// A day of the daily ride: how many attempts, and the best of them.
struct DailyDay {
    std::string day;
    int attempts = 0;
    int bestScore = 0;
};

// What keeping a ride did.
struct KeptRide {
    // 1..10 when the ride entered the ten best of its mode and location, else 0.
    int rank = 0;
    // A daily ride that beat the day's earlier attempts (or was the first).
    bool dailyBest = false;
    // The coins after the ride's were added.
    int coins = 0;
    // False when nothing could be saved; the message says why.
    bool saved = true;
};

}  // namespace motolane
