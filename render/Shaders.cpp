/*
 * Holds the GLSL ES 3.00 source for the scene, sky, ground, lamp halos, vehicle shadows, rain,
 * streaks and user interface. Each pass is a vertex and fragment pair whose in and out names and
 * types must agree, and whose attribute locations must match the buffers bound by the drawing
 * code. The noise and fog helpers are pasted into the fragment shaders that need them, so those
 * passes fade by one formula. The scene's fragment source is a template: sceneFragmentFor() writes
 * the surface kind and lamp count into it before it is compiled.
 */
#include "render/Shaders.h"

namespace motolane {

namespace {

// Value noise: a repeatable pseudo-random number at each whole-number corner, blended across the
// cell. At p = (2.5, 4.0) the result is the mean of the corners (2, 4) and (3, 4). The curve u has
// zero slope at the cell borders, so no creases show there. Being string literals, the macro joins
// the neighbouring source at compile time, and it must follow the precision line, since fragment
// shaders have no default precision for float.
#define GLSL_NOISE                                                                             \
    "float hash12(vec2 p) {\n"                                                                 \
    "    vec3 p3 = fract(vec3(p.xyx) * 0.1031);\n"                                             \
    "    p3 += dot(p3, p3.yzx + 33.33);\n"                                                     \
    "    return fract((p3.x + p3.y) * p3.z);\n"                                                \
    "}\n"                                                                                      \
    "float noise(vec2 p) {\n"                                                                  \
    "    vec2 i = floor(p);\n"                                                                 \
    "    vec2 f = fract(p);\n"                                                                 \
    "    vec2 u = f * f * (3.0 - 2.0 * f);\n"                                                  \
    "    return mix(mix(hash12(i), hash12(i + vec2(1.0, 0.0)), u.x),\n"                        \
    "               mix(hash12(i + vec2(0.0, 1.0)), hash12(i + vec2(1.0, 1.0)), u.x), u.y);\n" \
    "}\n"

// Gives 0 before uFog.x and 1 beyond uFog.y, with a smooth curve between. With fog from 100 to
// 300, a distance of 150 gives t = 0.25 and an amount of about 0.16, and 200 gives 0.5. The lower
// limit of 1.0 on the span avoids dividing by zero when both ends are equal. The macro also
// declares its two uniforms, so a shader that pastes it must not declare them again.
#define GLSL_FOG                                                                        \
    "uniform vec3 uFogColour;\n"                                                        \
    "uniform vec2 uFog;\n"                                                              \
    "float fogAmount(float distance) {\n"                                               \
    "    float t = clamp((distance - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);\n" \
    "    return t * t * (3.0 - 2.0 * t);\n"                                             \
    "}\n"

}  // namespace

// Each instance brings its model matrix as four columns in locations 4 to 7, because an attribute
// slot holds at most a vec4. The vertex colour's alpha says how far the instance colour tints it:
// 0 keeps the mesh's own colour, 1 multiplies fully. With x stretched by 2, the normal (1, 1, 0)
// becomes (1, 2, 0), which is still square to the stretched slope; its length is wrong, so the
// fragment shader normalizes it. vLocal stays unstretched for the surface patterns, and vScale
// carries the stretch of each axis.
const char* const Shaders::sceneVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aEmissive;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColour;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vAlbedo;
out float vEmissive;
out vec3 vLocal;
flat out vec3 vScale;
out float vOpacity;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vOpacity = iColour.a;
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 a0 = model[0].xyz;
    vec3 a1 = model[1].xyz;
    vec3 a2 = model[2].xyz;
    // The cofactor matrix turns normals right under any stretch, even a flat one.
    vNormal = mat3(cross(a1, a2), cross(a2, a0), cross(a0, a1)) * aNormal;
    vAlbedo = mix(aColour.rgb, aColour.rgb * iColour.rgb, aColour.a);
    vEmissive = aEmissive;
    vLocal = aPosition;
    vScale = vec3(length(a0), length(a1), length(a2));
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

// The surface function runs first and replaces the albedo; snow then covers what faces up, and
// light, reflection, glow and fog follow in that order. Fog comes last so that lamps and windows
// fade too. Lane dashes repeat every 16 units along z, 8 painted and 8 bare. Windows start above a
// height of 4.5, with shop fronts between 0.6 and 3.4. A lamp whose direction has w at or below
// -1.5 shines all round: no cosine goes below -1, so that range is free to mean no cone. wetMirror
// sharpens highlights towards an exponent of 90 and strengthens the reflection.
const char* const Shaders::sceneFragment =
    "#version 300 es\n"
    "precision highp float;\n" GLSL_NOISE GLSL_FOG R"(
// One program per surface and per number of lamps: a software renderer runs
// both sides of every branch and every turn of a loop it can unroll, so the
// road and window patterns must not cost the other meshes, nor eight lamps'
// light a frame that has none.
#ifndef SURFACE
#define SURFACE 0
#endif
#ifndef LAMPS
#define LAMPS 0
#endif
in vec3 vWorld;
in vec3 vNormal;
in vec3 vAlbedo;
in float vEmissive;
in vec3 vLocal;
flat in vec3 vScale;
in float vOpacity;
// 1 in the see-through pass, where the instance colour's alpha is the opacity.
uniform float uTranslucent;
uniform vec3 uCamera;
uniform vec3 uSunDirection;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uReflection;
// x: specular strength, y: exponent, z: snow may settle, w: unlit.
uniform vec4 uMaterial;
// A cool light on the edges facing away from the camera, so a dark bike
// keeps its outline on dark asphalt.
uniform float uRim;
uniform float uWetness;
uniform float uSnowCover;
uniform float uLitWindows;
#if LAMPS > 0
uniform vec4 uLampPosition[LAMPS];
uniform vec4 uLampColour[LAMPS];
uniform vec4 uLampDirection[LAMPS];
#endif
out vec4 fragColour;

float band(float d, float halfWidth, float aa) {
    return 1.0 - smoothstep(halfWidth - aa, halfWidth + aa, abs(d));
}

// Markings in road units: the road is 42 across, centred, whatever its stretch.
vec3 roadSurface(vec3 base, vec3 n, inout float wetMirror) {
    if (n.y < 0.5) return base * 0.75 + vec3(0.08);
    float x = vLocal.x * 42.0;
    float z = vWorld.z;
    float aa = fwidth(x) * 0.8 + 0.002;
    // Patches of wear and the asphalt's grit.
    float grain = noise(vWorld.xz * 0.09) * 0.6 + noise(vWorld.xz * 1.9) * 0.4;
    vec3 colour = base * (0.87 + 0.18 * grain);
    // Darker tyre tracks either side of each lane's middle.
    float lane = x < -10.9 ? -15.7 : (x < 0.19 ? -6.1 : (x < 11.1 ? 6.48 : 15.71));
    colour *= 1.0 - 0.07 * band(abs(x - lane) - 1.6, 0.6, 0.5);
    float za = fwidth(z / 16.0) + 0.002;
    float dash = smoothstep(0.0, za, fract(z / 16.0)) * (1.0 - smoothstep(0.5 - za, 0.5, fract(z / 16.0)));
    float paint = band(x + 10.9, 0.22, aa) * dash + band(x - 11.1, 0.22, aa) * dash;
    paint += band(x - 0.19 - 0.42, 0.14, aa) + band(x - 0.19 + 0.42, 0.14, aa);
    float fromEdge = 21.0 - abs(x);
    paint += band(fromEdge - 1.8, 0.25, aa);
    colour = mix(colour, colour * 1.12 + vec3(0.015), step(fromEdge, 1.55));
    float kerb = 1.0 - smoothstep(0.75 - aa, 0.75 + aa, fromEdge);
    float blocks = step(0.5, fract(z / 5.0));
    vec3 kerbColour = mix(vec3(0.72, 0.12, 0.1), vec3(0.9, 0.9, 0.88), blocks);
    colour = mix(colour, vec3(0.92, 0.92, 0.88), clamp(paint, 0.0, 1.0));
    colour = mix(colour, kerbColour, kerb);
    // Puddles where the asphalt dips.
    wetMirror = uWetness * (0.45 + 0.55 * smoothstep(0.55, 0.75, noise(vWorld.xz * 0.05 + 7.0))) * (1.0 - kerb);
    return colour * mix(1.0, 0.55, uWetness * (1.0 - clamp(paint, 0.0, 1.0) * 0.5));
}

// Windows in world units on the walls of a block: 4 wide, 3.6 high per floor.
vec3 buildingSurface(vec3 base, vec3 n, inout vec3 glow) {
    if (abs(n.y) > 0.5 || vLocal.y > 0.44) return base;
    float along = abs(n.x) > abs(n.z) ? vWorld.z : vWorld.x;
    float height = (vLocal.y + 0.5) * vScale.y;
    vec2 cell = vec2(along / 4.0, height / 3.6);
    vec2 f = fract(cell);
    float window = step(0.2, f.x) * step(f.x, 0.8) * step(0.3, f.y) * step(f.y, 0.85) * step(4.5, height);
    float shop = step(height, 3.4) * step(0.6, height) * step(0.06, f.x) * step(f.x, 0.94);
    float lit = step(1.0 - uLitWindows, hash12(floor(cell) + vec2(floor(vWorld.x * 0.01), 3.0)));
    vec3 glass = mix(vec3(0.10, 0.13, 0.18), uReflection * 0.55, 0.35 + 0.3 * f.y);
    float pane = max(window, shop);
    glow += pane * lit * vec3(1.0, 0.80, 0.50) * 0.9;
    return mix(base * (0.92 + 0.08 * step(0.5, fract(cell.y))), glass, pane);
}

#if LAMPS > 0
vec3 lamps(vec3 n, vec3 albedo, vec3 view, float shininess) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = uLampPosition[i].xyz - vWorld;
        float d = length(toLamp);
        vec3 l = toLamp / max(d, 0.001);
        float reach = clamp(1.0 - d / uLampPosition[i].w, 0.0, 1.0);
        float cone = 1.0;
        if (uLampDirection[i].w > -1.5) {
            cone = smoothstep(uLampDirection[i].w, uLampDirection[i].w + 0.08, dot(-l, uLampDirection[i].xyz));
        }
        float lambert = max(dot(n, l), 0.0);
        // A beam lights the road it grazes, not only what faces it.
        if (uLampDirection[i].w > -1.5) lambert = max(lambert, 0.6 * max(n.y, 0.0));
        float specular = pow(max(dot(n, normalize(l + view)), 0.0), shininess);
        sum += uLampColour[i].rgb * reach * reach * cone * (albedo * lambert + specular * 0.5);
    }
    return sum;
}
#endif

