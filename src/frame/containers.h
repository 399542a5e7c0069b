#pragma once

#include "engine/prelude.h"
#include "engine/render/texture.h"

namespace Scripts {

/// The first of these asset paths whose last part holds the digits of `id`, so 4 also finds "Hat14".
std::optional<std::string> FirstNamedWith(const std::vector<std::string>& paths, int id);

/// Templates found by the number in their names. In data, a list of names.
struct ObjectContainerSO {
    /// The name to `Spawn`, if there is one.
    std::optional<std::string> GetObject(int id) const { return FirstNamedWith(allGameObject, id); }

    std::vector<std::string> allGameObject;
};

void Read(const Data& data, ObjectContainerSO& container);

}  // namespace Scripts

namespace ItemCollection::Scripts {

/// Pictures found by the number in their names. In data, a list of names.
struct SpriteContainerSO {
    /// Empty when there is none.
    TexturePtr GetObject(int id) const;

    std::vector<std::string> allSprite;
};

void Read(const Data& data, SpriteContainerSO& container);

}  // namespace ItemCollection::Scripts
