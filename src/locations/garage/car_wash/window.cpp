/*
 * Makes foam where the window is rubbed and moves the foam effect to the finger. MoveWashParticle
 * counts _cleanTime down but never calls ShowCleanParticle, so rubbing alone brings no sparkle.
 */
#include "locations/garage/car_wash/window.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPolygonWindow::WhenStarted() {
    checkParticle = true;
    _cleanTime = cleanTime;
}

bool MWCPolygonWindow::MoveWashParticle(Vec2 point) {
    if (!IsInArea(point))
        return false;
    if (washParticle)
        if (const Ref<Engine::ParticleSystem> foam = washParticle->ParticleSystem();
            foam && foam->Owner().ActiveInHierarchy())
            foam->Emit(FOAM_PER_RUB);
    _cleanTime -= 2 * Engine::DeltaTime();
    Engine::LogDebug("clt = {}", _cleanTime);
    // The effect moves after the emission, so the foam of this call is asked for at the place the
    // previous call left it.
    if (washParticle)
        washParticle->GetTransform().SetPosition({point.x, point.y, 0});
    return false;
}

void MWCPolygonWindow::StopWashParticle() {
    Engine::LogDebug("");
}

void MWCPolygonWindow::ShowCleanParticle() {
    Engine::LogDebug("CleanParticle");
    isShowParticle = true;
    StopWashParticle();
    if (cleanParticle)
        cleanParticle->Play();
}

MW_REGISTER(MWCPolygonWindow, Extensions::MWEPolygon) {}

} // namespace Mirrowen::Locations
