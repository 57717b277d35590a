/*
 * A lever toggles the cannon, and a separate component aims it by dragging. Switching on shows the
 * jet, starts the sound, tells the tank to drain and begins a timed chain of sprays; switching
 * off, or NoWater, takes these back. isOn is the lever's state, while jetting, written by Show, is
 * what keeps the spray chain alive. A dry tank turns an attempt to switch on into a switch-off.
 */
#include "locations/firestation/garage/water_cannon.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/firestation/garage/water_tank.hpp"

namespace Mirrowen::Locations {

void MWCFireStationWaterCannonLever::WhenStarted() {
    if (lever)
        lever->OnPointerDown.Add<&MWCFireStationWaterCannonLever::HandleLever>(this);
    if (particleInstantiate)
        jet = particleInstantiate->ParticleSystem();
    ac = BorrowSound(*this, sound, {.keep = true, .at = this});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(true);
    }
    // A cannon saved running runs again, while there is water.
    if (isOn) {
        // HandleLever flips isOn, so it is cleared first to come out true; the water test there
        // may still put it back to false.
        isOn = false;
        HandleLever();
    }
}

void MWCFireStationWaterCannonLever::Show(bool on) {
    if (lever)
        lever->GetTransform().SetLocalEulerAngles({0, 0, on ? 70.f : 0.f});
    if (lightOn)
        lightOn->SetEnabled(on);
    jetting = on;
    if (particleInstantiate) {
        if (on)
            particleInstantiate->Play();
        else
            particleInstantiate->Stop();
    }
}

void MWCFireStationWaterCannonLever::HandleLever() {
    isOn = !isOn;
    // Falling through with isOn false runs the whole switch-off path below, so lever, light and
    // jet are set to off even though nothing had started.
    if (isOn && waterLever && !waterLever->isThereWater)
        isOn = false;
    if (isOn) {
        Show(true);
        // Read before Play, because it also decides about the checks: a sound already running
        // means no new chain is started. Without a sound it is false, and the checks begin as
        // usual.
        const bool wasPlaying = ac && ac->IsPlaying();
        if (ac && !wasPlaying)
            ac->Play();
        if (!waterLever)
            return;
        if (!wasPlaying) {
            check.Cancel();
            check = After(*this, 0.2f, &MWCFireStationWaterCannonLever::FireCheck);
        }
        waterLever->DrainingWater();
        waterLever->SetWater1(true);
        return;
    }
    Show(false);
    if (ac)
        ac->Stop();
    check.Cancel();
    if (waterLever)
        waterLever->SetWater1(false);
}

// The first check comes 0.2 s after switching on, later ones 0.3 s apart. Once jetting is false,
// the next call returns without arming another.
void MWCFireStationWaterCannonLever::FireCheck() {
    if (!jetting)
        return;
    if (waterBox)
        SprayWater(waterBox->GetTransform().Position().XY(), waterSize, fireLayer, true);
    check = After(*this, 0.3f, &MWCFireStationWaterCannonLever::FireCheck);
}

void MWCFireStationWaterCannonLever::NoWater() {
    isOn = false;
    Show(false);
    check.Cancel();
    if (ac)
        ac->Stop();
    if (waterLever) {
        waterLever->SetWater1(false);
        waterLever->waterCannonOn = false;
        // The hose may be drawing on the same tank, so draining is stopped here just when
        // waterPipeOn is false, and when there is still water left.
        if (!waterLever->waterPipeOn && waterLever->isThereWater)
            waterLever->StopDraining();
    }
    isCalled = false;
}

MW_COMPONENT(MWCFireStationWaterCannonLever, MWInteractive, lever, cannon, lightOn, particleInstantiate, waterLever,
             waterBox, waterSize, fireLayer, sound, isOn, isCalled);

// --- Aiming.

void MWCFireStationMoveCannon::WhenStarted() {
    click->OnPointerDown.Add<&MWCFireStationMoveCannon::HandleDown>(this);
    click->OnPointerDrag.Add<&MWCFireStationMoveCannon::HandleDrag>(this);
}

void MWCFireStationMoveCannon::HandleDown(Vec2 position) {
    // Sets the height the first drag is compared with; without it that drag would be measured
    // against the end of the previous one.
    currentMousePosY = position.y;
}

void MWCFireStationMoveCannon::HandleDrag(Vec2 position) {
    if (position.y == currentMousePosY)
        return;
    // The direction of the drag counts, not its length: a drag event with a changed height turns
    // the cannon by 2 degrees, so going from 0 to 30 takes fifteen of them.
    const float step = position.y > currentMousePosY ? 2.f : -2.f;
    float angle = GetTransform().LocalEulerAngles().z;
    // Brings angles read as 180 to 360 below zero before clamping. An angle of 359 becomes -1, and
    // a step down then ends at 0; left at 359 it would be clamped to 30.
    if (angle > 180)
        angle -= 360;
    GetTransform().SetLocalEulerAngles({0, 0, std::clamp(angle + step, 0.f, 30.f)});
    currentMousePosY = position.y;
}

MW_COMPONENT(MWCFireStationMoveCannon, MWBehaviour, currentMousePosY);

} // namespace Mirrowen::Locations
