/*
 * Turns the path of an object into road meshes and hands them to the renderer. `BuildChunks`
 * measures the path as a `Spline` and has `BuildRoad` pave it by `style`; `Rebuild` keeps the
 * result in `chunks`, which `Submit` draws with the object's matrix. `OnCreate` ties `Rebuild` to
 * the path's `updated` event.
 */
#include "engine/path/road.h"

#include "engine/core/binder.h"
#include "engine/path/bezier_path.h"
#include "engine/shapes/shapes.h"

namespace Engine {
namespace {

BezierPath& PathOf(const Object& object) {
    BezierPath* path = object.GetInParent<BezierPath>();
    return path ? *path : object.Require<BezierPath>();
}

}  // namespace

void Road::Rebuild() {
    chunks.clear();
    for (MeshData& chunk : BuildChunks()) chunks.emplace_back(std::move(chunk));
}

MeshData Road::Geometry() const {
    MeshData whole;
    for (const MeshData& chunk : BuildChunks()) whole.Append(chunk);
    return whole;
}

void Road::Bind(Binder& settings) {
    settings.Value("width", style.width);
    settings.Value("thickness", style.thickness);
    settings.Value("color", style.bands.front().colors.front());
    settings.Value("bands", style.bands);
    settings.Value("sideColor", style.sideColor);
    settings.Value("dashLength", style.dashLength);
    settings.Value("textureTiling", style.textureTiling);
    settings.Value("chunkLength", style.chunkLength);
    settings.Value("from", style.from);
    settings.Value("to", style.to);
    if (const Data data = settings.Take("material")) material = ReadMaterial(data);
    // `BuildRoad` divides by the width and the dash length and steps along the path by the dash or
    // chunk length, so a 0 would give endless rows. Code that sets `style` directly has to keep to
    // this too.
    if (std::min({style.width, style.dashLength, style.chunkLength}) <= 0) {
        settings.TakeAll().Fail("the width and the lengths must be above 0");
    }
}

void Road::OnCreate() {
    PathOf(Self()).updated.Subscribe(this, &Road::Rebuild);
    Rebuild();
}

void Road::Submit(const View& /*view*/, DrawList& list) {
    for (const Mesh& chunk : chunks) list.Add(chunk, *material, Self().Matrix());
}

std::vector<MeshData> Road::BuildChunks() const {
    return BuildRoad(Spline(PathOf(Self()).Shape()), style);
}

void Read(const Data& data, RoadBand& band) {
    data.AllowOnly({"width", "height", "color", "colors", "finish", "tint"});
    band.width = data.Get("width", band.width);
    band.height = data.Get("height", band.height);
    // A lone `color` becomes a list of one, and `colors` wins where both are given.
    band.colors = data.Get("colors", std::vector{data.Get("color", kWhite)});
    if (band.colors.empty()) data["colors"].Fail("expected at least one colour");
    band.finish = data.Get("finish", band.finish);
    // Comes after `finish`, so that a false `tint` overrides whatever that has set.
    if (!data.Get("tint", true)) band.finish.tint = 0;
}

}  // namespace Engine
