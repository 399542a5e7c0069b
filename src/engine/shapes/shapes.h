#pragma once

#include "engine/core/data.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Merges a list of shapes, as docs/models.md tells them, into one piece of geometry.
MeshData BuildShapes(const Data& shapes);
/// The same as a mesh that every caller with equal data shares, and so must not change.
MeshPtr ShapesMesh(const Data& shapes);

/// The name of a finish, such as "gloss".
void Read(const Data& data, Finish& finish);

/// The template key "shapes".
void RegisterShapeComponents();

}  // namespace Engine
