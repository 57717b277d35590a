/*
 * Spends the pet's _cleanTime while the tool is inside the outline of its pose, then marks it
 * clean, plays the effect and resets its dirt. Foam is optional here: a pet without washParticle
 * can still be washed. The isShowParticle flag, not the foam's state, is what blocks a second
 * finish before the rest is over.
 */
#include "extensions/cleaning/washable_pet.hpp"

#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWEPolygonPet::WhenStarted() {
    _cleanTime = cleanTime;
    pet = Get<MWEPetController>();
    checkParticle = true;
}

void MWEPolygonPet::WhenDestroyed() {
    EndCycles();
}

bool MWEPolygonPet::IsInArea(Vec2 point) {
    return InPose(pet.Get(), polySitting, point);
}

bool MWEPolygonPet::MoveWashParticle(Vec2 point) {
    const bool inside = IsInArea(point);
    Engine::LogDebug("name = {}  - {}", Owner().Name(), inside ? "True" : "False");
    if (!inside)
        return false;
    const Ref<Engine::ParticleSystem> foam = washParticle ? washParticle->ParticleSystem() : nullptr;
    // During the rest the foam is inactive, so nothing is emitted although the steps below still
    // run.
    if (foam && foam->Owner().ActiveInHierarchy())
        foam->Emit(8);
    StartCheck();
    // At 0.02 s a frame this takes 0.04 off, so a budget of 3 lasts about 75 frames.
    _cleanTime -= 2 * Engine::DeltaTime();
    Engine::LogDebug("clt = {}", _cleanTime);
    if (isShowParticle)
        return false;
    if (_cleanTime <= 0) {
        isShowParticle = true;
        ShowCleanParticle();
    }
    if (washParticle)
        washParticle->GetTransform().SetPosition({point.x, point.y, 0});
    return true;
}

void MWEPolygonPet::StopWashParticle() {
    RestFoam();
}

void MWEPolygonPet::ShowCleanParticle() {
    isShowParticle = true;
    StopWashParticle();
    // Without a pet controller the pose is None and no effect plays, but the surface still counts
    // as clean and rests.
    PlayClean(static_cast<bool>(pet), pet ? pet->charState() : CharState::None, cleanSitParticle);
    if (pet && pet->IsDirty())
        pet->ResetDirtPatterns();
}

MW_COMPONENT(MWEPolygonPet, MWEPolygon, polySitting, cleanSitParticle);

} // namespace Mirrowen::Extensions
