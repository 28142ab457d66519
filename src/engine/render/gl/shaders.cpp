#include "engine/render/gl/shaders.hpp"

namespace tw::gl {

// Light is worked out at the vertices and in the screen's own colour space, which suits flat toy
// colours and leaves a pixel little to do. Textures and the output are premultiplied by alpha.
const char* const kShaderSource = R"glsl(
precision highp float;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 toClip, toShadow;
    vec4 nearToFar, nearToClose, eye, sunDirection, sunColor, lightFromAbove, lightFromBelow, haze;
};

#ifdef VERTEX
#define BETWEEN out
#else
#define BETWEEN in
#endif

#ifndef DEPTH_ONLY
BETWEEN vec4 vColor;
#endif
#ifdef TEXTURED
BETWEEN vec2 vUv;
#endif
#ifdef LIT
BETWEEN vec4 vSunlight;  // What the sun adds to vColor, and how squarely it falls.
#endif
#ifdef SHADOWED
BETWEEN vec3 vShadowPlace;
#endif
#ifdef GLOSSY
BETWEEN vec3 vNormal;
BETWEEN vec3 vToEye;
#endif

#ifdef VERTEX  // ---------------------------------------------------------------------------------

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 uAxes;  // And the radius of its wire.
layout(location = 5) in vec3 vAxes;
layout(location = 6) in uvec4 bones;
layout(location = 7) in vec4 weights;
layout(location = 8) in mat3x4 placing;
layout(location = 11) in vec4 tint;

uniform mat3x4 uBones[MOST_BONES];
uniform vec4 uColor;
uniform vec4 uTiling;
uniform float uWorldSized;

#ifdef QUADS

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vColor = vec4(color.rgb * color.a, color.a);
#ifdef TEXTURED
    vUv = uv * uTiling.xy + uTiling.zw;
#endif
}

#else

void main() {
#ifdef SKINNED
    mat3x4 rows = uBones[bones.x] * weights.x + uBones[bones.y] * weights.y + uBones[bones.z] * weights.z +
                  uBones[bones.w] * weights.w;
#else
    mat3x4 rows = placing;
#endif
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
    gl_Position = toClip * world;

    vec3 scaleSquared = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
#ifndef DEPTH_ONLY
    vColor = color * tint * uColor;
    vColor.rgb *= vColor.a;
#endif
#ifdef TEXTURED
    vec2 stretch = sqrt(vec2(dot(uAxes.xyz, scaleSquared), dot(vAxes, scaleSquared)));
    vUv = uv * mix(vec2(1.0), stretch, uWorldSized) * uTiling.xy + uTiling.zw;
#endif
#ifdef LIT
    vec3 facing = normalize(vec4(normal / scaleSquared, 0.0) * rows);
    float toSun = dot(facing, sunDirection.xyz);
    // Sides in the shade still differ from each other, or a box would lose its corner.
    vec3 skylight = mix(lightFromBelow.rgb, lightFromAbove.rgb, 0.6 + 0.4 * facing.y) * (1.0 + 0.06 * facing.x);
    vSunlight = vec4(vColor.rgb * (sunColor.rgb - skylight), toSun);
    vColor.rgb *= skylight;
#ifndef SKINNED
    // A far wire swells, up to fourfold, so as not to fall between the pixels.
    float radius = uAxes.w * THICKEST_WIRE_RADIUS * sqrt(min(scaleSquared.x, min(scaleSquared.y, scaleSquared.z)));
    gl_Position += toClip * vec4(facing * clamp(gl_Position.w * eye.w - radius, 0.0, 3.0 * radius), 0.0);
#endif
#endif
#ifdef SHADOWED
#ifdef SKINNED
    // A figure looks for shade a little toward the sun: its own limbs' would lie on it in rags.
    world.xyz += 0.7 * sunDirection.xyz;
#endif
    vShadowPlace = (toShadow * world).xyz;
#endif
#ifdef GLOSSY
    vNormal = facing;
    vToEye = eye.xyz - world.xyz;
#endif
}

#endif
#else  // FRAGMENT --------------------------------------------------------------------------------

uniform sampler2D uTexture;
uniform sampler2D uSecondTexture;
uniform sampler2DShadow uShadows;
uniform vec2 uSecondOffset;
uniform vec4 uFinish;  // Emission and gloss.

