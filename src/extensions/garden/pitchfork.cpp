/*
 * Each hold call looks below the tip and either keeps a rake going or cancels it. Two timed calls
 * make the cycle: the first plays the effects and clears a withered plant, the second releases the
 * latch so that the next hold call can start over. OverHay also records which withered hole lies
 * below, for the rake to use later.
 */
#include "extensions/garden/pitchfork.hpp"

#include <array>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/garden/seed_hole.hpp"

namespace Mirrowen::Extensions {

namespace {
// A full cycle is 1.5 + 0.5 = 2 seconds, plus the wait for the next hold call.
constexpr float ForkRakeDelay = 1.5f;
constexpr float ForkRakeLength = 0.5f;
} // namespace

// Casts a ray one unit down from the tip. The first collider outside the fork decides the answer,
// even when something rakeable lies beneath it.
bool MWEPitchFork::OverHay() {
    if (!target)
        return false;
    static std::array<Engine::RaycastHit2D, 16> hits;
    const Vec2 tip{target->Position().x, target->Position().y};
    const int n = Engine::Physics2D::Raycast(tip, {0, -1}, hits, 1, Engine::LayerMaskOf({"L_INTERACTIVE"}));
    // The fork's own colliders are not what it rakes.
    for (int i = 0; i < n; ++i) {
        const Engine::RaycastHit2D& hit = hits[static_cast<std::size_t>(i)];
        if (!hit.collider || &hit.collider->Owner() == &Owner() ||
            hit.collider->GetTransform().IsChildOf(&GetTransform()))
            continue;
        Ref<MWESeedHole> hole = hit.collider->Owner().GetInParent<MWESeedHole>(true);
        // Refreshed at each probe, so that the rake clears the hole under the tip now and not one
        // passed earlier.
        witheredBelow = hole && hole->isDead ? hole : nullptr;
        return witheredBelow || hit.collider->Owner().Name().find("Hay") != std::string::npos;
    }
    witheredBelow = {};
    return false;
}

void MWEPitchFork::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    isOver = OverHay();
    if (!isOver) {
        raking.Cancel();
        // A reset left over from the last rake would clear alreadyCalled in the middle of the next
        // one, and a second rake would be scheduled on top of it.
        resetting.Cancel();
        alreadyCalled = false;
    }
    if (isOver && !alreadyCalled) {
        // Set before the delay begins, so the hold calls that follow don't schedule further rakes.
        alreadyCalled = true;
        raking = After(*this, ForkRakeDelay, &MWEPitchFork::PlayParticleSystem);
    }
}

void MWEPitchFork::PlayParticleSystem() {
    PlayOnce(*this, rakingSound);
    if (partInst)
        partInst->Play();
    if (witheredBelow)
        witheredBelow->RemoveDeadPlant();
    resetting = After(*this, ForkRakeLength, &MWEPitchFork::Reset);
}

void MWEPitchFork::Reset() {
    isOver = alreadyCalled = false;
}

void MWEPitchFork::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    raking.Cancel();
    resetting.Cancel();
    isOver = alreadyCalled = false;
}

MW_REGISTER(MWEPitchFork, MWInteractive) {
    MW_FIELDS(MWEPitchFork, partInst, target, rakingSound);
}

} // namespace Mirrowen::Extensions
