/*
 * Turns a request path into the bytes and content type of a file under one root folder, or into
 * nothing. The constructor stores the root in canonical form, because resolve compares it part by
 * part with the canonical path of the wanted file. read goes through resolve first, so the text
 * checks, the link check and the size limit all come before a file is opened. An unusable root
 * leaves root_ empty, and then no path resolves.
 */
#include "server/http/SiteFiles.h"

#include <fstream>
#include <map>
#include <sstream>

namespace motolane {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestFile = 64u * 1024u * 1024u;

// Judges the text alone, before the disk is touched. Only a whole part equal to ".." is refused,
// so "/a..b.js" passes while "/a/../b.js" does not.
bool plainPath(const std::string& path) {
    if (path.empty() || path.front() != '/') return false;
    for (char c : path) {
        if (c == '\0' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    }
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == "..") return false;
    }
    return true;
}

// Compares whole path parts, not characters: with root /srv/site, the file /srv/site-old/a.js is
// outside although its text begins the same.
bool inside(const fs::path& root, const fs::path& file) {
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end(); ++r, ++f) {
        if (f == file.end() || *r != *f) return false;
    }
    return true;
}

}  // namespace

SiteFiles::SiteFiles(fs::path root) {
    std::error_code error;
    if (!root.empty() && fs::is_directory(root, error)) root_ = fs::canonical(root, error);
    if (error) root_.clear();
}

std::optional<fs::path> SiteFiles::resolve(const std::string& requestPath) const {
    if (root_.empty() || !plainPath(requestPath)) return std::nullopt;
    // relative_path drops the leading slash. Without that, joining an absolute path would replace
    // root_ instead of extending it. For "/" nothing is left, so the candidate is the root itself
    // and becomes its index.html.
    fs::path candidate = root_ / fs::path(requestPath).relative_path();
    std::error_code error;
    if (fs::is_directory(candidate, error)) candidate /= "index.html";
    // The real path, links followed, must still lie inside the site.
    const fs::path real = fs::canonical(candidate, error);
    // canonical fails on a path that does not exist, so a missing file ends here too.
    if (error || !inside(root_, real) || !fs::is_regular_file(real, error)) return std::nullopt;
    if (fs::file_size(real, error) > kLargestFile || error) return std::nullopt;
    return real;
}

std::optional<SiteFiles::File> SiteFiles::read(const std::string& requestPath) const {
    const auto path = resolve(requestPath);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream body;
    body << in.rdbuf();
    return File{body.str(), contentTypeOf(*path)};
}

// Looks at the last extension only, in its exact case: "app.min.js" counts as ".js", while "A.PNG"
// falls to the general binary type.
std::string SiteFiles::contentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> kTypes = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        {".wasm", "application/wasm"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".ttf", "font/ttf"},
        {".txt", "text/plain; charset=utf-8"},
    };
    const auto found = kTypes.find(file.extension().string());
    return found != kTypes.end() ? found->second : "application/octet-stream";
}

}  // namespace motolane
