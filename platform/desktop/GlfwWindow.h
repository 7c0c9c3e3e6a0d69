#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vec2.h"
#include "engine/services/Log.h"
#include "platform/common/GamepadState.h"

struct GLFWwindow;

namespace motolane {

// A GLFW window with an OpenGL ES 3.0 context made current on the calling
// thread. Its own framebuffer is never multisampled: the renderer smooths the
// scene in a target of its own once it knows what draws it, so the window is
// made only once, also on a software renderer. It feeds key, mouse and resize events to the callbacks during
// pollEvents(); F11 switches between a window and full screen by itself.
class GlfwWindow {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        std::string title = "motolane";
        bool visible = true;
        bool vsync = true;
    };

    // Why no window can be opened here, checked before touching GLFW: no X11
    // or Wayland display in the environment.
    static std::optional<std::string> displayProblem();

    explicit GlfwWindow(const Settings& settings);
    ~GlfwWindow();
    GlfwWindow(const GlfwWindow&) = delete;
    GlfwWindow& operator=(const GlfwWindow&) = delete;

    bool ok() const { return window_ != nullptr; }
    // Mesa's CPU rasterisers, where multisampling and every pixel cost the most.
    bool softwareRenderer() const { return softwareRenderer_; }
    const std::string& error() const { return error_; }

    bool shouldClose() const;
    void pollEvents();
    void swapBuffers();
    void setVsync(bool on);
    void toggleFullscreen();
    bool fullscreen() const;
    // The window's size in screen coordinates, as Settings gives it.
    std::pair<int, int> windowSize() const;
    int framebufferWidth() const;
    int framebufferHeight() const;
    // A cursor position in window coordinates as framebuffer pixels from the
    // lower-left corner, the way the input service counts.
    Vec2 toScreen(double x, double y) const;
    GamepadState gamepad() const;

    // GLFW key code, pressed (true) or released; repeats are not reported.
    std::function<void(int, bool)> onKey;
    // Screen position (see toScreen) and whether the left button went down.
    std::function<void(Vec2, bool)> onMouseButton;
    std::function<void(Vec2)> onMouseMove;

private:
    static void keyCallback(GLFWwindow* window, int key, int scancode, int action, int mods);
    static void mouseButtonCallback(GLFWwindow* window, int button, int action, int mods);
    static void cursorCallback(GLFWwindow* window, double x, double y);

    GLFWwindow* window_ = nullptr;
    std::string error_;
    int windowedX_ = 0;
    int windowedY_ = 0;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    bool softwareRenderer_ = false;
    bool vsync_ = true;
};

}  // namespace motolane
