// The hallway's cuckoo clock. A tap lets the bird out four times, calling each time it is out, and the clock takes
// no tap meanwhile. A save meanwhile finds the bird in and the clock free.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGrandparentsCuckooClock : public MWBehaviour {
public:
    static constexpr int Returns = 3;

    Ref<Engine::AudioClip> startSound, endSound;

    bool Calling() const { return locked.Holding(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandleTap();
    void BirdOut();
    void BirdIn();
    void Done();

    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWEObjectAnimation> anim;
    int rounds = Returns;
    Held locked;
};

} // namespace Mirrowen::Locations
