#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/rider/RiderParts.h"
#include "game/rider/carcontroller.h"
#include "game/rider/carhorn.h"
#include "game/rider/playerBIKEControl.h"
#include "game/rider/speeddown.h"
#include "game/state/SceneNames.h"
#include "scenes/BikeFactory.h"
#include "scenes/SoundBank.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// The rider controls on the race scene's own bike: bike 0 as BikeFactory
// builds it (its engine, brake and horn sounds, lamps and body animators),
// standing still, and a canvas with the throttle, brake and horn buttons,
// handed the bike's parts as the race scene hands them, pressed through
// scripted input. Without a bike the controls are handed nothing.
struct RiderControlScene {
    static constexpr double frame = 1.0 / 60;

    explicit RiderControlScene(bool withBike = true) {
        session.handTo(runtime, {.audio = &audio, .input = &input});
        state.race.speed = 40.0f;
        runtime.beginBuild();
        build(withBike);
        runtime.endBuild();
    }
    RiderControlScene(const RiderControlScene&) = delete;
    RiderControlScene& operator=(const RiderControlScene&) = delete;

    void frames(int count) {
        for (int i = 0; i < count; ++i) runtime.tick(frame);
    }
    void press(const char* control) { input.pressControl(control); }
    void release(const char* control) { input.releaseControl(control); }
    int plays(const std::string& clip) const { return audio.count(NullAudioService::Event::Kind::Play, clip); }

    // The session's services and sound outlive the runtime, whose behaviours
    // and sources hold on to them.
    SessionServices session;
    GameState& state = session.state;
    CapturingLogSink& log = session.log;
    NullAudioService audio;
    SoundBank sounds;
    Runtime runtime;
    ScriptedInput input{runtime};

    RiderParts parts;
    GameObject* bikeObject = nullptr;
    playerBIKEControl* bike = nullptr;
    AudioSource* engine = nullptr;
    AudioSource* brakeSound = nullptr;
    AudioSource* hornSound = nullptr;
    GameObject* brakeLamps = nullptr;
    GameObject* hornLamps = nullptr;
    AnimationPlayer* throttleAnimator = nullptr;
    AnimationPlayer* brakeAnimator = nullptr;
    carcontroller* throttle = nullptr;
    speeddown* brake = nullptr;
    carhorn* horn = nullptr;

private:
    template <class Control>
    Control& button(GameObject& canvas, const char* name, const RiderParts& handed) {
        GameObject& object = runtime.createObject(name, &canvas);
        object.addComponent<Button>();
        auto& control = object.addComponent<Control>();
        control.handOver(handed);
        return control;
    }

    void build(bool withBike) {
        parts = BikeFactory::build(runtime, sounds)[0];
        bikeObject = parts.bike;
        bikeObject->setActive(true);
        bike = bikeObject->getComponent<playerBIKEControl>();
        // Held still, so that only the controls change its speed value.
        bike->carSpeed = 0.0f;
        bike->wheelSpeed = 0.0f;
        bike->turnSpeed = 0.0f;
        engine = parts.engine;
        brakeSound = parts.brake;
        hornSound = parts.horn;
        brakeLamps = parts.brakelights;
        hornLamps = parts.hornlights;
        throttleAnimator = parts.speedb->getComponent<AnimationPlayer>();
        brakeAnimator = parts.body;

        const RiderParts handed = withBike ? parts : RiderParts{};
        GameObject& canvas = runtime.createObject("canvas");
        canvas.addComponent<Canvas>();
        throttle = &button<carcontroller>(canvas, ButtonName::throttle, handed);
        brake = &button<speeddown>(canvas, ButtonName::brake, handed);
        horn = &button<carhorn>(canvas, ButtonName::horn, handed);
    }
};

}  // namespace motolane::testing
