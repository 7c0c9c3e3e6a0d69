/*
 * Writes log lines to a file, folding repeats into a count and rotating by size. A repeated line
 * only raises the count, which is written when a different line comes or the sink is destroyed.
 * While no file is open, lines are dropped.
 */
#include "engine/services/BoundedLogSink.h"

#include <cstdio>
#include <utility>

namespace motolane {

BoundedLogSink::BoundedLogSink(std::string path, std::size_t limit)
    : path_(std::move(path)), limit_(limit), file_(std::fopen(path_.c_str(), "w")) {}

BoundedLogSink::~BoundedLogSink() {
    writeRepeats();
    if (file_ != nullptr) std::fclose(file_);
}

void BoundedLogSink::write(std::string_view line) {
    if (hasLast_ && line == last_) {
        ++repeats_;
        return;
    }
    // The count must go out before the new line, since its text refers to the line above.
    writeRepeats();
    emit(line);
    last_.assign(line);
    hasLast_ = true;
}

void BoundedLogSink::writeRepeats() {
    if (repeats_ == 0) return;
    emit("(the line above, " + std::to_string(repeats_) + " more time" + (repeats_ == 1 ? "" : "s") + ")");
    repeats_ = 0;
}

void BoundedLogSink::emit(std::string_view text) {
    if (file_ == nullptr) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
    // Flushed by hand so a crash or kill still leaves the log readable.
    std::fflush(file_);
    bytes_ += text.size() + 1;
    // Tested after writing, so no line is split between two files.
    if (bytes_ >= limit_) rotate();
}

void BoundedLogSink::rotate() {
    std::fclose(file_);
    const std::string older = path_ + ".1";
    std::remove(older.c_str());
    std::rename(path_.c_str(), older.c_str());
    file_ = std::fopen(path_.c_str(), "w");
    bytes_ = 0;
}

}  // namespace motolane
