/*
 * These sources draw meshes, the sky and the shadow map. `kScene` holds the inputs and the
 * lighting and sky functions that the mesh and sky programs share, so its text must precede
 * theirs; the sky's vertex stage needs `kScreen` as well. `PassBlock` fills `pass` by position:
 * two matrices take 8 vectors and 13 more follow, which makes the 21, so a field moved in one must
 * move in the other. Macros such as LIT and SHADOWED choose what a program computes. SHADOWED
 * needs LIT, which sets the normal that its lookup is shifted along, and LIT with VERTEX_LIT would
 * light a colour twice.
 */
#pragma once

// The sources of the programs that draw the world. Colours are lit as the screen shows them, which keeps them
// saturated.
namespace Engine::Gl::Shaders {

/// Mirrors `PassBlock`.
inline constexpr const char* kScene = R"(
uniform vec4 pass[21];
#define worldToClip mat4(pass[0], pass[1], pass[2], pass[3])
#define worldToShadow mat4(pass[4], pass[5], pass[6], pass[7])
#define eye pass[8].xyz
#define inverseFogReach pass[8].w
#define toSun pass[9].xyz
#define shadowStrength pass[9].w
#define sunColor pass[10].rgb
#define shadowTexelInWorld pass[10].w
#define ambientSky pass[11].rgb
#define shadowTexel pass[11].w
#define ambientGround pass[12].rgb
#define skyTop pass[13].rgb
#define starLight pass[13].w
#define skyHorizon pass[14].rgb
#define skyBottom pass[15].rgb
#define sunGlow pass[16].rgb
#define viewRight pass[17].xyz
#define viewUp pass[18].xyz
#define viewForward pass[19].xyz
#define toFill pass[20].xyz

// Fog takes this colour too, so that whatever it swallows melts into the sky behind.
vec3 SkyColor(vec3 direction) {
    float low = 1.0 - clamp(direction.y * 1.7, 0.0, 1.0);
    float haze = 1.0 - clamp(direction.y * 7.0, 0.0, 1.0);
    float nearSun = max(dot(direction, toSun), 0.0);
    nearSun *= nearSun;
    nearSun *= nearSun;
    vec3 sky = mix(mix(skyTop, skyHorizon, low * low), skyBottom, haze * haze);
#ifdef NO_SUN_GLOW
    return sky;
#else
    return sky + sunGlow * (nearSun * nearSun);
#endif
}

// How a surface of colour `albedo` facing `normal` looks from along `sight`, with a share `sunlight` of the sun on it.
vec3 Lit(vec3 albedo, vec3 sight, vec3 normal, float sunlight, float gloss, float glow) {
    float toLight = dot(normal, toSun);
    float sun = clamp(toLight * 0.95 + 0.25, 0.0, 1.0) * sunlight;
    vec3 light = mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) + sunColor * sun;
    light += 0.11 * dot(normal.xz, toFill.xz);
    // A colour's own hue fades least in the shade, which keeps shadows rich instead of grey.
    light += max(1.0 - light, 0.0) * 0.45 * (albedo - min(albedo.r, min(albedo.g, albedo.b)));
    vec3 color = albedo * mix(light, vec3(1.0), glow);

    float toEye = -dot(normal, sight);
    vec3 mirrored = sight + normal * (2.0 * toEye);
    float rim = 1.0 - clamp(toEye, 0.0, 1.0);
    float sheen = (0.5 * rim * rim * rim + 0.05) * clamp(mirrored.y * 1.5 + 0.6, 0.0, 1.0);
    vec2 aligned = max(vec2(dot(mirrored, toSun), dot(mirrored, toFill)), 0.0);
    float highlight = dot(aligned / (48.0 - 47.0 * aligned), vec2(sun, 0.5 - 0.5 * sun));
    return mix(color, skyHorizon * 0.7 + albedo * 0.5, sheen * gloss) + vec3(1.0, 0.96, 0.86) * (highlight * gloss);
}
)";

