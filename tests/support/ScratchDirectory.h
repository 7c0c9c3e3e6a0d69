#pragma once

#include <filesystem>
#include <string>

namespace test_support {

// A fresh directory under the system temp dir, removed with everything in it.
// Its name comes from mkdtemp, so test processes that ctest runs side by side
// never share one (addresses and seeds repeat from process to process).
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix = "motolane-");
    ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent);
    // /dev/shm where the machine has one, else the temp dir: for tests of many
    // short-lived files that are about locking, not about the disk's syncs.
    static std::filesystem::path memoryFolder();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // Leaves the directory on disk, so what a failed test wrote can be read.
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

}  // namespace test_support
