/*
 * Turns the live particles of a system into one mesh, rebuilt at each Submit, and adds it to the
 * draw list with the look's material. Each particle is brought into the world, takes its size and
 * colour from its age, and is appended as a placed model or as a quad spanned by its two sides.
 */
#include "engine/effects/particle_system.h"
#include "engine/shapes/modifiers.h"

namespace Engine {
namespace {

/// A particle's sides, each half as long as it is drawn.
struct Sides {
    Vec3 right;
    Vec3 up;
};

Sides SidesOf(const ParticleSettings& settings, const Particle& particle, float size, const View& view) {
    // Halved because AddQuad goes one side each way from the centre: size 2 and aspect 3 give a
    // quad 2 wide and 6 high.
    const Vec2 half = Vec2(size, size * settings.aspect) / 2.0f;
    if (settings.form == ParticleForm::Streak) {
        const Vec3 along = Normalized(particle.velocity);
        // The cross product sets the width square to both the movement and the line of sight. Half
        // the stretch goes to each end: speed 10 and stretch 0.05 add 0.5 to the length.
        return {Normalized(glm::cross(along, particle.position - view.position)) * half.x,
                along * half.y + particle.velocity * (settings.stretch / 2)};
    }
    Quat rotation = AngleAxis(particle.angle, settings.form == ParticleForm::Flake ? particle.axis : kForward);
    if (settings.form == ParticleForm::Flat) {
        // The spin comes first and the tipping over second, so a flat particle turns about the
        // vertical.
        rotation = AngleAxis(90, kRight) * rotation;
    } else {
        rotation = view.rotation * rotation;
    }
    return {rotation * kRight * half.x, rotation * kUp * half.y};
}

void AddQuad(MeshData& mesh, Vec3 center, Sides sides, Color color) {
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        mesh.vertices.push_back(
            {center + sides.right * (2 * uv.x - 1) + sides.up * (2 * uv.y - 1), kUp, uv, Pack(color)});
    }
    Shapes::StitchGrid(mesh, 2, 2);
}

void AddModel(MeshData& mesh, const MeshData& model, const Mat4& placement, Color color) {
    const std::size_t first = mesh.vertices.size();
    mesh.Append(model, placement);
    // Only the vertices just appended are tinted; the earlier ones already carry their own
    // particle's colour.
    for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) vertex.color = Pack(Unpack(vertex.color) * color);
}

}  // namespace

void ParticleSystem::Submit(const View& view, DrawList& list) {
    if (particles.empty()) return;
    // A system in the world gets the identity and a unit of 1, because Launch has already put the
    // emitter's scale into its sizes and speeds.
    const Mat4 toWorld = settings.local ? Self().Matrix() : Mat4(1);
    const float unit = glm::length(Vec3(toWorld[1]));
    MeshData geometry;
    // Copied, so that the simulated particle stays in its own space.
    for (Particle particle : particles) {
        particle.position = Vec3(toWorld * Vec4(particle.position, 1));
        particle.velocity = Mat3(toWorld) * particle.velocity;
        const float t = particle.age / particle.life;
        const float size = particle.size * unit * settings.look.size.At(t).x;
        Color color = settings.look.ColorAt(particle.color, t);
        if (settings.form == ParticleForm::Mesh) {
            AddModel(geometry, settings.mesh->Geometry(),
                     Compose(particle.position, AngleAxis(particle.angle, particle.axis), Vec3(size)), color);
            continue;
        }
        const Sides sides = SidesOf(settings, particle, size, view);
        if (settings.form == ParticleForm::Flake) {
            // Darker as it turns edge-on, which makes it flutter.
            const Vec3 normal = glm::cross(Normalized(sides.right), Normalized(sides.up));
            // Brightness runs from 0.72 edge-on to 1.05 face-on, while the opacity is kept.
            color = (color * Lerp(0.72f, 1.05f, std::abs(glm::dot(normal, view.Forward())))).WithAlpha(color.a);
        }
        AddQuad(geometry, particle.position, sides, color);
    }
    mesh.Set(std::move(geometry));
    list.AddEffect(mesh, settings.look.material);
}

}  // namespace Engine
