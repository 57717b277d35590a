// The bathroom's hand dryer: a tap sets it blowing, with its air stream and its hum, and the next tap stops it. A
// dryer saved while blowing blows again when the room comes back.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolHandDryer : public MWInteractive {
public:
    Ref<Engine::AudioClip> onLoop;
    bool isOn = false;

    bool Blowing() const;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void Apply(bool on);

    Ref<Extensions::MWEInstantiateParticleSystem> air; // the first below the dryer
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
