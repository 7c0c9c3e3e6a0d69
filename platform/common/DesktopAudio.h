#pragma once

#include <memory>

#include "engine/audio/AudioService.h"
#include "engine/services/Log.h"

namespace motolane {

// The sound backend of the desktop game: OpenAL on the default device (or
// the named one), or, with no device to be had, the silent backend, said
// once in the log.
namespace DesktopAudio {
std::unique_ptr<AudioService> create(Log log, const char* deviceName = nullptr);
}  // namespace DesktopAudio

}  // namespace motolane
