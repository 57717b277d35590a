/*
 * Keeps live particles in one flat array per system and advances them once a frame from the late
 * hook. Each step ages and moves what lives, then emits what the rate owes, so a new particle
 * first moves on the following step. EmitOne makes the particles for the rate, Emit and EmitAt
 * alike, and births and deaths go through Trigger, which emits into other systems. Three flags
 * steer it: emitting_ for the rate, playing_ until the last particle is gone, paused_ to freeze
 * everything. Particles given to a system that is not playing still live out their time.
 */
#include "engine/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"

namespace Mirrowen::Engine {

MW_STRUCT(MinMax, min, max);
MW_ENUM(ParticleSpace, Local, World);
MW_ENUM(EmitShape, Point, Circle, Edge, Mesh);
MW_ENUM(SubEmitterTrigger, Birth, Death);
MW_ENUM(SubEmitterInherit, Nothing, Color);
MW_STRUCT(SubEmitter, system, trigger, count, inherit);
MW_REGISTER(ParticleSystem, Behaviour) {
    MW_FIELDS(ParticleSystem, duration, loop, playOnAwake, emission, rateOverTime, maxParticles, gravityModifier,
              velocityOverLifetime, startLifetime, startSpeed, startSize, startRotation, startColor, startColor2,
              twoColors, space, shape, shapeRadius, shapeLength, meshVertices, meshTriangles, subEmitters)
    MW_FIELDS(ParticleSystem, unscaledTime, randomSeed)
    type.Operation<&ParticleSystem::Emit>("Emit");
}

namespace {
// Units a second squared, before gravityModifier scales it. Simulate applies it along y of the
// space the particles are kept in, so in Local space a turned object turns the fall with it.
constexpr float Gravity = 9.81f;

// Back on the late list, from rest: the system plays or holds particles again.
void WakeLate(ParticleSystem& s) {
    // A resting system gets no late hook and cannot wake itself, so whatever starts it or adds
    // particles has to come through here.
    if (World::Exists())
        World::Current().Wake(s, World::HookList::Late);
}
} // namespace

template <class F>
void ParticleSystem::Each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Walked in place rather than gathered into a list: a burst played in a frame asks nothing of the heap. f
    // changes the systems alone, never the tree.
    Owner().VisitTree<ParticleSystem>([&](const SceneObject& o) {
        o.EachComponent<ParticleSystem>([&](ParticleSystem& s) { f(s); });
        return true;
    });
}

// Room for every particle the system may hold, and for those of the systems it sets off, made once: a system first
// played or set off during play then grows nothing within a frame.
void ParticleSystem::ReserveParticles() {
    const auto reserve = [](ParticleSystem& s) {
        const auto most = static_cast<std::size_t>(std::max(s.maxParticles, 0));
        if (s.particles_.capacity() < most)
            s.particles_.reserve(most);
    };
    reserve(*this);
    // One level deep: what these systems set off in turn is reserved when they are enabled or
    // played themselves.
    for (const SubEmitter& sub : subEmitters)
        if (sub.system)
            reserve(*sub.system);
}

