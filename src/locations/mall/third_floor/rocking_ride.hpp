// A seat that chatters while someone sits in it: each thing its socket receives starts a string of clips drawn at
// random, each after a pause drawn from delays, until something leaves the seat. While the check object is active a
// new rider starts nothing.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallReceiveSound : public MWInteractive {
public:
    Ref<MWSocket> socket;
    Vec2 delays{1, 3};   // range of the pause before each clip, in seconds
    Vec2 distance{1, 7}; // minimum and maximum distance of each clip
    std::vector<Ref<Engine::AudioClip>> sounds;
    Ref<Engine::SceneObject> check;

    // For the scene's controls and animations.
    void StartSound();
    void EndSound();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallReceiveSound);
    Routine StartUp();
    void Socket_OnReceivedObject();
    void Socket_OnRemovedObject();
    Routine PlaySound();
};

} // namespace Mirrowen::Locations
