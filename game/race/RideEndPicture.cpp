/*
 * Each late update picks the camera's picture mode: an active result panel gives Hold before the
 * ending is looked at, otherwise a set ending gives Keep and none gives Live.
 */
#include "game/race/RideEndPicture.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/race/GamePlayController.h"
#include "game/race/RaceLists.h"

namespace motolane {

void RideEndPicture::lateUpdate() {
    if (race == nullptr || lens == nullptr) return;
    const auto index = static_cast<std::size_t>(RacePanel::result);
    const GameObject* result = index < race->menues.size() ? race->menues[index] : nullptr;
    if (result != nullptr && result->activeInHierarchy()) {
        lens->picture = Camera::Picture::Hold;
    } else {
        lens->picture = race->ending() != nullptr ? Camera::Picture::Keep : Camera::Picture::Live;
    }
}

}  // namespace motolane