void main() {
    vec3 n = normalize(vNormal);
    vec3 view = normalize(uCamera - vWorld);
    vec3 albedo = vAlbedo;
    vec3 glow = albedo * vEmissive;
    float wetMirror = 0.0;
#if SURFACE == 1
    albedo = roadSurface(albedo, n, wetMirror);
#elif SURFACE == 2
    albedo = buildingSurface(albedo, n, glow);
#endif
    if (uMaterial.z > 0.5 && uSnowCover > 0.0) {
        float settle = smoothstep(0.35, 0.8, n.y) * uSnowCover;
        albedo = mix(albedo, vec3(0.93, 0.95, 0.98), settle);
    }
    vec3 colour;
    if (uMaterial.w > 0.5) {
        colour = albedo;
    } else {
        float wrap = max(dot(n, uSunDirection) * 0.85 + 0.15, 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        float strength = uMaterial.x + wetMirror * 0.8;
        float shininess = mix(uMaterial.y, 90.0, wetMirror);
        float specular = pow(max(dot(n, normalize(uSunDirection + view)), 0.0), shininess) * strength;
        colour = albedo * (ambient + uSun * wrap) + uSun * specular;
#if LAMPS > 0
        colour += lamps(n, albedo, view, shininess);
#endif
        float rim = 1.0 - max(dot(n, view), 0.0);
        float fresnel = (rim * rim) * (rim * rim);
        colour = mix(colour, uReflection, fresnel * (0.12 * uMaterial.x + 0.7 * wetMirror));
        colour += vec3(0.62, 0.7, 0.85) * (rim * rim * rim) * uRim;
        colour = mix(colour, max(glow, albedo), vEmissive);
        colour += glow * (1.0 - vEmissive);
    }
    float fog = fogAmount(length(vWorld - uCamera));
    fragColour = vec4(mix(colour, uFogColour, fog), mix(1.0, vOpacity, uTranslucent));
}
)";

