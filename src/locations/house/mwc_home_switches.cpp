/*
 * Small parts of a room that act on a press, a drag or a call by name. The switch holds one on/off
 * state and pushes it to a list of objects as activity, colliders or particle emission, with a
 * looping sound beside it. The others empty a socket, drop what is held, allow stacking on an item
 * once it is pressed, and fade a darkness as the curtain is dragged.
 */
#include "locations/house/mwc_home_switches.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/mwe_instantiate_particle_system.hpp"
#include "extensions/stacking/pile.hpp"
#include "locations/house/mwc_home_on_click_particle.hpp"
#include "locations/house/mwc_home_sound_controller.hpp"

namespace Mirrowen::Locations {

// --- The switch.

void MWCHomeOnClickObject::WhenStarted() {
    // Applies the sound's stored state as it is, where PointerDown passes the opposite. This sound
    // follows its own isPlaying and not isActive, so the two may differ.
    if (soundController)
        soundController->HandleSound(soundController->isPlaying);
    Ref<Engine::AudioSource> source = Get<Engine::AudioSource>();
    Core::MWSoundManager* manager = Core::MWSoundManager::Instance.Get();
    if (source && source->Clip() && manager) {
        aud = manager->AllocForCustomUse(source->Clip(), true, true, &GetTransform());
        if (aud)
            aud->SetLoop(true);
    }
    for (const Ref<Engine::SceneObject>& o : gameobjects) {
        if (!o)
            continue;
        if (const Ref<Extensions::MWEInstantiateParticleSystem> ps =
                o->Get<Extensions::MWEInstantiateParticleSystem>()) {
            if (ps->isPlaying)
                SetPs(ps.Get());
        } else {
            SetItem(*o, isActive);
        }
    }
}

void MWCHomeOnClickObject::PointerDown() {
    isActive = !isActive;
    if (aud) {
        if (isActive)
            aud->Play();
        else
            aud->Stop();
    }
    if (soundController)
        soundController->HandleSound(!soundController->isPlaying);
    // SetPs returns false for an object without the particle component, and that sends it on to
    // SetItem, so an object gets one treatment or the other.
    for (const Ref<Engine::SceneObject>& o : gameobjects)
        if (o && !SetPs(o->Get<Extensions::MWEInstantiateParticleSystem>().Get()))
            SetItem(*o, isActive);
}

// The result tells whether there was a component to handle, not whether particles were found: with
// no root system it is still true, which keeps PointerDown from switching the whole object
// instead.
bool MWCHomeOnClickObject::SetPs(Extensions::MWEInstantiateParticleSystem* iPs) {
    if (!iPs)
        return false;
    iPs->isPlaying = isActive;
    const Ref<Engine::ParticleSystem> root = iPs->ParticleSystem();
    if (!root)
        return true;
    for (const Ref<Engine::ParticleSystem>& ps : root->Owner().GetAllInChildren<Engine::ParticleSystem>()) {
        ps->emission = isActive;
        if (const Ref<MWCHomeOnClickParticle> popping = ps->Get<MWCHomeOnClickParticle>()) {
            if (isActive)
                popping->EnableListener(0);
            else
                popping->DisableListener(ps->duration);
        }
    }
    return true;
}

void MWCHomeOnClickObject::SetItem(Engine::SceneObject& item, bool value) {
    if (mode == Mode::SetActive)
        item.SetActive(value);
    else
        SetItemColliders(item, value);
}

void MWCHomeOnClickObject::SetItemColliders(Engine::SceneObject& item, bool value) {
    // The switch may itself sit below an item it controls. Colliders on its own transform are left
    // out, or turning the item off would also disable the switch's collider.
    for (const Ref<Engine::Collider2D>& c : item.GetAllInChildren<Engine::Collider2D>(true))
        if (&c->GetTransform() != &GetTransform())
            c->SetEnabled(value);
}

MW_ENUM(MWCHomeOnClickObject::Mode, SetActive, SetCollider);
MW_REGISTER(MWCHomeOnClickObject, Core::MWInteractive) {
    MW_FIELDS(MWCHomeOnClickObject, gameobjects, soundController, isActive, mode)
    type.Operation<&MWCHomeOnClickObject::PointerDown>("PointerDown");
}

// --- The bin.

void MWCHomeClickTrash::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!socket)
        return;
    // Searches down from the socket's owner rather than asking the socket for its contents, so
    // draggables deeper in the hierarchy are destroyed too.
    for (const Ref<MWDraggableObject>& d : socket->Owner().GetAllInChildren<MWDraggableObject>(true))
        if (d)
            d->DestroyMe();
}

MW_COMPONENT(MWCHomeClickTrash, Core::MWInteractive, socket);

// --- Let go.

void MWCHomeDiscardHoldObjects::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->DropAllObjects();
}

MW_REGISTER(MWCHomeDiscardHoldObjects, Core::MWInteractive) {}

// --- Stacking opens on the first pick-up.

void MWCHomeClickActiveStack::WhenStarted() {
    for (const Ref<MWDraggableObject>& d : stackables)
        if (d)
            d->OnPointerDown.Add<&MWCHomeClickActiveStack::Item_OnPointerDown>(this);
}

void MWCHomeClickActiveStack::WhenDestroyed() {
    for (const Ref<MWDraggableObject>& d : stackables)
        if (d)
            d->OnPointerDown.Remove<&MWCHomeClickActiveStack::Item_OnPointerDown>(this);
}

// Works once per item: the first press unhooks it, drops it from the list and allows stacking on
// it. WhenDestroyed then has just the unpressed items left to unhook.
void MWCHomeClickActiveStack::Item_OnPointerDown(Ref<MWBehaviour> sender, Vec2) {
    Ref<MWDraggableObject> d = sender ? sender->Get<MWDraggableObject>() : nullptr;
    if (!d)
        return;
    d->OnPointerDown.Remove<&MWCHomeClickActiveStack::Item_OnPointerDown>(this);
    std::erase(stackables, d);
    if (Ref<Extensions::MWEStackable> s = d->Get<Extensions::MWEStackable>())
        s->canStackOnTopOfThis = true;
}

MW_COMPONENT(MWCHomeClickActiveStack, MWBehaviour, stackables);

// --- The curtain's darkness.

void MWCHomeCurtainDarkness::OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) {
    // The base handles the drag first, so the scale read below already includes what it did.
    MWECurtainSliding::OnPointerDrag(sender, position);
    if (!darkness)
        return;
    Ref<Engine::SpriteRenderer> main = darkness->MainSprite();
    // The alpha falls by 10 times the curtain's x scale: with a at 0.8, a scale of 0.05 gives 0.3
    // and 0.08 gives 0. A missing main sprite counts as fully opaque.
    const float a = main ? main->GetColor().a : 1;
    // Not clamped here: the drawing clamps what is shown.
    darkness->TintColors({1, 1, 1, a - 10 * GetTransform().LocalScale().x});
}

MW_COMPONENT(MWCHomeCurtainDarkness, Extensions::MWECurtainSliding, darkness);

MW_REGISTER(MWCHomeTv, MWBehaviour) {
    MW_FIELDS(MWCHomeTv, audioo)
    type.Operation<&MWCHomeTv::Play>("Play");
    type.Operation<&MWCHomeTv::Stop>("Stop");
}

} // namespace Mirrowen::Locations
