/*
 * Lets a socket act as a switch for a list of objects. The socket's received, removed and
 * discarded events all end in SetItems, which either activates each object or sets its box
 * collider and passes any tap switch on it to CheckPs for the particles. disableFirstReceive
 * carries state between calls: it mutes one switch and is then cleared. MyInit handles what is in
 * the socket before the events are subscribed to have any effect, and only tints.
 */
#include "locations/house/switched_by_socket.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "locations/shared/light_switch.hpp"
#include "locations/shared/popping_particles.hpp"
#include "locations/shared/sound_switch.hpp"

namespace Mirrowen::Locations {

void MWCHomeOnReceiveObject::WhenStarted() {
    if (items.empty() || !Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWCHomeOnReceiveObject::HandleOnReceivedObject>(this);
    socket->OnRemovedObject.Add<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
    socket->OnDiscardObject.Add<&MWCHomeOnReceiveObject::HandeRemovedObject>(this);
    MyInit();
}

// What already sits in the socket tints the particles of the switches among the objects.
void MWCHomeOnReceiveObject::MyInit() {
    // An empty socket leaves the particles' colours alone. Emission is not touched here, only
    // startColor; the true passed to ColorPs stands for a receive, because a false would make it
    // return at once.
    const Ref<Core::MWDraggableObject> draggable = socket->GetInChildren<Core::MWDraggableObject>();
    if (!draggable)
        return;
    for (const Ref<Engine::SceneObject>& item : items)
        if (const Ref<MWCHomeOnClickObject> toggle = item ? item->Get<MWCHomeOnClickObject>() : nullptr)
            for (const Ref<Engine::SceneObject>& o : toggle->gameobjects)
                if (const Ref<Extensions::MWEInstantiateParticleSystem> ps =
                        o ? o->Get<Extensions::MWEInstantiateParticleSystem>() : nullptr)
                    if (const Ref<Engine::ParticleSystem> system = ps->ParticleSystem())
                        ColorPs(draggable, system.Get(), true);
}

void MWCHomeOnReceiveObject::SetItems(bool value, Ref<Core::MWDraggableObject> draggable) {
    if (soundController && !disableFirstReceive)
        soundController->HandleSound(value);
    for (const Ref<Engine::SceneObject>& item : items) {
        if (!item)
            continue;
        // In this mode the colliders and particles below are skipped altogether.
        if (disableObject) {
            item->SetActive(value);
            continue;
        }
        // When negating, value is ignored: a box that starts enabled goes off on the first switch
        // and on again at the next, whichever event caused them.
        if (Ref<Engine::BoxCollider2D> box = item->Get<Engine::BoxCollider2D>())
            box->SetEnabled(negateCurrentValue ? !box->Enabled() : value);
        if (!disableFirstReceive)
            CheckPs(item->Get<MWCHomeOnClickObject>().Get(), draggable, value);
    }
    // Cleared only after the loop, so that every item of the first switch is treated alike. A
    // removal uses up the first switch just as a receive does.
    disableFirstReceive = false;
}

void MWCHomeOnReceiveObject::CheckPs(MWCHomeOnClickObject* onClickObject, Ref<Core::MWDraggableObject> draggable,
                                     bool value) {
    if (!onClickObject)
        return;
    for (const Ref<Engine::SceneObject>& o : onClickObject->gameobjects) {
        const Ref<Extensions::MWEInstantiateParticleSystem> effect =
            o ? o->Get<Extensions::MWEInstantiateParticleSystem>() : nullptr;
        const Ref<Engine::ParticleSystem> ps = effect ? effect->ParticleSystem() : nullptr;
        if (!ps)
            continue;
        ps->emission = value;
        if (colorPs)
            ColorPs(draggable, ps.Get(), value);
        // Popping follows emission: it is enabled with 0, but disabled with the system's own
        // duration.
        if (const Ref<MWCHomeOnClickParticle> popping = ps->Get<MWCHomeOnClickParticle>()) {
            if (value)
                popping->EnableListener(0);
            else
                popping->DisableListener(ps->duration);
        }
    }
}

// Only a sprite drawn fully transparent gives its colour: the received thing is then a carrier of a tint.
void MWCHomeOnReceiveObject::ColorPs(Ref<Core::MWDraggableObject> draggable, Engine::ParticleSystem* ps, bool value) {
    if (!value || !draggable || !ps)
        return;
    const Ref<Engine::SpriteRenderer> renderer = draggable->Get<Engine::SpriteRenderer>();
    if (!renderer)
        return;
    const Engine::Color c = renderer->GetColor();
    if (c.a != 0)
        return;
    // The particles keep their own alpha, because the source's is 0 here and would make them
    // invisible. A sprite of (0.2, 0.6, 1, 0) over a start alpha of 0.5 gives (0.2, 0.6, 1, 0.5).
    ps->startColor = Engine::Color{c.r, c.g, c.b, ps->startColor.a};
}

MW_COMPONENT(MWCHomeOnReceiveObject, Core::MWBehaviour, items, disableObject, colorPs, soundController,
             negateCurrentValue, disableFirstReceive);

} // namespace Mirrowen::Locations