// Three vertices at (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen,
// without a vertex buffer. With z equal to w the depth is exactly 1, so over a buffer cleared to 1
// the depth test must accept equal values or no sky appears.
const char* const Shaders::skyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = corner;
    // On the far plane: drawn last, the sky only shades what nothing covers.
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Turns each pixel back into a world direction by unprojecting a point on the far plane, so
// uInverseViewProjection and uCamera must belong to the same camera. Adding 0.12 to the height
// keeps the cloud coordinates finite at the horizon, where the clouds also fade to nothing. More
// cloudiness lowers the noise level at which clouds begin, from 0.62 at 0 to 0.17 at 1, and dims
// the sun to a fifth. Below the horizon the colour is replaced, sun included, and reaches the full
// ground colour at a direction height of about -0.17.
const char* const Shaders::skyFragment =
    "#version 300 es\n"
    "precision highp float;\n" GLSL_NOISE R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSun;
uniform vec3 uCloud;
uniform float uCloudiness;
uniform float uTime;
out vec4 fragColour;
float clouds(vec2 p) {
    float v = noise(p) * 0.5 + noise(p * 2.1) * 0.3 + noise(p * 4.3) * 0.2;
    return v;
}
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCamera);
    float h = dir.y;
    vec3 colour = mix(uHorizon, uZenith, pow(clamp(h, 0.0, 1.0), 0.55));
    float sunAmount = max(dot(dir, uSunDirection), 0.0);
    colour += uSun * (pow(sunAmount, 900.0) * 3.0 + pow(sunAmount, 10.0) * 0.18) * (1.0 - uCloudiness * 0.8);
    if (h > 0.0) {
        vec2 uv = dir.xz / (h + 0.12) * 1.4 + vec2(uTime * 0.004, uTime * 0.002);
        float c = smoothstep(0.62 - uCloudiness * 0.45, 0.95, clouds(uv));
        colour = mix(colour, uCloud * (0.85 + 0.15 * h), c * smoothstep(0.0, 0.25, h) * (0.5 + 0.5 * uCloudiness));
    } else {
        colour = mix(uHorizon, uGround, clamp(-h * 6.0, 0.0, 1.0));
    }
    fragColour = vec4(colour, 1.0);
}
)";

