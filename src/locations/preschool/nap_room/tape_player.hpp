// The tape player: each tap steps to the next tape, showing it and playing its song; past the last it is off again.
// A step without a picture shows an empty player and leaves the song as it was.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolRadio : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> sprites; // one a station; the first is the player off
    int currentSprite = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer;
    std::vector<Ref<Engine::AudioClip>> songs; // the song of station k is songs[k - 1]

    // The song playing, or none.
    Ref<Engine::AudioClip> Song();

protected:
    void WhenStarted() override { starting.Restart(this, Start()); }

private:
    MW_REFLECTED(MWCPreschoolRadio);
    Routine Start();
    void StopMusic();
    void PlayMusic(int id);
    void HandlePointerDown();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> aud;
    RoutineSlot starting;
};

} // namespace Mirrowen::Locations
