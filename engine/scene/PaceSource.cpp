/*
 * Scans the runtime's objects and stops at the first active, enabled marker, so any later ones
 * have no effect.
 */
#include "engine/scene/PaceSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace motolane {

const PaceSource* PaceSource::active(const Runtime& runtime) {
    for (const GameObject* object : runtime.objects()) {
        const auto* source = object->getComponent<PaceSource>();
        if (source != nullptr && source->isActiveAndEnabled()) return source;
    }
    return nullptr;
}

}  // namespace motolane
