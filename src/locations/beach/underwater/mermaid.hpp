// The mermaid on her rock sings: once by herself ten seconds after the room starts, and whenever she is tapped
// while she is not singing. She waves her tail, sparkles and sings one of her songs for five seconds, and cannot be
// tapped meanwhile.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachMermaid : public MWBehaviour {
public:
    static constexpr float FIRST_SONG_AFTER = 10, SONG_TIME = 5, SONG_VOLUME = 0.4f;

    std::vector<Ref<Engine::AudioClip>> mermaidSong;

    bool Performing() const { return isPlaying; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachMermaid);
    void StartAnimation();
    Routine StopAnimation();
    void HandleOnPointerUp();

    Ref<Extensions::MWEObjectAnimation> anim;
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWClickableObject> clickable;
    bool isPlaying = false;
    TimedCall firstSong;
    RoutineSlot stop;
    Held deaf;
};

} // namespace Mirrowen::Locations
