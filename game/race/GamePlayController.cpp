/*
 * Runs one ride. start resets the counters in the shared race record, chooses environment and
 * bike, and sets up the repeating timers that spawn traffic, add score and run the clock. On each
 * frame update shows those numbers, starts the time-over, close-call and crash routines, and turns
 * the bike's position into a distance, which in turn raises the speed limits. The record outlives
 * the scene, so a value not reset in start, such as the traffic period, carries over from the last
 * ride.
 */
#include "game/race/GamePlayController.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/rider/BIKECamera.h"
#include "game/rider/carcontroller.h"
#include "game/rider/playerBIKEControl.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

namespace motolane {

namespace {

// Entries are named by the list's enum, or numbered for the bikes.
template <class Index>
void activate(const std::vector<GameObject*>& list, Index entry, bool active = true) {
    // Indexes outside the list and null entries are skipped, so a list that the scene filled only
    // in part does no harm.
    const int index = static_cast<int>(entry);
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(index)] == nullptr) return;
    list[static_cast<std::size_t>(index)]->setActive(active);
}

}  // namespace

RaceRecord& GamePlayController::record() const { return gameState(*this).race; }

void GamePlayController::start() {
    RaceRecord& race = record();
    invokeRepeating([this] { timermode(); }, 0.0f, 1.0f);
    race.above100 = 0;
    race.closecal = 0;
    race.numCloseCALL = 0;
    chooseEnvironment();
    chooseBike();
    race.speed = 40.0f;
    invokeRepeating([this] { scores(); }, 0.0f, 0.8f);
    race.distanceTravelled = 0.0f;
    invokeRepeating([this] { oppositedirection(); }, 1.0f, 40.0f);
    startSchedules();
    invoke([this] { maincamerwait(); }, 0.2f);
    hintDone_ = runtime().services().prefs().getInt(PreferenceKeys::hint) == 1;
    throttle_ = speede != nullptr ? speede->getComponent<carcontroller>() : nullptr;
    playerObj = runtime().findWithTag(Tag::Player);
    // The timers set above run on without a player; update then stops after the close-call count.
    if (playerObj == nullptr) return;
    if (bikeScript != nullptr) bikeScript->targetTrans = &playerObj->transform();
    // The bike publishes its position only in its own update, after this
    // controller's: until then the first frame would measure the distance
    // from where the last ride (or the origin) left it.
    gameState(*this).bike.thisPosition = playerObj->transform().position();
}

void GamePlayController::chooseEnvironment() {
    PreferenceStore& prefs = runtime().services().prefs();
    const std::string mode = prefs.getString(PreferenceKeys::mode);
    if (mode == PreferenceKeys::grass) {
        const int city = prefs.getInt(PreferenceKeys::envCity);
        // The stored value alternates the two cities: a ride that finds 0 shows the city and
        // stores 1, and the next grass ride finds 1, shows the rain environment and stores 0.
        if (city == 0) {
            activate(gameMode, Environment::city);
            prefs.setInt(PreferenceKeys::envCity, 1);
        } else if (city == 1) {
            // The rain environment doubles as the second city.
            activate(gameMode, Environment::rain);
            prefs.setInt(PreferenceKeys::envCity, 0);
        }
    }
    if (mode == PreferenceKeys::desert) activate(gameMode, Environment::desert);
    if (mode == PreferenceKeys::snow) activate(gameMode, Environment::snow);
    if (mode == PreferenceKeys::autum) activate(gameMode, Environment::autumn);
    if (mode == PreferenceKeys::water) activate(gameMode, Environment::rain);
}

// The garage stores its index before wrapping it, so 8 (one past bike 7) means bike 0 and -1 (one
// before bike 0) means bike 7. For a number without a bike the result is -1, which callers must
// check before using it as an entry.
int GamePlayController::bikeFor(int carno) {
    if (carno == 0 || carno == 8) return 0;
    if (carno >= 1 && carno <= 6) return carno;
    if (carno == 7 || carno == -1) return 7;
    if (carno == 9) return RiderBike::police;
    return -1;
}

// Bike 0 has a control layout of its own and the other bikes share one; -1 is passed on for a
// number without a bike.
int GamePlayController::layoutFor(int carno) {
    const int bike = bikeFor(carno);
    if (bike < 0) return -1;
    return static_cast<int>(bike == 0 ? ControlLayout::bike0 : ControlLayout::otherBikes);
}

void GamePlayController::chooseBike() {
    // The scene chose it from the garage's choice and what the player owns.
    const int carno = record().ridingCarno;
    const int bike = bikeFor(carno);
    if (bike < 0) return;
    activate(canvas, layoutFor(carno));
    activate(playercar, bike);
    // A time trial needs its clock whatever the bike.
    if (record().timetrail100) return;
    if (GameObject* countdown = runtime().findWithTag(Tag::timermodetxt)) countdown->setActive(false);
}

void GamePlayController::startSchedules() {
    // The free-ride period is left by the last race's frame loop; right after
    // launch it is still 0, which would spawn five vehicles and then none for
    // the whole ride, so the first race derives it from the slider instead.
    RaceRecord& race = record();
    if (race.trafficdensit == 0.0f) {
        const float period = densityPeriod(race.trafficdensity);
        // A slider value outside 0 to 100 yields -1, which must not be stored as a period.
        if (period > 0.0f) race.trafficdensit = period;
    }
    // Five timers share one period with staggered starts. At a period of 5 s the calls fall at 1,
    // 2, 2, 2 and 3 s, then at 6, 7, 7, 7 and 8 s.
    for (float first : {1.0f, 2.0f, 3.0f, 2.0f, 2.0f}) {
        invokeRepeating([this] { generateTrafficBIKEsfreemode(); }, first, race.trafficdensit);
    }
    for (auto [first, period] : {std::pair{1.0f, 2.0f}, {3.0f, 3.0f}, {4.0f, 4.0f}, {5.0f, 4.0f}}) {
        invokeRepeating([this] { generateTrafficBIKEs(); }, first, period);
    }
    for (auto [first, period] : {std::pair{2.0f, 4.0f}, {3.0f, 2.0f}}) {
        invokeRepeating([this] { generateTraffic200(); }, first, period);
    }
    for (auto [first, period] : {std::pair{2.0f, 3.0f}, {3.0f, 2.0f}}) {
        invokeRepeating([this] { rightsidetraffic(); }, first, period);
    }
}

