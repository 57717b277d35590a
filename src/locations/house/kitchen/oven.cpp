/*
 * Keeps particle copies under the foods on one cooking place in step with its switch and with what
 * stands there. Taps, the place's own socket and the sockets of pans on it lead to AddToStove or
 * RemoveFromStove, which start the routines PlayEffect and StopEffect. psList is the record they
 * share: PlayEffect adds a copy, StopEffect takes it off, and HasEffect reads the list so that a
 * food does not get two. Around a save, BeforeSave destroys the listed copies and AfterSave starts
 * new ones.
 */
#include "locations/house/kitchen/oven.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Locations {

void MWCHomeOven::WhenStarted() {
    MWInteractive::WhenStarted();
    if (socket)
        Listen(*socket, true);
    psInst = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    // What stands on the place from the start (as authored, or as a restored room left it) is taken up as though
    // just put there; a place left on steams again at once, as it did when it was saved.
    if (auto object = OnPlace()) {
        ListenToSocketsOf(*object);
        if (isOn)
            Engine::StartRoutine(*this, PlayEffect(object, 0));
    }
}

void MWCHomeOven::WhenSaved() {
    if (HasStarted())
        AfterSave();
}

void MWCHomeOven::WhenSaving() {
    if (HasStarted())
        BeforeSave();
}

// The handlers are taken off before they are added, so listening twice to the same socket still
// gives one call per event.
void MWCHomeOven::Listen(Core::MWSocket& s, bool on) {
    s.OnReceivedObject.Remove<&MWCHomeOven::Socket_OnReceivedObject>(this);
    s.OnRemovedObject.Remove<&MWCHomeOven::Socket_OnRemovedObject>(this);
    s.OnDiscardObject.Remove<&MWCHomeOven::Socket_OnDiscardObject>(this);
    if (!on)
        return;
    s.OnReceivedObject.Add<&MWCHomeOven::Socket_OnReceivedObject>(this);
    s.OnRemovedObject.Add<&MWCHomeOven::Socket_OnRemovedObject>(this);
    s.OnDiscardObject.Add<&MWCHomeOven::Socket_OnDiscardObject>(this);
}

Ref<MWDraggableObject> MWCHomeOven::OnPlace() const {
    return place ? place->GetInChildren<MWDraggableObject>(true) : Ref<MWDraggableObject>();
}

void MWCHomeOven::OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) {
    MWInteractive::OnPointerDown(sender, position);
    // The flag is flipped first because AddToStove does nothing while isOn is false.
    isOn = !isOn;
    if (isOn)
        AddToStove(OnPlace());
    else
        RemoveFromStove(OnPlace());
}

// Food dropped later into a pan on the place reaches the same handlers as the pan itself, because
// the pan's own sockets are listened to as well. foodSockets remembers them for
// Socket_OnRemovedObject.
void MWCHomeOven::ListenToSocketsOf(MWDraggableObject& object) {
    for (auto& s : object.Owner().GetAllInChildren<Core::MWSocket>(true))
        if (std::find(foodSockets.begin(), foodSockets.end(), s) == foodSockets.end()) {
            foodSockets.push_back(s);
            Listen(*s, true);
        }
}

void MWCHomeOven::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!object)
        return;
    ListenToSocketsOf(*object);
    AddToStove(object);
}

void MWCHomeOven::Socket_OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    if (!object)
        return;
    // Undoes ListenToSocketsOf; a pan carried elsewhere would otherwise go on reporting its food
    // to this place.
    for (auto& s : object->Owner().GetAllInChildren<Core::MWSocket>(true))
        if (std::erase(foodSockets, s) > 0)
            Listen(*s, false);
    RemoveFromStove(object);
}

void MWCHomeOven::Socket_OnDiscardObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    RemoveFromStove(object);
}

// Subscribed by PlayEffect on each food it gives a copy. The sender is the food's own draggable,
// which is handed on as if a socket had reported the removal.
void MWCHomeOven::Food_OnRemoved(Ref<MWBehaviour> sender, Ref<Core::MWSocket>) {
    if (auto food = sender ? sender->Get<MWDraggableObject>() : Ref<MWDraggableObject>())
        Socket_OnRemovedObject(this, food);
}

