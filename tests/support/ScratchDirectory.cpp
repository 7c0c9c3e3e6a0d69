/*
 * Creates a uniquely named temporary directory and removes it again unless it was kept.
 */
#include "tests/support/ScratchDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace test_support {

ScratchDirectory::ScratchDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = buffer.data();
}

ScratchDirectory::~ScratchDirectory() {
    if (kept_) return;
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