void ParticleSystem::Play(bool withChildren) {
    Each(withChildren, [](ParticleSystem& s) {
        // A system that is still playing keeps its time and the fraction of a particle it owes, so
        // Play after Pause carries on where it stood.
        if (!s.playing_) {
            s.time_ = 0;
            s.emitDebt_ = 0;
        }
        s.playing_ = s.emitting_ = true;
        s.paused_ = false;
        WakeLate(s);
        s.ReserveParticles();
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop how) {
    Each(withChildren, [how](ParticleSystem& s) {
        s.emitting_ = false;
        s.paused_ = false;
        if (how == ParticleStop::StopEmittingAndClear)
            s.particles_.clear();
        // Live particles finish; playing ends with the last of them.
        s.playing_ = !s.particles_.empty();
        // Read after the clear above, so StopEmittingAndClear ends playing at once.
        s.time_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    Each(withChildren, [](ParticleSystem& s) {
        // An idle system is not marked: particles emitted into it later would hang frozen until a
        // Play or Stop.
        if (s.playing_ || !s.particles_.empty())
            s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    // The flags stay as they are: an emitting system goes on, and one that was only finishing ends
    // in its next Simulate.
    Each(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

float ParticleSystem::Random01() {
    // Xorshift never leaves zero, so zero serves as "not seeded yet" and a zero seed becomes 1.
    if (state_ == 0)
        state_ = randomSeed ? randomSeed : 1;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly, so the result can be 0 but never rounds up to 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne({}, false);
}

void ParticleSystem::EmitAt(Vec3 worldPosition, int count) {
    const Vec3 at = space == ParticleSpace::World ? worldPosition : GetTransform().InverseTransformPoint(worldPosition);
    for (int i = 0; i < count; ++i)
        EmitOne(at, true);
}

void ParticleSystem::EmitOne(Vec3 at, bool atGiven) {
    // A full system drops the particle silently, before any random number is drawn.
    if (static_cast<int>(particles_.size()) >= maxParticles)
        return;
    // Where in the shape, and which way: local to the system.
    Vec3 local, direction;
    const float angle = Random01() * 2 * Pi;
    const Vec3 outward{std::cos(angle), std::sin(angle), 0};
    switch (shape) {
    case EmitShape::Point:
        direction = outward;
        break;
    case EmitShape::Circle:
        // The root spreads points evenly by area: a draw of 0.25 gives half the radius, and that
        // inner circle holds a quarter of the area.
        local = outward * (shapeRadius * std::sqrt(Random01()));
        direction = outward;
        break;
    case EmitShape::Edge:
        local = {(Random01() - 0.5f) * shapeLength, 0, 0};
        direction = Vec3::Up();
        break;
    case EmitShape::Mesh: {
        const std::size_t triangles = meshTriangles.size() / 3;
        direction = outward;
        if (triangles == 0 || meshVertices.empty())
            break;
        // A triangle by area, then a uniform point inside it.
        float total = 0;
        auto area = [&](std::size_t t) {
            auto v = [&](std::size_t k) {
                const int i = meshTriangles[t * 3 + k];
                // An index outside the vertices reads as the origin instead of past the array.
                return i >= 0 && static_cast<std::size_t>(i) < meshVertices.size() ? meshVertices[i] : Vec2{};
            };
            const Vec2 a = v(0), b = v(1), c = v(2);
            return std::make_pair(std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2,
                                  std::array<Vec2, 3>{a, b, c});
        };
        for (std::size_t t = 0; t < triangles; ++t)
            total += area(t).first;
        float pick = Random01() * total;
        std::size_t chosen = 0;
        // With areas 1 and 3 and a draw of 0.5, pick starts at 2; the first triangle leaves 1, so
        // the second is chosen. Stopping at the last triangle absorbs any rounding left in pick.
        for (; chosen + 1 < triangles; ++chosen) {
            pick -= area(chosen).first;
            if (pick <= 0)
                break;
        }
        const auto corners = area(chosen).second;
        float u = Random01(), v = Random01();
        // Draws beyond the diagonal are folded back into the triangle: 0.8 and 0.6 become 0.2 and
        // 0.4.
        if (u + v > 1) {
            u = 1 - u;
            v = 1 - v;
        }
        const Vec2 p = corners[0] + (corners[1] - corners[0]) * u + (corners[2] - corners[0]) * v;
        local = {p.x, p.y, 0};
        break;
    }
    }
    Particle p;
    const float speed = Draw(startSpeed);
    if (atGiven) {
        // The given point is already in the system's space, so only the shape's offset is
        // converted before it is added.
        p.position = at + (space == ParticleSpace::World ? GetTransform().TransformVector(local) : local);
        p.velocity = (space == ParticleSpace::World ? GetTransform().TransformDirection(direction) : direction) * speed;
    } else if (space == ParticleSpace::World) {
        p.position = GetTransform().TransformPoint(local);
        p.velocity = GetTransform().TransformDirection(direction) * speed;
    } else {
        p.position = local;
        p.velocity = direction * speed;
    }
    p.size = Draw(startSize);
    p.rotation = Draw(startRotation);
    p.color = twoColors ? Lerp(startColor, startColor2, Random01()) : startColor;
    // A lifetime of zero still makes a particle; it dies in the next step and sets off its Death
    // emitters.
    p.startLifetime = p.remainingLifetime = std::max(Draw(startLifetime), 0.f);
    p.randomSeed = state_;
    particles_.push_back(p);
    WakeLate(*this);
    if (!subEmitters.empty())
        Trigger(SubEmitterTrigger::Birth, particles_.back());
}

void ParticleSystem::Trigger(SubEmitterTrigger trigger, const Particle& p) {
    for (const SubEmitter& s : subEmitters) {
        // A system naming itself is skipped, or each birth would cause further births until it was
        // full.
        if (s.trigger != trigger || !s.system || s.system.Get() == this)
            continue;
        // Handed over in world space, because the other system may keep its particles in a
        // different one; EmitAt converts.
        const Vec3 world = space == ParticleSpace::World ? p.position : GetTransform().TransformPoint(p.position);
        if (s.inherit != SubEmitterInherit::Color) {
            s.system->EmitAt(world, s.count);
            continue;
        }
        const Color own = s.system->startColor, own2 = s.system->startColor2;
        // Both ends of the blend are set, so a system with twoColors also yields exactly this
        // colour. Its own colours return right after the emission.
        s.system->startColor = s.system->startColor2 = p.color;
        s.system->EmitAt(world, s.count);
        s.system->startColor = own;
        s.system->startColor2 = own2;
    }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // Whatever exceeds maxParticles is cut off, and a negative maximum counts as zero.
    const std::size_t n = std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
    WakeLate(*this);
}

void ParticleSystem::WhenEnabled() {
    ReserveParticles();
    // Only the first such enabling plays; switching the system off and on again does not restart
    // it.
    if (playOnAwake && !awoken_) {
        awoken_ = true;
        Play(false);
    }
}

// A system that neither plays nor holds a particle has nothing to simulate: it rests on the late list until it plays
// or is given particles.
void ParticleSystem::LateInFrame() {
    World& world = World::Current();
    if (!playing_ && particles_.empty()) {
        world.Rest(*this, World::HookList::Late);
        return;
    }
    const Clock& c = world.GetClock();
    Simulate(unscaledTime ? c.unscaledDeltaTime : c.deltaTime);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0 || (!playing_ && particles_.empty()))
        return;
    // Age and move what lives; the dead leave by swapping with the last.
    const Vec3 pull = Vec3{0, -Gravity * gravityModifier, 0} * dt;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) {
            // Must come before the slot is overwritten, since p is a reference into the array.
            if (!subEmitters.empty())
                Trigger(SubEmitterTrigger::Death, p);
            p = particles_.back();
            particles_.pop_back();
            // The index stays put, so the particle just moved into this slot gets its own step.
            // Removal therefore does not keep the particles' order.
            continue;
        }
        p.velocity += pull;
        // velocityOverLifetime is added to the movement only; stored in p.velocity it would build
        // up with every step.
        p.position += (p.velocity + velocityOverLifetime) * dt;
        ++i;
    }
    if (emitting_) {
        float step = dt;
        // The last step is cut to the time left: with duration 1, time 0.9 and dt 0.3, only 0.1 s
        // of emission is owed.
        if (!loop && time_ + step >= duration) {
            step = std::max(duration - time_, 0.f);
            emitting_ = false;
        }
        time_ += step;
        if (loop && duration > 0 && time_ >= duration)
            time_ = std::fmod(time_, duration);
        if (emission && rateOverTime > 0) {
            // Fractions carry over between frames: 50 a second at 1/60 s owes 0.83, so the first
            // frame emits none, and the second reaches 1.67, emits one and keeps 0.67.
            emitDebt_ += rateOverTime * step;
            const int whole = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(whole);
            Emit(whole);
        }
        if (!emitting_)
            time_ = duration;
    }
    if (!emitting_ && particles_.empty())
        playing_ = false; // ends by itself, seen or not
}

} // namespace Mirrowen::Engine
