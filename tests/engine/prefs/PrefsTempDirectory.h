#pragma once

#include <filesystem>
#include <string>

namespace motolane::prefs_tests {

// A fresh directory under the system temp dir, removed with everything in it.
class PrefsTempDirectory {
public:
    PrefsTempDirectory();
    ~PrefsTempDirectory();
    PrefsTempDirectory(const PrefsTempDirectory&) = delete;
    PrefsTempDirectory& operator=(const PrefsTempDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace motolane::prefs_tests
