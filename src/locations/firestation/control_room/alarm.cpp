/*
 * Runs the alarm's state by two paths that end in the same picture. A tap goes to
 * AlarmButton_OnPointerDown here and, separately, to the sirens' own handler, while StartAlarm and
 * StopAlarm reach the sirens through SetSound, so a siren's isOn must stay in step with the
 * alarm's. Two routines do the moving parts, the blinking row and the pulsing button, and are
 * stopped when the alarm goes off. The sleepers' eyes are set again at a change of state, when a
 * doll is laid down and when one becomes visible.
 */
#include "locations/firestation/control_room/alarm.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

namespace {

void SetAllActive(const std::vector<Ref<Engine::SceneObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o)
            o->SetActive(active);
}

} // namespace

// --- The buttons' click.

void MWCFireStationAlarmButtonSound::WhenStarted() {
    Prepare(acOpen, openingSound);
    Prepare(acClose, closingSound);
}

// Borrows the source once and hands back the same one afterwards. The play methods call it too, so
// a click asked for before WhenStarted has run still gets its source; a missing clip gives null
// and silence.
Ref<MWAudioController> MWCFireStationAlarmButtonSound::Prepare(Ref<MWAudioController>& ac,
                                                               Ref<Engine::AudioClip> clip) {
    if (!ac && clip) {
        ac = BorrowSound(*this, clip, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(false);
        }
    }
    return ac;
}

void MWCFireStationAlarmButtonSound::PlayOpen() {
    if (const auto ac = Prepare(acOpen, openingSound))
        ac->Play();
}

void MWCFireStationAlarmButtonSound::PlayClose() {
    if (const auto ac = Prepare(acClose, closingSound))
        ac->Play();
}

MW_COMPONENT(MWCFireStationAlarmButtonSound, MWBehaviour, openingSound, closingSound);

// --- The alarm.

void MWCFireStationAllAlarmButton::WhenCreated() {
    Instance = Ref<MWCFireStationAllAlarmButton>(this);
}

void MWCFireStationAllAlarmButton::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

Routine MWCFireStationAllAlarmButton::StartUp() {
    isanim = false;
    co_await Seconds(0.7f);
    for (const auto& button : {alarmButton1, alarmButton2, alarmButton3, alarmButton4})
        if (button)
            button->OnPointerDown.Add<&MWCFireStationAllAlarmButton::AlarmButton_OnPointerDown>(this);
    SetBeds();
    // The stored state is applied in full, with the first button's click; an alarm that starts on also sounds
    // its own opening.
    const Ref<MWBehaviour> first(alarmButton1.Get());
    if (isOn) {
        StartAlarm();
        // The handler flips isOn, so the flag is first set to the opposite of the stored state: a
        // stored true becomes false here, and the call below turns it true again.
        isOn = false;
    } else {
        isOn = true;
    }
    // A direct call is no press event, so the sirens do not hear it; for a stored on, StartAlarm
    // has already set them. It stays the last step, since the off branch stops this component's
    // routines, this one among them.
    AlarmButton_OnPointerDown(first);
}

void MWCFireStationAllAlarmButton::ShowState(bool on) {
    ChangeEyes(!on);
    isOn = on;
    SetAllActive(switchOn, on);
    SetAllActive(switchOff, !on);
    // The row is only darkened here, as YTurnLights is what lights it.
    if (!on)
        SetAllActive(lightsOn, false);
    for (const auto& anim : alarmAnims)
        if (anim) {
            if (on)
                anim->PlayAnimation(true);
            else
                anim->StopAnimation(true);
        }
}

void MWCFireStationAllAlarmButton::StartAlarm() {
    if (const auto click = Get<MWCFireStationAlarmButtonSound>())
        click->PlayOpen();
    ChangeEyes(false);
    isOn = true;
    SetAllActive(switchOn, true);
    SetAllActive(switchOff, false);
    for (const auto& anim : alarmAnims)
        if (anim) {
            anim->PlayAnimation(true);
            if (const auto siren = anim->Get<MWCFireStationAlarmSound>())
                siren->SetSound(true);
        }
    Engine::StartRoutine(*this, YTurnLights());
    Engine::StartRoutine(*this, ScaleGoButton());
}