void MWCHomeOven::AddToStove(Ref<MWDraggableObject> object) {
    if (isOn && object)
        Engine::StartRoutine(*this, PlayEffect(object, delay));
}

Engine::Routine MWCHomeOven::PlayEffect(Ref<MWDraggableObject> object, float after) {
    co_await Engine::Seconds(after);
    if (!object || !place || !psInst || !psInst->ParticleSystem())
        co_return;
    // Looked up after the wait, because the object may have been carried off in the meantime.
    auto onPlace = place->GetAllInChildren<MWDraggableObject>(true);
    if (std::find(onPlace.begin(), onPlace.end(), object) == onPlace.end())
        co_return;
    for (auto& food : object->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true)) {
        // With a delay of 1, take a pan set down at 0 s and a food dropped into it at 0.5 s. The
        // pan's routine gives that food a copy at 1 s, so the food's own routine at 1.5 s must add
        // none.
        if (HasEffect(*food))
            continue;
        // The copy has to sit directly under the food's transform, since HasEffect recognises it
        // by its parent.
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(psInst->ParticleSystem()->Owner(), &food->GetTransform());
        copy->GetTransform().SetLocalPosition({0, 0, 0});
        copy->SetHideFlags(Engine::HideFlags::DontSave);
        if (auto ps = copy->Get<Engine::ParticleSystem>())
            ps->Play();
        psList.push_back(Ref<Engine::SceneObject>(copy));
        if (auto d = food->DraggableObject()) {
            d->OnRemovedFromSocket.Remove<&MWCHomeOven::Food_OnRemoved>(this);
            d->OnRemovedFromSocket.Add<&MWCHomeOven::Food_OnRemoved>(this);
        }
    }
}

bool MWCHomeOven::HasEffect(const Extensions::MWEFoodItem& food) const {
    return std::any_of(psList.begin(), psList.end(), [&](const Ref<Engine::SceneObject>& effect) {
        return effect && effect->GetTransform().Parent() == &food.GetTransform();
    });
}

void MWCHomeOven::RemoveFromStove(Ref<MWDraggableObject> object) {
    if (!object)
        return;
    // A food may carry particle systems of its own; just those listed in psList, the copies made
    // by PlayEffect, are stopped.
    for (auto& food : object->Owner().GetAllInChildren<Extensions::MWEFoodItem>(true))
        for (auto& ps : food->Owner().GetAllInChildren<Engine::ParticleSystem>(true)) {
            Ref<Engine::SceneObject> effect(&ps->Owner());
            if (std::find(psList.begin(), psList.end(), effect) != psList.end())
                Engine::StartRoutine(*this, StopEffect(effect));
        }
}

Engine::Routine MWCHomeOven::StopEffect(Ref<Engine::SceneObject> effect) {
    // Taken off the list before the wait, so that a food put back while its old copy fades counts
    // as having none and gets a new one.
    std::erase(psList, effect);
    float wait = 0;
    if (effect)
        if (auto ps = effect->Get<Engine::ParticleSystem>()) {
            // New particles stop at once, and the object stays for the system's duration so that
            // those already in the air can finish. Without a particle system the wait is 0.
            ps->emission = false;
            wait = ps->duration;
        }
    co_await Engine::Seconds(wait);
    if (effect)
        Engine::Destroy(*effect);
}

void MWCHomeOven::BeforeSave() {
    for (auto& effect : psList)
        if (effect)
            Engine::DestroyImmediate(*effect);
    psList.clear();
}

// A save in play (the game paused, or a room left) took the copies away: a place still on steams again at once.
void MWCHomeOven::AfterSave() {
    if (isOn)
        if (auto object = OnPlace())
            Engine::StartRoutine(*this, PlayEffect(object, 0));
}

// psList, foodSockets and psInst are not registered here; WhenStarted finds the effect and the
// sockets again and restarts the copies.
MW_COMPONENT(MWCHomeOven, Core::MWInteractive, socket, place, delay, isOn);

} // namespace Mirrowen::Locations