/// `item` mirrors `ItemBlock`.
inline constexpr const char* kMeshVertex = R"(
uniform vec4 item[10];
#define objectToWorld mat4(item[0], item[1], item[2], item[3])
#define normalToWorld mat3(item[4].xyz, item[5].xyz, item[6].xyz)
#define materialGloss item[4].w
#define materialFog item[5].w
#define materialCover item[6].w
#define materialColor item[7]
#define materialEmission item[8].rgb
#define materialMapping item[9]

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 finish;  // Gloss, glow, tint.

out vec4 paint;
out vec3 fromEye;
out vec3 facing;
out vec2 mapping;
out vec3 inShadowMap;
// What a triangle shares, its part's finish and its mesh's settings, costs the rasteriser least unblended, and each
// group of four numbers handed on costs it some for each triangle. So one group holds how far the pixel covers what
// is behind it plus three times whether fog applies (two small whole numbers in one), the gloss, how far the surface
// shows its own colour whatever the light, and the tint; and only an emissive material hands on its emission.
flat out vec4 finishing;
#ifdef EMISSIVE
flat out vec3 glowing;
#endif

void main() {
    vec4 world = objectToWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;
    paint = color * vec4(mix(vec3(1.0), materialColor.rgb, finish.z), materialColor.a);
    fromEye = world.xyz - eye;
    mapping = uv * materialMapping.xy + materialMapping.zw;
    finishing = vec4(materialCover + 3.0 * materialFog, finish.x * materialGloss, finish.yz);
#ifdef EMISSIVE
    glowing = materialEmission * finish.z;
#endif
#ifdef LIT
    facing = normalize(normalToWorld * normal);
#endif
#ifdef VERTEX_LIT
    // Flat and matte, a face is lit alike all over, so the light is worked out at its corners.
    paint.rgb = Lit(paint.rgb, normalize(fromEye), normalize(normalToWorld * normal), 1.0, finish.x * materialGloss,
                    finish.y);
#endif
#ifdef SHADOWED
    // Looking the shadow up a little above the surface keeps the surface from shading itself.
    inShadowMap = (worldToShadow * vec4(world.xyz + facing.xyz * (shadowTexelInWorld * 2.2), 1.0)).xyz * 0.5 + 0.5;
#endif
})";

// `Sunlight` averages four comparisons at the corners of a turned square, the first 0.85 texels
// left and 0.4 down, and fades to full sun over the last fourteenth of the map, so nothing outside
// it is shaded. Texels come multiplied by alpha and are divided again before lighting; an alpha of
// 0 gives white instead of a division by zero. `finishing.x` unpacks at 2.5, between the largest
// value without fog, 2, and the smallest with it, 3: 5 means fog and a cover of 2. Fog starts at
// about 0.107 of its reach and is complete at 1. Added light fogs to black, since its cover is 0.
inline constexpr const char* kMeshFragment = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
in vec4 paint;
in vec3 fromEye;
in vec3 facing;
in vec2 mapping;
in vec3 inShadowMap;
flat in vec4 finishing;
#ifdef EMISSIVE
flat in vec3 glowing;
#endif
out vec4 result;

