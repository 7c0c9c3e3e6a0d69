#pragma once

namespace motolane {

// The names the game's code and its scenes must agree on, in one place: the
// scene list, the tags objects carry, the object and child names code looks
// up, the names of on-screen controls that reach the button handlers, and the
// by-name messages. The spellings are the game's own and part of its rules.

// The build list, loaded by these numbers (or, for the menu, by its name).
namespace SceneNumber {
inline constexpr int splash = 0;
inline constexpr int mainmenu = 1;
inline constexpr int race = 2;
}  // namespace SceneNumber

namespace Tag {
inline constexpr const char* Player = "Player";
inline constexpr const char* trafficCar = "trafficCar";
// The vehicle object whose trigger reacts to the bike; lower-case c.
inline constexpr const char* trafficcar = "trafficcar";
inline constexpr const char* soc = "soc";
inline constexpr const char* dis = "dis";
inline constexpr const char* spe = "spe";
inline constexpr const char* timermodetxt = "timermodetxt";
inline constexpr const char* highestscore = "highestscore";
inline constexpr const char* closecallbody = "closecallbody";
inline constexpr const char* truckclosecall = "truckclosecall";
inline constexpr const char* destroy = "destroy";
inline constexpr const char* roadsidewalls = "roadsidewalls";
// Any tag that contains this is a coin.
inline constexpr const char* coin = "coin";
inline constexpr const char* dontcross = "dontcross";
inline constexpr const char* hornLR = "hornLR";
inline constexpr const char* empty = "empty";
inline constexpr const char* body = "body";
}  // namespace Tag

namespace ObjectName {
inline constexpr const char* small_truck = "small_truck";
inline constexpr const char* enginesound = "enginesound";
inline constexpr const char* speedb = "speedb";
inline constexpr const char* horn = "horn";
inline constexpr const char* hornlights = "hornlights";
inline constexpr const char* brake = "brake";
inline constexpr const char* brakelights = "brakelights";
inline constexpr const char* Camera = "Camera";
inline constexpr const char* resetcar = "resetcar";
inline constexpr const char* cameraRotationPoint = "Camera Rotation Point";
inline constexpr const char* GamePlayController = "GamePlayController";
// Children of a traffic vehicle.
inline constexpr const char* yellowl = "yellowl";
inline constexpr const char* yellowr = "yellowr";
inline constexpr const char* hornR = "hornR";
inline constexpr const char* hornr = "hornr";
inline constexpr const char* hornL = "hornL";
inline constexpr const char* hornl = "hornl";
// Parts of names: the bike's boost effect and the two power-ups.
inline constexpr const char* Effect = "Effect";
inline constexpr const char* Magnet = "Magnet";
inline constexpr const char* InstantNitrous = "InstantNitrous";
// A moved road block is called this followed by its number.
inline constexpr const char* road = "road";
}  // namespace ObjectName

// Names of the race scene's on-screen controls: the handlers compare them.
namespace ButtonName {
inline constexpr const char* throttle = "throttle";
inline constexpr const char* brake = "brake";
inline constexpr const char* horn = "horn";
inline constexpr const char* view = "view";
inline constexpr const char* pause = "pause";
inline constexpr const char* resume = "resume";
inline constexpr const char* restart = "restart";
inline constexpr const char* menu = "menu";
inline constexpr const char* garage = "garage";
inline constexpr const char* over = "over";
inline constexpr const char* closecall = "closecall";
inline constexpr const char* brakehint = "brakehint";
inline constexpr const char* hornhint = "hornhint";
inline constexpr const char* smashinfo = "smashinfo";
inline constexpr const char* smash = "smash";
// The touch steering pad, built for rides steered by touch.
inline constexpr const char* steerleft = "steerleft";
inline constexpr const char* steerright = "steerright";
// The main menu's ride buttons.
inline constexpr const char* single = "single";
inline constexpr const char* twoway = "twoway";
inline constexpr const char* timetrail = "timetrail";
inline constexpr const char* timetrailok = "timetrailok";
inline constexpr const char* timetrail100 = "timetrail100";
inline constexpr const char* policemode = "policemode";
}  // namespace ButtonName

namespace Message {
inline constexpr const char* StopCar = "StopCar";
}  // namespace Message

}  // namespace motolane
