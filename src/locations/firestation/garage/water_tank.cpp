/*
 * Runs the fire engine's tank as one piece of work at a time, a drain or a refill, both in the
 * same slot, so starting one ends the other. The level has no variable of its own: it is read from
 * and written to the water sprite's vertical scale. Running dry stops both outlets and clears
 * isThereWater; a finished refill sets it again and turns the valve back. SprayWater stands apart
 * and acts on whatever colliders a box covers.
 */
#include "locations/firestation/garage/water_tank.hpp"

#include <array>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/firestation/garage/hose.hpp"
#include "locations/firestation/garage/water_cannon.hpp"
#include "locations/firestation/mision/burning_house.hpp"

namespace Mirrowen::Locations {

void SprayWater(Vec2 centre, Vec2 size, Engine::LayerMask mask, bool cannon) {
    // The array bounds one call to 32 colliders. The work is done per collider, so a fire with two
    // colliders in the box shrinks by twice its speed.
    std::array<Ref<Engine::Collider2D>, 32> hits;
    const int n = Engine::Physics2D::OverlapBox(centre, size, 0, hits, mask);
    for (int i = 0; i < n; ++i) {
        if (!hits[i])
            continue;
        if (const auto fire = hits[i]->Get<MWCMissionFire>())
            fire->fireSize(fire->fireSize() - fire->speed);
        if (const auto pet = hits[i]->Get<Extensions::MWEPetController>()) {
            if (cannon)
                pet->removeShampooPS();
            else
                pet->ResetPatterns();
            pet->ResetDirtPatterns();
        }
    }
}

// --- The tank.

void MWCFireStationTruckWaterLevel::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFireStationTruckWaterLevel::StartUp() {
    // rg may be set after the start, so nothing below, the valve hooks included, happens until it
    // is there.
    while (!rg)
        co_await NextFrame();
    if (GetTransform().ChildCount() > 0)
        water = GetTransform().Child(0)->Owner().Get<Engine::SpriteRenderer>();
    if (water)
        rg->SetSimulated(Level() < 1);
    fillSound = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (fillSound) {
        fillSound->SetLockZToCamera(true);
        fillSound->SetLoop(false);
    }
    if (anim) {
        anim->onEndAnimReached.Add<&MWCFireStationTruckWaterLevel::HandleValveOpened>(this);
        anim->onStartAnimReached.Add<&MWCFireStationTruckWaterLevel::HandleValveShut>(this);
    }
}

// Without a sprite this reads 1, so neither tap target, with limits of 0.02 and 0.9, starts a
// refill.
float MWCFireStationTruckWaterLevel::Level() const {
    return water ? water->GetTransform().LocalScale().y : 1;
}

void MWCFireStationTruckWaterLevel::SetLevel(float level) {
    if (!water)
        return;
    Vec3 s = water->GetTransform().LocalScale();
    s.y = level;
    water->GetTransform().SetLocalScale(s);
}

void MWCFireStationTruckWaterLevel::StopWork() {
    work.Stop();
    draining = filling = false;
}

// The body stays out of the simulation while either flow is on and returns once both are off, if
// the level is below 1. The work is stopped here only while isThereWater holds: opening the valve
// clears that flag, so shutting an outlet during that refill does not cut it short.
void MWCFireStationTruckWaterLevel::SetWater1(bool setup) {
    water1 = setup;
    if (water1 || water2) {
        if (rg)
            rg->SetSimulated(false);
        return;
    }
    if (!waterCannonOn && !waterPipeOn && isThereWater)
        StopWork();
    if (Level() < 1 && rg)
        rg->SetSimulated(true);
}

void MWCFireStationTruckWaterLevel::SetWater2(bool setup) {
    water2 = setup;
    if (water1 || water2) {
        if (rg)
            rg->SetSimulated(false);
        return;
    }
    if (!waterCannonOn && !waterPipeOn && isThereWater)
        StopWork();
    if (Level() < 1 && rg)
        rg->SetSimulated(true);
}

void MWCFireStationTruckWaterLevel::DrainingWater() {
    // Clears both flags first, so a refill cut off here does not leave Filling() true.
    StopWork();
    draining = true;
    work.Restart(this, YDrain(0.004f));
}

Routine MWCFireStationTruckWaterLevel::YDrain(float wait) {
    for (;;) {
        // The wait is chosen anew before each step, so switching an outlet changes the pace from
        // the next step on; with both flags off the last wait stays. Going from 1 down to 0.02
        // takes about 980 steps of 0.001.
        if (waterPipeOn && waterCannonOn)
            wait = 0.005f;
        else if (waterPipeOn)
            wait = 0.002f;
        else if (waterCannonOn)
            wait = 0.003f;
        co_await Seconds(wait);
        if (Level() > 0.02f) {
            SetLevel(Level() - 0.001f);
            continue;
        }
        // Dry: both outlets stop.
        if (waterPipe)
            waterPipe->StopSpray();
        if (waterCannon)
            waterCannon->NoWater();
        isThereWater = false;
        draining = false;
        co_return;
    }
}

void MWCFireStationTruckWaterLevel::StopDraining() {
    if (!waterCannonOn && !waterPipeOn && isThereWater)
        StopWork();
}

void MWCFireStationTruckWaterLevel::FillTank() {
    StopWork();
    filling = true;
    work.Restart(this, YFill());
}

Routine MWCFireStationTruckWaterLevel::YFill() {
    for (;;) {
        co_await Seconds(0.2f);
        // Checked before each rise: from 0.02, ten steps give 1.02, still under 1.05, and the
        // eleventh ends the refill at 1.12.
        if (Level() >= 1.05f)
            break;
        if (!isCalled) {
            isCalled = true;
            if (fillSound)
                fillSound->Play();
        }
        SetLevel(Level() + 0.1f);
        co_await Seconds(0.8f);
    }
    isCalled = false;
    if (fillSound)
        fillSound->Stop();
    if (rg)
        rg->SetSimulated(false);
    isThereWater = true;
    filling = false;
    // The valve turns back; its reaching the start ends the work.
    if (anim)
        anim->PlayAnimation(true);
}

void MWCFireStationTruckWaterLevel::HandleValveOpened() {
    // Cleared before filling so that StopDraining and the outlet setters leave the refill running.
    isThereWater = false;
    FillTank();
}

void MWCFireStationTruckWaterLevel::HandleValveShut() {
    isThereWater = true;
    StopWork();
}

MW_COMPONENT(MWCFireStationTruckWaterLevel, MWBehaviour, isThereWater, waterCannonOn, waterPipeOn, water1, water2,
             waterCannon, waterPipe, anim, sound, rg);

// --- The tap targets. They read the water's own height, which draining and filling change.

void MWCFireStationWaterLevel::WhenStarted() {
    click->OnPointerDown.Add<&MWCFireStationWaterLevel::HandleTap>(this);
}

void MWCFireStationWaterLevel::HandleTap() {
    // The limit of 0.02 is also where YDrain stops, so this target answers on a dry tank.
    if (waterLever && waterLever->Level() <= threshold)
        waterLever->FillTank();
}

MW_COMPONENT(MWCFireStationWaterLevel, MWBehaviour, waterLever, waterCannon, waterPipe);

void MWCFireStationWaterLever::WhenStarted() {
    click->OnPointerDown.Add<&MWCFireStationWaterLever::HandleTap>(this);
}

void MWCFireStationWaterLever::HandleTap() {
    // With a limit of 0.9, a tank at 0.85 is topped up, while one at 0.95 ignores the tap.
    if (waterLever && waterLever->Level() <= threshold)
        waterLever->FillTank();
}

MW_COMPONENT(MWCFireStationWaterLever, MWBehaviour, waterLever, waterCannon, waterPipe);

} // namespace Mirrowen::Locations