// Builds a level square from gl_VertexID alone, so it must be drawn as two triangles with exactly
// six vertices. Vertices 0 and 3 share the corner (-1, -1), and 2 and 4 share (1, 1). uCentre may
// follow the camera without the pattern sliding, because the fragment shader takes its noise from
// the world position.
const char* const Shaders::groundVertex = R"(#version 300 es
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform float uHalfSize;
out vec3 vWorld;
void main() {
    vec2 corner = vec2((gl_VertexID == 1 || gl_VertexID == 2 || gl_VertexID == 4) ? 1.0 : -1.0,
                       (gl_VertexID == 2 || gl_VertexID == 4 || gl_VertexID == 5) ? 1.0 : -1.0);
    vWorld = vec3(uCentre.x + corner.x * uHalfSize, uCentre.y, uCentre.z + corner.y * uHalfSize);
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

const char* const Shaders::groundFragment =
    "#version 300 es\n"
    "precision highp float;\n" GLSL_NOISE GLSL_FOG R"(
in vec3 vWorld;
uniform vec3 uCamera;
uniform vec3 uGround;
uniform vec3 uSun;
uniform vec3 uSkyAmbient;
uniform float uWetness;
out vec4 fragColour;
void main() {
    vec2 p = vWorld.xz;
    float patches = noise(p * 0.02) * 0.6 + noise(p * 0.11) * 0.4;
    vec3 colour = uGround * (0.78 + 0.4 * patches);
    colour *= (uSun * 0.55 + uSkyAmbient * 0.6);
    colour *= mix(1.0, 0.8, uWetness);
    fragColour = vec4(mix(colour, uFogColour, fogAmount(length(vWorld - uCamera))), 1.0);
}
)";

