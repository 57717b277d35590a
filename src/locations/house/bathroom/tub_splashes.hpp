// Splashes in the tub: while its socket holds something, a random one of its sounds plays after each random pause.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCHomeReceiveSound : public MWInteractive {
public:
    Ref<MWSocket> socket;
    std::vector<Ref<Engine::AudioClip>> sounds;
    Vec2 delays{1, 3};              // shortest and longest pause, in seconds
    Ref<Engine::SceneObject> check; // while it is active, an arrival starts no sounds

    void PlaySound();
    // Plays a sound after a random pause; every arrival starts a chain of its own.
    void StartSound();
    // Ends every chain.
    void EndSound();

protected:
    void WhenStarted() override;

private:
    void HandleReceived();
};

} // namespace Mirrowen::Locations
