#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace motolane {

// A component looked up on an object once and kept as a weak handle, for
// code that needs it every frame: a type look-up walks the object's
// components with dynamic_cast, which is dear in WebAssembly. It looks again
// when asked about another object or once the component it kept is gone.
template <class T>
class CachedComponent {
public:
    T* on(const GameObject* object) const {
        if (object == nullptr) return nullptr;
        if (object == object_) {
            if (T* kept = kept_.get()) return kept;
        }
        object_ = object;
        T* found = object->getComponent<T>();
        kept_ = found != nullptr ? handleTo(*found) : Handle<T>();
        return found;
    }

private:
    mutable const GameObject* object_ = nullptr;
    mutable Handle<T> kept_;
};

}  // namespace motolane
