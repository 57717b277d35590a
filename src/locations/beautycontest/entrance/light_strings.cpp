#include "locations/beautycontest/entrance/light_strings.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sound/sounds.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCBeautyContestLightSequence::WhenStarted() {
    if (tapSound)
        InitSound(tapSound, audioController);
    SetupStartSequence();
}

void MWCBeautyContestLightSequence::InitSound(Ref<Engine::AudioClip> clip, Ref<MWAudioController>& controller) {
    controller = BorrowSound(*this, clip, {.keep = true, .at = this});
    if (!controller)
        return;
    controller->SetLockZToCamera(true);
    controller->SetLoop(false);
    controller->SetVolume(volume);
}

void MWCBeautyContestLightSequence::SetupStartSequence() {
    ResetLights();
    const int dark = DarkIndex();
    int index = startSequenceIndex;
    // A string that may start dark keeps the dark index; past it, or dark where dark is not allowed, is the first.
    // So is a negative index, which names no pattern.
    if (index < 0 || index > dark || (!toHaveOffState && index == dark))
        index = 0;
    currentSequence = index;
    if (currentSequence != dark)
        Run(currentSequence);
}

bool MWCBeautyContestLightSequence::AmIDraggable() {
    return static_cast<bool>(Get<MWDraggableObject>());
}

void MWCBeautyContestLightSequence::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A string on a carried thing waits for a quick tap, so that lifting it leaves the lights as they are.
    if (!AmIDraggable())
        React();
}

void MWCBeautyContestLightSequence::OnTapped(Ref<MWBehaviour>, Vec2) {
    if (AmIDraggable())
        React();
}

void MWCBeautyContestLightSequence::React() {
    if (tapSound && audioController)
        audioController->Play();
    NextSequence();
}

void MWCBeautyContestLightSequence::NextSequence() {
    // The cycle always passes through the dark step, whatever the start allowed.
    if (++currentSequence > DarkIndex())
        currentSequence = 0;
    StopAllRoutines();
    ResetLights();
    if (currentSequence != DarkIndex())
        Run(currentSequence);
}

void MWCBeautyContestLightSequence::ResetLights() {
    for (const Ref<Engine::SceneObject>& light : lights)
        if (light)
            light->SetActive(false);
}

void MWCBeautyContestLightSequence::Run(int index) {
    Engine::StartRoutine(*this, YLightSequence(sequences[static_cast<std::size_t>(index)]));
}

Routine MWCBeautyContestLightSequence::YLightSequence(SequenceValues v) {
    auto show = [this](std::size_t i, bool on) {
        if (lights[i])
            lights[i]->SetActive(on);
    };
    bool phase = false;
    while (Owner().ActiveInHierarchy()) {
        if (v.isAlternated) {
            // The first picture lights the odd places, the second the even ones.
            for (std::size_t i = 0; i < lights.size(); ++i)
                show(i, (i % 2 == 0) == phase);
            co_await Seconds(v.delayBeforeReset);
            phase = !phase;
            continue;
        }
        co_await Seconds(v.delayBeforeStart);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            if (v.frequency >= 0)
                co_await Seconds(v.frequency);
            show(i, true);
        }
        if (v.delayBeforeReset < 0)
            continue;
        co_await Seconds(v.delayBeforeReset);
        for (std::size_t i = 0; i < lights.size(); ++i) {
            if (v.resetFrequency > 0)
                co_await Seconds(v.resetFrequency);
            show(i, false);
        }
    }
}

MW_STRUCT(SequenceValues, isAlternated, frequency, resetFrequency, delayBeforeStart, delayBeforeReset);
MW_COMPONENT(MWCBeautyContestLightSequence, MWInteractive, toHaveOffState, startSequenceIndex, tapSound, volume, lights,
             sequences);

} // namespace Mirrowen::Locations
