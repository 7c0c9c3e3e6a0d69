/*
 * Creates the directory in the constructor and deletes its tree in the destructor.
 */
#include "tests/engine/prefs/PrefsTempDirectory.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace motolane::prefs_tests {

PrefsTempDirectory::PrefsTempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "motolane-prefs-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable, NUL-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = buffer.data();
}

PrefsTempDirectory::~PrefsTempDirectory() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace motolane::prefs_tests