float Sunlight() {
#ifdef SHADOWED
    float light = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 corner = vec2(i & 1, i >> 1) - 0.5;
        vec2 offset = (corner * 1.25 + vec2(corner.y, -corner.x) * 0.45) * shadowTexel;
        light += 0.25 * texture(shadowMap, inShadowMap + vec3(offset, 0.0));
    }
    vec3 toRim = 0.5 - abs(inShadowMap - 0.5);
    return mix(1.0, light, shadowStrength * clamp(min(toRim.x, min(toRim.y, toRim.z)) * 14.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

void main() {
    vec4 surface = paint;
#ifdef TEXTURED
    vec4 texel = texture(picture, mapping);
    texel.rgb = texel.a > 0.0 ? texel.rgb / texel.a : vec3(1.0);
    surface *= mix(vec4(1.0), texel, finishing.w);
#endif
    float inverseDistance = inversesqrt(dot(fromEye.xyz, fromEye.xyz));
    vec3 sight = fromEye.xyz * inverseDistance;
#ifdef LIT
    vec3 normal = normalize(gl_FrontFacing ? facing.xyz : -facing.xyz);
    surface.rgb = Lit(surface.rgb, sight, normal, Sunlight(), finishing.y, finishing.z);
#endif
    // A cover of 2 is opaque, 1 follows alpha, and 0 only adds light.
    float fogApplies = step(2.5, finishing.x);
    float covers = finishing.x - 3.0 * fogApplies;
    float alpha = max(surface.a, covers - 1.0);
    float cover = min(covers, 1.0);
#ifdef EMISSIVE
    vec3 shown = min(surface.rgb + glowing, 1.0);
#else
    vec3 shown = min(surface.rgb, 1.0);
#endif
#ifndef FOGLESS
    float fog = clamp(inverseFogReach / inverseDistance * 1.12 - 0.12, 0.0, 1.0) * fogApplies;
    fog *= fog * (3.0 - 2.0 * fog);
#ifdef ONE_FOG_COLOUR
    vec3 fogColor = skyBottom;
#else
    vec3 fogColor = SkyColor(sight);
#endif
    shown = mix(shown, fogColor * cover, fog);
#endif
    result = vec4(shown, cover) * alpha;
})";

// One triangle fills the screen at the far depth, so behind the opaque meshes it shows only where
// the depth is still the cleared one, and the depth test must accept equal values. At the right
// edge's middle `sight` is `viewForward + viewRight`, so those vectors must already carry the
// view's half width and height. With w at 1 it varies evenly across the screen, and the fragment
// stage normalizes it.
inline constexpr const char* kSkyVertex = R"(
out vec3 sight;
void main() {
    gl_Position = vec4(ScreenCorner(), 1.0, 1.0);
    sight = viewForward + viewRight * gl_Position.x + viewUp * gl_Position.y;
})";

// `Stars` cuts space into cells, 42 to a unit, and hashes each cell's number into `chance`, so a
// star keeps its place from frame to frame. Its centre lies 0.2 to 0.8 into the cell along each
// axis and its radius stays below 0.17, so it never crosses into a neighbour and one cell is all a
// pixel has to look at. Stars fade in above the horizon, from a height of about 0.03 to full at
// 0.17.
inline constexpr const char* kSkyFragment = R"(
in vec3 sight;
out vec4 result;

// One star, somewhere, in some of the cells of a lattice around the eye.
float Stars(vec3 direction) {
    vec3 cell = floor(direction * 42.0);
    vec3 chance = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float away = distance(direction * 42.0, cell + 0.2 + chance * 0.6);
    return clamp((0.07 + 0.1 * chance.x - away) * 14.0, 0.0, 1.0) * clamp(direction.y * 7.0 - 0.2, 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(sight);
    result = vec4(SkyColor(direction), 1.0);
#ifdef STARS
    result.rgb += Stars(direction) * starLight;
#endif
})";

// `ShadowMap::Draw` multiplies the sun's matrix by the caster's beforehand, so `item` is the whole
// way from the mesh to the map and nothing of `kScene` is used. The position must stay at location
// 0, as in `kMeshVertex`, because both read the same meshes.
inline constexpr const char* kShadowVertex = R"(
uniform vec4 item[4];
layout(location = 0) in vec3 position;
void main() { gl_Position = mat4(item[0], item[1], item[2], item[3]) * vec4(position, 1.0); })";

// The map's framebuffer has only a depth attachment, which the rasteriser fills by itself, polygon
// offset included. OpenGL ES still needs a fragment stage to link a program.
inline constexpr const char* kShadowFragment = "void main() {}";

}  // namespace Engine::Gl::Shaders
