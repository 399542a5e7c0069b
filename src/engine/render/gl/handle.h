#pragma once

#include <GLES3/gl3.h>

namespace Engine::Gl {

/// The time during which a context may be used. Meshes and textures can outlive it: their handles then go stale.
class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Whether the processor does the drawing, which makes some niceties too dear.
    bool IsSoftware() const { return software; }

private:
    bool software;
};

/// Owns one object of the current session.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Handle(Kind kind);
    ~Handle();
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    operator GLuint() const { return id; }
    bool IsStale() const;

private:
    Kind kind;
    GLuint id = 0;
    int session;
};

}  // namespace Engine::Gl
