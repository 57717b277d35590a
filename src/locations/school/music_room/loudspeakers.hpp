// The pair of loudspeakers in the music room: a tap starts the music in both, and both pulse in step with it; another
// tap stops them together.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSchoolSpeakers : public MWBehaviour {
public:
    static constexpr float PulseScale = 1.3f, PulseTime = 0.3f;

    Ref<Engine::AudioClip> speakerSound; // each speaker plays it on its own

    bool IsPlaying() const;
    void DoScale(bool scale);

protected:
    void WhenStarted() override;

private:
    void Clickable_OnPointerDown();
    Engine::SceneObject* Speaker(int i) const;

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> audContrLeft, audContrRight;
};

} // namespace Mirrowen::Locations
