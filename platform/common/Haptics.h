#pragma once

namespace motolane {

class Runtime;

// A short pulse of the device's vibration on a close call and a longer one on
// a crash, unless the player turned haptics off. Watches the ride's counters
// after each frame, so the rules know nothing of it.
class Haptics {
public:
    static constexpr int closeCallMilliseconds = 40;
    static constexpr int crashMilliseconds = 180;

    void afterFrame(Runtime& runtime);

private:
    int closeCalls_ = 0;
    bool crashed_ = false;
};

}  // namespace motolane
