/*
 * Turns a release on a tap or on the head into two water flags, then starts a routine that brings
 * the sound, the spray and the tap angles in line with them. The flags change at once, so IsActive
 * answers for the new state before the taps have finished turning. Colliders are held for the
 * length of the turn, first by the handler and then by the routine.
 */
#include "locations/shared/standing_shower.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCStandingShower::WhenStarted() {
    if (waterloopSound)
        showerSound = BorrowSound(*this, waterloopSound, {.at = this});
    if (showerSound)
        showerSound->SetLoop(true);
    for (const Ref<MWClickableObject>& c : {coldWaterClickable, warmWaterClickable, showerClickable}) {
        if (!c)
            continue;
        c->OnPointerUp.Add<&MWCStandingShower::HandleRelease>(this);
        if (Ref<Engine::Collider2D> events = c->EventCollider())
            events->SetEnabled(true);
    }
    // Both waters start shut, and angle 0 is the shut position.
    for (const Ref<MWClickableObject>& tap : {coldWaterClickable, warmWaterClickable})
        if (tap)
            tap->GetTransform().SetLocalEulerAngles({0, 0, 0});
}

void MWCStandingShower::HandleRelease(Ref<MWBehaviour> sender) {
    if (!sender)
        return;
    // This hold covers the sender until the routine has its own. ChangeState releases it only
    // after taking holds on all three parts, so the sender is not left free in between.
    senderOff = Engine::Hold(Ref<Engine::Collider2D>(sender->Get<Engine::BoxCollider2D>()));
    if (sender == coldWaterClickable) {
        coldWaterOn = !coldWaterOn;
    } else if (sender == warmWaterClickable) {
        warmWaterOn = !warmWaterOn;
    } else if (sender == showerClickable) {
        // With only the cold water running, IsActive is true, so open is false and both end up
        // shut.
        const bool open = !IsActive();
        coldWaterOn = open;
        warmWaterOn = open;
    }
    turn.Restart(this, ChangeState());
}

Routine MWCStandingShower::ChangeState() {
    // These holds live in the routine itself, so they last through the wait below and end with it.
    std::array<Engine::Held, 3> off;
    int n = 0;
    for (const Ref<MWClickableObject>& c : {coldWaterClickable, warmWaterClickable, showerClickable})
        if (c)
            off[n++] = Engine::Hold(Ref<Engine::Collider2D>(c->Get<Engine::BoxCollider2D>()));
    senderOff.Release();

    struct Turn {
        Ref<MWClickableObject> tap;
        Vec3 from, to;
    };
    std::array<Turn, 2> taps{Turn{coldWaterClickable, {}, {0, 0, coldWaterOn ? 180.f : 0.f}},
                             Turn{warmWaterClickable, {}, {0, 0, warmWaterOn ? 180.f : 0.f}}};
    // Each tap starts from its present angle. Opening the cold one alone takes it from 0 through
    // 90 at half time to 180, while a shut warm one goes from 0 to 0 and stays put.
    for (Turn& t : taps)
        if (t.tap)
            t.from = t.tap->GetTransform().LocalEulerAngles();

    if (IsActive()) {
        if (showerSound)
            showerSound->Play();
        if (particle)
            particle->Play();
    } else {
        if (showerSound)
            showerSound->Stop();
        if (particle)
            particle->Stop();
    }
    co_await Over(1, [&](float f) {
        for (Turn& t : taps)
            if (t.tap)
                t.tap->GetTransform().SetLocalEulerAngles(t.from + (t.to - t.from) * f);
    });
    // Sets the exact end angles, whatever fraction the last step had.
    for (Turn& t : taps)
        if (t.tap)
            t.tap->GetTransform().SetLocalEulerAngles(t.to);
}

MW_COMPONENT(MWCStandingShower, MWBehaviour, particle, waterloopSound, coldWaterClickable, warmWaterClickable,
             showerClickable);

} // namespace Mirrowen::Locations
