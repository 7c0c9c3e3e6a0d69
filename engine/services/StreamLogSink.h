#pragma once

#include <cstdio>
#include <string>

#include "engine/services/LogSink.h"

namespace motolane {

// Writes lines to a C stream: stderr, or a file it opens and owns.
class StreamLogSink : public LogSink {
public:
    explicit StreamLogSink(std::FILE* stream) : stream_(stream) {}
    // Opens path for writing; ok() tells whether that worked.
    explicit StreamLogSink(const std::string& path);
    ~StreamLogSink() override;
    StreamLogSink(const StreamLogSink&) = delete;
    StreamLogSink& operator=(const StreamLogSink&) = delete;

    bool ok() const { return stream_ != nullptr; }
    void write(std::string_view line) override;
    // The errno of the first line that could not be written (a full disk), or 0.
    int writeError() const { return writeError_; }

private:
    std::FILE* stream_ = nullptr;
    bool owned_ = false;
    int writeError_ = 0;
};

}  // namespace motolane
