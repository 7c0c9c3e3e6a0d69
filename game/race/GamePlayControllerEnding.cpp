/*
 * Closes a ride and answers the in-race buttons. The two ending routines, one for a crash and one
 * for time running out, both go through resultStep, which swaps the riding HUD for the result
 * panel, settles the best score, slows time, pays the ride out and passes a daily ride on to the
 * leaderboard. The time scale is shared by all of this: the ending and the pause button lower it,
 * and the buttons that resume or leave the ride set it back to 1.
 */
#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/net/LeaderboardService.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"
#include "game/race/RaceLists.h"
#include "game/records/RideKeeping.h"
#include "game/state/GameState.h"
#include "game/state/SceneNames.h"

// How a ride ends, what it records, and the in-race buttons.
namespace motolane {

namespace {

// A list shorter than the enum, or a null entry, makes the call do nothing, so callers need not
// check that the scene has the panel.
void show(const std::vector<GameObject*>& panels, RacePanel entry, bool shown) {
    const auto index = static_cast<std::size_t>(entry);
    if (index >= panels.size()) return;
    if (GameObject* panel = panels[index]) panel->setActive(shown);
}

}  // namespace

bool GamePlayController::soundOn() {
    PreferenceStore& prefs = runtime().services().prefs();
    return prefs.getString(PreferenceKeys::sound) == PreferenceKeys::on;
}

void GamePlayController::clickSound() {
    if (!soundOn() || btnclicksound == nullptr) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(btnclicksound);
}

// A crash calls this at once, to clear room for the banner, and again through resultStep; a
// time-out gets here through resultStep alone. Repeating it changes nothing.
void GamePlayController::hideHints() {
    hintsHidden_ = true;
    for (RacePanel hint :
         {RacePanel::brakeHint, RacePanel::hornHint, RacePanel::heavyTrafficNotice, RacePanel::heavyTrafficInfo}) {
        show(menues, hint, false);
    }
}

void GamePlayController::resultStep() {
    hideHints();
    if (GameObject* bike = runtime().findWithTag(Tag::Player)) bike->setActive(false);
    show(menues, RacePanel::ridingHud, false);
    show(menues, RacePanel::result, true);
    RaceRecord& race = record();
    race.lastscore = score;
    // A tie takes neither branch: the stored best and the marker stay as they were and no sound
    // plays.
    if (race.lastscore > race.highscorel) {
        race.highscorel = race.lastscore;
        if (newBestMarker != nullptr) newBestMarker->setActive(true);
        if (soundOn() && achivementssound != nullptr) {
            if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(achivementssound);
        }
        PreferenceStore& prefs = runtime().services().prefs();
        // The copied value is the stored finalscore, not `score`. Flags and keys do not pair up by
        // name: timetrail100 writes the timetrial key and timetrail writes freemode.
        const int finalscore = prefs.getInt(PreferenceKeys::finalscore);
        if (race.single) prefs.setInt(PreferenceKeys::oneway, finalscore);
        if (race.twoway) prefs.setInt(PreferenceKeys::twoway, finalscore);
        if (race.timetrail100) prefs.setInt(PreferenceKeys::timetrial, finalscore);
        if (race.timetrail) prefs.setInt(PreferenceKeys::freemode, finalscore);
    } else if (race.lastscore < race.highscorel) {
        if (newBestMarker != nullptr) newBestMarker->setActive(false);
    }
    // Blends from 0.5 towards 0.1 by four times the frame time, once per call: a 0.02 s frame
    // gives t = 0.08 and a scale of 0.468, and a frame of 0.25 s or longer gives 0.1.
    const float t = std::min(1.0f, 4.0f * runtime().deltaTime());
    runtime().setTimeScale(0.5f + (0.1f - 0.5f) * t);
    runtime().log().line("btn ove4r");
    PreferenceStore& prefs = runtime().services().prefs();
    // The title and leaderboard steps below read the game state passed in here, so the ride is
    // settled before either runs.
    const int currency = RideKeeping::payAndKeep(gameState(*this), prefs, prefs.getInt(PreferenceKeys::finalscore));
    if (finalScores != nullptr) finalScores->text = std::to_string(currency);
    showRecord();
    submitDailyRide();
}

// A finished daily ride goes to the leaderboard as its replay, never as a
// score: the server ranks what its own re-ride computes.
void GamePlayController::submitDailyRide() {
    RecordsState& records = gameState(*this).records;
    // Cleared before the checks, so a ride that is not sent does not keep the flag of an earlier
    // one.
    records.submittedToLeaderboard = false;
    LeaderboardService* board = runtime().services().leaderboard();
    if (board == nullptr || !records.daily || records.lastReplay.empty()) return;
    board->submit(records.lastReplay);
    records.submittedToLeaderboard = true;
}

// Rank 1 reads "NEW RECORD!" and rank 4 reads "NEW RECORD: #4". A rank takes precedence over the
// day's best, and a ride with neither leaves the title alone.
void GamePlayController::showRecord() {
    const std::optional<KeptRide>& kept = gameState(*this).records.lastKept;
    if (resultTitle == nullptr || !kept) return;
    if (kept->rank > 0) {
        resultTitle->text = kept->rank == 1 ? "NEW RECORD!" : "NEW RECORD: #" + std::to_string(kept->rank);
        resultTitle->colour = Colour{1.0f, 0.76f, 0.16f, 1.0f};
    } else if (kept->dailyBest) {
        resultTitle->text = "TODAY'S BEST!";
    }
}

Routine GamePlayController::OVERPANEL() {
    hideHints();
    show(menues, RacePanel::crashBanner, true);
    co_await wait(3.0f);
    show(menues, RacePanel::crashBanner, false);
    resultStep();
    co_await wait(3.0f);
    gameObject().setActive(false);
}

// Unlike a crash, a time-out shows no banner and finishes by stopping time, so the buttons that
// load a scene must raise the scale again.
Routine GamePlayController::timeoverpanel() {
    co_await wait(3.0f);
    resultStep();
    co_await wait(3.0f);
    co_await wait(0.2f);
    gameObject().setActive(false);
    runtime().setTimeScale(0.0f);
}

Routine GamePlayController::clall() {
    RaceRecord& race = record();
    if (closeCalltext != nullptr) {
        closeCalltext->setActive(true);
        if (auto* label = closeCalltext->getComponentInChildren<Text3D>())
            label->text = "+" + std::to_string(race.closecal);
    }
    // The label and the score use the same closecal because both come before the wait. The flag is
    // cleared before it too, so a close call flagged during that second is not wiped when the
    // label hides.
    score += race.closecal;
    race.closeCll = false;
    co_await wait(1.0f);
    if (closeCalltext != nullptr) closeCalltext->setActive(false);
}

void GamePlayController::btnnamemenu(const std::string& name) {
    RaceRecord& race = record();
    PreferenceStore& prefs = runtime().services().prefs();
    if (name == ButtonName::smashinfo) {
        show(menues, RacePanel::heavyTrafficNotice, false);
        show(menues, RacePanel::heavyTrafficInfo, true);
    }
    if (name == ButtonName::smash) {
        show(menues, RacePanel::heavyTrafficInfo, false);
        prefs.setInt(PreferenceKeys::smash, 1);
    }
    if (name == ButtonName::brakehint) {
        show(menues, RacePanel::brakeHint, false);
        show(menues, RacePanel::hornHint, true);
    }
    if (name == ButtonName::hornhint) {
        show(menues, RacePanel::hornHint, false);
        // Saved for later rides, with hintDone_ as this controller's own copy for the current one.
        prefs.setInt(PreferenceKeys::hint, 1);
        hintDone_ = true;
    }
    if (name == ButtonName::pause) {
        show(menues, RacePanel::pause, true);
        clickSound();
        runtime().setTimeScale(0.0f);
    }
    if (name == ButtonName::restart) {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(runtime().scenes().activeIndex());
        runtime().setTimeScale(1.0f);
        clickSound();
    }
    if (name == ButtonName::resume) {
        show(menues, RacePanel::pause, false);
        runtime().setTimeScale(1.0f);
        clickSound();
    }
    if (name == ButtonName::menu) {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(SceneNumber::mainmenu);
        clickSound();
        race.mainmenu = true;
        race.backmenum = true;
        race.timetrail = false;
        race.timetrail100 = false;
    }
    if (name == ButtonName::garage) {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(SceneNumber::mainmenu);
        race.backmenum = true;
        race.garagetrigger = true;
        clickSound();
    }
    if (name == ButtonName::over) show(menues, RacePanel::result, true);
    if (name == ButtonName::closecall) race.closeCll = true;
}

void GamePlayController::btn_name(const std::string& name) {
    // Loads the race scene by its number, where btnnamemenu reloads whichever scene is active.
    if (name != ButtonName::restart) return;
    runtime().setTimeScale(1.0f);
    runtime().scenes().load(SceneNumber::race);
}

}  // namespace motolane
