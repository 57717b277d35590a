/*
 * Blows flat balloons to full size on a nozzle and sends them floating up. A click that switches
 * the pump on, or a balloon received while it is on, leads to BlowBalloon, which starts the Blow
 * routine if the nozzle holds a balloon and no blow is under way. isOn and isRuning are separate
 * states: switching off during a blow lets that balloon finish.
 */
#include "locations/hospital/hall/balloon_pump.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "locations/hospital/hall/balloons.hpp"

namespace Mirrowen::Locations {

void MWCBlowBalloon::WhenStarted() {
    if (button)
        button->OnPointerDown.Add<&MWCBlowBalloon::HandleClick>(this);
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud) {
            aud->SetIs3D(true);
            aud->SetLoop(true);
        }
    }
    // isOn is a registered field, but a value it brings along is dropped here: the pump begins
    // switched off.
    isOn = false;
    isRuning = false;
    if (!socket)
        return;
    socket->draggableIgnoreInterogations.Add<&MWCBlowBalloon::IgnoreDraggable>(this);
    socket->OnReceivedObject.Add<&MWCBlowBalloon::HandleRecieve>(this);
    // A blow shuts the nozzle and stops the balloon's physics. Both are switched on again here, so
    // neither stays off if the room starts from a state taken during a blow.
    if (Ref<Engine::Collider2D> nozzle = socket->Collider())
        nozzle->SetEnabled(true);
    if (Ref<MWDraggableObject> waiting = socket->FirstChild())
        if (Ref<Core::MWPhysics> physics = waiting->Physics())
            physics->SetSimulated(true);
}

void MWCBlowBalloon::WhenDestroyed() {
    StopSound();
}

// True means refused: no draggable, another kind of item, or a balloon already at scale 1.
bool MWCBlowBalloon::IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    return !draggable || !IsUnblownBalloon(*draggable);
}

void MWCBlowBalloon::HandleClick() {
    const bool wasOn = isOn;
    isOn = !isOn;
    if (!wasOn)
        BlowBalloon();
}

void MWCBlowBalloon::HandleRecieve() {
    if (isOn)
        BlowBalloon();
}

void MWCBlowBalloon::BlowBalloon() {
    if (isRuning || !socket || socket->Count() == 0)
        return;
    const Ref<MWDraggableObject> balloon = socket->FirstChild();
    if (!balloon)
        return;
    isRuning = true;
    if (Ref<Engine::Collider2D> nozzle = socket->Collider())
        blowing = Hold(*nozzle);
    if (Ref<Core::MWPhysics> physics = balloon->Physics())
        physics->SetSimulated(false);
    blow.Restart(this, Blow(balloon));
}

Routine MWCBlowBalloon::Blow(Ref<MWDraggableObject> balloon) {
    const Vec2 startScale = balloon->Scale();
    const float startRotation = balloon->LocalRotation();
    // The short way back to upright.
    float turn = -startRotation - 360 * std::floor(-startRotation / 360);
    // A start of 270 gives a turn of 90, which stays; a start of 90 gives 270, which is over 180
    // and becomes -90.
    if (turn > 180)
        turn -= 360;
    PlaySound();
    float p = 0;
    while (p < 1) {
        // A whole blow takes 1 / 1.1, about 0.91 seconds. The clamp makes the last step land on
        // exactly 1, which ends the loop.
        p = std::clamp(p + BlowSpeed * Engine::DeltaTime(), 0.f, 1.f);
        // The balloon may vanish between frames. Leaving the loop, not the routine, still runs the
        // clean-up below; otherwise isRuning would stay true and block later blows.
        if (!balloon)
            break;
        balloon->SetLocalRotation(startRotation + p * turn);
        balloon->SetScale(startScale + (Vec2{1, 1} - startScale) * p);
        co_await NextFrame();
    }
    if (balloon) {
        balloon->SetLocalRotation(0);
        // At exactly 1 IsUnblownBalloon turns false, so the nozzle refuses this balloon from now
        // on.
        balloon->SetScale({1, 1});
        for (const Ref<Engine::StateMachine>& machine : balloon->Owner().GetAll<Engine::StateMachine>())
            if (machine)
                machine->SendEvent("isTrigger");
    }
    if (socket)
        socket->DiscardAll();
    if (balloon) {
        if (Ref<Core::MWPhysics> physics = balloon->Physics()) {
            physics->SetKinematic(false);
            physics->SetSimulated(true);
            if (Ref<Engine::Rigidbody2D> body = physics->Rigidbody2D())
                body->SetGravityScale(RiseGravity);
            physics->UpdateDragCollider(true, true);
            physics->UpdateSupportCollider();
        }
        // Just the two hand tags change; the offsets for other sockets stay as they were.
        for (Core::MWSocketTag& tag : balloon->socketTags)
            if (tag.socketTag.name == "Default\\CharRightHand" || tag.socketTag.name == "Default\\CharLeftHand")
                tag.offset = HandOffset;
    }
    blowing.Release();
    StopSound();
    isRuning = false;
    co_await NextFrame();
}

void MWCBlowBalloon::PlaySound() {
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCBlowBalloon::StopSound() {
    if (aud)
        aud->Stop();
}

MW_REGISTER(MWCBlowBalloon, MWBehaviour) {
    MW_FIELDS(MWCBlowBalloon, button, socket, sound, isOn);
    type.Operation<&MWCBlowBalloon::BlowBalloon>("BlowBalloon");
    type.Operation<&MWCBlowBalloon::PlaySound>("PlaySound");
    type.Operation<&MWCBlowBalloon::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
