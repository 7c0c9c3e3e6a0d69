#pragma once

namespace motolane {

class AnimationPlayer;
class AudioSource;
class GameObject;

// The parts of the rider's bike that the throttle, brake and horn controls
// act on. The race scene hands them to the controls as it builds them, for
// the bike the ride will show, so no control has to find them by name.
struct RiderParts {
    GameObject* bike = nullptr;         // "small_truck", with its playerBIKEControl
    AudioSource* engine = nullptr;      // "enginesound"
    GameObject* speedb = nullptr;       // carries the throttle's animator
    AnimationPlayer* body = nullptr;    // the brake's animator, on the object tagged "body"
    AudioSource* brake = nullptr;       // "brake"
    GameObject* brakelights = nullptr;  // "brakelights"
    AudioSource* horn = nullptr;        // "horn"
    GameObject* hornlights = nullptr;   // "hornlights"
    AudioSource* siren = nullptr;       // the police bike's siren; none on the others
};

}  // namespace motolane
