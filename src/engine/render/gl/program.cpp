/*
 * Builds a program from pieces of source and sends its uniform blocks. Both stages are compiled
 * and attached before the link, and the uniforms are looked up after it; a failed step throws with
 * the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Engine::Gl {
namespace {

// GLSL ES wants the version directive before all else, so this precedes even the common part.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

void Check(GLuint object, GLenum step, decltype(glGetShaderiv) getStatus, decltype(glGetShaderInfoLog) getLog) {
    GLint succeeded = GL_FALSE;
    getStatus(object, step, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    getLog(object, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("cannot build a shader: ") + log.data());
}

void Attach(GLuint program, GLenum stage, std::string_view common, std::string_view body) {
    const std::string source = std::string(kPreamble).append(common).append(body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on until its program goes.
    // While attached, the shader is only marked for deletion, so its status and log can still be
    // read.
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

Program::Program(std::string_view common, std::string_view vertex, std::string_view fragment) {
    Attach(program, GL_VERTEX_SHADER, common, vertex);
    Attach(program, GL_FRAGMENT_SHADER, common, fragment);
    glLinkProgram(program);
    Check(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    passLocation = glGetUniformLocation(program, "pass");
    itemLocation = glGetUniformLocation(program, "item");
    // `glUniform1i` writes to the program in use. A sampler that the shaders lack is at -1, which
    // GL ignores.
    Use();
    glUniform1i(glGetUniformLocation(program, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(program, "shadowMap"), kShadowMapUnit);
}

// Counts in vectors of four floats: a matrix and two vectors are 96 bytes, sent as 6.
void Program::Set(GLint location, const void* block, std::size_t bytes) {
    glUniform4fv(location, static_cast<GLsizei>(bytes / sizeof(Vec4)), static_cast<const GLfloat*>(block));
}

}  // namespace Engine::Gl
