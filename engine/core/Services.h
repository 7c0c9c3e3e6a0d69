#pragma once

namespace motolane {

class PreferenceStore;
class Input;
class AudioService;
class DeviceServices;
class DisplayAdService;
class VideoAdService;

// The platform services the game reaches through the runtime. The platform
// layer fills them in at start-up; none is owned here.
struct Services {
    PreferenceStore* prefs = nullptr;
    Input* input = nullptr;
    AudioService* audio = nullptr;
    DeviceServices* device = nullptr;
    DisplayAdService* displayAds = nullptr;
    VideoAdService* videoAds = nullptr;
};

}  // namespace motolane
