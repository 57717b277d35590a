// A place in the music room where a doll stands or sits to make music: a doll put there starts its sound (and its
// sparkle, where it has one); a toy put there starts nothing, and taking anything off stops the sound.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSchoolSocketAcceptPlaySound : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    bool loop = false;
    Ref<Extensions::MWEInstantiateParticleSystem> part; // optional

    bool IsPlaying() const;

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
    Ref<MWAudioController> controller;
};

} // namespace Mirrowen::Locations
