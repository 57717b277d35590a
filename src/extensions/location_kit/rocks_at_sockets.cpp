/*
 * Rocks a thing to and fro, in one behaviour while it is held over a listed socket and in the
 * other while such a socket holds it. Rocking is a chain of routines: Rock makes one swing and
 * then starts itself again in the opposite direction. Stopping therefore means ending the object's
 * routines and putting the rotation back. The second behaviour also follows the menu and
 * visibility events of the character that holds the thing, and rebinds them when that character is
 * itself put into another's socket.
 */
#include "extensions/location_kit/alive_at_sockets.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/mannequin.hpp"

namespace Mirrowen::Extensions {

namespace {

// A null socket counts as not listed, so callers may use the socket freely once this has returned
// true.
bool InList(const TagList& tags, const MWSocket* socket) {
    return socket && std::find(tags.begin(), tags.end(), socket->socketTag) != tags.end();
}

// The swing's end: the angle times the direction, the other way for a mirrored thing.
float SwingTarget(const MWBehaviour& b, int dir, float swingAngle, float initial) {
    const float sign = b.GetTransform().LocalScale().x > 0 ? 1.f : -1.f;
    // The first swing gets half the angle, the later ones all of it. With an angle of 20 from
    // rotation 0 the ends are 10, then 10 - 20 = -10, then 10 again, so the rocking stays centred
    // on where it began.
    return initial + swingAngle * static_cast<float>(dir) * sign;
}

// The rotation s of the way back from target toward initial (1 at the start, 0 at the end), the short way round.
float SwingAt(float initial, float target, float s) {
    // The difference is brought into the range above -180 up to 180. From 0 to 270 it is -270,
    // which becomes 90: the swing starts at 360, the same pose as 0, and turns back 90 degrees to
    // 270.
    float d = std::fmod(initial - target, 360.f);
    if (d < 0)
        d += 360;
    if (d > 180)
        d -= 360;
    return target + d * s;
}

// One swing from initial to target over the given seconds, its first pose in the frame it begins; the next swing
// comes a frame after it ends.
Routine Swing(MWBehaviour& b, float initial, float target, float seconds) {
    // With no duration the thing goes straight to the target.
    if (seconds > 0) {
        b.SetLocalRotation(SwingAt(initial, target, 1));
        co_await Over(seconds, [&](float t) { b.SetLocalRotation(SwingAt(initial, target, 1 - t)); });
    }
    b.SetLocalRotation(target);
    // The wait gives even a swing without duration a frame of its own, so the chain cannot run on
    // within one frame.
    co_await NextFrame();
}

// Looks at the names of the second and third ancestors, so renaming those scene objects changes
// the result. All three ancestors must exist before either name is compared.
bool HasNamedAncestors(const MWSocket& socket) {
    const Engine::Transform* p = socket.GetTransform().Parent();
    const Engine::Transform* pp = p ? p->Parent() : nullptr;
    const Engine::Transform* ppp = pp ? pp->Parent() : nullptr;
    if (!ppp)
        return false;
    return pp->Owner().Name().find("Paper bag") != std::string::npos ||
           ppp->Owner().Name().find("Suitcase") != std::string::npos;
}

} // namespace

// --- Rocking while held over a socket.

bool MWEOnDragRotate::Listed(const MWSocket* socket) const {
    return InList(sockets, socket);
}

void MWEOnDragRotate::WhenStarted() {
    Fill(myDraggable);
    if (sound) {
        soundController = BorrowSound(*this, sound, {.keep = true});
        if (soundController) {
            soundController->SetParent(&GetTransform());
            soundController->SetLockZToCamera(true);
            soundController->SetLoop(true);
            soundController->Set3D(1);
        }
    }
    // A particle system set beforehand wins over one found among the children.
    if (!iPs)
        iPs = GetInChildren<Engine::ParticleSystem>(true);
    if (iPs) {
        iPs->emission = false; // it runs from now on, emitting only while wanted
        iPs->Play();
    }
}

void MWEOnDragRotate::ParticlesOn() {
    if (!iPs)
        return;
    // Being packed into a bag or a suitcase stops the system altogether, so switching emission on
    // would not be enough afterwards.
    if (!iPs->IsPlaying())
        iPs->Play();
    iPs->emission = true;
}

void MWEOnDragRotate::ParticlesOff() {
    if (iPs)
        iPs->emission = false;
}

void MWEOnDragRotate::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (playOnPointerDown)
        ParticlesOn();
}

