/*
 * Runs a wash as a toggle: PressButton and StopWashing decide whether to act, and Switch flips
 * isOn and brings light, sound, drum, timer and door into line. While it is on, Consume drains the
 * tray marks step by step, and HandleTrayHold fills them and wakes Consume again if it had run
 * dry. The two subclasses supply the door through DoorClosed, BindDoor, WhenSwitched and
 * ReactToDoor. BindDoor must run before the first press, since DoorClosed takes a missing door for
 * a shut one.
 */
#include "extensions/laundry/washing_machine.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/doors/door.hpp"
#include "extensions/laundry/washing_powder.hpp"

namespace Mirrowen::Extensions {

namespace {
// A missing mark reads as 0, while SetMarkFill needs a real one; its callers run only with both
// marks set.
float MarkFill(const Ref<Engine::Transform>& mark) {
    return mark ? mark->LocalScale().x : 0.f;
}
void SetMarkFill(const Ref<Engine::Transform>& mark, float x) {
    Vec3 s = mark->LocalScale();
    s.x = x;
    mark->SetLocalScale(s);
}
} // namespace

bool MWEWashingMachineBase::powderIsFull() const {
    return MarkFill(trayPowder) >= powderMinMax.y;
}

bool MWEWashingMachineBase::softenerIsFull() const {
    return MarkFill(traySoftener) >= softenerMinMax.y;
}

void MWEWashingMachineBase::WhenStarted() {
    if (washingSound) {
        ac = BorrowSound(*this, washingSound, {.at = this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetParent(&GetTransform());
            ac->SetLockZToCamera(true);
        }
    }
    button = GetObject<MWClickableObject>();
    if (button)
        button->OnPointerUp.Add<&MWEWashingMachineBase::HandleButton>(this);
    BindDoor();
    if (traySocket && trayPowder && traySoftener)
        traySocket->OnDraggableHoldOverMe.Add<&MWEWashingMachineBase::HandleTrayHold>(this);
    if (washingAnimation)
        washingAnimation->SetActive(false);
    // A machine stored as running is started anew. The flag is cleared first because Switch flips
    // it, and the press still checks drum and door, so an empty machine stays off. This must
    // follow the hiding of washingAnimation above, which would otherwise hide the drum just
    // started.
    if (isOn) {
        isOn = false;
        PressButton();
    }
    if (lightSpriteRenderer) {
        // Takes the index from the picture now shown, so the next Switch steps on from there.
        const auto it = std::find(lightTextures.begin(), lightTextures.end(), lightSpriteRenderer->GetSprite());
        if (it != lightTextures.end())
            lightIndex = static_cast<int>(it - lightTextures.begin());
    }
}

void MWEWashingMachineBase::PlayAtMachine(const Ref<Engine::AudioClip>& clip) {
    PlayOnce(*this, clip, {.at = this});
}

void MWEWashingMachineBase::PressButton() {
    // The click is heard even when the press is then refused.
    PlayAtMachine(buttonPush);
    const bool loaded = washingSocket && washingSocket->Count() > 0;
    // The check holds for stopping by hand too, not just for starting.
    if (!loaded || !DoorClosed())
        return;
    Switch(false);
}

void MWEWashingMachineBase::StopWashing() {
    // The timer ends a running wash whatever the drum and the door say by then.
    if (!isOn)
        return;
    PlayAtMachine(buttonPush);
    Switch(true);
}

void MWEWashingMachineBase::Switch(bool) {
    // A call left from an earlier wash must not end a new one: stopped after 5 of 20 seconds and
    // restarted at once, the new wash would end after 15.
    washing.Cancel();
    isOn = !isOn;
    if (lightSpriteRenderer && !lightTextures.empty()) {
        // Steps round the list: with two pictures the index goes 0, 1, 0.
        lightIndex = (lightIndex + 1) % static_cast<int>(lightTextures.size());
        lightSpriteRenderer->SetSprite(lightTextures[static_cast<std::size_t>(lightIndex)]);
    }
    if (isOn) {
        if (ac)
            ac->Play();
        if (washingAnimation) {
            washingAnimation->SetActive(true);
            if (Ref<MWEObjectAnimation> turn = washingAnimation->Get<MWEObjectAnimation>())
                turn->PlayTheAnimation();
        }
        washing = After(*this, washingTime, &MWEWashingMachineBase::StopWashing);
        Engine::StartRoutine(*this, Consume(), "Consume");
        if (OnWashingMachineOn)
            OnWashingMachineOn();
    } else {
        PlayAtMachine(finishSound);
        Engine::StopAllRoutines(*this);
        // The stopped Consume cannot clear this itself, and a stale true would keep HandleTrayHold
        // from restarting it.
        consuming = false;
        if (ac)
            ac->Stop();
        if (washingAnimation)
            washingAnimation->SetActive(false);
    }
    WhenSwitched(isOn);
}

void MWEWashingMachineBase::HandleDoorOpened() {
    if (isOn)
        ReactToDoor();
}

// Every 0.1 s and a frame, each compartment above its minimum loses washingConsume. With the
// defaults, a full one goes from 1 to 0.2 in about 80 steps, a little over 8 s, so it can run dry
// well before a 20 s wash ends. The routine then finishes but the wash goes on.
Routine MWEWashingMachineBase::Consume() {
    consuming = true;
    if (!trayPowder || !traySoftener) {
        Switch(false);
        co_return;
    }
    while (true) {
        co_await Seconds(0.1f);
        bool used = false;
        if (MarkFill(trayPowder) > powderMinMax.x) {
            SetMarkFill(trayPowder, MarkFill(trayPowder) - washingConsume);
            used = true;
        }
        if (MarkFill(traySoftener) > softenerMinMax.x) {
            SetMarkFill(traySoftener, MarkFill(traySoftener) - washingConsume);
            used = true;
        }
        co_await NextFrame();
        if (!used) {
            consuming = false;
            co_return;
        }
    }
}

void MWEWashingMachineBase::HandleTrayHold(Ref<MWDraggableObject> draggable, Vec2) {
    Ref<MWEWashingPowder> bottle = draggable->Get<MWEWashingPowder>();
    if (!bottle)
        return;
    const bool softener = bottle->type == MWEWashingPowder::item::softener;
    const Ref<Engine::Transform>& mark = softener ? traySoftener : trayPowder;
    // Tested before adding, so the last helping may pass the maximum by less than one fillSpeed.
    if (softener ? softenerIsFull() : powderIsFull())
        return;
    // Detergent added after the tray ran dry is still used up in this wash. Consume waits 0.1 s
    // before it looks, so it finds the helping added below.
    if (isOn && !consuming)
        Engine::StartRoutine(*this, Consume(), "Consume");
    SetMarkFill(mark, MarkFill(mark) + bottle->fillSpeed);
}

bool MWEHomeWashingMachine::DoorClosed() const {
    // Index 0 is the shut picture; any other frame counts as open.
    return !washDoor || washDoor->index == 0;
}

void MWEHomeWashingMachine::BindDoor() {
    if (washingDoor)
        washDoor = washingDoor->Get<MWEClickObjectAnimation>();
    if (washDoor)
        washDoor->onEndAnimReached.Add<&MWEHomeWashingMachine::HandleDoorOpened>(this);
}

void MWEHomeWashingMachine::WhenSwitched(bool on) {
    // The collider is off for the length of a wash and comes back when it ends.
    if (washDoorClosedCollider)
        washDoorClosedCollider->SetEnabled(!on);
}

void MWEHomeWashingMachine::ReactToDoor() {
    if (washDoorClosedCollider)
        washDoorClosedCollider->SetEnabled(true);
    if (washDoor && washDoor->index == 0)
        washDoor->PlayAnimation(true);
}

bool MWEWashingMachineGrandparents::DoorClosed() const {
    return !washDoor || !washDoor->isOpen();
}

void MWEWashingMachineGrandparents::BindDoor() {
    if (washingDoor)
        washDoor = washingDoor->Get<MWEDoor>();
    if (washDoor)
        washDoor->onOpening.Add<&MWEWashingMachineGrandparents::HandleDoorOpened>(this);
}

void MWEWashingMachineGrandparents::WhenSwitched(bool on) {
    if (!washDoor)
        return;
    // The door is marked as controlled for just as long as the wash runs.
    washDoor->isControlled = on;
    // Gives back the collider that ReactToDoor may have taken away during the wash.
    if (!on)
        washDoor->SetCollider(true);
}

void MWEWashingMachineGrandparents::ReactToDoor() {
    if (!washDoor)
        return;
    // A door that starts to open during a wash is shut again and loses its collider until the
    // machine stops; the wash itself goes on.
    washDoor->SetCollider(false);
    washDoor->Close(true);
}

// isOn is among the registered fields, so it can be true before WhenStarted runs; lightIndex and
// consuming are not, and are worked out again.
MW_COMPONENT(MWEWashingMachineBase, MWInteractive, washingSocket, washingAnimation, washingDoor, buttonPush,
             washingSound, finishSound, washingTime, lightSpriteRenderer, lightTextures, traySocket, trayPowder,
             traySoftener, powderMinMax, softenerMinMax, washingConsume, isOn);

MW_COMPONENT(MWEHomeWashingMachine, MWEWashingMachineBase, washDoorClosedCollider);
MW_COMPONENT(MWEWashingMachineGrandparents, MWEWashingMachineBase);

} // namespace Mirrowen::Extensions
