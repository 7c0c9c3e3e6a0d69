/*
 * Picks the sound backend at run time: OpenAL if the named device opens, otherwise a silent
 * service, so the caller gets a usable object either way.
 */
#include "platform/desktop/DesktopAudio.h"

#include "engine/audio/NullAudioService.h"
#include "platform/desktop/OpenAlAudioService.h"

namespace motolane {

std::unique_ptr<AudioService> DesktopAudio::create(Log log, const char* deviceName) {
    auto openAl = std::make_unique<OpenAlAudioService>(deviceName);
    if (openAl->isOpen()) return openAl;
    log.line("audio: no sound device could be opened; the game runs silent");
    return std::make_unique<NullAudioService>();
}

}  // namespace motolane
