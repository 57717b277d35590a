/*
 * Three separate behaviours that share no state: one calls DestroyMe on each item its socket
 * receives, one switches the box collider on for a draggable object that collides with it, and one
 * plays an effect found among its children when tapped.
 */
#include "locations/street/apartment/cookie_jar.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCStreetCookieJarReturnToPool::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetCookieJarReturnToPool::OnReceive>(this);
}

void MWCStreetCookieJarReturnToPool::OnReceive(Ref<MWDraggableObject> item) {
    item->DestroyMe();
}

void MWCStreetEnableColliderOfFallenItem::WhenCollisionEnter(const Engine::Collision2D& collision) {
    if (!collision.collider)
        return;
    // A collider may sit on a child of the body, so the body's object is preferred when looking
    // for the draggable and its box. Without a body the collider's own object is used.
    Engine::SceneObject& other = collision.rigidbody ? collision.rigidbody->Owner() : collision.collider->Owner();
    if (!other.Get<MWDraggableObject>())
        return;
    if (Ref<Engine::BoxCollider2D> box = other.Get<Engine::BoxCollider2D>())
        box->SetEnabled(true);
}

void MWCStreetPlayParticle::WhenStarted() {
    inst = Owner().GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    clickable->OnPointerDown.Add<&MWCStreetPlayParticle::Clicked>(this);
}

void MWCStreetPlayParticle::Clicked() {
    if (!inst)
        return;
    Ref<Engine::ParticleSystem> system = inst->ParticleSystem();
    // Where there is no particle system to ask, the effect's own flag tells whether it plays. With
    // alsoStop false a tap during play changes nothing.
    const bool playing = system ? system->IsPlaying() : inst->isPlaying;
    if (!playing)
        inst->Play();
    else if (alsoStop)
        inst->Stop();
}

MW_COMPONENT(MWCStreetCookieJarReturnToPool, MWBehaviour);
MW_COMPONENT(MWCStreetEnableColliderOfFallenItem, Engine::Behaviour);
MW_COMPONENT(MWCStreetPlayParticle, MWBehaviour, alsoStop);

} // namespace Mirrowen::Locations
