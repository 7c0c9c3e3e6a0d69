#pragma once

#include <memory>

#include "engine/ui/TextAlignment.h"
#include "render/FontSet.h"
#include "render/Gl.h"
#include "render/ShaderProgram.h"
#include "render/UiBatch.h"

namespace motolane {

class Button;
class Image;
class Runtime;
class Slider;
class Dial;
class FrameEasing;
class Text;
class UIElement;
class UiEventSystem;
struct CameraView;
struct UiDrawItem;

// Draws the canvases of the UI model over the scene, back to front as the
// event system orders them, so what is drawn on top is what a press hits:
// panels, buttons (darker and lower while held, faded while not
// interactable), sliders and text; then the world's 3D labels facing the
// screen. Needs a current OpenGL ES 3 context.
class UiRenderer {
public:
    explicit UiRenderer(const std::string& fontDirectory = FontSet::defaultDirectory, Log log = Log{});
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    bool valid() const { return shader_->valid(); }
    const std::string& error() const { return shader_->error(); }
    bool hasFont() const { return fonts_.ready(); }

    // camera: the view the 3D labels are placed with; none skips them.
    void draw(Runtime& runtime, int width, int height, const CameraView* camera, FrameEasing* easing = nullptr);
    int drawCalls() const { return batch_.drawCalls(); }

private:
    struct Look;
    void drawItem(const UiDrawItem& item);
    void drawImage(const Image& image, const Rect& screen, const Look& look);
    void drawButton(const Button& button, const Rect& screen, const Look& look);
    void drawSlider(const Slider& slider, const Rect& screen, const Look& look);
    void drawDial(const Dial& dial, const Rect& screen, const Look& look);
    void drawText(const Text& text, const Rect& screen, const Look& look);
    void drawLabels(Runtime& runtime, int width, int height, const CameraView& camera, FrameEasing* easing);
    void drawString(const std::string& text, const FontFace& face, float pixels, const Rect& box,
                    TextAlignment alignment, const Colour& colour, bool wrap, bool atPoint);
    static Look lookOf(const UIElement& element);

    FontSet fonts_;
    std::unique_ptr<ShaderProgram> shader_;
    UiBatch batch_;
    GLuint atlas_ = 0;
};

}  // namespace motolane
