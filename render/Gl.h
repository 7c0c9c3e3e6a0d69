#pragma once

// OpenGL ES 3.0, which desktop Mesa and WebGL 2 (through emscripten) both offer.
#include <GLES3/gl3.h>
