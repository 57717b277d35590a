/*
 * Runs a juice machine as a small state machine around isOn, and the steam shared by two such
 * machines. ToggleMachine decides between refilling, switching off, pouring without a cup and
 * filling a cup; the socket's events lead to CupIn and CupOut, and the cup's own full event to
 * Controller_OnIsFull. The stopPouring timer ends a pour without a cup, and pendingRefills holds
 * the waits for new servings. OnFilling and OnIsFull tell the steam component when a fill starts
 * and ends.
 */
#include "locations/bakery/selling_room/juice_machine.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/cup.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECup;

void MWCBakeryJuiceMachine::WhenStarted() {
    if (_socket) {
        _socket->draggableIgnoreInterogations.Add<&MWCBakeryJuiceMachine::RefusesCup>(this);
        _socket->OnRemovedObject.Add<&MWCBakeryJuiceMachine::CupOut>(this);
        _socket->OnReceivedObject.Add<&MWCBakeryJuiceMachine::CupIn>(this);
    }
    if (sound)
        _audio = BorrowSound(*this, sound, {.keep = true, .at = this});
    // The level is not a stored field, so every start begins with a full machine.
    SetCurrentLevel(refills);
    if (leverOn && leverOff)
        leverOn->SetActive(false);
}

// Hidden children are searched too; a thing with no cup anywhere below it is refused.
bool MWCBakeryJuiceMachine::RefusesCup(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable->Owner().GetInChildren<MWECup>(true);
}

// The bar's height is the share left: 7 of 10 servings give a scale of 0.7. The max keeps a
// machine with refills at 0 from dividing by zero.
void MWCBakeryJuiceMachine::SetCurrentLevel(int level) {
    _currentLevel = level;
    if (liquidLevel)
        liquidLevel->GetTransform().SetLocalScale(
            {1, static_cast<float>(level) / static_cast<float>(std::max(refills, 1)), 0});
}

Ref<MWDraggableObject> MWCBakeryJuiceMachine::ActiveInSocket() const {
    if (!_socket)
        return {};
    // Hidden things in the socket do not count, so a socket holding nothing else is treated as
    // empty.
    for (const Ref<MWDraggableObject>& d : _socket->DraggablesList())
        if (d && d->Owner().ActiveInHierarchy())
            return d;
    return {};
}

Ref<MWECup> MWCBakeryJuiceMachine::CupInSocket() const {
    return _socket ? _socket->Owner().GetInChildren<MWECup>() : Ref<MWECup>();
}

void MWCBakeryJuiceMachine::Lever(bool on) {
    if (leverOn)
        leverOn->SetActive(on);
    if (leverOff)
        leverOff->SetActive(!on);
}

void MWCBakeryJuiceMachine::StopStream(bool clear) {
    if (partInst)
        partInst->Stop(clear);
}

void MWCBakeryJuiceMachine::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    ToggleMachine();
}

void MWCBakeryJuiceMachine::ToggleMachine() {
    // With no serving left, a tap just asks for a refill. Several taps may queue several waits;
    // the first to end cancels the others in Refill.
    if (_currentLevel < 1) {
        ScheduleRefill();
        return;
    }
    if (isOn) {
        SwitchOff();
        stopPouring.Cancel();
        for (const TimedCall& call : pendingRefills)
            call.Cancel();
        pendingRefills.clear();
        // Stopping early still raises OnIsFull, so listeners learn that the fill is over. The
        // serving was taken when the fill began and is not given back.
        if (ActiveInSocket()) {
            if (Ref<MWECup> cup = CupInSocket())
                cup->StopFilling();
            RaiseIsFull();
        }
        return;
    }
    Ref<MWDraggableObject> inSocket = ActiveInSocket();
    // Pouring without a cup uses up no serving. The timer switches it off after NoCupPour unless
    // CupIn or another tap cancels it first.
    if (!inSocket) {
        isOn = true;
        Lever(true);
        if (_audio) {
            _audio->SetLoop(true);
            _audio->Source()->SetClip(soundWithNoGlass);
            _audio->Play();
        }
        if (partInst)
            partInst->Play();
        stopPouring = After(*this, NoCupPour, &MWCBakeryJuiceMachine::StopPouring);
        return;
    }
    Ref<MWECup> cup = inSocket->Owner().GetInChildren<MWECup>(true);
    // A cup already full of this same juice starts nothing and costs nothing; one filled with
    // another juice is filled again.
    if (!cup || (cup->IsFilled() && cup->FilledWithSameLiquid(Juice())))
        return;
    isOn = true;
    Lever(true);
    if (_audio) {
        _audio->Source()->SetClip(sound);
        _audio->Play();
    }
    if (partInst)
        partInst->Play();
    cup->FillAll(FillSpeed, Juice());
    OnFilling.Raise(Ref<MWBehaviour>(this));
    SetCurrentLevel(_currentLevel - 1);
    // The last serving starts the refill wait at once, while it is still being poured: from level
    // 1 the line above gives 0, and with the default interval the machine is full again 30 seconds
    // later.
    if (_currentLevel == 0)
        ScheduleRefill();
}

void MWCBakeryJuiceMachine::SwitchOff() {
    isOn = false;
    Lever(false);
    if (_audio)
        _audio->Stop();
    StopStream();
}

void MWCBakeryJuiceMachine::ScheduleRefill() {
    if (refillWhenEmpty)
        pendingRefills.push_back(After(*this, refillInterval, &MWCBakeryJuiceMachine::Refill));
}

