#include "scenes/SceneList.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/RaceScene.h"
#include "scenes/SoundBank.h"

namespace motolane {

void SceneList::addTo(SceneManager& scenes, bool soundsInBackground) {
    // Synthesised once per process; every race load shares the clips.
    auto sounds = std::make_shared<SoundBank>();
    if (soundsInBackground) sounds->makeInBackground();
    // The splash and the menu screens are not built yet: until they are, both
    // lead straight on into a ride with the choices already made.
    auto onToTheRace = [](Runtime& runtime) { runtime.scenes().load(race); };
    scenes.add("splash", onToTheRace);
    scenes.add("mainmenu", onToTheRace);
    scenes.add("race", [sounds](Runtime& runtime) { RaceScene::build(runtime, *sounds); });
}

}  // namespace motolane
