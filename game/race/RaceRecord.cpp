/*
 * Resets the shared statics one by one, so a field added to the struct needs its own reset here or
 * its value carries over between tests.
 */
#include "game/race/RaceRecord.h"

namespace motolane {

void RaceRecord::resetForTests() {
    single = twoway = timetrail = timetrail100 = policemode = false;
    trafficdensity = speed = 0.0f;
    above100 = closecal = numCloseCALL = 0;
    closeCll = garagetrigger = mainmenu = backmenum = false;
    distanceTravelled = trafficdensit = 0.0f;
}

}  // namespace motolane
