/*
 * Rocks the held duster, plays its sound and wipes the dust patches it hovers over.
 * OnOverHoverEnter sets canDust and starts the rocking, the particles and the sound;
 * OnOverHoverHold does the wiping once the hover has lasted long enough. Leaving by hover or by
 * socket goes through Leave, while OnPointerUp does its own full reset. The rocking routine is
 * found by the name "duster", so each start and stop must use that name.
 */
#include "extensions/cleaning/feather_duster.hpp"

#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/scalar.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/cleaning/dust.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Extensions {

void MWEDuster::WhenStarted() {
    draggable = GetObject<MWDraggableObject>();
    FillFromCildren(ipart);
    if (ipart)
        part = ipart->ParticleSystem();
    if (draggable)
        draggable->OnEndResetRotation.Add<&MWEDuster::HandleRotate>(this);
}

void MWEDuster::SetSupportOffset() {
    if (Ref<Core::MWPhysics> physics = draggable ? draggable->Get<Core::MWPhysics>() : nullptr)
        if (Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetOffset(offset);
}

// The offset is set again once the draggable has finished turning back, as well as on letting go.
void MWEDuster::HandleRotate() {
    SetSupportOffset();
}

void MWEDuster::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (restSprite)
        restSprite->SetEnabled(false);
    if (holdSprite)
        holdSprite->SetEnabled(true);
}

void MWEDuster::OnOverHoverEnter(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    Ref<MWEDust> dust = hover ? hover->Get<MWEDust>() : nullptr;
    if (!dust)
        return;
    canDust = true;
    if (part) {
        part->Stop();
        part->Play();
    } else {
        // With no emitter of its own, the duster takes over the patch's.
        part = dust->dustParticle;
    }
    // Stopping by name first keeps a second patch from adding a second rocking routine on the same
    // sprite.
    Engine::StopRoutine(*this, "duster");
    Engine::StartRoutine(*this, YDust(), "duster");
    if (!aud && dustSound) {
        aud = BorrowSound(*this, dustSound, {.keep = true, .at = this});
        if (aud)
            aud->SetLoop(true);
    }
    if (aud) {
        // Silence leaves the kept sound at volume 0, so it has to be raised before each play.
        aud->SetVolume(1);
        aud->Play();
    }
}

Routine MWEDuster::YDust() {
    float phase = 0;
    constexpr float TwoPi = 6.2831853f;
    while (canDust) {
        phase = std::fmod(phase + Engine::DeltaTime() * 2.2f * TwoPi, TwoPi);
        // The absolute cosine peaks twice per turn of phase, so 2.2 turns a second give 4.4 rocks.
        // Phase 0 gives 16 degrees, a quarter turn -16, a half turn 16 again.
        if (holdSprite)
            holdSprite->GetTransform().SetLocalEulerAngles({0, 0, -16 + 32 * std::abs(std::cos(phase))});
        co_await NextFrame();
    }
    co_await NextFrame();
}

// Moves the patch's emitter to the first child of the held sprite, which marks the tip; without
// that child the emitter stays where it is.
void MWEDuster::OnOverHoverDrag(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    Ref<MWEDust> dust = hover ? hover->Get<MWEDust>() : nullptr;
    if (!dust || !dust->dustParticle || !holdSprite || holdSprite->GetTransform().ChildCount() == 0)
        return;
    dust->dustParticle->GetTransform().SetPosition(holdSprite->GetTransform().Child(0)->Position());
}

void MWEDuster::OnOverHoverHold(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    Ref<MWEDust> dust = hover ? hover->Get<MWEDust>() : nullptr;
    // An infinite patch ignores the call, so it can be dusted for as long as the duster stays over
    // it.
    if (dust && draggable && draggable->TimeHoverSocket() > 1.5f)
        dust->Dust();
}

void MWEDuster::Silence() {
    if (aud) {
        aud->SetVolume(0);
        aud->Stop();
    }
}

// The rocking stops whatever was left; the rest happens only when that was a dust patch. With
// onlyOwnParticle set, the emitter is stopped only if it is the one belonging to that patch, so an
// emitter of the duster's own plays on.
void MWEDuster::Leave(Ref<MWEDust> dust, bool onlyOwnParticle) {
    Engine::StopRoutine(*this, "duster");
    if (Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr)
        sprites->SetLocalRotation(0);
    if (!dust)
        return;
    canDust = false;
    if (part && dust->dustParticle && (!onlyOwnParticle || part.Get() == dust->dustParticle.Get()))
        part->Stop();
    Silence();
}

void MWEDuster::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    Leave(hover ? hover->Get<MWEDust>() : nullptr, false);
}

void MWEDuster::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    Leave(socket ? socket->Get<MWEDust>() : nullptr, true);
}

// Relies on no exit call having come first: it stops the rocking, the particles and the sound
// itself, and also sets the held sprite straight, which Leave does not.
void MWEDuster::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (restSprite)
        restSprite->SetEnabled(true);
    if (holdSprite)
        holdSprite->SetEnabled(false);
    if (part)
        part->Stop();
    SetSupportOffset();
    canDust = false;
    Engine::StopRoutine(*this, "duster");
    if (holdSprite)
        holdSprite->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (Ref<MWSprites> sprites = draggable ? draggable->Sprites() : nullptr)
        sprites->SetLocalRotation(0);
    Silence();
}

MW_COMPONENT(MWEDuster, MWInteractive, holdSprite, restSprite, dustSound, offset);

} // namespace Mirrowen::Extensions
