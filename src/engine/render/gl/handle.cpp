/*
 * Ties GL objects to the session in which they were made. A `Session` raises one shared count both
 * when it starts and when it ends, and a `Handle` remembers the count at its making, so a
 * differing count means that it is stale. A stale handle deletes nothing, since its number could
 * by then name another object.
 */
#include "engine/render/gl/handle.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace Engine::Gl {
namespace {

int currentSession = 0;

struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

/// In the order of `Handle::Kind`.
constexpr std::array<Lifecycle, 6> kLifecycles{{
    {glGenBuffers, glDeleteBuffers},
    {glGenVertexArrays, glDeleteVertexArrays},
    {glGenTextures, glDeleteTextures},
    {glGenFramebuffers, glDeleteFramebuffers},
    {glGenRenderbuffers, glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
}};

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::runtime_error("drawing needs a graphics context");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, [&](const char* software) {
        return std::string_view(name).find(software) != std::string_view::npos;
    });
}

}  // namespace

Session::Session() : software(DrawsInSoftware()) {
    // Not reached if `DrawsInSoftware` throws for want of a context, which leaves the count as it
    // was.
    ++currentSession;
}

Session::~Session() {
    // If the session ran as 1, the count is now 2, so its handles are stale even before another
    // session starts.
    ++currentSession;
}

Handle::Handle(Kind kind) : kind(kind), session(currentSession) {
    kLifecycles[static_cast<std::size_t>(kind)].create(1, &id);
}

Handle::~Handle() {
    if (!IsStale()) kLifecycles[static_cast<std::size_t>(kind)].destroy(1, &id);
}

bool Handle::IsStale() const {
    return session != currentSession;
}

}  // namespace Engine::Gl
