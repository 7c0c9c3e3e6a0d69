#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vec3.h"
#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"
#include "game/records/GhostSource.h"
#include "game/records/RideRecord.h"
#include "game/state/BikeEvent.h"

namespace motolane {

class AdsManager;
class Component;
class Runtime;

// The process-wide values of the game's rules, in one place owned by the game
// session. They start at false or 0 with the session, survive every scene
// load and are never saved. Field names are the game's own.
struct RaceRecord {
    // The kind of ride, one of them true: one-way traffic, two-way traffic,
    // free ride (timetrail), time trial (timetrail100) and the police ride,
    // which rides one-way. Written by RideChoice (menu, --mode); the time
    // kinds are cleared when the pause panel's MENU leaves the ride.
    bool single = false;
    bool twoway = false;
    bool timetrail = false;
    bool timetrail100 = false;
    bool policemode = false;
    // The menu slider's traffic density, 0 to 100; the free ride's spawn
    // period comes from it. Written by the menu's slider, --density and the
    // daily ride.
    float trafficdensity = 0.0f;
    // The speed shown on the HUD, km/h (40 at the start). Written by
    // carcontroller each frame and reset by the controller at race start.
    float speed = 0.0f;
    // Times the shown speed passed 100 km/h this ride ("OVER 100"), counted
    // by carcontroller, reset at race start.
    int above100 = 0;
    // Points of the last close call, added to the score by clall. Written by
    // the bike's contacts (playerBIKEControl), reset at race start.
    int closecal = 0;
    // A close call waits to be scored: raised by the bike's contacts (and the
    // "closecall" button), lowered by clall once it has counted.
    bool closeCll = false;
    // Close calls this ride ("CLOSE CALLS"), counted by the bike's contacts.
    int numCloseCALL = 0;
    // The result panel's GARAGE was pressed: the menu opens on the garage.
    // Raised by the controller, lowered by mainmenu when it has opened.
    bool garagetrigger = false;
    // The menu asked for a ride (RideChoice) or the ride went back to the
    // menu; the camera follower keeps pace while it (or a one- or two-way
    // ride) is up. mainmenu lowers it.
    bool mainmenu = false;
    // The ride left through MENU or GARAGE; RideChoice clears it for a new ride.
    bool backmenum = false;
    // The "carno" the ride in progress started on (OwnedBike), and a bike
    // `sim --bike` lends for its rides whether bought or not.
    int ridingCarno = 0;
    std::optional<int> lentCarno;
    // The ride's distance as the HUD shows it, whole units of 150 world units
    // from the start line. Written by the controller each frame.
    float distanceTravelled = 0.0f;
    // Seconds between free-ride spawns, from trafficdensity by the
    // controller's density table; 0 until the first race derives it.
    float trafficdensit = 0.0f;
    // The score of the last ride that reached its result, and the best since launch.
    int lastscore = 0;
    int highscorel = 0;
};

// The rider bike's values that other classes read.
struct BikeStatics {
    // The boost's speed factor: 1, or more while a nitrous power-up runs.
    // Written by PickupEffects and reset by the bike when it starts or dies.
    float isDoubleSpeed = 1.0f;
    // The bike's world position, written by playerBIKEControl every physics
    // step (and by the controller at race start); traffic and the distance read it.
    Vec3 thisPosition{};
    // The bike's step of the last physics step, world units: x sideways, z
    // along the road. Written by playerBIKEControl; the camera follower reads it.
    Vec3 movementstatic{};
    // A traffic vehicle hit the bike since the last frame: raised by
    // trafficCar, lowered by playerBIKEControl once it has played one crash sound.
    bool carcrashtime = false;
    // Start and end of the magnet power-up; listeners are added by whoever cares.
    BikeEvent switchOnMagnetPower;
    BikeEvent switchOFFMagnetPower;
};

// The horn and the side flags shared by every lane-change driver, side sensor
// and the horn button, and the no-crossing flag of the lane movers.
struct LaneFlags {
    // The horn is held: carhorn raises and lowers it, the lane driver
    // (raycasttrest) casts its horn ray while it is up and lowers it in turnhornoff.
    bool carhorns = false;
    // Something is beside the target vehicle: front right, rear right, front
    // left and rear left. Written by the side sensors (trafficcarraycast),
    // armed by raycasttrest before each lane decision.
    bool trafraycast = false;
    bool rightback = false;
    bool m_left = false;
    bool leftback = false;
    // A no-crossing zone is under the target: the movers that check it wait.
    // Written by dontcross.
    bool dontcros = false;
    // The game's flag for a horn-started lane change; kept, nothing sets it.
    bool car_horn_trigger = false;
};

// The road's block numbering continues across races.
struct RoadState {
    // The number the next moved road block is named with ("road" + number).
    // Counted by RoadGenerator.
    int roadBlockCount = 1;
};

// What the front end keeps across scene loads.
struct FrontEndState {
    // The garage bike on the turntable, 0 to 7: the arrows step it, the
    // garage resets it on entry (mainmenuGarage).
    int BIKEIndex = 0;
    // The game's second garage index; kept, nothing reads it.
    int bikeindexa = 0;
};

// The single ad manager that survives scene loads; a weak handle, so it reads
// as none once the manager is gone.
struct AdsState {
    Handle<AdsManager> Instance;
    // The command line's "ads" choice for this run, over the saved setting.
    std::optional<bool> adsForRun;
    // Real time of the last "for coins" reward, and how many rewards were paid.
    std::optional<double> lastCoinsReward;
    int rewardsGranted = 0;
};

class RecordStore;

// The records and the daily ride, as the session and the screens share them.
struct RecordsState {
    // Set by the session; none where nothing keeps records.
    RecordStore* store = nullptr;
    // The day rides count for: today in UTC, or the command line's --date.
    DailyDate today = DailyDate::todayUtc();
    // The daily ride being ridden, from DAILY or --daily; RETRY rides it again.
    std::optional<DailyRide> daily;
    // The run's frame at which the race scene now ridden was built.
    std::int64_t rideStartFrame = 0;
    // The replay of the ride that just ended, when replays are recorded;
    // given the ride as the records keep it (its mode, location and score).
    std::function<std::string(const RideRecord&)> replayOfRide;
    // Makes the ghost of a kept ride from its replay; none, with `why` said,
    // when the replay cannot be re-ridden (another version). Set by the session.
    std::function<std::unique_ptr<GhostSource>(const RideRecord& ride, std::string& why)> ghostFrom;
    // Shows a kept ride's replay as a film (WATCH); none where no film can be shown.
    std::function<void(const RideRecord& ride)> watch;
    // A replay without a ghost is said once a run, not at every ride.
    bool noGhostSaid = false;
    // What keeping the last ride did, for its result panel.
    std::optional<KeptRide> lastKept;
    // The replay the records kept with the ride that just ended; empty without one.
    std::string lastReplay;
    // The ride that just ended went to the leaderboard; its rank shows when it comes.
    bool submittedToLeaderboard = false;
};

// What the player is told about their saved progress; every scene shows it
// in a strip while it is not empty. `notice` is set at exit and wins; `live`
// (set by the session) says what the stores say now, which changes as a busy
// file comes free.
struct StorageState {
    std::string notice;
    std::function<std::string()> live;

    std::string shown() const { return !notice.empty() || !live ? notice : live(); }
};

class GameState final : public SessionState {
public:
    RaceRecord race;
    BikeStatics bike;
    LaneFlags lanes;
    RoadState road;
    FrontEndState menu;
    AdsState ads;
    RecordsState records;
    StorageState storage;
};

// The session's game state, as any behaviour or scene builder reaches it.
GameState& gameState(const Runtime& runtime);
GameState& gameState(const Component& component);

}  // namespace motolane
