// The toy bird on the music room's shelf: a tap sets it singing, beak going and notes flying, and it takes no other
// tap until its song is over. A save finds it quiet.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSchoolBirdSing : public MWBehaviour {
public:
    Ref<Engine::AudioClip> birdSing;
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the flying notes

    bool IsSinging() const { return singing.Holding(); }
    void StopAnim();

protected:
    void WhenStarted() override;
    void WhenSaving() override { StopAnim(); }

private:
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> animation{this};
    Ref<MWAudioController> song;
    Held singing;
    TimedCall end;
};

} // namespace Mirrowen::Locations