void MWCFireStationAllAlarmButton::StopAlarm() {
    // YTurnLights returns early while isanim is true, so a stop that left it set would keep the
    // lights from blinking at the next start.
    isanim = false;
    StopAllRoutines();
    if (const auto click = Get<MWCFireStationAlarmButtonSound>())
        click->PlayClose();
    ShowState(false);
    for (const auto& anim : alarmAnims)
        if (anim)
            if (const auto siren = anim->Get<MWCFireStationAlarmSound>())
                siren->SetSound(false);
    TurnOffLightNoInvoke();
    if (letGoToMssionButton)
        letGoToMssionButton->GetTransform().SetLocalScale({1, 1, 1});
}

// Leaves isanim alone, so if the blinking still runs, its next turn lights the row again.
void MWCFireStationAllAlarmButton::TurnOffLightNoInvoke() {
    SetAllActive(lightsOn, false);
}

// A tap on any of the four buttons switches the whole alarm; the sirens hear the same tap themselves.
void MWCFireStationAllAlarmButton::AlarmButton_OnPointerDown(Ref<MWBehaviour> sender) {
    const Ref<MWCFireStationAlarmButtonSound> click = sender ? sender->Get<MWCFireStationAlarmButtonSound>() : nullptr;
    if (isOn) {
        if (click)
            click->PlayClose();
        ShowState(false);
        isanim = false;
        StopAllRoutines();
        if (letGoToMssionButton)
            letGoToMssionButton->GetTransform().SetLocalScale({1, 1, 1});
    } else {
        if (click)
            click->PlayOpen();
        ShowState(true);
        Engine::StartRoutine(*this, YTurnLights());
        Engine::StartRoutine(*this, ScaleGoButton());
    }
}

// One turn takes a second, half lit and half dark. A second copy, as when StartUp runs StartAlarm
// and then the handler, finds isanim set and ends, so two copies do not blink against each other.
Routine MWCFireStationAllAlarmButton::YTurnLights() {
    if (isanim) {
        co_await NextFrame();
        co_return;
    }
    isanim = true;
    while (isanim) {
        SetAllActive(lightsOn, true);
        co_await Seconds(0.5f);
        SetAllActive(lightsOn, false);
        co_await Seconds(0.5f);
    }
    co_await NextFrame();
}

Routine MWCFireStationAllAlarmButton::ScaleGoButton() {
    for (;;) {
        if (letGoToMssionButton) {
            // The size swings between 1 and 1.25 about every 0.79 seconds. It comes from the clock
            // and not from a count of its own, so two copies running at once write the same size.
            const float s = 1 + 0.25f * std::abs(std::cos(4 * Engine::Time()));
            letGoToMssionButton->GetTransform().SetLocalScale({s, s, s});
        }
        co_await NextFrame();
    }
}

// --- The sleepers.

void MWCFireStationAllAlarmButton::SetBeds() {
    // A bed in another room is bound after that room's load: each is taken in once it is there.
    for (const Core::RComponent& reference : Beds) {
        const Ref<MWSocket> bed = reference.GetTarget<MWSocket>();
        // SetBeds runs before each change of eyes, so a bed already taken in is skipped; otherwise
        // its handlers would be added again at each call.
        if (!bed || std::find(beds.begin(), beds.end(), bed) != beds.end())
            continue;
        bed->OnReceivedObject.Add<&MWCFireStationAllAlarmButton::HandleRecieve>(this);
        bed->OnRemovedObject.Add<&MWCFireStationAllAlarmButton::HandleRemove>(this);
        // Indexes follow the order in which beds were bound, not their order in Beds: if the
        // second is there first, it becomes bed 0.
        beds.push_back(bed);
        // Whoever already lies there is taken in as though she had just been laid down.
        if (const Ref<MWDraggableObject> lying = bed->FirstChild())
            if (const auto doll = lying->Get<MWECharacterController>())
                doll->OnBecameVisible.Add<&MWCFireStationAllAlarmButton::HandleVisible>(this);
    }
}

