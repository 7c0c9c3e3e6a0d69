/*
 * Makes a uniquely named folder for a test and deletes it with the object, unless keep() was
 * called.
 */
#include "tests/support/ScratchDirectory.h"

#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace test_support {

ScratchDirectory::ScratchDirectory(const std::string& prefix)
    : ScratchDirectory(prefix, std::filesystem::temp_directory_path()) {}

ScratchDirectory::ScratchDirectory(const std::string& prefix, const std::filesystem::path& parent) {
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    // mkdtemp overwrites the six X's in place, so it needs a writable, null-terminated copy;
    // `pattern` stays whole for the error message.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = buffer.data();
}

std::filesystem::path ScratchDirectory::memoryFolder() {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code error;
    // The folder must be writable as well as present.
    if (std::filesystem::is_directory(shm, error) && access(shm.c_str(), W_OK) == 0) return shm;
    return std::filesystem::temp_directory_path();
}

ScratchDirectory::~ScratchDirectory() {
    if (kept_) return;
    // The error-code overload reports a failed removal without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
