#pragma once

#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace motolane {

// The game's sounds, made in code rather than loaded: each clip is
// synthesised the first time its samples are needed (its length is known
// before, so a headless ride makes none) and then shared; a bank
// asked to can also make them all on a worker thread meanwhile, so a window's
// first frame waits for none of them.
//   "engine"     a 1 s seamless loop of a single-cylinder thump and exhaust
//                grit; its sound follows the playing source's pitch
//   "horn"       0.8 s two-tone horn
//   "brake"      0.5 s tyre screech
//   "crash"      1.2 s impact: thump, crunch and ringing metal
//   "wall"       0.3 s scrape
//   "closecall0" 0.5 s whoosh, "closecall1" 0.45 s rising chime,
//   "closecall2" 0.6 s sparkle arpeggio
//   "click"      0.05 s button tick
//   "newbest"    1.2 s fanfare jingle
//   "music"      an 8 s seamless loop for the menu
class SoundBank {
public:
    static constexpr int sampleRate = 22050;

    SoundBank();
    // Waits for the worker, if one runs, to finish the clip it is making.
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // The clip of that name, or nullptr for a name the bank does not know.
    AudioClipRef clip(std::string_view name) const;
    static const std::vector<std::string>& names();
    // Starts making every clip's samples on a worker thread. A build without
    // threads (the browser's) makes each clip on its first use instead.
    void makeInBackground();

private:
    static const std::vector<std::pair<std::string, double>>& lengths();
    static std::vector<float> synthesise(std::string_view name);

    // Filled once by the constructor and never changed: the worker reads it too.
    std::map<std::string, AudioClipRef, std::less<>> clips_;
#if defined(__cpp_lib_jthread)
    std::jthread worker_;
#endif
};

}  // namespace motolane
