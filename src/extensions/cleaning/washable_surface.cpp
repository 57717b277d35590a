/*
 * Holds the steps that washable surfaces share: the outline test, the foam's rest and the
 * refilling of the budget. Two routines work on the same _cleanTime and isShowParticle: the rest
 * started by RestFoam clears the flag and refills, while the slower check only refills. EndCycles
 * ends both.
 */
#include "extensions/cleaning/washable_surface.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

bool MWEPolygon::Contains(std::span<const Vec2> outline, Vec2 p) {
    bool inside = false;
    const std::size_t n = outline.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = outline[i], b = outline[j];
        // Counts the edges crossed to the right of the point. The half-open ranges count a shared
        // corner once and skip level edges, so the division never meets zero. For the square
        // (0,0), (2,0), (2,2), (0,2) and the point (1,1), only the edge at x = 2 is crossed: one
        // flip, so inside.
        if (((a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y)) &&
            p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

void MWEPolygon::SwitchFoam(bool on) {
    if (washParticle)
        if (const Ref<Engine::ParticleSystem> foam = washParticle->ParticleSystem())
            foam->Owner().SetActive(on);
}

bool MWEPolygon::FoamSwitchedOff() const {
    const Ref<Engine::ParticleSystem> foam = washParticle ? washParticle->ParticleSystem() : nullptr;
    return !foam || !foam->Owner().ActiveSelf();
}

void MWEPolygon::RestFoam() {
    // A rest already under way is dropped first, so the 3.5 s count from the latest call.
    Engine::StopRoutine(*this, "YResetWashParticle");
    SwitchFoam(false);
    Engine::StartRoutine(*this, YResetWashParticle(), "YResetWashParticle");
}

Routine MWEPolygon::YResetWashParticle() {
    co_await Seconds(3.5f);
    SwitchFoam(true);
    isShowParticle = false;
    _cleanTime = cleanTime;
}

void MWEPolygon::StartCheck() {
    if (!checkRoutine)
        checkRoutine = Engine::StartRoutine(*this, YCheckParticle(), "YCheckParticle");
}

// A surface left clean and never rested (a shower, say) gets its budget back now and then.
Routine MWEPolygon::YCheckParticle() {
    while (checkParticle) {
        // With cleanTime 3 the budget is looked at every 12 s. The flag is left set, as only the
        // rest routine clears it.
        co_await Seconds(4 * cleanTime);
        if (isShowParticle)
            _cleanTime = cleanTime;
    }
}

void MWEPolygon::EndCycles() {
    // Stopping the routines also ends a rest in progress, so its refill and foam switch no longer
    // happen.
    checkParticle = false;
    Engine::CancelInvoke(*this);
    Engine::StopAllRoutines(*this);
}

void MWEPolygon::PlayClean(bool present, CharState pose, const Ref<MWEInstantiateParticleSystem>& sitting) {
    if (present && pose == CharState::Standing && cleanParticle && cleanParticle->ParticleSystem())
        cleanParticle->Play();
    else if (present && pose == CharState::Sitting && sitting && sitting->ParticleSystem())
        sitting->Play();
}

Ref<MWEPolygon> MWEPolygonParent::Poly() {
    // A search that finds nothing is not remembered, so the next call looks again.
    if (!_poly)
        _poly = GetInChildren<MWEPolygon>(true);
    return _poly;
}

void SparkleClean(const Engine::SceneObject& washed) {
    if (Ref<MWEPolygon> surface = washed.GetInChildren<MWEPolygon>(true))
        if (!surface->cleanParticle || !surface->cleanParticle->isPlaying)
            surface->ShowCleanParticle();
}

MW_COMPONENT(MWEPolygon, Engine::Behaviour, cleanTime, polyDefault, washParticle, cleanParticle);
MW_REGISTER(MWEPolygonParent, Engine::Behaviour) {}

} // namespace Mirrowen::Extensions