// Also registered as an operation; a refill by that way drops the waits still running, so none of
// them tops the machine up a second time.
void MWCBakeryJuiceMachine::Refill() {
    for (const TimedCall& call : pendingRefills)
        call.Cancel();
    pendingRefills.clear();
    SetCurrentLevel(refills);
}

// Unlike SwitchOff, this asks the particles to clear as they stop.
void MWCBakeryJuiceMachine::StopPouring() {
    isOn = false;
    Lever(false);
    if (_audio)
        _audio->Stop();
    StopStream(true);
}

void MWCBakeryJuiceMachine::CupIn(Ref<MWDraggableObject>) {
    Ref<MWECup> cup = CupInSocket();
    if (!cup)
        return;
    // Removing before adding keeps a cup that is put back from being listened to twice.
    cup->OnIsFull.Remove<&MWCBakeryJuiceMachine::Controller_OnIsFull>(this);
    cup->OnIsFull.Add<&MWCBakeryJuiceMachine::Controller_OnIsFull>(this);
    // Without this, the end of an earlier pour without a cup would cut off the fill that starts
    // now.
    stopPouring.Cancel();
    if (isOn) {
        // Slid under a pour into nothing: it fills for free.
        if (cup->IsFilled() && cup->FilledWithSameLiquid(Juice())) {
            SwitchOff();
        } else {
            if (partInst)
                partInst->Play();
            cup->FillAll(FillSpeed, Juice());
            OnFilling.Raise(Ref<MWBehaviour>(this));
        }
        return;
    }
    if (autoStart)
        ToggleMachine();
}

// A removed cup ends the fill and is no longer listened to, so its later events cannot reach this
// machine. OnIsFull is raised even if nothing was being poured, so listeners must accept an end
// without a start. The timer then clears what is left of the stream, unless a new cup arrives
// first.
void MWCBakeryJuiceMachine::CupOut(Ref<MWDraggableObject> removed) {
    if (Ref<MWECup> cup = removed->Owner().GetInChildren<MWECup>(true)) {
        cup->StopFilling();
        cup->OnIsFull.Remove<&MWCBakeryJuiceMachine::Controller_OnIsFull>(this);
    }
    StopStream();
    Lever(false);
    isOn = false;
    if (_audio)
        _audio->Stop();
    RaiseIsFull();
    stopPouring.Cancel();
    stopPouring = After(*this, NoCupPour, &MWCBakeryJuiceMachine::StopPouring);
}

void MWCBakeryJuiceMachine::Controller_OnIsFull() {
    // A full event that comes when no active thing is in the socket is ignored.
    if (!ActiveInSocket())
        return;
    isOn = false;
    Lever(false);
    if (Ref<MWECup> cup = CupInSocket()) {
        StopStream();
        cup->StopFilling();
    }
    RaiseIsFull();
    if (_audio)
        _audio->Stop();
}

MW_REGISTER(MWCBakeryJuiceMachine, MWInteractive) {
    using J = MWCBakeryJuiceMachine;
    type.Event<&J::OnIsFull>("OnIsFull");
    type.Event<&J::OnFilling>("OnFilling");
    type.Fields<&J::liquidColor, &J::liquidLevel, &J::sound, &J::soundWithNoGlass, &J::partInst, &J::refills,
                &J::refillInterval, &J::isOn, &J::refillWhenEmpty, &J::leverOn, &J::leverOff, &J::autoStart,
                &J::_socket>("liquidColor", "liquidLevel", "sound", "soundWithNoGlass", "partInst", "refills",
                             "refillInterval", "isOn", "refillWhenEmpty", "leverOn", "leverOff", "autoStart",
                             "_socket");
    type.Operation<&J::StopPouring>("StopPouring");
    type.Operation<&J::Refill>("Refill");
}

void MWCBakeryCoffeeMachineParticleSystem::WhenStarted() {
    for (const Ref<MWCBakeryJuiceMachine>* machine : {&left, &right})
        if (*machine) {
            (*machine)->OnFilling.Add<&MWCBakeryCoffeeMachineParticleSystem::Filling>(this);
            (*machine)->OnIsFull.Add<&MWCBakeryCoffeeMachineParticleSystem::Full>(this);
        }
}

void MWCBakeryCoffeeMachineParticleSystem::Steam(bool on) {
    if (!psInst)
        return;
    if (on)
        psInst->Play();
    else
        psInst->Stop();
}

// Each machine has its own flag, which this flips; a sender that is not `left` counts as `right`.
// If left starts and then right, both flags are true and the steam plays.
void MWCBakeryCoffeeMachineParticleSystem::Filling(Ref<MWBehaviour> machine) {
    const bool isLeft = machine.Get() == static_cast<MWBehaviour*>(left.Get());
    bool& mine = isLeft ? leftIsOn : rightIsOn;
    const bool other = isLeft ? rightIsOn : leftIsOn;
    const bool was = mine;
    mine = !mine;
    if (!was)
        Steam(true);
    else if (!other)
        Steam(false);
}

// The steam stops once both flags are down: when left ends while right still fills, it goes on
// until right ends too.
void MWCBakeryCoffeeMachineParticleSystem::Full(Ref<MWBehaviour> machine) {
    const bool isLeft = machine.Get() == static_cast<MWBehaviour*>(left.Get());
    (isLeft ? leftIsOn : rightIsOn) = false;
    if (!(isLeft ? rightIsOn : leftIsOn))
        Steam(false);
}

MW_COMPONENT(MWCBakeryCoffeeMachineParticleSystem, MWBehaviour, psInst, left, right, leftIsOn, rightIsOn);

} // namespace Mirrowen::Locations
