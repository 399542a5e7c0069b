/*
 * Copies a picture over the viewport and draws tinted overlays whose colours leave multiplied by
 * alpha; `kPresentVertex` needs `kScreen` ahead of it.
 */
#pragma once

// The sources of the programs that work on flat pictures.
namespace Engine::Gl::Shaders {

// Vertices 0, 1 and 2 fall on (-1, -1), (3, -1) and (-1, 3): one triangle covers the screen
// without a vertex buffer.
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

// Multiplying tint and texel keeps the result multiplied by alpha only if the texel already is.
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
