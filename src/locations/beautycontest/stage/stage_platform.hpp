// The platform that hangs over the stage on its poles. A tap on its pull brings it down to the stage with its poles
// turning, the camera going to the middle of the stage; at the bottom whatever it carries falls off, and it goes up
// again empty, its poles stopping at their first picture. The socket it carries follows it all the way.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCIAPPlatform : public MWBehaviour {
public:
    static constexpr float BottomY = 3, TopY = 9; // world y of the platform at the stage and at rest
    static constexpr float Speed = 2;             // world units a second

    Ref<Engine::AudioClip> animSound;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    std::vector<Ref<Extensions::MWEObjectAnimation>> poleAnimations;
    Ref<MWClickableObject> pull; // a press lowers the platform with `socket`
    Ref<MWSocket> socket;

    // A call while the platform is on its way is ignored.
    void LowerPlatform(Ref<MWSocket> socket);
    void RisePlatform(Ref<MWSocket> socket);
    void AnimatePoles(bool state);
    void SetSocketPosition(Ref<MWSocket> socket);
    bool Moving() const { return trip.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCIAPPlatform);
    void HandlePull();
    Routine Lower(Ref<MWSocket> carried);
    Routine Rise(Ref<MWSocket> carried);
    Routine MoveTo(float y, Ref<MWSocket> carried);
    RoutineSlot trip;
};

} // namespace Mirrowen::Locations
