#include "engine/services/StreamLogSink.h"

namespace motolane {

StreamLogSink::StreamLogSink(const std::string& path) : stream_(std::fopen(path.c_str(), "w")), owned_(true) {}

StreamLogSink::~StreamLogSink() {
    if (owned_ && stream_ != nullptr) std::fclose(stream_);
}

void StreamLogSink::write(std::string_view line) {
    if (stream_ == nullptr) return;
    std::fwrite(line.data(), 1, line.size(), stream_);
    std::fputc('\n', stream_);
    // Line-buffered by hand so a crash or kill still leaves the log readable.
    std::fflush(stream_);
}

}  // namespace motolane