// Spreads each corner along the camera's right and up directions, so the square faces the viewer
// from wherever it is seen. iCentre.w scales it in world units: a corner at 0.5 lands half of w
// from the centre, so halos shrink with distance like other objects.
const char* const Shaders::haloVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentre;
layout(location = 2) in vec4 iColour;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColour;
out vec3 vWorld;
void main() {
    vec3 world = iCentre.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iCentre.w;
    vCorner = aCorner;
    vColour = iColour;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Adds a small whitened core, which ends at r = 0.2, to a wide glow that falls off exponentially.
// The colour's alpha scales only the core, so at 0 a soft glow without a bright point remains.
// Full fog still leaves 15 percent, which lets lamps show through where their vehicle has
// vanished. The light is in the colour and the output alpha stays 1, so the blend mode must not
// rely on alpha for the falloff.
const char* const Shaders::haloFragment =
    "#version 300 es\n"
    "precision highp float;\n" GLSL_FOG R"(
in vec2 vCorner;
in vec4 vColour;
in vec3 vWorld;
uniform vec3 uCamera;
out vec4 fragColour;
void main() {
    float r = length(vCorner) * 2.0;
    float core = 1.0 - smoothstep(0.12, 0.2, r);
    float glow = exp(-r * r * 5.0) * 0.85;
    float fade = 1.0 - fogAmount(length(vWorld - uCamera)) * 0.85;
    vec3 colour = (vColour.rgb * glow + mix(vColour.rgb, vec3(1.0), 0.6) * core * vColour.a) * fade;
    fragColour = vec4(colour, 1.0);
}
)";

// iAxes holds two horizontal directions as x and z pairs, first along the shadow and then across
// it. Their lengths are the half sizes: a corner at 0.5 is doubled and lands one whole axis from
// the centre. Both have y = 0, so the patch stays level at the height of iCentre.
const char* const Shaders::shadowVertex = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentre;
layout(location = 2) in vec4 iAxes;
uniform mat4 uViewProjection;
out vec2 vCorner;
out float vStrength;
out vec3 vWorld;
void main() {
    vec3 along = vec3(iAxes.x, 0.0, iAxes.y);
    vec3 across = vec3(iAxes.z, 0.0, iAxes.w);
    vec3 world = iCentre.xyz + across * aCorner.x * 2.0 + along * aCorner.y * 2.0;
    vCorner = aCorner;
    vStrength = iCentre.w;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Doubling the corner makes q run from 0 in the middle to 1 at the border. Up to an edge value of
// 0.55 the shadow keeps its full strength, then it softens until 1. The colour is black throughout
// and only alpha varies, and fog reduces that alpha so no dark patch stands out in the haze.
const char* const Shaders::shadowFragment =
    "#version 300 es\n"
    "precision highp float;\n" GLSL_FOG R"(
in vec2 vCorner;
in float vStrength;
in vec3 vWorld;
uniform vec3 uCamera;
out vec4 fragColour;
void main() {
    vec2 q = abs(vCorner * 2.0);
    float edge = max(q.x, q.y * 0.9 + q.x * 0.1);
    float a = (1.0 - smoothstep(0.55, 1.0, edge)) * vStrength * (1.0 - fogAmount(length(vWorld - uCamera)));
    fragColour = vec4(0.0, 0.0, 0.0, a);
}
)";

// Wraps a fixed set of drops into a box around the camera, so a small static buffer gives endless
// rain. On an axis with box size 40 and the camera at 100, the box starts at 80, and a drop at 130
// wraps to 90. The drops keep their place in the world as the camera moves, except when they cross
// a side. The streak offset comes after the wrap, so both ends of a line wrap together if they
// share xyz. uVelocity must not be zero, since it is normalized. Drops fade out near the lens and
// before the box's edge.
const char* const Shaders::rainVertex = R"(#version 300 es
layout(location = 0) in vec4 aDrop;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uBox;
uniform vec3 uVelocity;
uniform float uTime;
uniform float uStreak;
out float vFade;
void main() {
    vec3 origin = uCamera - uBox * 0.5;
    vec3 p = aDrop.xyz * uBox + uVelocity * uTime;
    p = mod(p - origin, uBox) + origin;
    p -= normalize(uVelocity) * uStreak * aDrop.w;
    float d = length(p - uCamera);
    vFade = (1.0 - smoothstep(uBox.z * 0.25, uBox.z * 0.5, d)) * smoothstep(1.0, 4.0, d);
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// The fade computed per vertex scales only alpha, so the pass needs alpha blending to show it.
const char* const Shaders::rainFragment = R"(#version 300 es
precision mediump float;
in float vFade;
uniform vec4 uColour;
out vec4 fragColour;
void main() { fragColour = vec4(uColour.rgb, uColour.a * vFade); }
)";

