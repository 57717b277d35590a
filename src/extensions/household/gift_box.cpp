/*
 * Swaps a wrapper for a gift once a hand socket has taken the box. Show sets both pictures from
 * revealed, at the start and at the end of the unwrapping.
 */
#include "extensions/household/gift_box.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/world.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Extensions {

void MWEGiftBox::Show() {
    if (gift)
        gift->SetActive(revealed);
    if (wraper)
        wraper->SetActive(!revealed);
    if (const Ref<MWDraggableObject> d = Get<MWDraggableObject>())
        if (const Ref<Core::MWPhysics> physics = d->Physics()) {
            // The visible object has changed, so the colliders are brought up to date with it.
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
}

void MWEGiftBox::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (revealed)
        return;
    // One slot keeps the routine, so a change of hands within 0.3 s begins the wait again.
    if (socket->socketTag.name == "Default\\CharLeftHand" || socket->socketTag.name == "Default\\CharRightHand")
        unwrapping.Restart(this, Unwrap(0.3f));
}

Routine MWEGiftBox::Unwrap(float delay) {
    co_await Seconds(delay);
    // Set before the second wait, so that a change of hands during the burst does not start
    // another unwrapping.
    revealed = true;
    if (wraper)
        wraper->SetActive(false);
    if (particle) {
        Engine::SceneObject& burst = *Engine::SceneObject::Instantiate(*particle);
        burst.SetHideFlags(Engine::HideFlags::DontSave);
        burst.GetTransform().SetPosition({WorldPositionX(), WorldPositionY(), 0});
        burst.SetActive(true);
        if (const Ref<Engine::ParticleSystem> ps = burst.Get<Engine::ParticleSystem>()) {
            const Ref<MWDraggableObject> d = Get<MWDraggableObject>();
            for (const Ref<Engine::Renderer>& r : burst.GetAllInChildren<Engine::Renderer>(true)) {
                // One above the box: at order 5 the burst is drawn at 6.
                r->SetSortingOrder((d ? d->SortingOrder() : 0) + 1);
                r->SetSortingLayerName("S_INTERACTIVE");
            }
            ps->Play();
            // The gift stays hidden for this 0.1 s; without a particle it appears at once.
            co_await Seconds(0.1f);
        }
    }
    Show();
}

MW_COMPONENT(MWEGiftBox, MWInteractive, wraper, gift, particle, revealed);

} // namespace Mirrowen::Extensions
