/*
 * Scrubs a doll by spending _cleanTime while the tool moves over the outline of its current pose.
 * MoveWashParticle spends it, and at zero ShowCleanParticle marks the doll clean and sends the
 * foam to rest. The base class's rest routine later clears the mark and refills the budget.
 */
#include "extensions/cleaning/washable_doll.hpp"

#include "engine/log/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/time/clock.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEPolygonCharacter::WhenStarted() {
    _cleanTime = cleanTime;
    cchar = Get<MWECharacterController>();
    // Must be set before the first StartCheck, since the re-arm routine loops only while this is
    // true.
    checkParticle = true;
}

void MWEPolygonCharacter::WhenDestroyed() {
    EndCycles();
}

bool MWEPolygonCharacter::IsInArea(Vec2 point) {
    return InPose(cchar.Get(), polySitting, point);
}

bool MWEPolygonCharacter::MoveWashParticle(Vec2 point) {
    const Ref<Engine::ParticleSystem> foam = washParticle ? washParticle->ParticleSystem() : nullptr;
    // Resting foam is switched off, so scrubbing during the rest ends here and spends no budget.
    if (!foam || !foam->Owner().ActiveSelf() || !IsInArea(point))
        return false;
    if (foam->Owner().ActiveInHierarchy())
        foam->Emit(8);
    StartCheck();
    _cleanTime -= 2 * Engine::DeltaTime();
    if (isShowParticle)
        return false;
    if (_cleanTime <= 0) {
        isShowParticle = true;
        Engine::LogDebug("clt = {}", _cleanTime);
        ShowCleanParticle();
    }
    // No null check is needed: foam could only be found through a washParticle that is set.
    washParticle->GetTransform().SetPosition({point.x, point.y, 0});
    return true;
}

void MWEPolygonCharacter::StopWashParticle() {
    RestFoam();
}

void MWEPolygonCharacter::ShowCleanParticle() {
    // Set here as well because this can be called directly, without any scrubbing before it.
    isShowParticle = true;
    Engine::LogDebug("CleanParticle");
    StopWashParticle();
    PlayClean(static_cast<bool>(cchar), cchar ? cchar->charState() : CharState::None, cleanSitParticle);
    if (mud)
        mud->SetActive(false);
}

MW_COMPONENT(MWEPolygonCharacter, MWEPolygon, polySitting, cleanSitParticle, mud);

} // namespace Mirrowen::Extensions
