#pragma once

#include <string>

namespace motolane {

// The GLSL ES 3.00 sources of the renderer, kept in code so the game ships no
// shader files and WebGL 2 can take the very same text.
namespace Shaders {
extern const char* const sceneVertex;
extern const char* const sceneFragment;
// The scene fragment shader built for one MeshSurface and a fixed number
// of lamps (0 to SceneCollector::maxLights).
std::string sceneFragmentFor(int surface, int lamps);
extern const char* const skyVertex;
extern const char* const skyFragment;
extern const char* const groundVertex;
extern const char* const groundFragment;
extern const char* const haloVertex;
extern const char* const haloFragment;
extern const char* const shadowVertex;
extern const char* const shadowFragment;
extern const char* const rainVertex;
extern const char* const rainFragment;
extern const char* const streakVertex;
extern const char* const streakFragment;
extern const char* const uiVertex;
extern const char* const uiFragment;
}  // namespace Shaders

}  // namespace motolane
