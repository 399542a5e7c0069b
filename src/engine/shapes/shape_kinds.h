#pragma once

#include <string_view>
#include <vector>

#include "engine/core/data.h"
#include "engine/render/mesh.h"
#include "engine/shapes/modifiers.h"

namespace Engine::Shapes {

/// One entry of a shape list. It remembers what was asked of it, so that any other member is an error.
class Entry {
public:
    explicit Entry(Data data) : data(std::move(data)) {}

    Data operator[](std::string_view member);
    template <class T>
    T Get(std::string_view member, T fallback) {
        const Data value = (*this)[member];
        return value ? value.As<T>() : fallback;
    }
    void Finish() const;

    const Data data;

private:
    std::vector<std::string_view> asked;
};

void Read(const Data& data, Axis& axis);

/// The bare geometry of the kind of shape that the entry names. A coarser copy, for where the shape is seen small, has
/// fewer sides and bevels, so long as it strays at most `tolerance` from the shape.
MeshData BuildKind(Entry& entry, float detail, float tolerance = 0);

}  // namespace Engine::Shapes
