/*
 * Builds the scene's shader programs on demand and keeps them in a table by surface and lamp
 * count; the constructor fills the entries for no lamp and one lamp and keeps the first error it
 * meets.
 */
#include "render/ScenePrograms.h"

#include <algorithm>

#include "render/Shaders.h"

namespace motolane {

ScenePrograms::ScenePrograms() {
    for (std::size_t surface = 0; surface < surfaces; ++surface) {
        for (int lamps : {0, 1}) {
            const ShaderProgram& program = get(static_cast<MeshSurface>(surface), lamps);
            if (!program.valid() && error_.empty()) error_ = program.error();
        }
    }
}

ShaderProgram& ScenePrograms::get(MeshSurface surface, int lamps) {
    const auto count = static_cast<std::size_t>(std::clamp(lamps, 0, maxLamps));
    // A reference into the table, so the program built below stays there for later calls.
    auto& program = programs_.at(static_cast<std::size_t>(surface)).at(count);
    if (!program) {
        const std::string fragment = Shaders::sceneFragmentFor(static_cast<int>(surface), static_cast<int>(count));
        program = std::make_unique<ShaderProgram>("scene", Shaders::sceneVertex, fragment.c_str());
    }
    return *program;
}

}  // namespace motolane
