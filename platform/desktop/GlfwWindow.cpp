/*
 * Wraps one GLFW window and its OpenGL ES context. The constructor checks for a display, starts
 * GLFW, creates the window and registers static callbacks, which find the object again through the
 * window's user pointer. pollEvents() runs those callbacks, and they pass events on to the public
 * std::function members, with pointer positions converted by toScreen(). A failed step leaves
 * window_ null and the reason in error_, so ok() has to be checked before the methods that use the
 * window.
 */
#include "platform/desktop/GlfwWindow.h"

#include <cstdlib>
#include <cstring>

#include <GLFW/glfw3.h>

#include "render/Gl.h"

namespace motolane {

namespace {

// GLFW's error callback gets no user pointer, so the text waits here until the constructor adds it
// to error_. A newer error overwrites an older one.
std::string lastGlfwError;

void recordError(int /*code*/, const char* description) {
    lastGlfwError = description != nullptr ? description : "unknown";
}

// A variable that is set but empty counts as missing.
bool hasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// Needs a current context, so it runs after glfwMakeContextCurrent(). It looks for a substring
// because the driver's name may carry more details; without a name the answer is false.
bool isSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (name == nullptr) return false;
    return std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr ||
           std::strstr(name, "swrast") != nullptr;
}

GLFWwindow* tryCreate(const GlfwWindow::Settings& s, int contextApi) {
    // Hints stay set in GLFW between calls, so each attempt starts again from the defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, contextApi);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_VISIBLE, s.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_DEPTH_BITS, 24);
    return glfwCreateWindow(s.width, s.height, s.title.c_str(), nullptr, nullptr);
}

}  // namespace

std::optional<std::string> GlfwWindow::displayProblem() {
    if (hasEnvironment("DISPLAY") || hasEnvironment("WAYLAND_DISPLAY")) return std::nullopt;
    return "no display to open a window on (DISPLAY and WAYLAND_DISPLAY are not set)";
}

GlfwWindow::GlfwWindow(const Settings& settings) : vsync_(settings.vsync) {
    if (auto problem = displayProblem()) {
        error_ = *problem;
        return;
    }
    glfwSetErrorCallback(recordError);
    if (glfwInit() != GLFW_TRUE) {
        error_ = "the window system could not be started: " + lastGlfwError;
        // A failed glfwInit() cleans up after itself, so no glfwTerminate() is needed.
        return;
    }
    // EGL first: Mesa offers OpenGL ES through it on X11 and Wayland alike.
    window_ = tryCreate(settings, GLFW_EGL_CONTEXT_API);
    // Falls back to the window system's native way of creating a context.
    if (window_ == nullptr) window_ = tryCreate(settings, GLFW_NATIVE_CONTEXT_API);
    if (window_ == nullptr) {
        error_ = "no OpenGL ES 3.0 window could be opened: " + lastGlfwError;
        // The destructor returns early when window_ is null, so GLFW has to be shut down here.
        glfwTerminate();
        return;
    }
    // Reading the renderer's name and setting the swap interval both act on the current context,
    // so this comes before them.
    glfwMakeContextCurrent(window_);
    softwareRenderer_ = isSoftwareRenderer();
    // The callbacks get back to this object through the stored address, so it must stay where it
    // is; the deleted copy operations help to ensure that.
    glfwSetWindowUserPointer(window_, this);
    glfwSwapInterval(vsync_ ? 1 : 0);
    glfwSetKeyCallback(window_, keyCallback);
    glfwSetMouseButtonCallback(window_, mouseButtonCallback);
    glfwSetCursorPosCallback(window_, cursorCallback);
}

GlfwWindow::~GlfwWindow() {
    if (window_ == nullptr) return;
    glfwDestroyWindow(window_);
    glfwTerminate();
}

bool GlfwWindow::shouldClose() const { return glfwWindowShouldClose(window_) == GLFW_TRUE; }

void GlfwWindow::pollEvents() { glfwPollEvents(); }

void GlfwWindow::swapBuffers() { glfwSwapBuffers(window_); }

void GlfwWindow::setVsync(bool on) {
    vsync_ = on;
    glfwSwapInterval(on ? 1 : 0);
}

