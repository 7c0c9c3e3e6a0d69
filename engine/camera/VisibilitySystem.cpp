/*
 * Keeps the lists of cameras and renderers and turns each change from seen to unseen into hook
 * calls. A registered renderer also sits in a second, shorter list while its object listens, and a
 * pass walks only that one. The pass first settles the flags against frustums taken from the
 * cameras at its start, then calls the hooks through weak handles, since hook code may change the
 * lists or remove objects.
 */
#include "engine/camera/VisibilitySystem.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Renderer.h"

namespace motolane {

void VisibilitySystem::update() {
    frustums_.clear();
    for (const Camera* camera : cameras_) frustums_.push_back(camera->frustum());

    // Decide for all renderers first: the hooks may add or remove renderers.
    noLongerSeen_.clear();
    for (Renderer* renderer : watched_) {
        const bool seen = renderer->isActiveAndEnabled() && seenByAnyCamera(*renderer);
        // Reads the old flag before the next line overwrites it, so a renderer that stays out of
        // view is reported once and not on every pass.
        if (renderer->visible_ && !seen) noLongerSeen_.push_back(handleTo(*renderer));
        renderer->visible_ = seen;
    }
    if (noLongerSeen_.empty()) return;
    // The hooks run over a local list, not the member; the clear and swap at the end hand its
    // storage back for the next pass.
    std::vector<Handle<Renderer>> reports;
    reports.swap(noLongerSeen_);
    // Reports go out in object creation order, like every other hook.
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a->gameObject().id() < b->gameObject().id(); });
    for (const Handle<Renderer>& handle : reports) {
        if (Renderer* renderer = handle.get()) reportBecameInvisible(renderer->gameObject());
    }
    reports.clear();
    noLongerSeen_.swap(reports);
}

bool VisibilitySystem::seenByAnyCamera(const Renderer& renderer) const {
    if (frustums_.empty()) return false;
    const Bounds bounds = renderer.worldBounds();
    return std::any_of(frustums_.begin(), frustums_.end(), [&](const Frustum& f) { return f.intersects(bounds); });
}

void VisibilitySystem::reportBecameInvisible(GameObject& object) {
    // Handles are gathered first because a hook may remove other behaviours; one that an earlier
    // hook removed or switched off is passed over.
    std::vector<Handle<Behaviour>> receivers;
    for (Behaviour* behaviour : object.getComponents<Behaviour>()) receivers.push_back(handleTo(*behaviour));
    for (const Handle<Behaviour>& handle : receivers) {
        Behaviour* behaviour = handle.get();
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) behaviour->becameInvisible();
    }
}

void VisibilitySystem::addCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void VisibilitySystem::removeCamera(Camera& camera) {
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &camera), cameras_.end());
}

void VisibilitySystem::addRenderer(Renderer& renderer) {
    renderer.registryIndex_ = renderers_.size();
    renderers_.push_back(&renderer);
    if (renderer.gameObject().listensForVisibility()) watch(renderer);
}

void VisibilitySystem::removeRenderer(Renderer& renderer) {
    // Swap-remove keeps removal O(1) for the many copies the spawners make.
    const std::size_t index = renderer.registryIndex_;
    // An unregistered renderer stops here, as does a second removal with a stale index. Otherwise
    // the last entry fills the gap: removing A from A, B, C puts C in slot 0 with index 0.
    if (index >= renderers_.size() || renderers_[index] != &renderer) return;
    renderers_[index] = renderers_.back();
    renderers_[index]->registryIndex_ = index;
    renderers_.pop_back();
    unwatch(renderer);
}

void VisibilitySystem::watchChanged(Renderer& renderer) {
    const std::size_t index = renderer.registryIndex_;
    if (index >= renderers_.size() || renderers_[index] != &renderer) return;
    if (renderer.gameObject().listensForVisibility()) {
        watch(renderer);
    } else {
        unwatch(renderer);
    }
}

void VisibilitySystem::watch(Renderer& renderer) {
    if (renderer.watched_) return;
    renderer.watched_ = true;
    // Unwatched, it kept no flag: a listener that arrives now starts from "not seen".
    renderer.visible_ = false;
    renderer.watchIndex_ = watched_.size();
    watched_.push_back(&renderer);
}

void VisibilitySystem::unwatch(Renderer& renderer) {
    if (!renderer.watched_) return;
    renderer.watched_ = false;
    // The watched_ flag vouches for this index, so it needs no range check.
    const std::size_t index = renderer.watchIndex_;
    watched_[index] = watched_.back();
    watched_[index]->watchIndex_ = index;
    watched_.pop_back();
}

}  // namespace motolane
