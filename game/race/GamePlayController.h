#pragma once

#include <vector>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CachedComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/NumberText.h"

namespace motolane {

class BIKECamera;
class GameObject;
class Text;
class carcontroller;
class playerBIKEControl;
struct RaceRecord;

// The race controller: one per race scene. It picks the environment and the
// bike, runs the score and time-trial clocks and the spawners, writes the HUD
// and notices the end of a ride.
class GamePlayController : public Behaviour {
public:
    // Filled in by the race scene.
    std::vector<GameObject*> gameMode;
    std::vector<GameObject*> playercar;
    std::vector<GameObject*> canvas;
    std::vector<GameObject*> menues;
    std::vector<GameObject*> mainCamera;
    GameObject* speede = nullptr;
    BIKECamera* bikeScript = nullptr;
    Text* above100km = nullptr;
    Text* oppDir = nullptr;
    Text* closecall = nullptr;
    Text* totalscore = nullptr;
    Text* totaldistance = nullptr;
    Text* TIMERtxt = nullptr;
    int timerCount = 0;
    int oposite = 0;

    // The HUD texts tagged "soc", "dis" and "spe", handed over by the scene as
    // it builds them.
    Text* coinsText = nullptr;
    Text* distanceText = nullptr;
    Text* SpeedText = nullptr;
    // The bike the ride shows, found at start once it has been chosen.
    GameObject* playerObj = nullptr;

    int score = 0;
    bool timercheck = false;

    // Spawning: templates from the scene, and the last draws.
    std::vector<Template> trafficCars;
    std::vector<float> trafficPositions;
    std::vector<Template> coinsParent;
    std::vector<Template> powerPickups;
    std::vector<Template> sideTres;
    int lastRandom = 0;
    float lastpos = 0.0f;

    // End of a ride.
    Text* finalScores = nullptr;
    // The result panel's title; it says NEW RECORD when the ride enters the ten best.
    Text* resultTitle = nullptr;
    // The result panel's new-best marker, tagged "highestscore"; handed over
    // at build time, so it can wait hidden until a ride beats the best.
    GameObject* newBestMarker = nullptr;
    GameObject* closeCalltext = nullptr;
    AudioClipRef btnclicksound;
    AudioClipRef achivementssound;

    // The ride's banner: shown while the controller is enabled.
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    // Timed operations, started by name at creation.
    void timermode();
    void scores();
    void oppositedirection();
    void maincamerwait();

    // Spawners.
    void generateTrafficBIKEs();
    void generateTrafficBIKEsfreemode();
    void rightsidetraffic();
    void generateTraffic200();
    void OnGameStart();
    void generateCoins();
    void generatePowerups();
    void generateSideTress();

    // End of a ride and the in-race buttons.
    Routine OVERPANEL();
    Routine timeoverpanel();
    Routine clall();
    void btnnamemenu(const std::string& name);
    void btn_name(const std::string& name);

    // The density level of the frame loop: the spawn period for a slider value,
    // or a negative number when the value is out of range.
    static float densityPeriod(float density);
    // The `playercar` entry and the `canvas` layout a "carno" choice shows;
    // -1 for a value that shows none. The race scene builds for the same bike.
    static int bikeFor(int carno);
    static int layoutFor(int carno);
    // How this ride ended: "crash", "timeover", or nullptr while it goes on.
    const char* ending() const;
    // Vehicles the spawners have created in this ride, for summaries.
    int vehiclesSpawned() const { return vehiclesSpawned_; }

private:
    // The session's race record: the flags, counters and shown speed shared with the menu and the bike.
    RaceRecord& record() const;
    void chooseEnvironment();
    void chooseBike();
    void startSchedules();
    void applyDensityLevel();
    void applySpeedLimits();
    // The four traffic spawners share these steps; n is drawn from [1, templateBound).
    GameObject* spawnVehicle(const char* logLine, int templateBound);
    void placeSameDirection(GameObject& copy, int lowestLane);
    void resultStep();
    void showRecord();
    void submitDailyRide();
    // The hints make way for the crash banner and the result panel, for good.
    void hideHints();
    void clickSound();
    bool soundOn();
    bool crashSequenceStarted_ = false;
    CachedComponent<playerBIKEControl> playerBike_;
    bool hintsHidden_ = false;
    // The "hint" preference, read at start and kept when this controller writes it.
    bool hintDone_ = false;
    carcontroller* throttle_ = nullptr;
    int vehiclesSpawned_ = 0;
    // The HUD's numbers, written every frame and formatted only on a change.
    NumberText shownTimer_;
    NumberText shownCoins_;
    NumberText shownAbove100_;
    NumberText shownOpposite_;
    NumberText shownCloseCalls_;
    NumberText shownScore_;
    NumberText shownSpeed_;
    NumberText shownDistance_;
    NumberText shownTotalDistance_;
};

}  // namespace motolane