// A window that has a monitor is in full screen. Going back uses the position and size stored on
// the way in; without a primary monitor nothing changes.
void GlfwWindow::toggleFullscreen() {
    if (glfwGetWindowMonitor(window_) != nullptr) {
        glfwSetWindowMonitor(window_, nullptr, windowedX_, windowedY_, windowedWidth_, windowedHeight_, GLFW_DONT_CARE);
    } else {
        GLFWmonitor* monitor = glfwGetPrimaryMonitor();
        if (monitor == nullptr) return;
        // Stored before the switch, because afterwards GLFW would report the full-screen geometry.
        glfwGetWindowPos(window_, &windowedX_, &windowedY_);
        glfwGetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        const GLFWvidmode* mode = glfwGetVideoMode(monitor);
        glfwSetWindowMonitor(window_, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
    }
    // Applied again so that the vsync choice also holds after the switch.
    glfwSwapInterval(vsync_ ? 1 : 0);
}

bool GlfwWindow::fullscreen() const { return glfwGetWindowMonitor(window_) != nullptr; }

std::pair<int, int> GlfwWindow::windowSize() const {
    int w = 0;
    int h = 0;
    glfwGetWindowSize(window_, &w, &h);
    return {w, h};
}

int GlfwWindow::framebufferWidth() const {
    int w = 0;
    int h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return w;
}

int GlfwWindow::framebufferHeight() const {
    int w = 0;
    int h = 0;
    glfwGetFramebufferSize(window_, &w, &h);
    return h;
}

// Scales by framebuffer size over window size, then flips y. With a 1280x720 window and a
// 2560x1440 framebuffer, cursor (100, 50) becomes (200, 1440 - 100) = (200, 1340). A window size
// of 0 is replaced by 1 to avoid dividing by zero.
Vec2 GlfwWindow::toScreen(double x, double y) const {
    int windowWidth = 1;
    int windowHeight = 1;
    glfwGetWindowSize(window_, &windowWidth, &windowHeight);
    const float sx = static_cast<float>(framebufferWidth()) / static_cast<float>(windowWidth > 0 ? windowWidth : 1);
    const float sy = static_cast<float>(framebufferHeight()) / static_cast<float>(windowHeight > 0 ? windowHeight : 1);
    return {static_cast<float>(x) * sx, static_cast<float>(framebufferHeight()) - static_cast<float>(y) * sy};
}

GamepadState GlfwWindow::gamepad() const {
    GamepadState pad;
    // The first slot with a readable gamepad wins; if there is none, the default GamepadState is
    // returned.
    for (int id = GLFW_JOYSTICK_1; id <= GLFW_JOYSTICK_LAST; ++id) {
        GLFWgamepadstate state;
        if (glfwJoystickIsGamepad(id) != GLFW_TRUE || glfwGetGamepadState(id, &state) != GLFW_TRUE) continue;
        pad.connected = true;
        pad.leftX = state.axes[GLFW_GAMEPAD_AXIS_LEFT_X];
        // Triggers rest at -1 and pull to 1.
        pad.leftTrigger = (state.axes[GLFW_GAMEPAD_AXIS_LEFT_TRIGGER] + 1.0f) * 0.5f;
        pad.rightTrigger = (state.axes[GLFW_GAMEPAD_AXIS_RIGHT_TRIGGER] + 1.0f) * 0.5f;
        pad.south = state.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS;
        pad.north = state.buttons[GLFW_GAMEPAD_BUTTON_Y] == GLFW_PRESS;
        pad.start = state.buttons[GLFW_GAMEPAD_BUTTON_START] == GLFW_PRESS;
        break;
    }
    return pad;
}

void GlfwWindow::keyCallback(GLFWwindow* window, int key, int /*scancode*/, int action, int /*mods*/) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    // Without dropping repeats, a held key would be reported as released, since action would not
    // equal GLFW_PRESS.
    if (self == nullptr || action == GLFW_REPEAT) return;
    if (key == GLFW_KEY_F11 && action == GLFW_PRESS) self->toggleFullscreen();
    if (self->onKey) self->onKey(key, action == GLFW_PRESS);
}

void GlfwWindow::mouseButtonCallback(GLFWwindow* window, int button, int action, int /*mods*/) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    if (self == nullptr || button != GLFW_MOUSE_BUTTON_LEFT || !self->onMouseButton) return;
    double x = 0.0;
    double y = 0.0;
    // GLFW's button event carries no position, so the cursor is asked for it.
    glfwGetCursorPos(window, &x, &y);
    self->onMouseButton(self->toScreen(x, y), action == GLFW_PRESS);
}

void GlfwWindow::cursorCallback(GLFWwindow* window, double x, double y) {
    auto* self = static_cast<GlfwWindow*>(glfwGetWindowUserPointer(window));
    if (self == nullptr || !self->onMouseMove) return;
    self->onMouseMove(self->toScreen(x, y));
}

}  // namespace motolane
