/*
 * Tries OpenAL first and falls back to the silent backend, so the caller gets a working service
 * either way and needs no null check.
 */
#include "platform/common/DesktopAudio.h"

#include <iostream>

#include "engine/audio/NullAudioService.h"
#include "platform/common/OpenAlAudioService.h"

namespace motolane {

std::unique_ptr<AudioService> DesktopAudio::create(Log log, const char* deviceName) {
    auto openAl = std::make_unique<OpenAlAudioService>(deviceName);
    if (openAl->isOpen()) return openAl;
    const char* said = "audio: no sound device could be opened; the game runs silent";
    log.line(said);
    std::cerr << "motolane: " << said << '\n';
    return std::make_unique<NullAudioService>();
}

}  // namespace motolane
