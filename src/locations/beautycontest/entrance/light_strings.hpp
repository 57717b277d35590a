// The strings of lights on the entrance's signs and garlands. Each tap on the string's holder steps to its next
// pattern: a run-up that lights the bulbs one after another (and may put them out again), or two pictures of
// alternate bulbs. One step of the cycle is dark. Nothing is kept: every visit starts from the start pattern.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// One pattern of a light string, in seconds.
struct SequenceValues {
    bool isAlternated = false;      // two alternating pictures rather than a run-up
    float frequency = -1;           // run-up: pause before each bulb lights; negative lights all at once
    float resetFrequency = -1;      // run-up: pause before each bulb goes dark; zero or negative, all at once
    float delayBeforeStart = 0.02f; // run-up: pause at the start of every pass
    float delayBeforeReset = 0.02f; // run-up: lit time, negative keeps them lit; alternating: each picture's time
    bool operator==(const SequenceValues&) const = default;
};

class MWCBeautyContestLightSequence : public MWInteractive {
public:
    bool toHaveOffState = true; // the start index may name the dark step
    int startSequenceIndex = 0;
    Ref<Engine::AudioClip> tapSound;
    float volume = 1;
    std::vector<Ref<Engine::SceneObject>> lights; // in the order the patterns walk them
    std::vector<SequenceValues> sequences;        // in tap order; index sequences.size() is the dark step

    int currentSequence = 0;
    Ref<MWAudioController> audioController;

    void NextSequence();
    void ResetLights();
    bool AmIDraggable();
    int DarkIndex() const { return static_cast<int>(sequences.size()); }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnTapped(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void InitSound(Ref<Engine::AudioClip> clip, Ref<MWAudioController>& controller);
    void SetupStartSequence();
    void React();
    void Run(int index);
    Routine YLightSequence(SequenceValues values);
};

} // namespace Mirrowen::Locations
