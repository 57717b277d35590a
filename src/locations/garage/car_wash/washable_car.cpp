/*
 * Turns rubbing inside the car's outline into foam and, once the time budget in _cleanTime is
 * spent, into a sparkle that takes the mud away. MoveWashParticle counts the budget down and calls
 * ShowCleanParticle, while a routine started by the first rub keeps refilling it. While
 * isShowParticle is set, further rubbing does not bring on another sparkle.
 */
#include "locations/garage/car_wash/washable_car.hpp"

#include "engine/log/log.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/garage/car/car.hpp"
#include "locations/garage/car/mud.hpp"

namespace Mirrowen::Extensions {

void MWEPolygonCar::WhenStarted() {
    _cleanTime = cleanTime;
    car = Get<Locations::MWCGarageCarTire>();
    checkParticle = true;
}

bool MWEPolygonCar::MoveWashParticle(Vec2 point) {
    const bool inside = IsInArea(point);
    Engine::LogDebug("name = {}  - {}", Owner().Name(), inside ? "True" : "False");
    if (!inside)
        return false;
    if (washParticle)
        if (const Ref<Engine::ParticleSystem> foam = washParticle->ParticleSystem();
            foam && foam->Owner().ActiveInHierarchy())
            foam->Emit(FOAM_PER_RUB);
    // The handle keeps later rubs from starting a second refill routine.
    if (!refresh)
        refresh = Engine::StartRoutine(*this, YCheckParticle(), "YCheckParticle");
    // Time is charged double: at one call a frame, a cleanTime of 3 is spent after about 1.5
    // seconds of rubbing.
    _cleanTime -= 2 * Engine::DeltaTime();
    Engine::LogDebug("clt = {}", _cleanTime);
    if (_cleanTime <= 0 && !isShowParticle) {
        isShowParticle = true;
        ShowCleanParticle();
    }
    if (washParticle)
        washParticle->GetTransform().SetPosition({point.x, point.y, 0});
    return false;
}

void MWEPolygonCar::StopWashParticle() {
    RestFoam();
}

void MWEPolygonCar::ShowCleanParticle() {
    Engine::LogDebug("CleanParticle");
    isShowParticle = true;
    StopWashParticle();
    if (cleanParticle)
        cleanParticle->Play();
    // Clean means clean: the mud goes, fading as it does under the water.
    if (car && car->carMud) {
        car->carMud->mudy = 0;
        car->carMud->SlowUpdateMud();
    }
}

// A rubbing that has not made the car sparkle is forgotten every four budgets' time.
Routine MWEPolygonCar::YCheckParticle() {
    while (checkParticle) {
        // The wait does not follow the rubbing: with a cleanTime of 3 the budget is refilled every
        // 12 seconds, even in the middle of a rub.
        co_await Seconds(4 * cleanTime);
        _cleanTime = cleanTime;
    }
}

MW_COMPONENT(MWEPolygonCar, MWEPolygon, car);

} // namespace Mirrowen::Extensions