// Outside a time trial the count is left alone, so this clock cannot bring on the time-over check
// in update.
void GamePlayController::timermode() {
    if (!record().timetrail100) return;
    timerCount -= 1;
    shownTimer_.showWhole(TIMERtxt, timerCount, " s");
}

// One point every 0.8 s, about 75 a minute. The score is stored on each tick, so the preference is
// current however the ride ends.
void GamePlayController::scores() {
    score += 1;
    shownCoins_.showWhole(coinsText, score);
    runtime().services().prefs().setInt(PreferenceKeys::finalscore, score);
}

void GamePlayController::oppositedirection() {
    if (record().twoway) oposite += 1;
}

void GamePlayController::maincamerwait() {
    activate(mainCamera, RaceCamera::main);
    activate(menues, RacePanel::startCover, false);
}

float GamePlayController::densityPeriod(float d) {
    if (d < 0.0f || d > 100.0f) return -1.0f;
    if (d >= 50.0f) return 0.5f;
    if (d >= 30.0f) return 5.0f;
    if (d >= 10.0f) return 6.0f;
    return 8.0f;
}

void GamePlayController::applyDensityLevel() {
    RaceRecord& race = record();
    const float d = race.trafficdensity;
    if (d < 0.0f || d > 100.0f) return;
    race.trafficdensit = densityPeriod(d);
    // The log has finer steps than the period: 75 logs "70 high traffic" and 95 "full high
    // traffic", yet both spawn every 0.5 s.
    const char* line = d >= 90.0f   ? "full high traffic"
                       : d >= 70.0f ? "70 high traffic"
                       : d >= 50.0f ? "50 high traffic"
                       : d >= 30.0f ? "30 high traffic"
                       : d >= 20.0f ? "20 high traffic"
                       : d >= 10.0f ? "10 high traffic"
                                    : "0 high traffic";
    runtime().log().line(line);
    // This runs every frame, so without the flag the notice would come straight back after being
    // hidden.
    if (d >= 50.0f && !hintsHidden_) activate(menues, RacePanel::heavyTrafficNotice);
}

void GamePlayController::update() {
    RaceRecord& race = record();
    if (hintDone_) activate(menues, RacePanel::brakeHint, false);
    applyDensityLevel();
    // The count stays at or below 0 once it gets there, so timercheck makes sure the routine
    // starts once and not on every frame.
    if (timerCount <= 0 && !timercheck) {
        startRoutine("timeoverpanel", timeoverpanel());
        timercheck = true;
    }
    shownAbove100_.showWhole(above100km, race.above100);
    shownOpposite_.showWhole(oppDir, oposite);
    if (race.closeCll) startRoutine("clall", clall());
    shownCloseCalls_.showWhole(closecall, race.numCloseCALL);
    // The bike found at start; the end sequences hide it, which ends the rest.
    if (playerObj == nullptr || !playerObj->activeInHierarchy()) return;
    // The bike's gameover can stay set for many frames; the flag lets the crash sequence start
    // only once.
    if (auto* bike = playerBike_.on(playerObj); bike != nullptr && bike->gameover && !crashSequenceStarted_) {
        crashSequenceStarted_ = true;
        startRoutine("OVERPANEL", OVERPANEL());
    }
    shownScore_.showWhole(totalscore, score);
    shownSpeed_.showGeneral(SpeedText, race.speed, "KM");
    shownDistance_.showGeneral(distanceText, race.distanceTravelled, " m");
    shownTotalDistance_.showGeneral(totaldistance, race.distanceTravelled, "m");
    // Distance counts from z = -1104.015 at 150 units a step: z = 395.985 gives 1500 / 150 = 10.
    // The texts above were written first, so they show the previous frame's distance, while the
    // speed limits below use the new one.
    const float raw = (gameState(*this).bike.thisPosition.z + 1104.015f) / 150.0f;
    race.distanceTravelled = static_cast<float>(NumberFormat::roundToInt(raw));
    applySpeedLimits();
}

// A crash takes precedence if the time has run out as well; null means that neither ending has
// begun.
const char* GamePlayController::ending() const {
    if (crashSequenceStarted_) return "crash";
    if (timercheck) return "timeover";
    return nullptr;
}

// Distances are whole numbers and the bounds are exclusive, so the first band covers 51 to 69.
// Between bands nothing is written: the limits set there are left alone until the distance reaches
// 101, and the last ones, 12 and 250, are not changed here after 209.
void GamePlayController::applySpeedLimits() {
    carcontroller* throttle = throttle_;
    if (throttle == nullptr) return;
    const float d = record().distanceTravelled;
    if (d > 50.0f && d < 70.0f) {
        throttle->carmaxspeed = 8;
        throttle->carmaxsp = 170;
    } else if (d > 100.0f && d < 110.0f) {
        throttle->carmaxspeed = 10;
        throttle->carmaxsp = 200;
    } else if (d > 200.0f && d < 210.0f) {
        throttle->carmaxspeed = 12;
        throttle->carmaxsp = 250;
    }
}

}  // namespace motolane