#ifdef SHADOWED
// The close, the near and the far shadows lie side by side in one map, so one look-up serves.
float Sunshine() {
    const vec2 mapSize = vec2(FAR_TEXELS + NEAR_TEXELS, FAR_TEXELS);
    vec2 near = vShadowPlace.xy;
    vec2 far = near * nearToFar.xy + nearToFar.zw;
    vec2 close = near * nearToClose.xy + nearToClose.zw;
    bool isClose = max(abs(close.x), abs(close.y)) < 0.99;
    bool isNear = max(abs(near.x), abs(near.y)) < 0.99;
    vec2 inClose = close * (0.5 * CLOSE_TEXELS / mapSize) + (vec2(FAR_TEXELS, NEAR_TEXELS) + 0.5 * CLOSE_TEXELS) / mapSize;
    vec2 inNear = near * (0.5 * NEAR_TEXELS / mapSize) + (vec2(FAR_TEXELS, 0.0) + 0.5 * NEAR_TEXELS) / mapSize;
    vec2 inFar = (far + 1.0) * (0.5 * FAR_TEXELS / mapSize);
    vec3 place = vec3(isClose ? inClose : isNear ? inNear : inFar, vShadowPlace.z);
#ifdef WIDE_SHADOW_FILTER
    const vec3 a = vec3(vec2(0.9, 0.4) / mapSize, 0.0), b = vec3(vec2(-0.4, 0.9) / mapSize, 0.0);
    float sunshine = 0.25 * (texture(uShadows, place + a) + texture(uShadows, place - a) +
                             texture(uShadows, place + b) + texture(uShadows, place - b));
#else
    float sunshine = texture(uShadows, place);
#endif
    float fadedOut = clamp(max(abs(far.x), abs(far.y)) * 8.0 - 6.9, 0.0, 1.0);
    return max(sunshine, fadedOut);
}
#endif

#if defined(EDGE_FILTER)

out vec4 result;

vec3 At(int x, int y) {
    return texelFetch(uTexture, ivec2(x, y), 0).rgb;
}

// How much lies between a pixel and those on either side of it.
float Contrast(vec3 toOne, vec3 toOther) {
    return dot(abs(toOne.rg) + abs(toOther.rg), vec2(0.7, 1.3));
}

// Blurs along whatever edge runs through the pixel, and never across it.
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0), high = min(at + 1, textureSize(uTexture, 0) - 1);
    vec3 here = At(at.x, at.y);
    vec3 left = At(low.x, at.y) - here, right = At(high.x, at.y) - here;
    vec3 below = At(at.x, low.y) - here, above = At(at.x, high.y) - here;
    float sideways = Contrast(left, right), upward = Contrast(below, above);
    vec3 along = upward * (left + right) + sideways * (below + above);
    result = vec4(here + along * (0.33 / (upward + sideways + 0.08)), 1.0);
}

#elif defined(DEPTH_ONLY)

void main() {
#ifdef CUTOUT
    if (texture(uTexture, vUv).a < 0.5) discard;
#endif
}

#else

out vec4 result;

void main() {
    result = vColor;
#ifdef LIT
    // Rises quickly from the shade, as light does to the eye.
    float squareness = clamp(vSunlight.w, 0.0, 1.0);
    float sun = squareness * (1.75 - 0.75 * squareness);
#ifdef SHADOWED
    sun *= Sunshine();
#endif
    result.rgb += vSunlight.rgb * sun;
#endif

#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef TWO_TEXTURES
    vec4 second = texture(uSecondTexture, vUv * vec2(-0.73, 0.81) + uSecondOffset);
    float glint = smoothstep(0.72, 0.95, texel.g * second.g);
    result.rgb = result.rgb * 0.5 * (texel.rgb + second.rgb) + 0.45 * glint * result.a;
#else
    result *= texel;
#endif
#endif

#ifdef CUTOUT
    if (result.a < 0.5) discard;
    result /= result.a;
#endif

#ifdef GLOSSY
    vec3 facing = normalize(vNormal), toEye = normalize(vToEye);
    float glancing = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
    glancing *= glancing;
    float mirrored = max(dot(reflect(-toEye, facing), sunDirection.xyz), 0.0);
    float highlight = mirrored / (mirrored + (1.0 - mirrored) * (6.0 + 40.0 * uFinish.a));
    result.rgb = mix(result.rgb, haze.rgb * result.a, 0.45 * uFinish.a * glancing * glancing);
    result.rgb += 0.8 * uFinish.a * highlight * highlight * sun;
#endif

#ifndef QUADS
    result.rgb += uFinish.rgb * result.a;
    float depth = haze.a / gl_FragCoord.w;
    float clearness = 1.0 / (1.0 + depth * (0.5 + 0.5 * depth));
#ifdef ADDITIVE
    result.rgb *= clearness;
#else
    result.rgb = mix(haze.rgb * result.a, result.rgb, clearness);
#endif
#endif
#ifdef ADDITIVE
    result.a = 0.0;
#endif
}

#endif
#endif
)glsl";

}  // namespace tw::gl
