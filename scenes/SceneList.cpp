#include "scenes/SceneList.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "scenes/MenuScene.h"
#include "scenes/RaceScene.h"
#include "scenes/SoundBank.h"
#include "scenes/SplashScene.h"
#include "scenes/StorageNoticeFactory.h"

namespace motolane {

void SceneList::addTo(SceneManager& scenes, bool soundsInBackground) {
    // Synthesised once per process; every load shares the clips.
    auto sounds = std::make_shared<SoundBank>();
    if (soundsInBackground) sounds->makeInBackground();
    // Each screen says what is wrong with the saved progress, if anything is.
    scenes.add("splash", [](Runtime& runtime) {
        SplashScene::build(runtime);
        StorageNoticeFactory::build(runtime, false);
    });
    scenes.add("mainmenu", [sounds](Runtime& runtime) {
        MenuScene::build(runtime, *sounds);
        StorageNoticeFactory::build(runtime, false);
    });
    scenes.add("race", [sounds](Runtime& runtime) {
        RaceScene::build(runtime, *sounds);
        StorageNoticeFactory::build(runtime, true);
    });
}

}  // namespace motolane
