#pragma once

#include <string>

namespace motolane {

// Where an installed game's own files are: under share/motolane beside the
// bin folder of the running binary, wherever the prefix is, so a moved or
// unpacked copy needs no paths built in.
namespace InstalledData {
// The folder with the game's fonts: the installed copy's when there is
// one, the system's DejaVu folder otherwise (a build run from its tree).
std::string fontDirectory();
}  // namespace InstalledData

}  // namespace motolane
