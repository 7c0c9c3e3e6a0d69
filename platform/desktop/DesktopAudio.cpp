#include "platform/desktop/DesktopAudio.h"

#include "engine/audio/NullAudioService.h"
#include "engine/services/Log.h"
#include "platform/desktop/OpenAlAudioService.h"

namespace motolane {

std::unique_ptr<AudioService> DesktopAudio::create(const char* deviceName) {
    auto openAl = std::make_unique<OpenAlAudioService>(deviceName);
    if (openAl->isOpen()) return openAl;
    Log::line("audio: no sound device could be opened; the game runs silent");
    return std::make_unique<NullAudioService>();
}

}  // namespace motolane
