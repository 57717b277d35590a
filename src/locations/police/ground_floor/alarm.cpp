/*
 * Switches the alarm's sounds, levers, arrows and lamps together from one flag, isAlarmStopped,
 * which is true while the alarm sounds. Buttons and SetIsAlarmStopped change the flag and go
 * through UpdateState, while a load sets it directly and only ever starts the alarm. The upstairs
 * part holds its own two sounds and is driven from here. Sound controllers are made on first need,
 * so starting, loading and playing may come in either order.
 */
#include "locations/police/ground_floor/alarm.hpp"

#include <algorithm>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/police/first_floor/alarm_upstairs.hpp"

namespace Mirrowen::Locations {

namespace {

// The first five lamps run only while the alarm sounds.
constexpr std::size_t SoundingLamps = 5;
constexpr float TapGuard = 0.4f;

void Show(Engine::SceneObject* picture, bool shown) {
    if (picture)
        picture->SetActive(shown);
}

Ref<MWAudioController> Looping(const MWBehaviour& host, const Ref<Engine::AudioClip>& clip) {
    Ref<MWAudioController> ac = BorrowSound(host, clip, {.keep = true, .at = &host});
    if (ac) {
        ac->SetLockZToCamera(true);
        ac->SetLoop(true);
    }
    return ac;
}

// A controller already playing is left alone, so starting an alarm twice, as a load can, does not
// restart the loop from its beginning.
void Play(const Ref<MWAudioController>& ac) {
    if (ac && !ac->IsPlaying())
        ac->Play();
}

void Stop(const Ref<MWAudioController>& ac) {
    if (ac)
        ac->Stop();
}

} // namespace

// --- Upstairs.

void MWCPoliceAlarmFirstFloor::WhenStarted() {
    SetupAlarmAudioControllers();
    clickable->OnPointerDown.Add<&MWCPoliceAlarmFirstFloor::Clickable_OnPointerDown>(this);
}

// Called from its own start, from the ground floor alarm's start and from Play; whichever comes
// first borrows the controllers and the others find them there.
void MWCPoliceAlarmFirstFloor::SetupAlarmAudioControllers() {
    if (!ac)
        ac = Looping(*this, bellSound);
    if (!ac2)
        ac2 = Looping(*this, alarmSound);
}

void MWCPoliceAlarmFirstFloor::Play() {
    SetupAlarmAudioControllers();
    // The namespace is spelled out because the member Play hides the free function of that name.
    Locations::Play(ac);
    Locations::Play(ac2);
}

void MWCPoliceAlarmFirstFloor::Stop() {
    Locations::Stop(ac);
    Locations::Stop(ac2);
}

bool MWCPoliceAlarmFirstFloor::Ringing() const {
    return (ac && const_cast<MWAudioController&>(*ac).IsPlaying()) ||
           (ac2 && const_cast<MWAudioController&>(*ac2).IsPlaying());
}

MW_COMPONENT(MWCPoliceAlarmFirstFloor, MWBehaviour, bellSound, alarmSound);

// --- The alarm.

void MWCPoliceAlarm::WhenStarted() {
    TakeSounds();
    for (const Ref<MWClickableObject>& button : _clickableAlarms)
        if (button)
            button->OnPointerDown.Add<&MWCPoliceAlarm::ChangeAlarmsStatus>(this);
    if (const Ref<MWCPoliceAlarmFirstFloor> upstairs = Upstairs())
        upstairs->SetupAlarmAudioControllers();
}

void MWCPoliceAlarm::TakeSounds() {
    if (!_bellAudioController)
        _bellAudioController = Looping(*this, _bellSound);
    if (!_alarmSpeakerAudioController)
        _alarmSpeakerAudioController = Looping(*this, _alarmSpeaker);
}

// Looked up at each use and not stored, since the upstairs object can be replaced; the callers
// check for null.
Ref<MWCPoliceAlarmFirstFloor> MWCPoliceAlarm::Upstairs() const {
    return alarmFirstFloor.GetTarget<MWCPoliceAlarmFirstFloor>();
}

// Bypasses the tap guard and leaves its timer alone. The state is applied even when the value has
// not changed.
void MWCPoliceAlarm::SetIsAlarmStopped(bool sounding) {
    isAlarmStopped = sounding;
    UpdateState();
}

void MWCPoliceAlarm::UpdateState() {
    if (isAlarmStopped)
        StartAlarms();
    else
        StopAlarms();
}

// One guard for every button: a second tap, on this button or another, within 0.4 s of game time is not taken.
void MWCPoliceAlarm::ChangeAlarmsStatus() {
    if (Engine::Time() - _clickedTimer < TapGuard)
        return;
    isAlarmStopped = !isAlarmStopped;
    UpdateState();
    // Only a tap that was taken restarts the guard. After one at 10.0 s, a tap at 10.3 s is
    // dropped and one at 10.45 s is taken, though it follows the dropped one by just 0.15 s.
    _clickedTimer = Engine::Time();
}

// The off pictures hide before the on pictures show, downstairs and then upstairs, and the other way round.
void MWCPoliceAlarm::ShowLevers(bool thrown) {
    Show(thrown ? _groundFloorLeverOff.Get() : _groundFloorLeverOn.Get(), false);
    Show(thrown ? _groundFloorLeverOn.Get() : _groundFloorLeverOff.Get(), true);
    Show(thrown ? _firstFloorLeverOff : _firstFloorLeverOn, false);
    Show(thrown ? _firstFloorLeverOn : _firstFloorLeverOff, true);
}

void MWCPoliceAlarm::StartAlarms() {
    // A load may start the alarm before WhenStarted has run, so the controllers are made here if
    // they are not there yet.
    TakeSounds();
    const Ref<MWCPoliceAlarmFirstFloor> upstairs = Upstairs();
    Play(_bellAudioController);
    Play(_alarmSpeakerAudioController);
    if (upstairs)
        upstairs->Play();
    ShowLevers(true);
    for (const Ref<Core::MWRoomNavigator>& navigator : roomNavigator)
        if (navigator)
            navigator->Owner().SetActive(false);
    for (const Ref<Extensions::MWEObjectAnimation>& lamp : alarms)
        if (lamp)
            lamp->PlayTheAnimation();
}

void MWCPoliceAlarm::StopAlarms() {
    const Ref<MWCPoliceAlarmFirstFloor> upstairs = Upstairs();
    Stop(_bellAudioController);
    Stop(_alarmSpeakerAudioController);
    if (upstairs)
        upstairs->Stop();
    ShowLevers(false);
    for (const Ref<Core::MWRoomNavigator>& navigator : roomNavigator)
        if (navigator)
            navigator->Owner().SetActive(true);
    // A scene with fewer lamps rewinds those it has.
    const std::size_t sounding = std::min(SoundingLamps, alarms.size());
    // With seven lamps, 0 to 4 are rewound and stopped, and 5 and 6 play in the next loop. With
    // three, all three are rewound and the next loop has nothing to do.
    for (std::size_t i = 0; i < sounding; ++i)
        if (alarms[i]) {
            alarms[i]->ResetAnimation(true);
            alarms[i]->StopAnimation(true);
        }
    for (std::size_t i = sounding; i < alarms.size(); ++i)
        if (alarms[i])
            alarms[i]->PlayTheAnimation();
}

// A quiet alarm only stores the flag. Running StopAlarms here would play the lamps from the sixth
// on at every load.
void MWCPoliceAlarm::OnLoadFromSave(bool IsAlarmOn) {
    isAlarmStopped = IsAlarmOn;
    if (IsAlarmOn)
        StartAlarms();
}

// Upstairs is built again from its save after the alarm heard its own: a sounding alarm rings there again, and shows
// its lever on.
void MWCPoliceAlarm::WhenLoaded() {
    // Only the upstairs sounds and the levers are renewed; the ground floor's sounds, arrows and
    // lamps were already set by OnLoadFromSave.
    if (!isAlarmStopped)
        return;
    if (const Ref<MWCPoliceAlarmFirstFloor> upstairs = Upstairs())
        upstairs->Play();
    ShowLevers(true);
}

MW_REGISTER(MWCPoliceAlarm, MWBehaviour) {
    MW_FIELDS(MWCPoliceAlarm, alarms, roomNavigator, alarmFirstFloor, _clickableAlarms, _groundFloorLeverOn,
              _groundFloorLeverOff, _firstFloorLeverOn, _firstFloorLeverOff, _alarmSpeaker, _bellSound);
    type.Field<&MWCPoliceAlarm::isAlarmStopped>("isAlarmStopped").Private();
}

} // namespace Mirrowen::Locations
