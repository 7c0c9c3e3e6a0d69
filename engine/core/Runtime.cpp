/*
 * Runs each frame in a fixed order and owns objects and components from creation to release. Time
 * enters through tick(), which feeds the physics steps, starts, hooks and timers, then the
 * removals and a scene load. Destruction has two stages: destroySubtree() and retire() run the
 * last hooks and end the handles, and releaseRemoved() frees the memory later. Activation waits
 * while a build batch is open, and endBuild() settles it.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Behaviour.h"

namespace motolane {

Runtime::Runtime() = default;

Runtime::~Runtime() {
    // No step follows: the contacts end here, not collider by collider.
    physics_.forgetAllContacts();
    // Objects leave through the same hooks as at a scene change.
    for (auto& object : objects_) {
        // Only top-level objects are picked, since each takes its subtree along; slots emptied by
        // an earlier removal are null and passed over.
        if (object && !object->removed() && object->parent() == nullptr) destroySubtree(*object);
    }
    // Frees the objects while physics_ and timers_ still exist: members declared after objects_
    // would otherwise be destroyed before it.
    releaseRemoved();
}

float Runtime::deltaTime() const { return inPhysicsStep_ ? physicsStep : delta_; }

// With 0.005 s left over and a 0.02 s step the share is 0.25. The clamp covers the slightly
// negative remainder that the tolerance in physicsPhase() can leave.
float Runtime::stepShare() const { return static_cast<float>(std::clamp(physicsAccumulator_ / physicsStep, 0.0, 1.0)); }

Vec3 Runtime::drawnPosition(const GameObject& object) const {
    const GameObject* root = &object;
    while (root->parent() != nullptr) root = root->parent();
    return object.transform().position() + drawOffset(*root);
}

void Runtime::tick(double realSeconds) {
    ++frameCount_;
    inFrame_ = true;
    // A stall of 2 s counts as a third of a second on the unscaled clock too, which at time scale
    // 1 means 16 or 17 physics steps.
    const double capped = std::clamp(realSeconds, 0.0, maxFrameTime);
    unscaledDelta_ = static_cast<float>(capped);
    unscaledTime_ += capped;
    const double scaled = capped * static_cast<double>(timeScale_);
    delta_ = static_cast<float>(scaled);
    time_ += scaled;
    // Scaled time goes in, so at time scale 0 the accumulator stands still and no step comes due.
    physicsAccumulator_ += scaled;
    physicsPhase();
    // Catches behaviours made during the physics steps, so they start before this frame's updates;
    // without a step this is the frame's only pass of starts.
    runPendingStarts();
    runHook<&Behaviour::update>(UpdateHook);
    motion_.afterUpdates(stepsThisFrame_);
    timers_.fireDue(time_, frameCount_);
    runHook<&Behaviour::lateUpdate>(LateUpdateHook);
    visibility_.update();
    endOfFrame();
    inFrame_ = false;
}

void Runtime::physicsPhase() {
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    constexpr double tolerance = 1e-9;
    stepsThisFrame_ = 0;
    if (physicsAccumulator_ + tolerance < physicsStep) return;
    runPendingStarts();
    motion_.beforeSteps();
    // From 0.05 s the accumulator goes to 0.03 and then 0.01: two steps run, and the rest carries
    // over to the next frame.
    while (physicsAccumulator_ + tolerance >= physicsStep) {
        physicsAccumulator_ -= physicsStep;
        ++stepsThisFrame_;
        // While this is set, deltaTime() gives the step length, to fixedUpdate hooks and to code
        // called from physics_.step() alike.
        inPhysicsStep_ = true;
        runHook<&Behaviour::fixedUpdate>(FixedUpdateHook);
        physics_.step(physicsStep);
        inPhysicsStep_ = false;
    }
}

void Runtime::runPendingStarts() {
    if (!startsDue_) return;
    // Lowered before the pass, so a behaviour registered or made due by a start raises it again
    // for the next one.
    startsDue_ = false;
    // Behaviours created by a start wait for the next pass, as copies do.
    const std::size_t count = unstarted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = unstarted_[i].get();
        if (b != nullptr && !b->started_ && b->takesPart()) {
            b->started_ = true;
            b->start();
        }
    }
    // Behaviours that do not take part yet stay queued in order, until the flag is raised again.
    std::erase_if(unstarted_, [](const Handle<Behaviour>& h) { return h.get() == nullptr || h->started_; });
}

// The result indexes both hookLists_ and a behaviour's registryIndex_. Anything but the first two
// hooks lands in the late update list.
std::size_t Runtime::listOf(FrameHook hook) {
    switch (hook) {
        case FixedUpdateHook: return 0;
        case UpdateHook: return 1;
        default: return 2;
    }
}

template <void (Behaviour::*Hook)()>
void Runtime::runHook(FrameHook hook) {
    // Behaviours made during the pass wait for the next one; removed ones leave a null.
    const std::vector<Behaviour*>& list = hookLists_[listOf(hook)];
    // A hook may add to this list and move its storage, so the pass goes by index, up to the
    // length it began with.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = list[i];
        // Starts run once before the steps, so a behaviour made in one physics step gets no
        // fixedUpdate in the later steps of that frame.
        if (b != nullptr && b->started_ && b->takesPart()) (b->*Hook)();
    }
}

void Runtime::endOfFrame() {
    // Removals asked for by the hooks that run now wait for the next frame.
    // The two lists trade places, so neither gives up its memory.
    dueRemoval_.swap(pendingRemoval_);
    for (auto& handle : dueRemoval_) {
        // An object asked for twice, or already gone with its parent, reads as none here.
        if (GameObject* object = handle.get()) destroyNow(*object);
    }
    // Must be empty before the next swap, or old handles would return as pending removals.
    dueRemoval_.clear();
    applyPendingLoad();
    releaseRemoved();
}

void Runtime::applyPendingLoad() {
    const SceneManager::Builder* builder = scenes_.beginPendingLoad();
    if (builder == nullptr) return;
    std::vector<GameObject*> leaving;
    for (auto& object : objects_) {
        if (object && !object->removed() && object->parent() == nullptr && !object->survivesLoads()) {
            // Gathered first, because the hooks run by a removal may create objects and so move
            // the storage of objects_. Only roots are asked whether they survive; children follow
            // them.
            leaving.push_back(object.get());
        }
    }
    for (GameObject* object : leaving) destroyNow(*object);
    releaseRemoved();
    scenes_.notifySceneChanged();
    beginBuild();
    (*builder)(*this);
    endBuild();
}

void Runtime::loadSceneNow(int index) {
    if (scenes_.load(index)) applyPendingLoad();
}

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    const bool presentation = presentationDepth_ > 0 || (parent != nullptr && parent->isPresentation());
    // Set before the object is indexed, since the index keeps its lists sorted by id.
    object.id_ = presentation ? nextPresentationId_++ : nextObjectId_++;
    object.slot_ = objects_.size() - 1;
    object.nameList_ = byName_.add(object, object.name());
    object.tagList_ = byTag_.add(object, object.tag());
    motion_.watch(object);
    if (parent != nullptr) object.setParent(parent, false);
    return object;
}

GameObject& Runtime::instantiate(const Template& from) { return instantiate(from, from.position, from.rotation); }

GameObject& Runtime::instantiate(const Template& from, Vec3 position, Quat rotation) {
    // Holds activation back until the position and rotation are set, so awake hooks find the copy
    // in its place.
    beginBuild();
    GameObject& copy = from.build(*this);
    copy.transform().setPosition(position);
    copy.transform().setRotation(rotation);
    endBuild();
    return copy;
}

void Runtime::destroy(GameObject& object) { pendingRemoval_.push_back(object.handle()); }

void Runtime::destroy(GameObject& object, float delay) {
    Handle<GameObject> target = object.handle();
    timers_.schedule(time_ + static_cast<double>(delay), 0.0, token_, [this, target] {
        // The object only joins the removal queue here. Timers fire before the end of the frame,
        // so it still goes in the same one.
        if (GameObject* o = target.get()) destroy(*o);
    });
}

void Runtime::destroyNow(GameObject& object) {
    if (object.removed()) return;
    if (GameObject* parent = object.parent()) {
        auto& siblings = parent->children_;
        // Unlinked first, so the hooks run below no longer find it among its parent's children.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object), siblings.end());
        object.parent_ = nullptr;
        object.transform().invalidateWorldPose();
    }
    destroySubtree(object);
}

void Runtime::destroySubtree(GameObject& object) {
    // The kept list, unless a removal inside this one's hooks holds it now.
    std::vector<GameObject*> subtree;
    subtree.swap(removalScratch_);
    object.collectSubtree(subtree);
    for (GameObject* o : subtree) {
        // Handles read as none from here on, even before the memory goes.
        o->token_.reset();
        // The list is read afresh each time, since a hook may add or remove components. Each one
        // is taken off before its hooks run.
        while (!o->components_.empty()) {
            std::unique_ptr<Component> c = std::move(o->components_.back());
            o->components_.pop_back();
            retire(std::move(c));
        }
    }
    for (GameObject* o : subtree) {
        byName_.remove(*o, *o->nameList_);
        byTag_.remove(*o, *o->tagList_);
        // A hook may have removed this object on its own already; its slot is then null and the
        // graveyard holds it.
        if (o->slot_ < objects_.size() && objects_[o->slot_].get() == o) {
            graveyard_.push_back(std::move(objects_[o->slot_]));
            objectsRemoved_ = true;
        }
    }
    subtree.clear();
    // Nested removals each use a list of their own, and the one with the most room is kept.
    if (subtree.capacity() > removalScratch_.capacity()) removalScratch_.swap(subtree);
}

void Runtime::retire(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.token_.reset();
    if (Behaviour* behaviour = c.asBehaviour()) {
        behaviour->stopAllRoutines();
        if (behaviour->enabledHookDone_) {
            // Cleared before the call, so onDisable cannot run twice if the hook leads back here.
            behaviour->enabledHookDone_ = false;
            behaviour->onDisable();
        }
        if (behaviour->awoken_) behaviour->onDestroy();
        unregisterBehaviour(*behaviour);
        if ((behaviour->frameHooks_ & BecameInvisibleHook) != 0) c.gameObject().visibilityListenerChanged(-1);
    } else if (c.activated_) {
        c.activated_ = false;
        c.onDeactivated();
    }
    c.onDetached();
    // Not freed yet: the component may be removing itself from one of its own hooks, which still
    // has to return.
    retiredComponents_.push_back(std::move(component));
}

void Runtime::releaseRemoved() {
    if (objectsRemoved_) {
        objectsRemoved_ = false;
        objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
        // Slots must match positions again, because destroySubtree() finds an object's owner by
        // its slot.
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
    }
    compactRegistry();
    // Components go before their objects, whose transforms they may still read.
    retiredComponents_.clear();
    if (!graveyard_.empty()) motion_.forgetRemoved();
    graveyard_.clear();
}

void Runtime::registerBehaviour(Behaviour& behaviour) {
    for (FrameHook hook : {FixedUpdateHook, UpdateHook, LateUpdateHook}) {
        if ((behaviour.frameHooks_ & hook) == 0) continue;
        std::vector<Behaviour*>& list = hookLists_[listOf(hook)];
        behaviour.registryIndex_[listOf(hook)] = list.size();
        list.push_back(&behaviour);
    }
    // Every behaviour queues for its start, even one that answers no per-frame hook.
    unstarted_.push_back(handleTo(behaviour));
    startsDue_ = true;
}

void Runtime::unregisterBehaviour(Behaviour& behaviour) {
    for (std::size_t l = 0; l < hookLists_.size(); ++l) {
        std::vector<Behaviour*>& list = hookLists_[l];
        const std::size_t at = behaviour.registryIndex_[l];
        // The pointer is compared because the stored index means nothing for a hook the behaviour
        // does not answer. A null instead of an erase keeps positions steady for a running pass.
        if (at < list.size() && list[at] == &behaviour) {
            list[at] = nullptr;
            registryDirty_ = true;
        }
    }
}

void Runtime::compactRegistry() {
    if (!registryDirty_) return;
    registryDirty_ = false;
    for (std::size_t l = 0; l < hookLists_.size(); ++l) {
        std::vector<Behaviour*>& list = hookLists_[l];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // After [A, null, C] closes up to [A, C], the index stored in C goes from 2 to 1.
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->registryIndex_[l] = i;
    }
}

void Runtime::refreshActivation(GameObject& object) {
    // Only the last entry is compared, so an object may be listed twice with others between;
    // endBuild() skips the repeat by its pass number.
    if (buildDepth_ > 0) {
        // An object gets a component after another: once in the list will do.
        if (pendingActivation_.empty() || pendingActivation_.back().rawPointer() != &object) {
            pendingActivation_.push_back(object.handle());
        }
        return;
    }
    // Hooks run from here may activate other objects, which comes back in
    // here: each depth has lists of its own, kept for the next time.
    const std::size_t depth = refreshDepth_++;
    if (depth == activationScratch_.size()) activationScratch_.emplace_back();
    ActivationScratch& scratch = activationScratch_[depth];
    scratch.subtree.clear();
    object.collectSubtree(scratch.subtree);
    // Collect first: hooks may add or remove components while we go.
    scratch.components.clear();
    for (GameObject* o : scratch.subtree) {
        o->activationPass_ = activationPass_;
        for (const auto& c : o->components_) scratch.components.push_back(handleTo(*c));
    }
    for (auto& handle : scratch.components) {
        // A component removed by an earlier hook reads as none and is skipped.
        if (Component* c = handle.get()) c->refreshActivation();
    }
    scratch.components.clear();
    --refreshDepth_;
}

void Runtime::endBuild() {
    // Only the outermost batch acts: a copy made inside a scene builder waits for the scene's own
    // endBuild().
    if (--buildDepth_ > 0) return;
    std::vector<Handle<GameObject>> pending;
    pending.swap(pendingActivation_);
    // Bringing an object in line brings its whole subtree: an object already
    // met in this pass, under a parent of the list, has nothing left to do
    // (the hooks are idempotent), so a copy of many parts costs one walk.
    const std::uint64_t pass = ++activationPass_;
    for (auto& handle : pending) {
        GameObject* o = handle.get();
        // A batch closed inside a hook raises activationPass_, so later objects may be walked
        // again.
        if (o != nullptr && o->activationPass_ != pass) refreshActivation(*o);
    }
    pending.clear();
    if (pendingActivation_.empty()) pendingActivation_.swap(pending);
}

void Runtime::renamed(GameObject& object, const std::string& newKey, bool isName) {
    ObjectIndex& index = isName ? byName_ : byTag_;
    // Finds the list by the old key, so the object must still hold it here.
    index.remove(object, isName ? object.name() : object.tag(), true);
    (isName ? object.nameList_ : object.tagList_) = index.add(object, newKey);
}

namespace {

GameObject* firstActive(const ObjectIndex::List& list) {
    // Game objects come first: a presentation object is returned only when no active game object
    // has the key.
    for (const ObjectIndex::Part& part : list.parts) {
        for (const auto& [id, o] : part.entries) {
            if (o != nullptr && o->activeInHierarchy()) return o;
        }
    }
    return nullptr;
}

}  // namespace

GameObject* Runtime::findWithTag(std::string_view tag) const { return firstActive(byTag_.under(tag)); }

std::vector<GameObject*> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    findAllWithTag(tag, found);
    return found;
}

void Runtime::findAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const {
    found.clear();
    for (const ObjectIndex::Part& part : byTag_.under(tag).parts) {
        for (const auto& [id, o] : part.entries) {
            if (o != nullptr && o->activeInHierarchy()) found.push_back(o);
        }
    }
}

GameObject* Runtime::find(std::string_view name) const { return firstActive(byName_.under(name)); }

std::size_t Runtime::objectCount() const {
    return static_cast<std::size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->removed(); }));
}

// Plain pointers: they stay valid only until releaseRemoved() frees an object removed meanwhile.
std::vector<GameObject*> Runtime::objects() const {
    std::vector<GameObject*> live;
    for (const auto& o : objects_) {
        if (o && !o->removed()) live.push_back(o.get());
    }
    return live;
}

}  // namespace motolane