// The points arrive in clip coordinates from -1 to 1, so no matrix is applied. The third component
// is not a depth but the opacity of that vertex.
const char* const Shaders::streakVertex = R"(#version 300 es
layout(location = 0) in vec3 aPoint;
out float vAlpha;
void main() {
    vAlpha = aPoint.z;
    gl_Position = vec4(aPoint.xy, 0.0, 1.0);
}
)";

// Opacity is interpolated between the vertices, so a streak tapers when its ends carry different
// values, while one uniform gives the colour for the whole draw.
const char* const Shaders::streakFragment = R"(#version 300 es
precision mediump float;
in float vAlpha;
uniform vec3 uColour;
out vec4 fragColour;
void main() { fragColour = vec4(uColour, vAlpha); }
)";

// Maps positions from 0 to uScreen onto -1 to 1 without flipping, so y = 0 is the bottom edge: on
// a 1280 by 720 screen, (640, 180) becomes (0, -0.5). aLocal is measured from the shape's centre
// in the same units as aHalf, since the rounded-box distance compares them. aParams holds the
// corner radius in x, the mode in y, a width for the outline, rim or shadow blur in z, and the
// outline's opacity in w. The mode is interpolated like the rest, so all vertices of a shape must
// carry the same value.
const char* const Shaders::uiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aHalf;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aColour;
layout(location = 5) in vec4 aParams;
uniform vec2 uScreen;
out vec2 vLocal;
out vec2 vHalf;
out vec2 vUv;
out vec4 vColour;
out vec4 vParams;
void main() {
    vLocal = aLocal;
    vHalf = aHalf;
    vUv = aUv;
    vColour = aColour;
    vParams = aParams;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Modes (vParams.y): 0 a flat rounded panel, 1 a text glyph from the distance
// field atlas, 2 a button face with a sheen and rim, 3 a soft shadow.
const char* const Shaders::uiFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec2 vHalf;
in vec2 vUv;
in vec4 vColour;
in vec4 vParams;
uniform sampler2D uAtlas;
out vec4 fragColour;
float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
void main() {
    int mode = int(vParams.y + 0.5);
    if (mode == 1) {
        float d = texture(uAtlas, vUv).r;
        float w = max(fwidth(d) * 0.75, 0.01);
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        float outline = smoothstep(0.5 - vParams.z - w, 0.5 - vParams.z + w, d);
        vec3 colour = mix(vec3(0.02, 0.03, 0.05), vColour.rgb, fill);
        float alpha = max(fill, outline * vParams.w) * vColour.a;
        fragColour = vec4(colour, alpha);
        return;
    }
    float radius = min(vParams.x, min(vHalf.x, vHalf.y));
    float d = roundedBox(vLocal, vHalf, radius);
    if (mode == 3) {
        float a = 1.0 - smoothstep(-vParams.z, vParams.z, d);
        fragColour = vec4(0.0, 0.0, 0.0, a * vColour.a);
        return;
    }
    float coverage = clamp(0.5 - d, 0.0, 1.0);
    vec3 colour = vColour.rgb;
    if (mode == 2) {
        float t = vLocal.y / max(vHalf.y, 1.0);
        colour *= 0.9 + 0.16 * t;
        colour = mix(colour, colour * 0.62, smoothstep(-vParams.z - 1.0, -vParams.z + 0.5, d));
        colour += vec3(0.08) * smoothstep(0.55, 0.95, t) * step(d, -vParams.z);
    }
    fragColour = vec4(colour, vColour.a * coverage);
}
)";

// A surface of 1 selects the road and 2 the building, while other values leave the mesh's colour
// as it is. With lamps at 0 the lamp uniforms and their loop are left out altogether; otherwise
// the count fixes the array sizes, so the caller must fill that many entries. Each pair of values
// gives a different source and needs its own compiled program.
std::string Shaders::sceneFragmentFor(int surface, int lamps) {
    std::string source = sceneFragment;
    // GLSL requires #version to come first, so the defines go right after that line, at offset 16
    // here. They still precede the #ifndef defaults of 0, which therefore do not apply.
    const std::size_t afterVersion = source.find('\n') + 1;
    source.insert(afterVersion,
                  "#define SURFACE " + std::to_string(surface) + "\n#define LAMPS " + std::to_string(lamps) + "\n");
    return source;
}

}  // namespace motolane
