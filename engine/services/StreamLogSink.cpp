#include "engine/services/StreamLogSink.h"

#include <cerrno>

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
    if (std::fflush(stream_) != 0 && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
}

}  // namespace motolane
