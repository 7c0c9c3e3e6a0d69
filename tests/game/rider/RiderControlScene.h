#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/rider/carcontroller.h"
#include "game/rider/carhorn.h"
#include "game/rider/playerBIKEControl.h"
#include "game/rider/speeddown.h"
#include "tests/support/SessionServices.h"

namespace motolane::testing {

// The race scene's rider controls: the bike "small_truck", the engine, brake
// and horn sounds, the lamps, the two body animators, and a canvas with the
// throttle, brake and horn buttons, pressed through scripted input.
struct RiderControlScene {
    static constexpr double frame = 1.0 / 60;

    RiderControlScene() {
        session.handTo(runtime);
        state.race.speed = 40.0f;
        runtime.services().audio = &audio;
        runtime.services().input = &input;
        build();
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
    Runtime runtime;
    ScriptedInput input{runtime};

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
    AudioSource& soundObject(const char* name, const char* clip) {
        AudioSource::Settings settings;
        settings.clip = AudioClip::silent(clip, 2.0);
        return runtime.createObject(name).addComponent<AudioSource>(settings);
    }
    template <class Control>
    Control& button(GameObject& canvas, const char* name) {
        GameObject& object = runtime.createObject(name, &canvas);
        object.addComponent<Button>();
        return object.addComponent<Control>();
    }

    void build() {
        bikeObject = &runtime.createObject("small_truck");
        bikeObject->setTag("Player");
        bike = &bikeObject->addComponent<playerBIKEControl>();
        engine = &soundObject("enginesound", "engine");
        brakeSound = &soundObject("brake", "brakeclip");
        hornSound = &soundObject("horn", "hornclip");
        brakeLamps = &runtime.createObject("brakelights");
        hornLamps = &runtime.createObject("hornlights");
        GameObject& speedb = runtime.createObject("speedb");
        throttleAnimator = &speedb.addComponent<AnimationPlayer>("speedb");
        throttleAnimator->setEnabled(false);
        GameObject& body = runtime.createObject("bike body");
        body.setTag("body");
        brakeAnimator = &body.addComponent<AnimationPlayer>("brake");
        brakeAnimator->setEnabled(false);

        GameObject& canvas = runtime.createObject("canvas");
        canvas.addComponent<Canvas>();
        throttle = &button<carcontroller>(canvas, "throttle");
        brake = &button<speeddown>(canvas, "brakebutton");
        horn = &button<carhorn>(canvas, "hornbutton");
    }
};

}  // namespace motolane::testing
