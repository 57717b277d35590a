/*
 * Turns the live particles of a system into a bounding box or into quads. Both passes get the
 * system from System() and walk its particles through EachInWorld, reading them as they stand at
 * the call. Without a system no quads are added and the box shrinks to the object's position.
 */
#include "engine/particles/particle_system_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(ParticleSystemRenderer, Renderer) {
    MW_FIELDS(ParticleSystemRenderer, sprite)
    type.Requires<ParticleSystem>();
}

const ParticleSystem* ParticleSystemRenderer::System() const {
    if (const ParticleSystem* system = system_.Get())
        return system;
    // While no system is found, the reference stays null and this search repeats at every call.
    system_ = Get<ParticleSystem>();
    return system_.Get();
}

namespace {
// A particle's centre in the world.
template <class F>
void EachInWorld(const Component& c, const ParticleSystem* system, F&& f) {
    if (!system)
        return;
    const bool local = system->space == ParticleSpace::Local;
    // Only the centre goes through this matrix: the object's scale and turn leave a particle's
    // size and rotation as they are.
    const Mat4& m = c.GetTransform().LocalToWorld();
    for (const Particle& p : system->Particles())
        f(p, local ? m.MultiplyPoint(p.position) : p.position);
}
} // namespace

Bounds ParticleSystemRenderer::WorldBounds() const {
    bool any = false;
    Vec3 lo, hi;
    EachInWorld(*this, System(), [&](const Particle& p, Vec3 at) {
        // Half the diagonal of the square: size 2 gives 1.4144, just over the true 1.4142. A
        // negative size must not swap lo and hi.
        const float h = std::fabs(p.size) * 0.7072f; // covers any turn
        const Vec3 a{at.x - h, at.y - h, at.z}, b{at.x + h, at.y + h, at.z};
        lo = any ? Vec3{std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)} : a;
        hi = any ? Vec3{std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)} : b;
        any = true;
    });
    if (!any)
        return {GetTransform().Position(), {}};
    return Bounds::FromMinMax(lo, hi);
}

void ParticleSystemRenderer::BuildGeometry(Geometry& out) const {
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    if (const Sprite* s = sprite.Get()) {
        out.SetTexture(s->GetTexture().Get());
        uvMin = s->UvMin();
        uvMax = s->UvMax();
    }
    // Room for as many particles as the system may hold, so that a population climbing to a new high is drawn without
    // memory.
    if (const ParticleSystem* system = System()) {
        // Clamped before the cast, since a negative maximum would become a huge unsigned count.
        const auto most = static_cast<std::size_t>(std::max(system->maxParticles, 0));
        out.vertices.reserve(out.vertices.size() + 4 * most);
        out.indices.reserve(out.indices.size() + 6 * most);
    }
    EachInWorld(*this, System(), [&](const Particle& p, Vec3 at) {
        const float h = p.size * 0.5f;
        const float rad = p.rotation * 3.14159265f / 180.f;
        // The half size is folded into the turn, so corners are given as plus or minus 1. With
        // size 2 and 90 degrees, c is 0 and s is 1, and corner (1, -1) lands at (1, 1) from the
        // centre.
        const float c = std::cos(rad) * h, s = std::sin(rad) * h;
        const Color32 color = ClampedColor32(p.color);
        auto v = [&](float x, float y, float u, float w) {
            return Vertex{at.x + x * c - y * s, at.y + x * s + y * c, at.z, u, w, color};
        };
        out.Quad(v(-1, -1, uvMin.x, uvMin.y), v(1, -1, uvMax.x, uvMin.y), v(1, 1, uvMax.x, uvMax.y),
                 v(-1, 1, uvMin.x, uvMax.y));
    });
}

} // namespace Mirrowen::Engine
