/*
 * Drives three particle helpers with timed routines. The remover looks at its particle count once
 * a frame until it reaches zero, waits its delay and destroys the owning object; destroyOnStart
 * skips the counting, and StartCheck lets other code begin it. The emitter starts one repeating
 * routine per wave when enabled. Its waves share one particle system, so a start colour or
 * sub-emitter set by one wave stays in force until another emission changes it.
 */
#include "locations/park/shared/effect_particles.hpp"

#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "locations/park/shared/popping_balloons.hpp"

namespace Mirrowen::Locations {

// destroyOnStart wins over checkFromStart; with both off, nothing happens until StartCheck is
// called.
void MWCBrisko1DestroyDeadPS::WhenStarted() {
    particleSys = Get<Engine::ParticleSystem>();
    if (!particleSys) {
        Engine::Destroy(*this);
        return;
    }
    if (destroyOnStart)
        Engine::StartRoutine(*this, DestroyAfter(destroyDelay));
    else if (checkFromStart)
        StartCheck();
}

void MWCBrisko1DestroyDeadPS::StartCheck() {
    // On an inactive object the call is dropped and not remembered, so it has to be made again
    // once the object is active.
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, Check());
}

Routine MWCBrisko1DestroyDeadPS::Check() {
    // A system that has not emitted yet also counts zero, so a check begun before the first
    // particle goes straight on to the delay.
    while (particleSys && particleSys->ParticleCount() > 0)
        co_await NextFrame();
    if (!particleSys)
        co_return;
    co_await DestroyAfter(destroyDelay);
}

Routine MWCBrisko1DestroyDeadPS::DestroyAfter(float seconds) {
    co_await Seconds(seconds);
    Engine::Destroy(Owner());
}

MW_REGISTER(MWCBrisko1DestroyDeadPS, MWBehaviour) {
    type.Fields<&MWCBrisko1DestroyDeadPS::hint, &MWCBrisko1DestroyDeadPS::checkFromStart,
                &MWCBrisko1DestroyDeadPS::destroyOnStart, &MWCBrisko1DestroyDeadPS::destroyDelay>(
        "hint", "checkFromStart", "destroyOnStart", "destroyDelay");
    type.Operation<&MWCBrisko1DestroyDeadPS::StartCheck>("StartCheck");
}

void MWCBrisko1ParticleTapEnabler::WhenStarted() {
    if (particleTap)
        particleTap->EnableListener(0);
}

MW_COMPONENT(MWCBrisko1ParticleTapEnabler, MWBehaviour, particleTap);

void MWCBrisko1ParticlesEmmitter::WhenEnabled() {
    if (!ps)
        return;
    for (const Wave& wave : waves)
        Engine::StartRoutine(*this, RunWave(wave));
}

Routine MWCBrisko1ParticlesEmmitter::RunWave(Wave wave) {
    co_await Seconds(wave.delay);
    for (;;) {
        // Checked before the division below, so a count of zero or less ends the wave, and checked
        // again each round because ps may have gone during the wait.
        if (wave.count < 1 || !ps)
            co_return;
        if (wave.hasRandomColor)
            ps->startColor = RandomColor(wave);
        SetRandomSubEmitter();
        ps->Emit(1);
        // count over duration is a rate, not a total: 30 over 2 seconds emits one particle about
        // every 0.067 seconds, until the routine is stopped.
        co_await Seconds(wave.duration / static_cast<float>(wave.count));
    }
}

Color MWCBrisko1ParticlesEmmitter::RandomColor(const Wave& wave) const {
    Engine::Random& random = Engine::GameRandom();
    if (!wave.colors.empty())
        return wave.colors[static_cast<std::size_t>(random.Range(0, static_cast<int>(wave.colors.size())))];
    const float r = random.Value(), g = random.Value(), b = random.Value();
    return {r, g, b, 1};
}

void MWCBrisko1ParticlesEmmitter::SetRandomSubEmitter() {
    if (subEmitters.items.empty() || !ps)
        return;
    const auto pick =
        static_cast<std::size_t>(Engine::GameRandom().Range(0, static_cast<int>(subEmitters.items.size())));
    // An existing first slot changes only its system and keeps its own trigger and inheritance;
    // type and properties count only when the slot is created here.
    if (!ps->subEmitters.empty())
        ps->subEmitters.front().system = subEmitters.items[pick];
    else
        ps->subEmitters.push_back(
            {.system = subEmitters.items[pick], .trigger = subEmitters.type, .inherit = subEmitters.properties});
}

void MWCBrisko1ParticlesEmmitter::Emit(int count) {
    if (ps)
        ps->Emit(count);
}

MW_STRUCT(MWCBrisko1ParticlesEmmitter::Wave, count, delay, duration, hasRandomColor, colors);
MW_STRUCT(MWCBrisko1ParticlesEmmitter::SubEmiters, items, type, properties);

MW_REGISTER(MWCBrisko1ParticlesEmmitter, MWBehaviour) {
    type.Fields<&MWCBrisko1ParticlesEmmitter::ps, &MWCBrisko1ParticlesEmmitter::waves,
                &MWCBrisko1ParticlesEmmitter::subEmitters>("ps", "waves", "subEmitters");
    type.Operation<&MWCBrisko1ParticlesEmmitter::Emit>("Emit");
    type.Operation<&MWCBrisko1ParticlesEmmitter::StopEmitAllWave>("StopEmitAllWave");
}

} // namespace Mirrowen::Locations
