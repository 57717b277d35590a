// A particle system: emits, moves and retires particles as game state. It steps with the game clock, in the late
// phase, whether or not anything draws it, so a one-shot that nobody sees still ends by itself.
//
// "Playing" lasts while it emits and while any particle it emitted lives; "emitting" ends with the duration of a
// one-shot, or at Stop. Stopping lets live particles finish. A looping system plays until stopped.
//
//   confetti->startColor = Color{1, 0.8f, 0.2f};
//   confetti->Emit(30);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/particles/particle.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

// A value drawn at random between two ends, both included.
struct MinMax {
    float min = 0, max = 0;
    bool operator==(const MinMax&) const = default;
};

enum class ParticleSpace : std::uint8_t { Local, World };
// Where particles are born. Point and Circle send them outward in the x-y plane; Edge spreads them along a line of
// `shapeLength` on the x axis, moving up; Mesh picks points inside the triangles of a sprite mesh, moving outward.
enum class EmitShape : std::uint8_t { Point, Circle, Edge, Mesh };
enum class SubEmitterTrigger : std::uint8_t { Birth, Death };
// What a sub-emitter's particles take from the particle that sets it off.
enum class SubEmitterInherit : std::uint8_t { Nothing, Color };
enum class ParticleStop : std::uint8_t { StopEmitting, StopEmittingAndClear };

struct SubEmitter {
    Ref<class ParticleSystem> system;
    SubEmitterTrigger trigger = SubEmitterTrigger::Death;
    int count = 1;
    SubEmitterInherit inherit = SubEmitterInherit::Nothing;
    bool operator==(const SubEmitter&) const = default;
};

class ParticleSystem : public Behaviour {
public:
    // Settings; code may change them at any time.
    float duration = 5; // seconds of one cycle of emission
    bool loop = true;   // cycles again at the end of the duration
    bool playOnAwake = true;
    bool emission = true;    // the rate applies; Emit works either way
    float rateOverTime = 10; // particles a second
    int maxParticles = 1000;
    float gravityModifier = 0; // times 9.81 units/s² downward
    Vec3 velocityOverLifetime; // added to each particle's own velocity, in the system's space
    MinMax startLifetime{5, 5};
    MinMax startSpeed{5, 5};
    MinMax startSize{1, 1};
    MinMax startRotation{0, 0}; // degrees
    Color startColor = Color::White();
    Color startColor2 = Color::White(); // with twoColors, each particle takes a random blend of the two
    bool twoColors = false;
    ParticleSpace space = ParticleSpace::Local;
    EmitShape shape = EmitShape::Point;
    float shapeRadius = 1;          // of a circle
    float shapeLength = 1;          // of an edge
    std::vector<Vec2> meshVertices; // a sprite mesh, local units
    std::vector<int> meshTriangles; // three indices per triangle
    std::vector<SubEmitter> subEmitters;
    bool unscaledTime = false;
    std::uint32_t randomSeed = 1;

    // With children: every system below too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop how = ParticleStop::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not, up to the maximum count.
    void Emit(int count);
    // Emits at a point of the world, as sub-emitters do.
    void EmitAt(Vec3 worldPosition, int count);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsPaused() const { return paused_; }
    bool IsStopped() const { return !playing_ && !paused_; }
    // Playing, or with live particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float Time() const { return time_; }
    float Duration() const { return duration; }

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // The live particles, for drawing; valid until the next step or change.
    std::span<const Particle> Particles() const { return particles_; }
    // Copies the live particles out; returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the live particles (up to the maximum count).
    void SetParticles(std::span<const Particle> particles);

    // One step of the simulation; the late phase calls it once a frame.
    void Simulate(float seconds);

private:
    void WhenEnabled() override;
    void ReserveParticles();
    void LateInFrame() override;
    template <class F>
    void Each(bool withChildren, F&& f);
    void EmitOne(Vec3 at, bool atGiven);
    float Random01();
    float Draw(MinMax range) { return range.min + (range.max - range.min) * Random01(); }
    void Trigger(SubEmitterTrigger trigger, const Particle& p);

    std::vector<Particle> particles_;
    float time_ = 0;
    float emitDebt_ = 0;
    std::uint32_t state_ = 0;
    bool playing_ = false, emitting_ = false, paused_ = false, awoken_ = false;
};

} // namespace Mirrowen::Engine
