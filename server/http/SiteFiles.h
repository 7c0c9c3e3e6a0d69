#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace motolane {

// The browser game's files, read from one folder. A request path resolves
// only to a regular file inside that folder: "..", links that lead out and
// odd characters all end as "not found".
class SiteFiles {
public:
    struct File {
        std::string body;
        std::string contentType;
    };

    explicit SiteFiles(std::filesystem::path root);
    bool available() const { return !root_.empty(); }
    const std::filesystem::path& root() const { return root_; }
    std::optional<File> read(const std::string& requestPath) const;
    static std::string contentTypeOf(const std::filesystem::path& file);

private:
    std::optional<std::filesystem::path> resolve(const std::string& requestPath) const;
    std::filesystem::path root_;
};

}  // namespace motolane
