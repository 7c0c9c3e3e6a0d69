#pragma once

#include <array>
#include <memory>
#include <string>

#include "render/MeshLibrary.h"
#include "render/ShaderProgram.h"

namespace motolane {

// The scene's shader programs, one for each mesh surface and number of lamps
// lighting the frame. A software renderer pays for every lamp a shader could
// loop over on every pixel, so a frame with none takes a program without the
// loop. Those without lamps and with one (the bike's headlight) are built at
// once; the rest when a frame first needs them.
class ScenePrograms {
public:
    static constexpr int maxLamps = 8;

    ScenePrograms();
    ScenePrograms(const ScenePrograms&) = delete;
    ScenePrograms& operator=(const ScenePrograms&) = delete;

    bool valid() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The program for a surface lit by this many lamps (clamped to 0..maxLamps).
    ShaderProgram& get(MeshSurface surface, int lamps);

private:
    static constexpr std::size_t surfaces = 3;
    std::array<std::array<std::unique_ptr<ShaderProgram>, maxLamps + 1>, surfaces> programs_;
    std::string error_;
};

}  // namespace motolane
