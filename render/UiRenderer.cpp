/*
 * Draws one UI frame through a single batch: first the labels that stand in the world, then the
 * event system's draw list in its order, so the canvases cover the labels. For a listed element a
 * Look is worked out from its canvas scale and the button it sits on, and a method chosen by the
 * element's type turns it into rounded rectangles, bars and glyphs. The fonts share one atlas
 * texture, uploaded once in the constructor, which therefore needs a current GL context. draw
 * leaves depth testing, face culling and blending off.
 */
#include "render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dial.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/UiEventSystem.h"
#include "render/FrameEasing.h"
#include "render/SceneDrawList.h"
#include "render/Shaders.h"
#include "render/TextLayout.h"

namespace motolane {

// How an element is drawn given the button it belongs to: moved down and
// darkened while the button is held, faded while it cannot be pressed.
struct UiRenderer::Look {
    // Factor from the sizes used in this code to screen pixels, taken from the canvas; it stays 1
    // without one.
    float scale = 1.0f;
    // Already scaled to screen pixels.
    float pressOffset = 0.0f;
    float shade = 1.0f;
    // Multiplies the alpha; a value below 1 also turns on the greying in apply.
    float fade = 1.0f;
    bool onButton = false;

    // Fading pulls the colour 60% of the way to its own average before the alpha drops. With a
    // fade of 0.45, opaque (1, 0, 0.2) has the average 0.4 and becomes (0.64, 0.24, 0.32) at alpha
    // 0.45.
    Colour apply(Colour c) const {
        if (fade < 1.0f) {
            const float grey = (c.r + c.g + c.b) / 3.0f;
            c = {c.r + (grey - c.r) * 0.6f, c.g + (grey - c.g) * 0.6f, c.b + (grey - c.b) * 0.6f, c.a};
        }
        return {c.r * shade, c.g * shade, c.b * shade, c.a * fade};
    }
    // Screen y points up, so subtracting moves the rectangle down; its size stays the same.
    Rect place(Rect r) const { return {{r.min.x, r.min.y - pressOffset}, {r.max.x, r.max.y - pressOffset}}; }
};

namespace {

constexpr float buttonRadius = 14.0f;
constexpr float roundedRadius = 14.0f;

// The search starts at the element's own object, so a button finds itself, and ends at the nearest
// canvas, so a button above a nested canvas has no say over what is inside it. Null when there is
// none.
const Button* owningButton(const UIElement& element) {
    for (const GameObject* o = &element.gameObject(); o != nullptr; o = o->parent()) {
        if (const Button* b = o->getComponent<Button>()) return b;
        if (o->getComponent<Canvas>() != nullptr) break;
    }
    return nullptr;
}

// No sprite means square corners, the three round names give half the shorter side, and any other
// sprite gets the standard radius.
float radiusFor(const std::string& sprite, const Rect& screen, float scale) {
    if (sprite.empty()) return 0.0f;
    if (sprite == "circle" || sprite == "round" || sprite == "pill")
        return std::min(screen.width(), screen.height()) * 0.5f;
    return roundedRadius * scale;
}

}  // namespace

UiRenderer::UiRenderer(const std::string& fontDirectory, Log log)
    : fonts_(fontDirectory, log),
      shader_(std::make_unique<ShaderProgram>("ui", Shaders::uiVertex, Shaders::uiFragment)) {
    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // The atlas has one byte per pixel. With the default alignment of 4, GL would expect padded
    // rows and skew an atlas whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const AtlasBitmap& atlas = fonts_.atlas();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.pixels().data());
    // The default minifying filter needs mipmaps, and none are uploaded; without this line the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() { glDeleteTextures(1, &atlas_); }

UiRenderer::Look UiRenderer::lookOf(const UIElement& element) {
    Look look;
    if (const Canvas* canvas = element.canvas()) look.scale = canvas->scaleFactor();
    if (const Button* button = owningButton(element)) {
        look.onButton = true;
        // Tested before the held state, so a button that is held but not interactable is faded and
        // stays in place.
        if (!button->interactable) {
            look.fade = 0.45f;
        } else if (button->isPressed()) {
            look.pressOffset = 2.0f * look.scale;
            look.shade = 0.78f;
        }
    }
    return look;
}

void UiRenderer::draw(Runtime& runtime, int width, int height, const CameraView* camera, FrameEasing* easing) {
    if (!valid() || width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: alpha 0.5 over 1 gives 0.5
    // + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_.begin(*shader_, atlas_, width, height);
    if (camera != nullptr) drawLabels(runtime, width, height, *camera, easing);
    batch_.setClip(Rect::unbounded());
    // The event system's list is the one presses are tested against.
    std::unique_ptr<UiEventSystem> own;
    const UiEventSystem* events = nullptr;
    if (const Input* input = runtime.services().input()) {
        events = &input->ui();
    } else {
        // Held by a variable outside this branch, because events points into it until the loop
        // below is done.
        own = std::make_unique<UiEventSystem>(runtime);
        events = own.get();
    }
    for (const UiDrawItem& item : events->drawList()) drawItem(item);
    batch_.end();
    glDisable(GL_BLEND);
}

// The clip is set before anything is added, as it applies to the quads that follow. An element of
// none of these types draws nothing.
void UiRenderer::drawItem(const UiDrawItem& item) {
    batch_.setClip(item.clip);
    const Look look = lookOf(*item.element);
    if (const auto* button = dynamic_cast<const Button*>(item.element)) {
        drawButton(*button, item.screenRect, look);
    } else if (const auto* image = dynamic_cast<const Image*>(item.element)) {
        drawImage(*image, item.screenRect, look);
    } else if (const auto* slider = dynamic_cast<const Slider*>(item.element)) {
        drawSlider(*slider, item.screenRect, look);
    } else if (const auto* text = dynamic_cast<const Text*>(item.element)) {
        drawText(*text, item.screenRect, look);
    } else if (const auto* dial = dynamic_cast<const Dial*>(item.element)) {
        drawDial(*dial, item.screenRect, look);
    }
}

void UiRenderer::drawImage(const Image& image, const Rect& screen, const Look& look) {
    const Rect placed = look.place(screen);
    batch_.rect(placed, look.apply(image.colour), radiusFor(image.sprite, placed, look.scale));
}

void UiRenderer::drawButton(const Button& button, const Rect& screen, const Look& look) {
    const Rect placed = look.place(screen);
    // Buttons are rounded unless their sprite asks for square corners or a disc.
    const float half = std::min(placed.width(), placed.height()) * 0.5f;
    // Capped at half the shorter side: at scale 2 the radius would be 28, but a button 40 pixels
    // high gets 20.
    float radius = std::min(buttonRadius * look.scale, half);
    if (button.sprite == "square") radius = 0.0f;
    if (button.sprite == "circle" || button.sprite == "round" || button.sprite == "pill") radius = half;
    // A held button has moved down onto its shadow, so none is drawn. Otherwise the shadow goes in
    // first and the face covers all but its lower edge and blur.
    if (look.pressOffset == 0.0f && button.colour.a > 0.0f) {
        const Rect shadow{{screen.min.x + 1.0f, screen.min.y - 3.0f * look.scale},
                          {screen.max.x - 1.0f, screen.max.y - 1.0f}};
        batch_.rect(shadow, {0, 0, 0, 0.35f * button.colour.a * look.fade}, radius, UiQuadMode::Shadow,
                    4.0f * look.scale);
    }
    batch_.rect(placed, look.apply(button.colour), radius, UiQuadMode::ButtonFace, 2.0f * look.scale);
}

void UiRenderer::drawSlider(const Slider& slider, const Rect& screen, const Look& base) {
    Look look = base;
    // The look knows about buttons, not about the slider's own state. The fade is set rather than
    // multiplied, so a slider on a disabled button is not faded twice.
    if (!slider.interactable) look.fade = 0.45f;
    const float h = screen.height();
    const float trackHalf = std::max(h * 0.18f, 2.0f);
    const float knob = h * 0.45f;
    // The handle's centre travels one knob radius short of both ends, which keeps the handle
    // inside the element. A slider 200 wide and 40 high has a knob radius of 18, so the centre
    // runs from 18 to 182 and stands at 100 for a value of one half.
    const float left = screen.min.x + knob;
    const float right = screen.max.x - knob;
    const float at = left + (right - left) * std::clamp(slider.normalizedValue(), 0.0f, 1.0f);
    const float cy = screen.centre().y;
    const Rect track{{screen.min.x, cy - trackHalf}, {screen.max.x, cy + trackHalf}};
    batch_.rect(track, look.apply(slider.trackColour), trackHalf);
    // The fill ends at the handle's centre, and the handle is drawn over it afterwards.
    batch_.rect({{screen.min.x, cy - trackHalf}, {at, cy + trackHalf}}, look.apply(slider.fillColour), trackHalf);
    const Rect handle{{at - knob, cy - knob}, {at + knob, cy + knob}};
    batch_.rect({{handle.min.x, handle.min.y - 2.0f * look.scale}, {handle.max.x, handle.max.y - 2.0f * look.scale}},
                {0, 0, 0, 0.35f * look.fade}, knob, UiQuadMode::Shadow, 3.0f * look.scale);
    batch_.rect(handle, look.apply(slider.handleColour), knob, UiQuadMode::ButtonFace, 1.5f * look.scale);
}

void UiRenderer::drawDial(const Dial& dial, const Rect& screen, const Look& look) {
    constexpr float degrees = 3.14159265f / 180.0f;
    const Vec2 pivot = dial.pivotIn(screen);
    const float r = dial.radiusIn(screen);
    if (r <= 0.0f) return;
    // Angles are in degrees, counted anticlockwise from the right, since y points up.
    auto at = [&pivot](float angle, float radius) {
        return pivot + Vec2{std::cos(angle * degrees), std::sin(angle * degrees)} * radius;
    };
    const float face = r + 6.0f * look.scale;
    batch_.rect({{pivot.x - face, pivot.y - face}, {pivot.x + face, pivot.y + face}}, look.apply(dial.faceColour),
                face);
    // Rounded to the nearest count, so a quotient of 9.9999 still gives 10 and, with the mark at
    // zero, 11 marks. A spacing of zero or less leaves just the mark at zero and avoids the
    // division.
    const int marks = dial.markEvery > 0.0f ? static_cast<int>(std::floor(dial.maxValue / dial.markEvery + 0.5f)) : 0;
    const float labelPixels = 20.0f * look.scale;
    for (int i = 0; i <= marks; ++i) {
        const float value = dial.markEvery * static_cast<float>(i);
        const float angle = dial.angleOf(value);
        // The small shift catches values that rounding left just under a multiple. With a label
        // every 20, 39.9999 leaves about 0.01 and is labelled, while 50 leaves 10.01 and is not.
        const bool labelled = dial.labelEvery > 0.0f && std::fmod(value + 0.01f, dial.labelEvery) < 0.1f;
        const Colour colour = look.apply(value >= dial.redFrom ? dial.warningColour : dial.markColour);
        const float inner = r - (labelled ? 14.0f : 8.0f) * look.scale;
        batch_.line(at(angle, inner), at(angle, r), (labelled ? 3.5f : 2.0f) * look.scale, colour);
        if (!labelled || !fonts_.ready()) continue;
        const Vec2 centre = at(angle, inner - 16.0f * look.scale);
        // The box serves to centre the number: wrapping is off, so a wider one runs over both
        // sides equally.
        const Rect box{{centre.x - 30.0f, centre.y - labelPixels * 0.6f},
                       {centre.x + 30.0f, centre.y + labelPixels * 0.6f}};
        drawString(std::to_string(static_cast<int>(value)), fonts_.regular(), labelPixels, box,
                   TextAlignment::MiddleCentre, colour, false, false);
    }
    const float needle = dial.angleOf(dial.value);
    // The needle starts a little behind the pivot and stops short of the rim; the hub is drawn
    // last to cover the place where it crosses the pivot.
    batch_.line(at(needle, -10.0f * look.scale), at(needle, r - 4.0f * look.scale), 5.0f * look.scale,
                look.apply(dial.needleColour));
    const float hub = 8.0f * look.scale;
    batch_.rect({{pivot.x - hub, pivot.y - hub}, {pivot.x + hub, pivot.y + hub}}, look.apply(dial.needleColour), hub);
}

void UiRenderer::drawText(const Text& text, const Rect& screen, const Look& look) {
    if (text.text.empty() || !fonts_.ready()) return;
    const float pixels = static_cast<float>(text.fontSize) * look.scale;
    // The limit is compared with the size before canvas scaling, so the choice of face does not
    // change with the screen.
    const FontFace& face = look.onButton || text.fontSize >= 28 ? fonts_.bold() : fonts_.regular();
    drawString(text.text, face, pixels, look.place(screen), text.alignment, look.apply(text.colour), true, false);
}

void UiRenderer::drawString(const std::string& text, const FontFace& face, float pixels, const Rect& box,
                            TextAlignment alignment, const Colour& colour, bool wrap, bool atPoint) {
    // In point mode just box.min is used, and wrap has no effect.
    const TextBlock block = atPoint ? TextLayout::atPoint(text, face, pixels, box.min, alignment)
                                    : TextLayout::inBox(text, face, pixels, box, alignment, wrap);
    // A dark rim keeps text readable over snow and sky; small text gets a
    // relatively wider one (in distance-field units), the smallest none.
    const float outline = pixels < 10.0f ? 0.0f : (pixels < 20.0f ? 0.24f : 0.16f);
    for (const PlacedGlyph& g : block.glyphs) {
        const GlyphQuad* q = face.quad(g.codepoint);
        // Glyphs without a picture, such as a space, can be skipped, because the layout has
        // already fixed the positions of those after them.
        if (q == nullptr || q->width <= 0.0f) continue;
        const float s = block.scale;
        const float left = g.x + q->offsetX * s;
        // Offsets are in the font's base size with y pointing down, hence the minus: a baseline at
        // 100, an offset of -30 and a scale of 0.5 put the top at 115.
        const float top = g.y - q->offsetY * s;
        batch_.glyph({{left, top - q->height * s}, {left + q->width * s, top}}, *q, colour, outline, 0.7f);
    }
}

void UiRenderer::drawLabels(Runtime& runtime, int width, int height, const CameraView& camera, FrameEasing* easing) {
    if (!fonts_.ready()) return;
    // Pixels covered by one world unit at depth 1. A projection term of 2 and a height of 1000
    // give 1000, so a label of size 0.5 at depth 20 is 25 pixels tall.
    const float focal = camera.projection(1, 1) * static_cast<float>(height) * 0.5f;
    for (GameObject* object : runtime.objects()) {
        if (!object->activeInHierarchy()) continue;
        for (const Text3D* label : object->getComponents<Text3D>()) {
            if (!label->isActiveAndEnabled() || label->text.empty() || label->colour.a <= 0.0f) continue;
            Vec3 world = runtime.drawnPosition(*object);
            // Labels ride with what they name between game frames.
            if (easing != nullptr) {
                // ease takes a rotation as well; the result is not used, since labels face the
                // screen.
                Quat turn = object->transform().rotation();
                easing->ease(object->id(), world, turn);
            }
            const auto clip = camera.viewProjection.transformHomogeneous(world);
            // The fourth component is the depth in front of the camera. Dropping points at or
            // before the near plane comes ahead of the divisions below, which would mirror a point
            // behind the camera onto the screen.
            if (clip[3] <= camera.nearClip || clip[3] > camera.farClip) continue;
            const float ndcX = clip[0] / clip[3];
            const float ndcY = clip[1] / clip[3];
            const float pixels = label->size * object->transform().lossyScale().y * focal / clip[3];
            if (pixels < 4.0f) continue;
            // Maps -1..1 to pixels: 0.5 across a width of 800 lands at 600.
            const Vec2 point{(ndcX * 0.5f + 0.5f) * static_cast<float>(width),
                             (ndcY * 0.5f + 0.5f) * static_cast<float>(height)};
            drawString(label->text, fonts_.bold(), pixels, {point, point}, label->alignment, label->colour, false,
                       true);
        }
    }
}

}  // namespace motolane
