// A thing that plays its sound when tapped, and stays deaf until the sound ends: its box collider is held off, so
// further taps find nothing (the toilet paper's rustle).
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class BoxCollider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHomeOnClickAudio : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

    // Hears taps again.
    void EnableBoxCollider() { deaf.Release(); }

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> boxCollider;
    Held deaf;
};

} // namespace Mirrowen::Locations
