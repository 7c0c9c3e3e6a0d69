#include "engine/services/Log.h"

#include "engine/services/LogSink.h"

namespace motolane {

namespace {
LogSink* currentSink = nullptr;
}

void Log::line(std::string_view text) {
    if (currentSink != nullptr) currentSink->write(text);
}

void Log::setSink(LogSink* sink) { currentSink = sink; }

LogSink* Log::sink() { return currentSink; }

}  // namespace motolane
