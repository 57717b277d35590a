/*
 * Runs the making of a cup as a chain of events. The button's handler asks the spawner for a cup;
 * the spawner's event puts that cup into the holder and starts the holder's slide; the end of the
 * slide calls StartMachine by name, and Pour finishes the work. isPouring and the button's
 * colliders are switched together, and stay so from the tap until Pour ends or no cup could be
 * given. Removing the cup from the holder runs a separate path that resets the holder, the spout
 * and the steam.
 */
#include "locations/police/first_floor/coffee_machine.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPoliceCoffeeMachine::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceCoffeeMachine::Start() {
    if ((ac = BorrowSound(*this, loopSound, {.keep = true, .at = this}))) {
        ac->SetLoop(true);
        ac->SetVolume(0.65f);
    }
    if (clickSpawner)
        clickSpawner->OnPointerDown.Add<&MWCPoliceCoffeeMachine::ClickSpawner_OnPointerDown>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCPoliceCoffeeMachine::Spawner_OnDraggableSpawned>(this);
    if (socketMachine) {
        socketMachine->OnRemovedObject.Add<&MWCPoliceCoffeeMachine::SocketMachine_OnRemovedObject>(this);
        if (Ref<Engine::BoxCollider2D> box = socketMachine->Get<Engine::BoxCollider2D>())
            box->SetEnabled(false);
    }
    // A save taken during a pour kept the flag and the button off, but the pour itself is gone with the old room:
    // nothing would ever clear them.
    isPouring = false;
    SetButton(true);
    co_await Seconds(1);
    // A cup the load put back into the holder can be taken; a cup being made now is left to its pour.
    if (!isPouring && socketMachine)
        if (Ref<Core::MWPhysics> cup = socketMachine->GetInChildren<Core::MWPhysics>()) {
            for (const Ref<Engine::Collider2D>& c : cup->Owner().GetAll<Engine::Collider2D>())
                c->SetEnabled(true);
            SetButton(true);
        }
}

void MWCPoliceCoffeeMachine::SetButton(bool on) {
    if (clickSpawner)
        for (const Ref<Engine::BoxCollider2D>& box : clickSpawner->Owner().GetAll<Engine::BoxCollider2D>())
            box->SetEnabled(on);
}

void MWCPoliceCoffeeMachine::ClickSpawner_OnPointerDown() {
    // The flag and the button change before the cup is asked for, because the failure branch below
    // has to undo both; set afterwards, they would stay on with no pour to clear them.
    isPouring = true;
    SetButton(false);
    // A cup still standing in the holder is discarded first, so that the new one finds the holder
    // empty.
    if (socketMachine && socketMachine->Count() > 0)
        socketMachine->DiscardAll();
    if (ac)
        ac->Play();
    // Without a cup left to give, nothing would end the making: the machine is ready again at once.
    if (!spawner || !spawner->GenerateNewItem()) {
        if (ac)
            ac->Stop();
        SetButton(true);
        isPouring = false;
    }
}

void MWCPoliceCoffeeMachine::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> cup) {
    if (!socketMachine)
        return;
    Core::MWUtilities::SetParent(*cup, socketMachine.Get());
    socketMachine->Receive(*cup, true);
    cup->SetLocalPosition({0, 0});
    // Only y is animated, so the zeros for x and z have no effect. With the default values the
    // holder slides from 12.65 to 11.896, and its arrival, not a timer, starts the pour.
    Engine::Tween::Move(*socketMachine, {0, socketMachineAfterPos, 0})
        .Axes(Engine::Axes::Y)
        .Local()
        .Speed(1.3f)
        .Ease(Engine::Ease::InSine)
        .OnComplete(Owner(), "StartMachine");
    // The hum is timed from the cup's appearance and runs beside the slide and the pour; neither
    // waits for it.
    Engine::StartRoutine(*this, StopSound());
}

Routine MWCPoliceCoffeeMachine::StopSound() {
    co_await Seconds(2);
    if (ac)
        ac->Stop();
}

void MWCPoliceCoffeeMachine::StartMachine() {
    Engine::StartRoutine(*this, Pour());
}

// The spout's move is not awaited; fixed pauses pace the pour. Counted from StartMachine, the
// pouring control is pressed after 1.5 s, and the button and isPouring are released after 1.5 + 2
// = 3.5 s.
Routine MWCPoliceCoffeeMachine::Pour() {
    if (tap)
        Engine::Tween::Move(*tap, {0, PouringSpoutY, 0})
            .Axes(Engine::Axes::Y)
            .Local()
            .Speed(0.5f)
            .Ease(Engine::Ease::InSine);
    co_await Seconds(1.5f);
    if (clickMachine)
        clickMachine->SimulatePointerDown(clickMachine->WorldPosition());
    co_await Seconds(2);
    SetButton(true);
    isPouring = false;
}

// The holder is put back to its resting height in one step, while the spout glides back to
// RestingSpoutY.
void MWCPoliceCoffeeMachine::SocketMachine_OnRemovedObject() {
    if (socketMachine)
        socketMachine->SetLocalPositionY(socketMachineCurrentPos);
    if (tap)
        Engine::Tween::Move(*tap, {0, RestingSpoutY, 0})
            .Axes(Engine::Axes::Y)
            .Local()
            .Speed(1.5f)
            .Ease(Engine::Ease::InSine);
    particlePos = After(*this, 0.15f, &MWCPoliceCoffeeMachine::ParticlePos);
}

// Looks the steam up when the delay has run out, and does nothing if no such effect is under the
// holder by then.
void MWCPoliceCoffeeMachine::ParticlePos() {
    if (socketMachine)
        if (Ref<Extensions::MWEInstantiateParticleSystem> steam =
                socketMachine->GetInChildren<Extensions::MWEInstantiateParticleSystem>())
            steam->GetTransform().SetLocalPosition({0.002014f, 0.175f, 0});
}

MW_REGISTER(MWCPoliceCoffeeMachine, MWBehaviour) {
    MW_FIELDS(MWCPoliceCoffeeMachine, clickSpawner, clickMachine, socketMachine, socketMachineCurrentPos,
              socketMachineAfterPos, spawner, tap, loopSound, isPouring);
    // The holder's tween finds this operation by its text, so the name here and the one in
    // Spawner_OnDraggableSpawned must stay the same.
    type.Operation<&MWCPoliceCoffeeMachine::StartMachine>("StartMachine");
    type.Operation<&MWCPoliceCoffeeMachine::ParticlePos>("ParticlePos");
}

} // namespace Mirrowen::Locations
