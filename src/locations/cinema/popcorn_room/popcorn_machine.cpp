/*
 * Runs a timed fill of the box in the socket. A button, or a box arriving with autoStart on, leads
 * to Choose, which checks the tray and hands over to generatePopcorn; that takes the locks and
 * starts two timers, a chain of Fill steps and one Reset. Fill frees the locks at the last level,
 * Reset ends the run a little later, and WhenSaving cuts both short.
 */
#include "locations/cinema/popcorn_room/popcorn_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/food/popcorn_box.hpp"

namespace Mirrowen::Locations {

void MWCCinemaPopcornMachine::WhenStarted() {
    if (redButton)
        redButton->OnPointerDown.Add<&MWCCinemaPopcornMachine::HandleRedButton>(this);
    if (yellowButton)
        yellowButton->OnPointerDown.Add<&MWCCinemaPopcornMachine::HandleYellowButton>(this);
    if (blueButton)
        blueButton->OnPointerDown.Add<&MWCCinemaPopcornMachine::HandleBlueButton>(this);
    if (popcornSocket) {
        popcornSocket->OnReceivedObject.Add<&MWCCinemaPopcornMachine::BoxReceived>(this);
        popcornSocket->OnRemovedObject.Add<&MWCCinemaPopcornMachine::BoxRemoved>(this);
    }
}

Ref<Extensions::MWEPopcornBox> MWCCinemaPopcornMachine::BoxInSocket() const {
    return popcornSocket ? popcornSocket->GetInChildren<Extensions::MWEPopcornBox>() : nullptr;
}

// The colour is chosen whatever happens; a fill starts only with an empty box in the tray and none running.
void MWCCinemaPopcornMachine::Choose(whatPopCornIsSelected colour) {
    using C = whatPopCornIsSelected;
    selectedParticle = colour == C::red ? redInst : colour == C::yellow ? yellowInst : blueInst;
    selectedFillPopcorn = colour == C::red ? redSprite : colour == C::yellow ? yellowSprite : blueSprite;
    selectedPopcorn = colour == C::red ? redPopcorn : colour == C::yellow ? yellowPopcorn : bluePopcorn;
    if (!popcornSocket || popcornSocket->Count() < 1 || isPlaying)
        return;
    Ref<Extensions::MWEPopcornBox> box = BoxInSocket();
    if (!box || box->currLevel != 0)
        return;
    // Set only past the checks, so a button tapped during a fill does not change the colour that
    // Fill passes to OpenPartsOf at the end.
    selectedPopcornColor = colour;
    // The box has an enum of its own and the number is carried over by a cast, so both must give
    // each colour the same value: blue 0, red 1, yellow 2.
    box->selectedPopcorn = static_cast<Extensions::MWEPopcornBox::whatPopCornIsSelected>(colour);
    generatePopcorn();
    PlayOnce(*this, loopSound, {.at = this});
}

void MWCCinemaPopcornMachine::generatePopcorn() {
    if (!popcornSocket || popcornSocket->Count() < 1)
        return;
    if (anim) {
        anim->Play("Close");
        if (Ref<Engine::Collider2D> own = anim->Get<Engine::BoxCollider2D>())
            machineHeld = Hold(own);
    }
    isPlaying = true;
    reset.Cancel();
    // Fill runs at once below and then after each StepTime: level 1 at 0 s, level 2 at 1 s, up to
    // level 5 at 4 s. Reset follows at 5 s, so isPlaying still blocks a new fill for about a
    // second after the box is free.
    reset = After(*this, RunTime, &MWCCinemaPopcornMachine::Reset);
    popcornBox = BoxInSocket();
    if (popcornBox)
        if (Ref<Engine::Collider2D> collider = popcornBox->DragCollider())
            boxHeld = Hold(collider);
    Fill();
    if (selectedParticle)
        selectedParticle->Play();
    if (popcornBox && popcornBox->popcorn && selectedFillPopcorn)
        popcornBox->popcorn->SetSprite(selectedFillPopcorn);
}

void MWCCinemaPopcornMachine::Fill() {
    if (!popcornSocket || popcornSocket->Count() < 1 || !popcornBox)
        return;
    popcornBox->popcornState(popcornBox->currLevel + 1);
    // Read after popcornState has raised the level: levels 1 to 4 book another step and level 5
    // does not, which ends the chain.
    if (popcornBox->currLevel <= 4)
        nextStep = After(*this, StepTime, &MWCCinemaPopcornMachine::Fill);
    if (popcornBox->currLevel != Extensions::MWEPopcornBox::MaxLevel)
        return;
    machineHeld.Release();
    boxHeld.Release();
    popcornBox->OpenPartsOf(static_cast<Extensions::MWEPopcornBox::whatPopCornIsSelected>(selectedPopcornColor));
}

void MWCCinemaPopcornMachine::Reset() {
    isPlaying = false;
    if (selectedParticle)
        selectedParticle->Stop();
    // The box may have left the tray since the last step, but popcornBox still points to the one
    // that was filled.
    if (popcornBox)
        if (Ref<MWDraggableObject> d = popcornBox->GetInParent<MWDraggableObject>())
            if (Ref<Core::MWPhysics> physics = d->Physics())
                physics->SetEnabled(true);
    popcornBox = nullptr;
}

void MWCCinemaPopcornMachine::BoxReceived(Ref<MWBehaviour>, Ref<MWDraggableObject> box) {
    // The box's own sorting group is off while it stands in the tray; BoxRemoved turns it on
    // again.
    if (Ref<Engine::SortingGroup> group = box->Get<Engine::SortingGroup>())
        group->SetEnabled(false);
    if (!autoStart)
        return;
    // Only the first button present is used, red before yellow before blue. The fill starts only
    // if the socket already counts the box when it raises this event.
    if (redButton)
        HandleRedButton();
    else if (yellowButton)
        HandleYellowButton();
    else if (blueButton)
        HandleBlueButton();
}

void MWCCinemaPopcornMachine::BoxRemoved(Ref<MWBehaviour>, Ref<MWDraggableObject> box) {
    if (Ref<Engine::SortingGroup> group = box->Get<Engine::SortingGroup>())
        group->SetEnabled(true);
}

// A save mid-fill finishes it where it stands: the box keeps its level and can be lifted, and the machine answers
// taps again, so that neither lock is stored with the room.
void MWCCinemaPopcornMachine::WhenSaving() {
    nextStep.Cancel();
    reset.Cancel();
    isPlaying = false;
    machineHeld.Release();
    boxHeld.Release();
    if (selectedParticle)
        selectedParticle->Stop();
    // Asked of the socket rather than taken from popcornBox, so a box in the tray is freed even
    // when no fill is running.
    if (Ref<Extensions::MWEPopcornBox> box = BoxInSocket())
        if (Ref<Engine::Collider2D> collider = box->DragCollider())
            collider->SetEnabled(true);
    popcornBox = nullptr;
}

MW_ENUM(MWCCinemaPopcornMachine::whatPopCornIsSelected, blue, red, yellow);
MW_COMPONENT(MWCCinemaPopcornMachine, MWBehaviour, redButton, yellowButton, blueButton, redSprite, yellowSprite,
             blueSprite, redPopcorn, yellowPopcorn, bluePopcorn, redInst, yellowInst, blueInst, popcornSocket,
             autoStart, anim, loopSound, selectedPopcornColor, isPlaying);

} // namespace Mirrowen::Locations
