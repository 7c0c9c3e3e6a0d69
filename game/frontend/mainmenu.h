#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/prefs/PreferenceStore.h"

namespace motolane {

class AudioSource;
class Button;
class GameObject;
class Slider;
class Text;

// The main menu of the "mainmenu" scene: its panels, the one dispatch `btn`
// every menu button calls with its own name, the locations with their
// prices, the settings, and the garage (browsing, bike unlocks, locks). The
// visible panels are its state; what outlives the scene lives in the game state.
class mainmenu : public Behaviour {
public:
    // Filled in by the menu scene.
    std::vector<GameObject*> location_Lock;
    std::vector<Button*> modes;
    std::vector<Button*> locations;
    Slider* trafficdensity = nullptr;
    Text* densitytext = nullptr;
    Text* totalscore = nullptr;
    Text* policemode = nullptr;
    std::vector<GameObject*> menues;
    // The menu music; the music switch governs it.
    AudioSource* policecar = nullptr;
    // The garage.
    std::vector<GameObject*> bike_info;
    std::vector<GameObject*> bike_dots;
    std::vector<GameObject*> car_locimg;
    std::vector<GameObject*> car_lock;
    std::vector<Button*> playbtn;
    std::vector<GameObject*> playbtns;
    std::vector<GameObject*> BIKEMeshObjs;
    // Settings: the store pages "more" and "rate" open.
    std::string developerPageAddress;
    std::string ratePageAddress;

    // Prices of the paid locations, "loc1" to "loc4".
    static constexpr int locationPrices[4] = {7500, 15000, 30000, 50000};
    // Prices of "Car2" to "Car14".
    static constexpr int bikePrices[13] = {5000,  20000, 30000, 35000, 50000, 75000, 100000,
                                           38000, 42000, 45000, 60000, 90000, 150000};

    void start() override;
    void update() override;
    void onDisable() override;

    void btn(const std::string& btn);
    void showNextBIKE();
    void showPreviousBIKE();
    Routine loadpanel();

private:
    void show(int index, bool shown);
    void clickSound();
    void overlay();
    void nextScene();
    void chooseMode(const std::string& name, const char* logLine);
    bool chooseLocation(const std::string& name);
    void unlockLocation(int k);
    void unlockBike(int n);
    Purchase unlock(const std::string& key, int price);
    void setSound(bool on);
    void setMusic(bool on);
    // "carno" back to 0, and the garage with it.
    void resetBikeChoice();
    void showBike(int index, bool meshFirst);
    void refreshSettings();
    void refreshLocks();
    void refreshBikeLocks();
    void refreshTexts();
    bool handleSettings(const std::string& name);
    bool handleUnlocks(const std::string& name);
    bool handlePanels(const std::string& name);
    bool handleModes(const std::string& name);
};

}  // namespace motolane
