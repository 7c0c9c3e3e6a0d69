/*
 * Forwards a line to the sink, or drops it without one.
 */
#include "engine/services/Log.h"

#include "engine/services/LogSink.h"

namespace motolane {

void Log::line(std::string_view text) const {
    if (sink_ != nullptr) sink_->write(text);
}

}  // namespace motolane
