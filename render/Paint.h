#pragma once

namespace motolane {

// How a part of a mesh is coloured: its own colour, a shade of the renderer's
// colour, or a light that shines by itself.
struct Paint {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    // 0 keeps r, g, b; 1 multiplies them with the renderer's colour.
    float tint = 0.0f;
    float emissive = 0.0f;

    static constexpr Paint fixed(float red, float green, float blue) { return {red, green, blue, 0.0f, 0.0f}; }
    // The renderer's colour, darkened or brightened by a shade around 1.
    static constexpr Paint body(float shade = 1.0f) { return {shade, shade, shade, 1.0f, 0.0f}; }
    static constexpr Paint glow(float red, float green, float blue) { return {red, green, blue, 0.0f, 1.0f}; }
    // A lamp in the renderer's colour.
    static constexpr Paint bodyGlow() { return {1.0f, 1.0f, 1.0f, 1.0f, 1.0f}; }
};

// Colours several meshes share, so the vehicles look of one world.
namespace Palette {
inline constexpr Paint tyre = Paint::fixed(0.07f, 0.07f, 0.08f);
inline constexpr Paint rim = Paint::fixed(0.72f, 0.74f, 0.78f);
inline constexpr Paint chrome = Paint::fixed(0.82f, 0.84f, 0.88f);
inline constexpr Paint glass = Paint::fixed(0.10f, 0.14f, 0.20f);
inline constexpr Paint darkTrim = Paint::fixed(0.12f, 0.12f, 0.14f);
inline constexpr Paint headlamp = Paint::glow(1.0f, 0.96f, 0.82f);
inline constexpr Paint taillamp = Paint::glow(0.85f, 0.06f, 0.05f);
inline constexpr Paint amber = Paint::glow(1.0f, 0.62f, 0.08f);
inline constexpr Paint rider = Paint::fixed(0.14f, 0.15f, 0.18f);
inline constexpr Paint skin = Paint::fixed(0.80f, 0.60f, 0.46f);
inline constexpr Paint engine = Paint::fixed(0.32f, 0.33f, 0.36f);
}  // namespace Palette

}  // namespace motolane
