#pragma once

namespace motolane {

// The process-wide race record: set in the menu or the race, read across
// classes and scenes. Plain statics, never saved, false or 0 at process start.
// GamePlayController inherits them so the game reaches them by that name.
struct RaceRecord {
    static inline bool single = false;
    static inline bool twoway = false;
    static inline bool timetrail = false;
    static inline bool timetrail100 = false;
    static inline bool policemode = false;
    static inline float trafficdensity = 0.0f;
    static inline float speed = 0.0f;
    static inline int above100 = 0;
    static inline int closecal = 0;
    static inline bool closeCll = false;
    static inline int numCloseCALL = 0;
    static inline bool garagetrigger = false;
    static inline bool mainmenu = false;
    static inline bool backmenum = false;
    // Used by the race controller alone.
    static inline float distanceTravelled = 0.0f;
    static inline float trafficdensit = 0.0f;

    // Back to the values of a fresh process (tests run many races in one).
    static void resetForTests();
};

}  // namespace motolane