void MWEOnDragRotate::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    // The sound loops, so a timer ends it after lengthInPercent seconds; dragging on after that
    // starts it again.
    if (!soundController || soundController->IsPlaying())
        return;
    soundController->Play();
    // A release can stop the sound while its timer still runs. Left alone, that old timer would
    // cut the new sound short.
    stopDragSound.Cancel();
    stopDragSound = After(*this, lengthInPercent, &MWEOnDragRotate::StopDragSound);
}

void MWEOnDragRotate::StopDragSound() {
    if (soundController)
        soundController->Stop();
    // Holding over a socket no longer moves the thing once this timer has run.
    snap = false;
}

void MWEOnDragRotate::OnOverSocketHold(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!Listed(socket.Get()))
        return;
    ParticlesOn();
    // The thing's own entry for this socket tag supplies the resting rotation and the offset;
    // without one both are zero.
    const std::optional<Core::MWSocketTag> tag =
        myDraggable ? myDraggable->ContainsSocketTag(socket->socketTag) : std::nullopt;
    // The hold event can come again while the thing rocks; isRotating keeps a second chain from
    // starting and lastRotation from being overwritten with a tilted pose.
    if (angle != 0 && !isRotating) {
        isRotating = true;
        lastRotation = WorldRotation();
        Engine::StartRoutine(*this, Rock(direction, duration / 2, angle / 2, tag ? tag->rotate : 0));
    }
    if (snap)
        SetWorldPosition(socket->WorldPosition() + (tag ? tag->offset : Vec2{}));
}

void MWEOnDragRotate::OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Remembers where the thing was let go. While that is a listed socket, the exit and removal
    // handlers leave the rocking alone. The flag tells OnPointerUp that the socket belongs to this
    // release and must not be cleared.
    pointerUpSocket = socket;
    overSocketUp = true;
}

void MWEOnDragRotate::OnBeforeSocketReceive(Ref<MWBehaviour>, Ref<MWSocket>) {
    // The release is settled once the socket takes the thing, so a later removal can stop the
    // rocking again.
    pointerUpSocket = {};
}

// Packed into a bag or a suitcase, it sparkles no more.
void MWEOnDragRotate::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (socket && HasNamedAncestors(*socket) && iPs) {
        iPs->Stop();
        iPs->emission = false;
    }
}

void MWEOnDragRotate::OnOverSocketExit(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (Listed(socket.Get()) && !Listed(pointerUpSocket.Get()))
        StopRocking(socket.Get());
}

void MWEOnDragRotate::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (Listed(socket.Get()) && !Listed(pointerUpSocket.Get()))
        StopRocking(socket.Get());
}

void MWEOnDragRotate::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!overSocketUp)
        pointerUpSocket = {};
    overSocketUp = false;
    Ref<MWSocket> in = myDraggable ? myDraggable->CurrentSocketParent() : nullptr;
    // Let go into a listed socket, it keeps both its rocking and its sound.
    if (in && Listed(in.Get()))
        return;
    if (soundController)
        soundController->Stop();
    StopRocking(in.Get());
}

void MWEOnDragRotate::StopRocking(const MWSocket* socket) {
    // A null socket stops the rocking without asking the list; an unlisted one changes nothing.
    if (socket && !Listed(socket))
        return;
    ParticlesOff();
    // lastRotation is taken when rocking begins, so restoring it at another time would turn the
    // thing to an old pose.
    if (!isRotating)
        return;
    isRotating = false;
    StopAllRoutines();
    SetWorldRotation(lastRotation);
}

Engine::Routine MWEOnDragRotate::Rock(int dir, float swing, float swingAngle, float initial) {
    // Each link of the chain begins here, so the delay comes before every swing and not just the
    // first.
    co_await Engine::Seconds(startDelay);
    const float target = SwingTarget(*this, dir, swingAngle, initial);
    co_await Swing(*this, initial, target, swing);
    Engine::StartRoutine(*this, Rock(-dir, duration, angle, LocalRotation()));
}

