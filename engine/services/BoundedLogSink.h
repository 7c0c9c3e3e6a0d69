#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/services/LogSink.h"

namespace motolane {

// The window game's log file, which nobody reads while it grows: a line that
// repeats the one before it is counted instead of written again ("(the line
// above, 928 more times)"), and past `rotateAt` bytes the file moves to
// "<path>.1" (replacing the one before) and starts again. `--log FILE` keeps
// writing every line, for tests and scripts.
class BoundedLogSink : public LogSink {
public:
    static constexpr std::size_t rotateAt = 1024 * 1024;

    explicit BoundedLogSink(std::string path, std::size_t limit = rotateAt);
    ~BoundedLogSink() override;
    BoundedLogSink(const BoundedLogSink&) = delete;
    BoundedLogSink& operator=(const BoundedLogSink&) = delete;

    bool ok() const { return file_ != nullptr; }
    void write(std::string_view line) override;

private:
    void emit(std::string_view text);
    void writeRepeats();
    void rotate();

    std::string path_;
    std::size_t limit_;
    std::FILE* file_ = nullptr;
    std::string last_;
    bool hasLast_ = false;
    std::size_t repeats_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace motolane
