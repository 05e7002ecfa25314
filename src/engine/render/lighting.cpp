/*
 * Lights solids, the ground and the shadows of meshes pressed flat onto it, with the help of two
 * baked maps. For solids and ground, the vertex shaders split the light into what is there in the
 * shade and what the sun adds, and the fragment shaders weigh the sun's part by a lookup in a map.
 * `LightMaps` turns the baked data into textures and `Lighting` builds the three programs. `Apply`
 * must run before they draw, since it fills their common uniform block and binds the maps.
 */
#include "engine/render/lighting.h"

#include <fmt/format.h>

#include "engine/render/colours.h"
#include "engine/view/vignette.h"

namespace railhead {
namespace {

/// Unit 0 is left to sprites and uploads.
constexpr GLint kShadowHeightsUnit = 1;
constexpr GLint kGroundUnit = 2;

/// Level ground in the sun is a little brighter than its paint.
constexpr float kSunExposure = 1.06f;
/// The sky's own light takes this much of the yellow out of what the sun reaches.
constexpr float kSkyShare = 0.45f;
constexpr float kShadeExposure = 1.46f;
/// Surfaces look up their shadow this many cells outside themselves, so that they do not shade themselves.
constexpr float kShadowOffsetCells = 1.6f;
constexpr float kVignetteGain = 1.38f;

/// Mirrors the `Frame` block below.
struct FrameUniforms {
    // Under std140 each `vec3` of the block starts on a multiple of 16 bytes, so it is held as a
    // `Vec4` here; the four floats at the end pack together.
    Mat4 viewProjection;
    Vec4 eye;
    Vec4 towardSun;
    Vec4 sunlight;
    Vec4 shade;
    Vec4 grid;
    float vignetteReach;
    float groundHeight;
    float heightScale;
    float shadowOffset;
};

// `pose` holds a transform's rows, so points are multiplied from the left. `offCentre` is passed
// on before the division by w, which the fragment shader makes up for with `gl_FragCoord.w`, that
// is 1/w. `Footprint` divides by `towardSun.y`, which must not be 0.
constexpr const char* kVertexHead = R"(#version 300 es
layout(std140) uniform Frame {
    mat4 viewProjection;
    vec3 eye;
    vec3 towardSun;
    vec3 sunlight;  // what the sun adds to the shade
    vec3 shade;
    vec4 grid;      // from x and z to the light maps: scale, shift
    float vignetteReach;
    float groundHeight;
    float heightScale;
    float shadowOffset;
};
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;  // w: 1 unlit, -1 accent
layout(location = 2) in vec4 colour;
layout(location = 3) in mat3x4 pose;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 accent;  // w: 1 unlit
out vec4 inShade;
out vec3 fromSun;
out vec3 beam;  // a place on the light maps, and a height above it
out vec2 offCentre;

vec3 Footprint(vec3 point) { return point - towardSun * ((point.y - groundHeight) / towardSun.y); }
vec2 OnGrid(vec3 point) { return point.xz * grid.xy + grid.zw; }

void Place(vec3 point) {
    gl_Position = viewProjection * vec4(point, 1.0);
    offCentre = gl_Position.xy * vignetteReach;
}
)";

// Fragment shaders read no uniform values: a software renderer fetches each anew for every few pixels, which
// made a frame a fifth slower.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2DShadow shadowHeights;
uniform highp sampler2D groundLight;
in vec4 inShade;
in vec3 fromSun;
in vec3 beam;
in vec2 offCentre;
out vec4 pixel;

const vec3 kVignetteTakes = vec3(0.62, 0.84, 0.76);

vec4 Vignetted(vec3 light) {
    vec2 onScreen = offCentre * gl_FragCoord.w;
    float reach = dot(onScreen, onScreen);
    return vec4(light * (1.0 - kVignetteTakes * min(reach * reach, 0.85)), inShade.a);
}
)";

constexpr const char* kSolidVertex = R"(
const vec3 kFromSide = vec3(0.95, 0.92, 0.86);
const vec3 kFromAbove = vec3(0.05, 0.08, 0.12);
const vec3 kBounce = vec3(0.13, 0.09, -0.02);
// Faces turned further to the sun than this get no warmer, only a little brighter.
const float kFullSun = 0.6;

void main() {
    vec3 point = vec4(position, 1.0) * pose;
    vec3 facing = normalize(vec4(normal.xyz, 0.0) * pose + 1e-9);
    vec4 paint = colour * tint * vec4(normal.w < -0.5 ? accent.rgb : vec3(1.0), 1.0);
    float unlit = max(step(0.5, normal.w), accent.w);

    // Warm light off the ground fills the walls that face the eye, which would otherwise be flat and dark.
    vec3 toEye = normalize(vec3(eye.x - point.x, 0.001, eye.z - point.z));
    vec3 ambient = shade * (kFromSide + kFromAbove * facing.y) + kBounce * max(dot(facing, toEye), 0.0);
    float toSun = max(dot(facing, towardSun), 0.0);
    vec3 sunlit = (shade + sunlight) * (0.83 + 0.22 * toSun);
    inShade = vec4(paint.rgb * mix(ambient, vec3(1.0), unlit), paint.a);
    fromSun = paint.rgb * (sunlit - ambient) * sqrt(min(toSun / kFullSun, 1.0)) * (1.0 - unlit);

    vec3 outside = point + facing * shadowOffset;
    beam = vec3(OnGrid(Footprint(outside)), (outside.y - groundHeight) * heightScale);
    Place(point);
}
)";