// --- Rocking while a socket holds it.

bool MWEOnReceiveRotation::Listed(const MWSocket* socket) const {
    return InList(mySockets, socket);
}

void MWEOnReceiveRotation::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

Engine::Routine MWEOnReceiveRotation::Begin() {
    // A controller that is already there is kept, not borrowed a second time.
    if (mySound && !mySoundController) {
        mySoundController = BorrowSound(*this, mySound, {.keep = true, .at = this});
        if (mySoundController) {
            mySoundController->SetLoop(true);
            mySoundController->SetParent(&GetTransform());
            mySoundController->SetLockZToCamera(true);
            mySoundController->SetVolume(myVolume);
            mySoundController->SetPitch(myPitch);
        }
    }
    ps = GetInChildren<Engine::ParticleSystem>(true);
    Fill(draggable);
    // A thing placed in a socket in the scene starts rocking there.
    if (Engine::Transform* parent = GetTransform().Parent())
        if (Ref<MWSocket> socket = parent->Owner().Get<MWSocket>()) {
            // StartRotate takes the current rotation as the middle of the rocking, so the thing is
            // set upright first.
            SetLocalRotation(0);
            // This can reach StartRotate, which ends all routines of this object including this
            // one; nothing that must happen may follow it.
            OnOverSocketRecieve(Ref<MWBehaviour>(this), socket);
        }
    co_await Engine::NextFrame();
}

void MWEOnReceiveRotation::OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    // Asks for a stop whatever the socket is. For a listed one StartRotate then drops the stop if
    // it is still waiting; otherwise it runs through, silences the sound and sets the thing
    // upright.
    StopRotate(0);
    // A display figure's hand only shows the thing: it never plays with it.
    if (!Listed(socket.Get()) || socket->GetInParent<MWECharacterMannequin>(true))
        return;
    // Must come before the menu check below, because it finds character and characterParent.
    Bind(true);
    if (mySoundController)
        mySoundController->Set3D(1);
    // When the holding character is itself held by another, the outer one decides. A holder owned
    // by the menu gets no rocking here.
    const Ref<MWECharacterController> holder = characterParent ? characterParent : character;
    if (!holder || !holder->OwnedByMenu())
        StartRotate();
}

void MWEOnReceiveRotation::OnRemovedFromSocket(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (!Listed(socket.Get()))
        return;
    Bind(false);
    StopRotate(myEndDelay);
}

void MWEOnReceiveRotation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!rotateOnHold)
        return;
    // Flat sound while pressed; being received by a listed socket makes it 3D again.
    if (mySoundController)
        mySoundController->Set3D(0);
    StartRotate();
}

void MWEOnReceiveRotation::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    Ref<MWSocket> in = draggable ? draggable->CurrentSocketParent() : nullptr;
    if (isRotating && !Listed(in.Get()))
        StopRotate(myEndDelay);
}

void MWEOnReceiveRotation::OnOverSocketUp(Ref<MWBehaviour>, Ref<MWSocket> socket) {
    if (isRotating && !Listed(socket.Get()))
        StopRotate(0);
}

void MWEOnReceiveRotation::StartRotate() {
    isRotating = true;
    // Ends the running chain and also a delayed stop, which would otherwise break off the new
    // rocking.
    StopAllRoutines();
    if (ps)
        ps->Play();
    Engine::StartRoutine(*this, Rock(1, myDuration / 2, myAngle / 2, LocalRotation()));
}

void MWEOnReceiveRotation::StopRotate(float delay) {
    // Particles stop at once, while the sound and the rocking go on until the delay is over.
    if (ps && ps->IsPlaying())
        ps->Stop();
    if (Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, StopLater(delay));
}

Engine::Routine MWEOnReceiveRotation::StopLater(float delay) {
    co_await Engine::Seconds(delay);
    isRotating = false;
    if (mySoundController)
        mySoundController->Stop();
    StopAllRoutines();
    SetLocalRotation(0);
}

