#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/render/gl/handle.h"

namespace Engine::Gl {

/// Texture units, by the name of the sampler that reads them.
inline constexpr int kPictureUnit = 0;
inline constexpr int kShadowMapUnit = 1;

/// A pair of shaders. Their settings travel as two arrays of vectors, one call each: `pass` holds for many draws and
/// `item` for one.
class Program {
public:
    /// `common` is put before both shaders. Throws with the compiler's message.
    Program(std::string_view common, std::string_view vertex, std::string_view fragment);

    void Use() const { glUseProgram(program); }

    /// Both take a struct of vectors and matrices, and need the program in use.
    template <class Block>
    void SetPass(const Block& block) const {
        Set(passLocation, &block, sizeof block);
    }
    template <class Block>
    void SetItem(const Block& block) const {
        Set(itemLocation, &block, sizeof block);
    }

private:
    static void Set(GLint location, const void* block, std::size_t bytes);

    Handle program{Handle::Kind::Program};
    GLint passLocation;
    GLint itemLocation;
};

}  // namespace Engine::Gl
