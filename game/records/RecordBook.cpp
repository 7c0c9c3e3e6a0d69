/*
 * Ranks rides within their mode and location and tracks each day's attempts and best. An entry is
 * known by its order number, which rises with each ride kept; a day refers to its best by that
 * number, not by pointer, so entries can move in the vector. Keeping a ride ranks it against the
 * present entries, updates its day, stores it if it earned a place, and then prunes its group.
 */
#include "game/records/RecordBook.h"

#include <algorithm>

#include "game/records/RecordStore.h"

namespace motolane {

KeptRide RecordBook::keep(const RideRecord& ride) {
    KeptRide kept;
    const std::int64_t order = nextOrder_++;
    // These pointers lead into entries_, so they are used only before the push_back below, which
    // may move the entries.
    const std::vector<const Entry*> above = ranked(ride.mode, ride.location);
    const auto better = std::count_if(above.begin(), above.end(), [&](const Entry* e) {
        return RideRecord::ranksAbove(e->ride, e->order, ride, order);
    });
    // Nine better rides give rank 10; ten leave the rank at 0. The new ride has the highest order,
    // so it ranks below an equal score.
    if (better < RecordStore::listLength) kept.rank = static_cast<int>(better) + 1;
    if (ride.daily) {
        Day& day = days_[ride.day];
        day.attempts += 1;
        const Entry* previous = day.best ? find(*day.best) : nullptr;
        // An equal score leaves the earlier attempt as the day's best.
        kept.dailyBest = previous == nullptr || ride.score > previous->ride.score;
        if (kept.dailyBest) day.best = order;
    }
    // A day's best is stored even with rank 0. This must come before prune, which resets any day
    // whose best has no entry.
    if (kept.rank > 0 || kept.dailyBest) entries_.push_back({ride, order});
    prune(ride.mode, ride.location);
    return kept;
}

std::vector<const RecordBook::Entry*> RecordBook::ranked(std::string_view mode, std::string_view location) const {
    std::vector<const Entry*> group;
    for (const Entry& e : entries_) {
        if (e.ride.mode == mode && e.ride.location == location) group.push_back(&e);
    }
    std::sort(group.begin(), group.end(), [](const Entry* a, const Entry* b) {
        return RideRecord::ranksAbove(a->ride, a->order, b->ride, b->order);
    });
    return group;
}

bool RecordBook::isDayBest(std::int64_t order) const {
    return std::any_of(days_.begin(), days_.end(), [order](const auto& d) { return d.second.best == order; });
}

// Past the ten, only a day's best stays.
void RecordBook::prune(std::string_view mode, std::string_view location) {
    const std::vector<const Entry*> group = ranked(mode, location);
    // Orders are collected first because erasing shifts the entries that the group's pointers
    // refer to.
    std::vector<std::int64_t> dropped;
    for (std::size_t i = RecordStore::listLength; i < group.size(); ++i) {
        if (!isDayBest(group[i]->order)) dropped.push_back(group[i]->order);
    }
    std::erase_if(entries_,
                  [&](const Entry& e) { return std::find(dropped.begin(), dropped.end(), e.order) != dropped.end(); });
    // A day whose best was dropped cannot happen (it is never dropped), but a
    // day whose best went missing from a damaged save reads as having none.
    for (auto& [name, day] : days_) {
        if (day.best && find(*day.best) == nullptr) day.best.reset();
    }
}

const RecordBook::Entry* RecordBook::find(std::int64_t order) const {
    for (const Entry& e : entries_) {
        if (e.order == order) return &e;
    }
    return nullptr;
}

std::vector<RideRecord> RecordBook::best(std::string_view mode, std::string_view location) const {
    std::vector<RideRecord> out;
    for (const Entry* e : ranked(mode, location)) {
        if (out.size() == static_cast<std::size_t>(RecordStore::listLength)) break;
        out.push_back(e->ride);
    }
    return out;
}

std::optional<RideRecord> RecordBook::dailyBest(std::string_view day) const {
    const auto it = days_.find(day);
    if (it == days_.end() || !it->second.best) return std::nullopt;
    if (const Entry* e = find(*it->second.best)) return e->ride;
    return std::nullopt;
}

std::vector<DailyDay> RecordBook::days(std::string_view first, std::string_view last) const {
    std::vector<DailyDay> out;
    // The map sorts days as text, oldest first, so walking it backwards gives the newest first.
    for (auto it = days_.rbegin(); it != days_.rend(); ++it) {
        if (it->first < first || it->first > last || it->second.attempts <= 0) continue;
        const Entry* best = it->second.best ? find(*it->second.best) : nullptr;
        out.push_back({it->first, it->second.attempts, best != nullptr ? best->ride.score : 0});
    }
    return out;
}

void RecordBook::restore(std::vector<Entry> entries, std::map<std::string, Day, std::less<>> days) {
    entries_ = std::move(entries);
    days_ = std::move(days);
    nextOrder_ = 1;
    // Numbering resumes past the highest restored order, so a new ride gets a number of its own
    // and loses ties to the restored ones.
    for (const Entry& e : entries_) nextOrder_ = std::max(nextOrder_, e.order + 1);
    for (auto& [name, day] : days_) {
        if (day.best && find(*day.best) == nullptr) day.best.reset();
    }
}

}  // namespace motolane
