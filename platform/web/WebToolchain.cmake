# Settings of the browser build (emcmake cmake --preset web), read by the top
# CMakeLists before any layer is made.
set(MOTOLANE_DESKTOP OFF CACHE BOOL "" FORCE)
set(MOTOLANE_BENCH OFF CACHE BOOL "" FORCE)

# Debian's emscripten ships <experimental/coroutine> only; the shim comes first.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)

# Header-only libraries from Debian, seen through a folder of their own: the
# whole of /usr/include would bring the host's C library in.
set(MOTOLANE_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${MOTOLANE_HOST_INCLUDE})
foreach(dir nlohmann CLI stb)
  if(EXISTS /usr/include/${dir} AND NOT EXISTS ${MOTOLANE_HOST_INCLUDE}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${MOTOLANE_HOST_INCLUDE}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${MOTOLANE_HOST_INCLUDE})
include_directories(SYSTEM ${MOTOLANE_HOST_INCLUDE})

# Its clang finds the coroutine machinery under std::experimental and says so
# on every routine; that is the shim above working, not a fault of our code.
add_compile_options(-Wno-deprecated-experimental-coroutine)
