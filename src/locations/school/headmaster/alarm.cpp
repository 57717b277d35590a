/*
 * Polls until all three button references are assigned, subscribes to each button found, and then
 * applies the saved isOn through SetSound. After that a tap reaches every listening bell, and each
 * writes the new state to the bells on all three buttons.
 */
#include "locations/school/headmaster/alarm.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "locations/school/school_sound.hpp"

namespace Mirrowen::Locations {

Routine MWCSchoolAlarmSound::BindButtons() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
    // The order of assignment does not matter, as a loop whose reference is already there passes
    // at once.
    while (!alarmButton1.IsAssigned())
        co_await Engine::EndOfFrame();
    while (!alarmButton2.IsAssigned())
        co_await Engine::EndOfFrame();
    while (!alarmButton3.IsAssigned())
        co_await Engine::EndOfFrame();
    ac = SchoolSound(*this, loop, true);
    co_await Engine::EndOfFrame();
    but1 = alarmButton1.GetTarget<MWClickableObject>();
    but2 = alarmButton2.GetTarget<MWClickableObject>();
    but3 = alarmButton3.GetTarget<MWClickableObject>();
    for (const Ref<MWClickableObject>& button : {but1, but2, but3})
        if (button)
            button->OnPointerDown.Add<&MWCSchoolAlarmSound::AlarmButton_OnPointerDown>(this);
    SetSound(isOn);
}

void MWCSchoolAlarmSound::SetSound(bool seton) {
    isOn = seton;
    // Before BindButtons has its sound only the flag is recorded; the call at the end of
    // BindButtons then acts on it.
    if (!ac)
        return;
    if (seton) {
        if (anim)
            anim->PlayAnimation(true);
        ac->Play();
    } else {
        if (anim)
            anim->StopAnimation(true);
        ac->Stop();
    }
}

bool MWCSchoolAlarmSound::Ringing() const {
    return ac && const_cast<MWAudioController&>(*ac).IsPlaying();
}

// Every bell hears every button: each switches the bells on the three buttons to the state opposite its own. With
// three bells that agree the three runs leave them all switched, as one tap should.
void MWCSchoolAlarmSound::AlarmButton_OnPointerDown() {
    // Read once before the loop, which may change this bell's own isOn. From three silent bells,
    // the first run sets all on, the second off, the third on again.
    const bool on = !isOn;
    for (const Ref<MWClickableObject>& button : {but1, but2, but3})
        if (button)
            if (const Ref<MWCSchoolAlarmSound> alarm = button->Get<MWCSchoolAlarmSound>())
                alarm->SetSound(on);
    // Covers a bell that sits on none of the three buttons, which the loop does not reach.
    isOn = on;
}

MW_COMPONENT(MWCSchoolAlarmSound, MWBehaviour, alarmButton1, alarmButton2, alarmButton3, loop, isOn);

} // namespace Mirrowen::Locations