// The lookup compares heights: 1 where the surface lies at or above the height at which its beam
// is stopped, 0 below it.
constexpr const char* kSolidFragment = R"(
void main() { pixel = Vignetted(inShade.rgb + fromSun * texture(shadowHeights, beam)); }
)";

// Positions are used without `pose`, so ground meshes must already be in world space.
constexpr const char* kGroundVertex = R"(
void main() {
    inShade = vec4(colour.rgb * shade, colour.a);
    fromSun = colour.rgb * sunlight;
    beam = vec3(OnGrid(position), 0.0);
    Place(position);
}
)";

constexpr const char* kGroundFragment = R"(
const vec3 kEnclosed = vec3(0.6, 0.53, 0.6);

void main() {
    vec2 seen = texture(groundLight, beam.xy).rg;
    pixel = Vignetted((inShade.rgb + fromSun * seen.r) * mix(kEnclosed, vec3(1.0), seen.g));
}
)";

// The lift is a share of the way to the eye: from 10 above the ground, 0.25 / 10 raises a foot by
// 0.25. Below 8 the divisor stays 8, so from 4 it rises by only 0.125.
constexpr const char* kShadowVertex = R"(
// Moved up along the line of sight, a shadow stays where it is on the screen but covers rails and pebbles.
const float kLift = 0.25;
const float kLowestEye = 8.0;

void main() {
    vec3 point = vec4(position, 1.0) * pose;
    vec3 foot = Footprint(vec3(point.x, max(point.y, groundHeight), point.z));
    fromSun = sunlight / (shade + sunlight);
    beam = vec3(OnGrid(foot), 0.0);
    Place(mix(foot, eye, kLift / max(eye.y - groundHeight, kLowestEye)));
}
)";

// `fromSun` is the sun's share of the full light. Where the baked map has no sun left, only
// `kLeast` is taken, so shadows do not darken the same ground twice.
constexpr const char* kShadowFragment = R"(
// Even in the shade it takes a little, so that nothing seems to float.
const vec3 kLeast = vec3(0.14, 0.14, 0.0);

void main() {
    vec3 taken = max(fromSun * texture(groundLight, beam.xy).r, kLeast);
    pixel = vec4(1.0 - taken, taken.g);
}
)";

// The head goes first because `#version` has to open a shader's source.
gl::Program MeshProgram(const char* vertex, const char* fragment) {
    return {fmt::format("{}{}", kVertexHead, vertex), fmt::format("{}{}", kFragmentHead, fragment)};
}

// Goes back to unit 0, or the next `MakeTexture`, which binds to whatever unit is active, would
// push out a light map.
void BindTexture(GLint unit, const gl::Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

LightMaps::LightMaps(const BakedLight& light)
    : origin(light.origin),
      extent(light.extent),
      cellWidth(light.extent.x / static_cast<float>(light.size.x)),
      shadowHeights(gl::MakeTexture(light.size, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                                    light.shadowHeights.data())),
      ground(gl::MakeTexture(light.size, GL_RG8, GL_RG, GL_UNSIGNED_BYTE, light.ground.data())) {
    // Making the other texture may have left that one bound. `sampler2DShadow` needs the
    // comparison mode, and `GL_GEQUAL` makes a height at or above the stored one count as lit.
    glBindTexture(GL_TEXTURE_2D, shadowHeights);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_GEQUAL);
}

Lighting::Lighting()
    : solid(MeshProgram(kSolidVertex, kSolidFragment)),
      ground(MeshProgram(kGroundVertex, kGroundFragment)),
      shadow(MeshProgram(kShadowVertex, kShadowFragment)) {
    for (const gl::Program* program : {&solid, &ground, &shadow}) {
        glUseProgram(*program);
        // Sampler units stay with the program, so setting them once is enough. A name that a
        // program does not use has location -1, which `glUniform1i` ignores.
        glUniform1i(glGetUniformLocation(*program, "shadowHeights"), kShadowHeightsUnit);
        glUniform1i(glGetUniformLocation(*program, "groundLight"), kGroundUnit);
    }
}

void Lighting::Apply(const Viewpoint& view, const Stage& stage, const LightMaps& maps) {
    const Daylight& daylight = stage.daylight;
    // Taken off the sun's light below, so that the shaders reach full sun by adding the two.
    // `grid` turns places into shares of the map: with origin -10 and extent 40, x = 10 gives 0.25
    // + 0.25 = 0.5.
    const Vec4 shade = ToVec4(daylight.shade) * kShadeExposure;
    const FrameUniforms frame{
        .viewProjection = view.ViewProjection(),
        .eye = Vec4(view.Eye().position, 1),
        .towardSun = Vec4(daylight.towardSun, 0),
        .sunlight = glm::mix(ToVec4(daylight.sun), Vec4(1), kSkyShare) * kSunExposure - shade,
        .shade = shade,
        .grid = Vec4(1.0f / maps.extent, -maps.origin / maps.extent),
        .vignetteReach = stage.vignette ? stage.vignette->softness * kVignetteGain : 0,
        .groundHeight = daylight.groundHeight,
        .heightScale = 1 / BakedLight::kHeightRange,
        .shadowOffset = maps.cellWidth * kShadowOffsetCells,
    };
    gl::Upload(GL_UNIFORM_BUFFER, uniforms_, std::span(&frame, 1));
    // Uniform blocks use binding point 0 unless told otherwise, and the shaders here name no
    // other.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_);
    BindTexture(kShadowHeightsUnit, maps.shadowHeights);
    BindTexture(kGroundUnit, maps.ground);
}

}  // namespace railhead
