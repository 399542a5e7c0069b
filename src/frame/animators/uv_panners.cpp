/*
 * Scrolls textures in two ways: one rewrites the coordinates of a private mesh copy each frame,
 * the other moves a single offset on a material. For the mesh, the first frame makes the copy and
 * applies the scale once. Later frames pass a scale of one and only add a shift, so the scale does
 * not compound.
 */
#include "frame/animators/uv_panners.h"

namespace MySDK {

void UVPanner::Bind(Binder& settings) {
    settings.Value("AnimationSpeed", AnimationSpeed);
    settings.Value("UVPanDirection", UVPanDirection);
    settings.Value("UVScale", UVScale);
    if (settings.Take("MeshFilter")) settings.Link("MeshFilter", MeshFilter);
}

void UVPanner::OnFirstFrame() {
    if (!MeshFilter) MeshFilter = Self().Require<MeshRenderer>();
    // The renderer gets a new mesh, so objects that share the old one keep their coordinates.
    m_Mesh = MeshFilter->mesh = std::make_shared<Mesh>(MeshFilter->mesh ? MeshFilter->mesh->Geometry() : MeshData());
    Remap(UVScale, Vec2(0));
}

void UVPanner::OnFrame() {
    Remap(Vec2(1), UVPanDirection * AnimationSpeed * Time::Delta());
}

void UVPanner::Remap(Vec2 scale, Vec2 shift) const {
    if (!m_Mesh) return;
    MeshData geometry = m_Mesh->Geometry();
    for (Vertex& vertex : geometry.vertices) vertex.uv = vertex.uv * scale + shift;
    m_Mesh->Set(std::move(geometry));
}

void UVPannerPerformance::Bind(Binder& settings) {
    if (const Data material = settings.Take("Material")) Material = ReadMaterial(material);
    settings.Value("TextureName", TextureName);
    settings.Value("AnimationSpeed", AnimationSpeed);
    settings.Value("AnimationDir", AnimationDir);
}

void UVPannerPerformance::OnFrame() {
    if (!Material) Material = Self().Require<MeshRenderer>().material;
    // The offset is written before it advances, so the first frame shows no shift.
    Material->offset = m_TextureOffset;
    m_TextureOffset += AnimationDir * AnimationSpeed * Time::Delta();
}

}  // namespace MySDK
