#pragma once

#include <string>

namespace motolane {

// The GLSL ES 3.00 sources of the renderer, kept in code so the game ships no
// shader files and WebGL 2 can take the very same text.
struct Shaders {
    static const char* const sceneVertex;
    static const char* const sceneFragment;
    // The scene fragment shader built for one MeshSurface and a fixed number
    // of lamps (0 to SceneCollector::maxLights).
    static std::string sceneFragmentFor(int surface, int lamps);
    static const char* const skyVertex;
    static const char* const skyFragment;
    static const char* const groundVertex;
    static const char* const groundFragment;
    static const char* const haloVertex;
    static const char* const haloFragment;
    static const char* const shadowVertex;
    static const char* const shadowFragment;
    static const char* const rainVertex;
    static const char* const rainFragment;
    static const char* const streakVertex;
    static const char* const streakFragment;
    static const char* const uiVertex;
    static const char* const uiFragment;
};

}  // namespace motolane