Engine::Routine MWEOnReceiveRotation::Rock(int dir, float swing, float swingAngle, float initial) {
    co_await Engine::Seconds(myStartDelay);
    // Started with the first swing, after the start delay; the check keeps later swings from
    // restarting the loop.
    if (mySoundController && !mySoundController->IsPlaying())
        mySoundController->Play();
    const float target = SwingTarget(*this, dir, swingAngle, initial);
    co_await Swing(*this, initial, target, swing);
    Engine::StartRoutine(*this, Rock(-dir, myDuration, myAngle, LocalRotation()));
}

void MWEOnReceiveRotation::Listen(MWECharacterController* c, bool listen) {
    if (!c)
        return;
    // Removing first makes repeated calls harmless: a character ends up with one registration of
    // each handler or none.
    c->onManualAddToMenu.Remove<&MWEOnReceiveRotation::Hide>(this);
    c->OnBecameInvisible.Remove<&MWEOnReceiveRotation::Hide>(this);
    c->OnBecameVisible.Remove<&MWEOnReceiveRotation::Show>(this);
    if (!listen)
        return;
    c->onManualAddToMenu.Add<&MWEOnReceiveRotation::Hide>(this);
    c->OnBecameInvisible.Add<&MWEOnReceiveRotation::Hide>(this);
    c->OnBecameVisible.Add<&MWEOnReceiveRotation::Show>(this);
}

void MWEOnReceiveRotation::Bind(bool bind) {
    if (!bind) {
        // The handlers have to come off before the references are cleared, as nothing else here
        // leads back to those characters.
        Listen(character.Get(), false);
        Listen(characterParent.Get(), false);
        if (characterDraggable) {
            characterDraggable->OnOverSocketRecieve.Remove<&MWEOnReceiveRotation::HolderReceived>(this);
            characterDraggable->OnRemovedFromSocket.Remove<&MWEOnReceiveRotation::HolderRemoved>(this);
        }
        character = characterParent = {};
        characterDraggable = {};
        return;
    }
    Bind(false);
    character = GetInParent<MWECharacterController>(true);
    if (!character)
        return;
    // The search starts at the character's parent, so that it does not find the character itself.
    if (Engine::Transform* up = character->GetTransform().Parent())
        characterParent = up->Owner().GetInParent<MWECharacterController>(true);
    // One character is listened to at a time, the outer one if there is one.
    Listen(characterParent ? characterParent.Get() : character.Get(), true);
    characterDraggable = character->Get<Core::MWDraggableObject>();
    if (characterDraggable) {
        characterDraggable->OnOverSocketRecieve.Add<&MWEOnReceiveRotation::HolderReceived>(this);
        characterDraggable->OnRemovedFromSocket.Add<&MWEOnReceiveRotation::HolderRemoved>(this);
    }
}

// The doll holding it was put into another doll's socket: that one's menu and view now count.
void MWEOnReceiveRotation::HolderReceived(Ref<MWSocket> socket) {
    Ref<MWECharacterController> other = socket->GetInParent<MWECharacterController>(true);
    if (!other)
        return;
    Listen(character.Get(), false);
    Listen(characterParent.Get(), false);
    characterParent = other;
    Listen(other.Get(), true);
}

void MWEOnReceiveRotation::HolderRemoved(Ref<MWSocket> socket) {
    // A socket with no character above it had not changed whom this listens to, so there is
    // nothing to undo.
    if (!socket->GetInParent<MWECharacterController>(true))
        return;
    Listen(characterParent.Get(), false);
    characterParent = {};
    Listen(character.Get(), true);
}

MW_REGISTER(MWEOnDragRotate, Core::MWInteractive) {
    MW_FIELDS(MWEOnDragRotate, startDelay, angle, duration, direction, sockets, lastRotation, isRotating, iPs,
              playOnPointerDown, sound, lengthInPercent, snap);
}
MW_REGISTER(MWEOnReceiveRotation, Core::MWInteractive) {
    // The holder references are not among the fields; Bind looks them up again when a listed
    // socket receives the thing.
    MW_FIELDS(MWEOnReceiveRotation, mySockets, myAngle, myDuration, myStartDelay, myEndDelay, rotateOnHold, mySound,
              myVolume, myPitch, isRotating);
    type.Operation<&MWEOnReceiveRotation::StartRotate>("StartRotate");
    type.Operation<&MWEOnReceiveRotation::StopRotate>("StopRotate");
}

} // namespace Mirrowen::Extensions
