// The bath's rubber duck: a tap sets it wobbling, unless it already is, and its wobble quacks.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// Plays its animation controller's "Play" at a tap while `isPlaying` is off; what sets `isPlaying` is the scene's.
class MWCGrandparentsPlayAnimation : public MWBehaviour {
public:
    bool isPlaying = false;

protected:
    void WhenStarted() override;

private:
    void Tapped();

    Required<MWClickableObject> clickable{this};
};

// A sound that the scene plays by name, from an animation event or a control.
class MWCPlaySound : public Engine::Behaviour {
public:
    Ref<Engine::AudioClip> sound;

    void PlaySound();
};

} // namespace Mirrowen::Locations
