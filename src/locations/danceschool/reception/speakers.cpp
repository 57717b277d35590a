/*
 * Each tap flips isOn and runs one of two mirrored branches, so that sound, pulses and effects
 * change together. WhenStarted borrows the controller before it listens for taps; without a clip
 * the controller stays empty and the speakers pulse in silence.
 */
#include "locations/danceschool/reception/speakers.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/sound_loop.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_COMPONENT(MWCDanceSchoolReceptionSpeakers, MWBehaviour, bigSpeakers, smolSpukers, sound, isOn);

namespace {
void Pulse(const std::vector<Ref<Engine::SceneObject>>& speakers, float to) {
    for (const Ref<Engine::SceneObject>& s : speakers)
        if (s)
            Engine::Tween::Scale(*s, {to, to, 1}, 0.2f).Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear).PingPong();
}

void StopPulse(const std::vector<Ref<Engine::SceneObject>>& speakers) {
    for (const Ref<Engine::SceneObject>& s : speakers)
        if (s)
            Engine::Tween::Stop(*s);
}
} // namespace

void MWCDanceSchoolReceptionSpeakers::WhenStarted() {
    audContr = KeptSound(*this, sound);
    clickable->OnPointerDown.Add<&MWCDanceSchoolReceptionSpeakers::Clickable_OnPointerDown>(this);
}

// isOn keeps the state before the tap until the last line. The effects are therefore given !isOn,
// the state being entered: true when the speakers were off.
void MWCDanceSchoolReceptionSpeakers::Clickable_OnPointerDown() {
    PlayEffectsBelow(Owner(), !isOn);
    if (isOn) {
        if (audContr && audContr->IsPlaying())
            audContr->Stop();
        StopPulse(bigSpeakers);
        StopPulse(smolSpukers);
    } else {
        if (audContr)
            audContr->Play();
        // The big speakers swell to 1.2 times while the small ones shrink to 0.85, over the same
        // 0.2 seconds.
        Pulse(bigSpeakers, 1.2f);
        Pulse(smolSpukers, 0.85f);
    }
    isOn = !isOn;
}

} // namespace Mirrowen::Locations
