/*
 * Supplies the fixed set of title and text pairs shown as house ads.
 */
#include "scenes/HouseAdCards.h"

namespace motolane {

// Returns a new list on each call, so a caller may reorder its own. Titles repeat ("RIDING TIP"),
// so they cannot serve as keys. The coin prices are plain text: a change to
// mainmenu::locationPrices must be copied here by hand.
std::vector<HouseAdCard> HouseAdCards::all() {
    return {
        {"TWO-WAY TRAFFIC", "Oncoming lanes, twice the close calls. Pick TWO WAY in the mode menu."},
        {"DESERT ROAD", "Open the desert for 7500 coins: long straights and heat haze."},
        {"TIME TRIAL", "Sixty seconds on the clock. How far can you get?"},
        {"THE GARAGE", "Eight bikes to unlock with the coins you ride for."},
        {"SNOW PASS", "Ride the snow for 15000 coins. Mind the banks."},
        {"RIDING TIP", "Tap HORN: the vehicle ahead moves over to a free lane."},
        {"POLICE RIDE", "Take out the police bike, lights and all."},
        {"AUTUMN LANES", "Falling leaves for 30000 coins."},
        {"RIDING TIP", "Ride close past traffic: every close call scores."},
        {"RAIN RUN", "The wettest road of all for 50000 coins."},
        {"FREE RIDE", "No crash ends it: set the traffic and just ride."},
    };
}

}  // namespace motolane