void MWCFireStationAllAlarmButton::HandleRecieve(Ref<MWDraggableObject> draggable) {
    if (const auto doll = draggable->Get<MWECharacterController>()) {
        // Removing first keeps a single subscription for a doll that SetBeds or an earlier laying
        // down has already signed up.
        doll->OnBecameVisible.Remove<&MWCFireStationAllAlarmButton::HandleVisible>(this);
        doll->OnBecameVisible.Add<&MWCFireStationAllAlarmButton::HandleVisible>(this);
    }
    ChangeEyes(!isOn);
}

void MWCFireStationAllAlarmButton::HandleRemove(Ref<MWDraggableObject> draggable) {
    if (const auto doll = draggable->Get<MWECharacterController>()) {
        doll->OpenCharacterEyes(false);
        // Once out of bed, she no longer has her eyes set by the alarm when she becomes visible.
        doll->OnBecameVisible.Remove<&MWCFireStationAllAlarmButton::HandleVisible>(this);
    }
}

void MWCFireStationAllAlarmButton::HandleVisible() {
    ChangeEyes(!isOn);
}

void MWCFireStationAllAlarmButton::ChangeEyes(bool close) {
    SetBeds();
    for (int i = 0; i < static_cast<int>(beds.size()); ++i)
        ChangeEyes(close, i);
}

void MWCFireStationAllAlarmButton::ChangeEyes(bool close, int bed) {
    SetBeds();
    if (bed < 0 || bed >= static_cast<int>(beds.size()) || !beds[bed] || beds[bed]->Count() == 0)
        return;
    const Ref<MWDraggableObject> lying = beds[bed]->FirstChild();
    const Ref<MWECharacterController> doll = lying ? lying->Get<MWECharacterController>() : nullptr;
    if (!doll)
        return;
    if (close) {
        doll->visualData.CloseEyes();
    } else {
        doll->visualData.OpenEyes();
        doll->OpenCharacterEyes(true);
    }
}

MW_COMPONENT(MWCFireStationAllAlarmButton, MWBehaviour, alarmButton1, alarmButton2, alarmButton3, alarmButton4, Beds,
             alarmAnims, switchOn, switchOff, lightsOn, letGoToMssionButton, isOn);

// --- The sirens.

void MWCFireStationAlarmSound::WhenStarted() {
    Engine::StartRoutine(*this, StartUp());
}

// Nothing here happens until alarmButton1 is set: no sound is borrowed and no button is heard. The
// other three may be missing, and are then passed over.
Routine MWCFireStationAlarmSound::StartUp() {
    co_await Until([this] { return static_cast<bool>(alarmButton1); });
    if (sound) {
        ac = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (ac) {
            ac->SetLockZToCamera(true);
            ac->SetLoop(true);
        }
    }
    for (const auto& button : {alarmButton1, alarmButton2, alarmButton3, alarmButton4})
        if (button)
            button->OnPointerDown.Add<&MWCFireStationAlarmSound::AlarmButton_OnPointerDown>(this);
}

// The flag is set even when there is no source, so the next tap still flips from the alarm's
// state.
void MWCFireStationAlarmSound::SetSound(bool on) {
    isOn = on;
    if (!ac)
        return;
    if (on)
        ac->Play();
    else
        ac->Stop();
}

bool MWCFireStationAlarmSound::Sounding() const {
    return ac && const_cast<MWAudioController&>(*ac).IsPlaying();
}

void MWCFireStationAlarmSound::AlarmButton_OnPointerDown() {
    if (ac) {
        if (isOn)
            ac->Stop();
        else
            ac->Play();
    }
    isOn = !isOn;
}

MW_COMPONENT(MWCFireStationAlarmSound, MWBehaviour, alarmButton1, alarmButton2, alarmButton3, alarmButton4, sound,
             isOn);

} // namespace Mirrowen::Locations
