/*
 * Fills a popcorn box one level at a time while the machine shows itself running. A box arriving
 * and a tap on the button both go through ButtonTapped, which hands an empty box to StartFill.
 * From there two timers run apart: Fill books its own next step, and Reset returns the machine to
 * idle after RunTime. They share popcornBox, the box being served, and isPlaying, which keeps a
 * second run from starting.
 */
#include "locations/stores/candy_store/popcorn_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/popcorn_box.hpp"

namespace Mirrowen::Locations {

void MWCStoresSimplePopcornMachine::WhenStarted() {
    if (popcornSocket) {
        popcornSocket->OnReceivedObject.Add<&MWCStoresSimplePopcornMachine::BoxReceived>(this);
        popcornSocket->OnRemovedObject.Add<&MWCStoresSimplePopcornMachine::BoxRemoved>(this);
    }
    if (popcornButton)
        popcornButton->OnPointerDown.Add<&MWCStoresSimplePopcornMachine::ButtonTapped>(this);
    if (popcornInst)
        popcornParticleSystem = popcornInst->ParticleSystem();
}

Ref<Extensions::MWEPopcornBox> MWCStoresSimplePopcornMachine::BoxInSocket() const {
    return popcornSocket ? popcornSocket->GetInChildren<Extensions::MWEPopcornBox>() : nullptr;
}

void MWCStoresSimplePopcornMachine::ShowOn(bool on) {
    if (Engine::SceneObject* o = machineOn.Get())
        o->SetActive(on);
    if (Engine::SceneObject* o = machineOff.Get())
        o->SetActive(!on);
}

void MWCStoresSimplePopcornMachine::BoxReceived(Ref<MWDraggableObject> box) {
    // The box's own sorting group is off while it stands in the socket, and BoxRemoved turns it on
    // again.
    if (Ref<Engine::SortingGroup> group = box->Get<Engine::SortingGroup>())
        group->SetEnabled(false);
    // Arrival counts as a press of the button, so a box that already holds popcorn is turned away
    // by the same checks.
    ButtonTapped();
}

void MWCStoresSimplePopcornMachine::BoxRemoved(Ref<MWDraggableObject> box) {
    if (Ref<Engine::SortingGroup> group = box->Get<Engine::SortingGroup>())
        group->SetEnabled(true);
}

void MWCStoresSimplePopcornMachine::ButtonTapped() {
    if (!popcornSocket || popcornSocket->Count() < 1 || isPlaying)
        return;
    Ref<Extensions::MWEPopcornBox> box = BoxInSocket();
    if (!box || box->currLevel != 0)
        return;
    // The cast goes by number, so the colours of this enum must keep the same values as those of
    // the box's enum.
    box->selectedPopcorn = static_cast<Extensions::MWEPopcornBox::whatPopCornIsSelected>(selectedPopcornColor);
    StartFill();
    PlayOnce(*this, loopSound, {.volume = 1, .at = this, .distance = 1});
}

// Needs popcornSocket to be set, which ButtonTapped has checked before calling.
void MWCStoresSimplePopcornMachine::StartFill() {
    if (popcornSocket->Count() < 1)
        return;
    isPlaying = true;
    ShowOn(true);
    reset = After(*this, RunTime, &MWCStoresSimplePopcornMachine::Reset);
    // The box must be stored before Fill is called below, because Fill returns at once without it.
    popcornBox = BoxInSocket();
    // The hold keeps the box from being dragged off half full; Fill releases it at the top level.
    if (popcornBox)
        if (Ref<Engine::Collider2D> collider = popcornBox->DragCollider())
            boxHeld = Hold(*collider);
    // The first level is added at once, and only the later ones wait for StepTime.
    Fill();
    if (popcornParticleSystem)
        popcornParticleSystem->Play();
    if (popcornBox && popcornBox->popcorn)
        popcornBox->popcorn->SetSprite(popcornSprite);
    OnPopcornGenerated.Raise();
}

void MWCStoresSimplePopcornMachine::Fill() {
    if (!popcornSocket || popcornSocket->Count() < 1 || !popcornBox)
        return;
    popcornBox->popcornState(popcornBox->currLevel + 1);
    // The level is read again after the raise. At level 4 one more step is booked, and at level 5
    // none, which ends the chain.
    if (popcornBox->currLevel <= 4)
        nextStep = After(*this, StepTime, &MWCStoresSimplePopcornMachine::Fill);
    // Only the step that reaches MaxLevel goes on to free the box and open the parts for the
    // chosen colour.
    if (popcornBox->currLevel != Extensions::MWEPopcornBox::MaxLevel)
        return;
    boxHeld.Release();
    popcornBox->OpenPartsOf(static_cast<Extensions::MWEPopcornBox::whatPopCornIsSelected>(selectedPopcornColor));
}

void MWCStoresSimplePopcornMachine::Reset() {
    isPlaying = false;
    ShowOn(false);
    // The draggable is reached through popcornBox, so its physics is enabled before the field is
    // cleared.
    if (popcornBox)
        if (Ref<MWDraggableObject> d = popcornBox->GetInParent<MWDraggableObject>())
            if (Ref<Core::MWPhysics> physics = d->Physics())
                physics->SetEnabled(true);
    // A Fill step that comes after this finds no box and returns without booking another.
    popcornBox = nullptr;
}

void MWCStoresSimplePopcornMachine::WhenSaving() {
    // Both timers are cancelled first, so neither Fill nor Reset runs later on a machine already
    // put to idle.
    nextStep.Cancel();
    reset.Cancel();
    isPlaying = false;
    ShowOn(false);
    boxHeld.Release();
    // The box is looked up in the socket, not taken from popcornBox, so one standing there with no
    // run going gets its collider enabled too.
    if (Ref<Extensions::MWEPopcornBox> box = BoxInSocket())
        if (Ref<Engine::Collider2D> collider = box->DragCollider())
            collider->SetEnabled(true);
    popcornBox = nullptr;
}

MW_ENUM(MWCStoresSimplePopcornMachine::whatPopCornIsSelected, blue, red, yellow);
MW_REGISTER(MWCStoresSimplePopcornMachine, MWBehaviour) {
    MW_FIELDS(MWCStoresSimplePopcornMachine, popcornButton, popcornSprite, popcornSocket, popcornInst, loopSound,
              selectedPopcornColor, machineOn, machineOff, isPlaying)
    type.Event<&MWCStoresSimplePopcornMachine::OnPopcornGenerated>("OnPopcornGenerated");
    // Fill can be called by name as well as by its timer, so it checks the socket and the box for
    // itself.
    type.Operation<&MWCStoresSimplePopcornMachine::Fill>("Fill");
    type.Operation<&MWCStoresSimplePopcornMachine::Reset>("Reset");
}

} // namespace Mirrowen::Locations
