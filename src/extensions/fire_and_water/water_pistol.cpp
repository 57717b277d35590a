/*
 * Reacts to pointer, socket and air events by swapping the draggable's picture between the held
 * and the resting sprite. The draggable is looked up once at start, and without it the handlers
 * leave the sprites alone. Entering a hand also plays the particle system, unless fload swallows
 * that entry.
 */
#include "extensions/fire_and_water/water_pistol.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/mechanisms/held_look.hpp"

namespace Mirrowen::Extensions {

namespace {
bool IsHand(const Ref<MWSocket>& s) {
    return s && (s->socketTag.name == "Default\\CharLeftHand" || s->socketTag.name == "Default\\CharRightHand");
}
} // namespace

void MWEWaterpistol::WhenStarted() {
    draggable = GetObject<MWDraggableObject>();
    // Overwrites the default of true: a pistol that starts loose squirts on its very first hand,
    // one that starts in a socket on its second.
    fload = draggable && draggable->CurrentSocketParent();
}

void MWEWaterpistol::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (draggable)
        HeldLook::Show(*draggable, holdSprite);
}

void MWEWaterpistol::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    // Let go in a hand, it keeps the held sprite; the resting one would lay it flat between the
    // fingers.
    if (!draggable || HeldLook::InHand(*draggable))
        return;
    HeldLook::Show(*draggable, restSprite);
    HeldLook::FitColliders(*draggable, false);
}

void MWEWaterpistol::OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnOverSocketRecieve(sender, socket);
    if (!IsHand(socket) || !draggable)
        return;
    HeldLook::Show(*draggable, holdSprite);
    if (fload) {
        fload = false;
        return;
    }
    if (particle)
        if (Ref<Engine::ParticleSystem> p = particle->ParticleSystem())
            p->Play();
}

void MWEWaterpistol::OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) {
    MWInteractive::OnRemovedFromSocket(sender, socket);
    if (draggable)
        HeldLook::Show(*draggable, restSprite);
}

void MWEWaterpistol::OnAir(Ref<MWBehaviour> sender) {
    MWInteractive::OnAir(sender);
    if (draggable)
        HeldLook::Show(*draggable, restSprite);
}

MW_COMPONENT(MWEWaterpistol, MWInteractive, holdSprite, restSprite, particle, fload);

} // namespace Mirrowen::Extensions
