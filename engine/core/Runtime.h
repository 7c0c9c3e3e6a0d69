#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/VisibilitySystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectIndex.h"
#include "engine/core/Services.h"
#include "engine/core/StepMotion.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/time/TimerQueue.h"

namespace motolane {

class Behaviour;

// The game's runtime: it owns the objects of the running scene and drives the
// frame — physics steps, starts, updates, timers and routines, late updates,
// visibility, then removals and scene loads.
class Runtime {
public:
    static constexpr float physicsStep = 0.02f;
    static constexpr double maxFrameTime = 1.0 / 3.0;

    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One frame of realSeconds of wall-clock time.
    void tick(double realSeconds);

    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template at its own start position and rotation, or at the given ones.
    GameObject& instantiate(const Template& from);
    GameObject& instantiate(const Template& from, Vec3 position, Quat rotation);

    // Removal at the end of this frame, after a delay in scaled seconds, or now.
    void destroy(GameObject& object);
    void destroy(GameObject& object, float delay);
    void destroyNow(GameObject& object);

    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // The same into a list the caller keeps, so a look-up every frame allocates nothing.
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& found) const;
    GameObject* find(std::string_view name) const;
    std::size_t objectCount() const;
    // Objects made since the runtime started (a benchmark tells frames that spawn from the rest).
    std::uint64_t objectsMade() const { return nextObjectId_ - 1; }
    bool buildingPresentation() const { return presentationDepth_ > 0; }
    // Every live object, in creation order (for summaries, renderers and tests).
    std::vector<GameObject*> objects() const;

    // Scaled game time since the runtime started, and this frame's share of it
    // (the physics step while inside one).
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    float deltaTime() const;
    float unscaledDeltaTime() const { return unscaledDelta_; }
    // Real seconds of frames since the runtime started, whatever the time scale.
    double unscaledTime() const { return unscaledTime_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float value) { timeScale_ = value < 0.0f ? 0.0f : value; }
    std::uint64_t frameCount() const { return frameCount_; }
    // Inside tick(): what is read now belongs to this frame, not the next.
    bool inFrame() const { return inFrame_; }
    // The share of the next physics step that the frame's time has already
    // reached, 0 to 1: where between two steps this frame is drawn.
    float stepShare() const;
    // Where an object is drawn at this frame's moment: its position eased back
    // along the motion that the physics steps gave its top-level object.
    Vec3 drawnPosition(const GameObject& object) const;
    Vec3 drawOffset(const GameObject& root) const { return motion_.drawOffset(root, stepShare()); }

    TimerQueue& timers() { return timers_; }
    SceneManager& scenes() { return scenes_; }
    PhysicsWorld& physics() { return physics_; }
    VisibilitySystem& visibility() { return visibility_; }
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    // The services' log and random generator, for game code.
    const Log& log() const { return services_.log(); }
    Random& random() { return services_.random(); }

    // Builds a scene at once (start-up); later loads go through scenes().load().
    void loadSceneNow(int index);

    // While a build batch is open, activation hooks wait until it closes, so the
    // objects of a scene or a copy can find each other from awake.
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // Called by objects and components; not for game code.
    void registerBehaviour(Behaviour& behaviour);
    void unregisterBehaviour(Behaviour& behaviour);
    // A behaviour that has not started yet now takes part: the next pass of starts has work.
    void startBecameDue() { startsDue_ = true; }
    void refreshActivation(GameObject& object);
    void hierarchyChanged() { physics_.hierarchyChanged(); }
    void watchStepMotion(GameObject& object) { motion_.watch(object); }
    // Files the object under its new name (or tag) before it takes it.
    void renamed(GameObject& object, const std::string& newKey, bool isName);
    // Runs a leaving component's last hooks and frees it at the end of the frame.
    void retire(std::unique_ptr<Component> component);

private:
    void runPendingStarts();
    void physicsPhase();
    template <void (Behaviour::*Hook)()>
    void runHook(FrameHook hook);
    // The list of behaviours that answer a per-frame hook.
    static std::size_t listOf(FrameHook hook);
    void endOfFrame();
    void applyPendingLoad();
    void destroySubtree(GameObject& object);
    void releaseRemoved();
    void compactRegistry();

    // In creation order; a removed object leaves a null until the end of the frame.
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool objectsRemoved_ = false;
    ObjectIndex byName_;
    ObjectIndex byTag_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> retiredComponents_;
    // The subtree a removal walks, kept between removals.
    std::vector<GameObject*> removalScratch_;
    // The behaviours that answer each per-frame hook (fixed update, update,
    // late update), in the order they were made, so that a pass visits only
    // those; a removed one leaves a null until the end of the frame.
    std::array<std::vector<Behaviour*>, 3> hookLists_;
    std::vector<Handle<Behaviour>> unstarted_;
    // Whether a behaviour in unstarted_ may start: the rest wait for their
    // object or themselves to take part, so a pass over them would start none.
    bool startsDue_ = false;
    std::vector<Handle<GameObject>> pendingRemoval_;
    std::vector<Handle<GameObject>> dueRemoval_;
    std::vector<Handle<GameObject>> pendingActivation_;
    struct ActivationScratch {
        std::vector<GameObject*> subtree;
        std::vector<Handle<Component>> components;
    };
    // One per depth of nested activations; a deque, so a deeper one never moves the others.
    std::deque<ActivationScratch> activationScratch_;
    std::size_t refreshDepth_ = 0;
    std::uint64_t activationPass_ = 0;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    TimerQueue timers_;
    SceneManager scenes_;
    PhysicsWorld physics_;
    VisibilitySystem visibility_;
    // Null objects until the platform hands over its own.
    Services services_;
    StepMotion motion_;
    int stepsThisFrame_ = 0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double physicsAccumulator_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    float timeScale_ = 1.0f;
    bool inPhysicsStep_ = false;
    int buildDepth_ = 0;
    bool registryDirty_ = false;
    std::uint64_t frameCount_ = 0;
    bool inFrame_ = false;
    std::uint64_t nextObjectId_ = 1;
    std::uint64_t nextPresentationId_ = firstPresentationId;
    int presentationDepth_ = 0;
    friend class PresentationScope;
};

}  // namespace motolane
