#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SessionState.h"
#include "engine/math/Vec3.h"
#include "game/records/DailyDate.h"
#include "game/records/DailyRide.h"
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
    bool single = false;
    bool twoway = false;
    bool timetrail = false;
    bool timetrail100 = false;
    bool policemode = false;
    float trafficdensity = 0.0f;
    float speed = 0.0f;
    int above100 = 0;
    int closecal = 0;
    bool closeCll = false;
    int numCloseCALL = 0;
    bool garagetrigger = false;
    bool mainmenu = false;
    bool backmenum = false;
    // The "carno" the ride in progress started on (OwnedBike), and a bike
    // `sim --bike` lends for its rides whether bought or not.
    int ridingCarno = 0;
    std::optional<int> lentCarno;
    // Used by the race controller alone.
    float distanceTravelled = 0.0f;
    float trafficdensit = 0.0f;
    // The score of the last ride that reached its result, and the best since launch.
    int lastscore = 0;
    int highscorel = 0;
};

// The rider bike's values that other classes read.
struct BikeStatics {
    float isDoubleSpeed = 1.0f;
    Vec3 thisPosition{};
    Vec3 movementstatic{};
    bool carcrashtime = false;
    // Start and end of the magnet power-up; listeners are added by whoever cares.
    BikeEvent switchOnMagnetPower;
    BikeEvent switchOFFMagnetPower;
};

// The horn and the side flags shared by every lane-change driver, side sensor
// and the horn button, and the no-crossing flag of the lane movers.
struct LaneFlags {
    bool carhorns = false;
    bool trafraycast = false;
    bool rightback = false;
    bool m_left = false;
    bool leftback = false;
    bool dontcros = false;
    bool car_horn_trigger = false;
};

// The road's block numbering continues across races.
struct RoadState {
    int roadBlockCount = 1;
};

// What the front end keeps across scene loads.
struct FrontEndState {
    int BIKEIndex = 0;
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
    // The replay of the ride that just ended, when replays are recorded.
    std::function<std::string()> replayOfRide;
    // What keeping the last ride did, for its result panel.
    std::optional<KeptRide> lastKept;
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
};

// The session's game state, as any behaviour or scene builder reaches it.
GameState& gameState(const Runtime& runtime);
GameState& gameState(const Component& component);

}  // namespace motolane
