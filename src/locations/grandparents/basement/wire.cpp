/*
 * Drives a cycle of breaking and mending with timed calls. A break cuts the power through the
 * master switch and starts a zap that keeps renewing itself. A tap on the broken wire restores the
 * power, stops the zaps, sets the time of the next break and sends out the ghost. The ghost's
 * float runs as a routine of the wire, so that the ghost can stop it when pressed.
 */
#include "locations/grandparents/basement/wire.hpp"

#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/grandparents/basement/ghost.hpp"
#include "locations/grandparents/basement/light_switch.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float ZapDistance = 0.7f;
} // namespace

void MWCGrandparentsBreakingWire::WhenStarted() {
    if (wire) {
        clickable = wire->Get<MWClickableObject>();
        if (clickable)
            clickable->OnPointerUp.Add<&MWCGrandparentsBreakingWire::HandleTap>(this);
    }
    // Found once here: the first cut then looks nothing up while the lights go out.
    Engine::SceneObject* target = lightsManager;
    manager = target ? target->Get<MWCGrandparentsLightSwitchManager>() : nullptr;
    ShowWire();
    // The first break comes after exactly the minimum time; later ones fall at random between the
    // minimum and the maximum.
    breaking = After(*this, minTimeBreak, &MWCGrandparentsBreakingWire::BreakTheWire);
}

void MWCGrandparentsBreakingWire::ShowWire() {
    if (powerOn)
        powerOn->SetActive(!isBroken);
    if (powerOff)
        powerOff->SetActive(isBroken);
}

void MWCGrandparentsBreakingWire::BreakTheWire() {
    isBroken = true;
    SetExternalFactor(true);
    ShowWire();
    zapping = After(*this, FirstZap, &MWCGrandparentsBreakingWire::ElectroZapParticleSound);
}

void MWCGrandparentsBreakingWire::ElectroZapParticleSound() {
    if (sparksParticle)
        sparksParticle->Play();
    PlayOnce(*this, electroZapSound, {.at = this, .distance = ZapDistance});
    // Each zap books the next, so the chain runs until `zapping` is cancelled.
    zapping = After(*this, ZapEvery, &MWCGrandparentsBreakingWire::ElectroZapParticleSound);
}

void MWCGrandparentsBreakingWire::HandleTap() {
    if (!isBroken)
        return;
    // Cleared before `ShowWire`, which chooses the picture by this flag.
    isBroken = false;
    SetExternalFactor(false);
    ShowWire();
    PlayOnce(*this, powerBlockConnections, {.at = this});
    zapping.Cancel();
    // `BreakTheWire` is public, so an earlier break may still be pending; left alone, it would
    // come on top of the new one.
    breaking.Cancel();
    breaking = After(*this, Engine::GameRandom().Range(minTimeBreak, maxTimeBreak),
                     &MWCGrandparentsBreakingWire::BreakTheWire);
    if (ghost) {
        // Shown before the float starts, because the ghost notes its resting place when it is
        // created and the float then moves it.
        ghost->SetActive(true);
        Engine::StartRoutine(*this, SpookingAround());
    }
}

// The power cut reaches the master switch (which puts every light out) and every switch it commands.
void MWCGrandparentsBreakingWire::SetExternalFactor(bool cut) {
    if (!manager)
        return;
    manager->SetExternalFactor(cut);
    for (const Ref<MWCGrandparentsLightSwitch>& light : manager->lights)
        if (light)
            light->externalFactor = cut;
}

// The ghost bobs from its start between 1.5 below and 0.5 above it, one bob in about 3.14 s.
Routine MWCGrandparentsBreakingWire::SpookingAround() {
    // Since sin(0.5) is about 0.48, the first offset is about -0.02 and the ghost starts almost
    // exactly at its place, without a jump.
    float t = 0.5f;
    const float end = Engine::Time() + FloatTime;
    // Read without a check: `HandleTap` starts this routine only when there is a ghost.
    const Vec3 p = ghost->GetTransform().Position();
    PlayOnce(*this, ghostHowl, {.at = this});
    while (Engine::Time() < end) {
        // The ghost may have gone between frames, so it is checked at each one.
        if (ghost)
            ghost->GetTransform().SetPosition({p.x, p.y + std::sin(t) - 0.5f, p.z});
        t += 2 * Engine::DeltaTime();
        co_await NextFrame();
    }
    // Reached only when the time runs out; a press stops this routine before it gets here.
    if (ghost)
        if (const Ref<MWCGrandparentsGhostClicked> g = ghost->Get<MWCGrandparentsGhostClicked>())
            g->SettingMotion();
}

MW_COMPONENT(MWCGrandparentsBreakingWire, MWBehaviour, wire, powerOn, powerOff, sparksParticle, lightsManager, ghost,
             isBroken, powerBlockConnections, electroZapSound, ghostHowl, minTimeBreak, maxTimeBreak);

} // namespace Mirrowen::Locations
