#pragma once

// The sources of the programs that work on flat pictures.
namespace Engine::Gl::Shaders {

inline constexpr const char* kScreen = R"(
#define ScreenCorner() vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0)
)";

inline constexpr const char* kPresentVertex = R"(
out vec2 uv;
void main() {
    gl_Position = vec4(ScreenCorner(), 0.0, 1.0);
    uv = gl_Position.xy * 0.5 + 0.5;
})";

inline constexpr const char* kCopy = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

/// What both edge programs begin with: a pixel, its four neighbours, and whether they differ enough to make an edge.
inline constexpr const char* kEdgeTest = R"(
uniform sampler2D picture;
uniform vec4 pass[1];  // The size of a pixel, and the longest walk in pixels.
in vec2 uv;
out vec4 result;

vec4 Fetch(ivec2 pixel) { return texelFetch(picture, clamp(pixel, ivec2(0), textureSize(picture, 0) - 1), 0); }
vec4 At(int x, int y) { return Fetch(ivec2(uv / pass[0].xy) + ivec2(x, y)); }
float Size(vec4 difference) { return dot(difference, difference); }

vec4 here, left, right, below, above;
bool OnEdge() {
    here = At(0, 0);
    left = At(-1, 0);
    right = At(1, 0);
    below = At(0, -1);
    above = At(0, 1);
    return max(max(Size(left - here), Size(right - here)), max(Size(below - here), Size(above - here))) > 0.008;
}
)";

/// Copies the pixels that lie on no edge, and leaves the others to the filter.
inline constexpr const char* kEdgeFree = R"(
void main() {
    if (OnEdge()) discard;
    result = here;
})";

/// Finds the edge that a pixel lies on, walks along it to both ends of its stair, and blends across it by as much as
/// the true edge would have covered.
inline constexpr const char* kEdgeFilter = R"(
void main() {
    // Most of a picture lies on no edge, and there the blend below comes to nothing: skip its further reads.
    if (!OnEdge()) {
        result = here;
        return;
    }
    vec4 rising = At(1, 1) - At(-1, -1), falling = At(1, -1) - At(-1, 1);
    bool level = Size(rising - falling + above - below) + Size(above + below - 2.0 * here) >=
                 Size(rising + falling + right - left) + Size(left + right - 2.0 * here);
    vec4 back = (level ? below : left) - here, ahead = (level ? above : right) - here;
    bool isAhead = Size(ahead) > Size(back);
    vec4 contrast = isAhead ? ahead : back;
    float strength = Size(contrast);

    // Each step reads the pixel on the edge's line and the one across it. Two exact reads cost a software rasteriser
    // less than one filtered read between them, which would fetch four.
    ivec2 pixel = ivec2(uv / pass[0].xy);
    ivec2 along = level ? ivec2(1, 0) : ivec2(0, 1);
    ivec2 across = (ivec2(1) - along) * (isAhead ? 1 : -1);
    vec4 middle = 2.0 * here + contrast;  // Twice the colour halfway across, as each step adds up two pixels.
    vec2 walked = vec2(0.0), drift = vec2(0.0);
    vec2 walking = vec2(strength > 0.008);
    for (float reach = 1.0; reach < pass[0].z && walking.x + walking.y > 0.0; reach += max(1.0, floor(reach * 0.4))) {
        ivec2 behind = pixel - along * int(reach), beyond = pixel + along * int(reach);
        vec2 found = 0.5 * vec2(dot(Fetch(behind) + Fetch(behind + across) - middle, contrast),
                                dot(Fetch(beyond) + Fetch(beyond + across) - middle, contrast));
        walked = mix(walked, vec2(reach - 0.5), walking);
        drift = mix(drift, found, walking);
        walking *= step(abs(found), vec2(strength * 0.25));
    }
    // Only the half of the stair whose end turns to the other colour is blended.
    bool turns = (walked.x < walked.y ? drift.x : drift.y) > strength * 0.25;
    float cover = turns ? 0.5 - min(walked.x, walked.y) / (walked.x + walked.y) : 0.0;
    float corner = strength > 0.008 ? dot(left + right + below + above - 4.0 * here, contrast) / strength : 0.0;
    result = here + contrast * max(cover, clamp(corner * 0.17 - 0.17, 0.0, 0.35));
})";

inline constexpr const char* kOverlayVertex = R"(
uniform vec4 pass[1];  // The size of the screen in its units.
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pictureAt;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position / pass[0].xy * 2.0 - 1.0, 0.0, 1.0);
    uv = pictureAt;
    tint = vec4(color.rgb * color.a, color.a);
})";

inline constexpr const char* kOverlayFragment = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
#ifdef TEXTURED
    // Leaning to the larger mipmap keeps icons crisp.
    result *= texture(picture, uv, -0.7);
#endif
})";

}  // namespace Engine::Gl::Shaders
