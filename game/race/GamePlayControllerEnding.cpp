#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "game/race/Currency.h"
#include "game/race/GamePlayController.h"
#include "game/race/PreferenceKeys.h"

// How a ride ends, what it records, and the in-race buttons.
namespace motolane {

namespace {

void show(const std::vector<GameObject*>& panels, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(panels.size())) return;
    if (GameObject* panel = panels[static_cast<std::size_t>(index)]) panel->setActive(shown);
}

}  // namespace

bool GamePlayController::soundOn() {
    PreferenceStore* prefs = runtime().services().prefs;
    return prefs != nullptr && prefs->getString(PreferenceKeys::sound) == PreferenceKeys::on;
}

void GamePlayController::clickSound() {
    if (!soundOn() || btnclicksound == nullptr) return;
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(btnclicksound);
}

void GamePlayController::resultStep() {
    if (GameObject* bike = runtime().findWithTag("Player")) bike->setActive(false);
    show(menues, 2, false);
    show(menues, 1, true);
    lastscore = score;
    if (lastscore > highscorel) {
        highscorel = lastscore;
        if (GameObject* marker = runtime().findWithTag("highestscore")) marker->setActive(true);
        if (soundOn() && achivementssound != nullptr) {
            if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(achivementssound);
        }
        if (PreferenceStore* prefs = runtime().services().prefs) {
            const int finalscore = prefs->getInt(PreferenceKeys::finalscore);
            if (single) prefs->setInt(PreferenceKeys::oneway, finalscore);
            if (twoway) prefs->setInt(PreferenceKeys::twoway, finalscore);
            if (timetrail100) prefs->setInt(PreferenceKeys::timetrial, finalscore);
            if (timetrail) prefs->setInt(PreferenceKeys::freemode, finalscore);
        }
    } else if (lastscore < highscorel) {
        if (GameObject* marker = runtime().findWithTag("highestscore")) marker->setActive(false);
    }
    const float t = std::min(1.0f, 4.0f * runtime().deltaTime());
    runtime().setTimeScale(0.5f + (0.1f - 0.5f) * t);
    Log::line("btn ove4r");
    if (PreferenceStore* prefs = runtime().services().prefs) {
        const int currency = Currency::add(*prefs, prefs->getInt(PreferenceKeys::finalscore));
        if (finalScores != nullptr) finalScores->text = std::to_string(currency);
    }
}

Routine GamePlayController::OVERPANEL() {
    show(menues, 3, true);
    co_await wait(3.0f);
    show(menues, 3, false);
    resultStep();
    co_await wait(3.0f);
    gameObject().setActive(false);
}

Routine GamePlayController::timeoverpanel() {
    co_await wait(3.0f);
    resultStep();
    co_await wait(3.0f);
    co_await wait(0.2f);
    gameObject().setActive(false);
    runtime().setTimeScale(0.0f);
}

Routine GamePlayController::clall() {
    if (closeCalltext != nullptr) {
        closeCalltext->setActive(true);
        if (auto* label = closeCalltext->getComponentInChildren<Text3D>()) label->text = "+" + std::to_string(closecal);
    }
    score += closecal;
    closeCll = false;
    co_await wait(1.0f);
    if (closeCalltext != nullptr) closeCalltext->setActive(false);
}

void GamePlayController::btnnamemenu(const std::string& name) {
    PreferenceStore* prefs = runtime().services().prefs;
    if (name == "smashinfo") {
        show(menues, 7, false);
        show(menues, 8, true);
    }
    if (name == "smash") {
        show(menues, 8, false);
        if (prefs != nullptr) prefs->setInt(PreferenceKeys::smash, 1);
    }
    if (name == "brakehint") {
        show(menues, 5, false);
        show(menues, 6, true);
    }
    if (name == "hornhint") {
        show(menues, 6, false);
        if (prefs != nullptr) prefs->setInt(PreferenceKeys::hint, 1);
    }
    if (name == "pause") {
        show(menues, 0, true);
        clickSound();
        runtime().setTimeScale(0.0f);
    }
    if (name == "restart") {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(runtime().scenes().activeIndex());
        runtime().setTimeScale(1.0f);
        clickSound();
    }
    if (name == "resume") {
        show(menues, 0, false);
        runtime().setTimeScale(1.0f);
        clickSound();
    }
    if (name == "menu") {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(1);
        clickSound();
        mainmenu = true;
        backmenum = true;
        timetrail = false;
        timetrail100 = false;
    }
    if (name == "garage") {
        runtime().setTimeScale(1.0f);
        runtime().scenes().load(1);
        backmenum = true;
        garagetrigger = true;
        clickSound();
    }
    if (name == "over") show(menues, 1, true);
    if (name == "closecall") closeCll = true;
}

void GamePlayController::btn_name(const std::string& name) {
    if (name != "restart") return;
    runtime().setTimeScale(1.0f);
    runtime().scenes().load(2);
}

}  // namespace motolane
