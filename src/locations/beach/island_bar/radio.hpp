// The island bar's radio: a press switches it on, with music, dancing notes and its little lights, and the next press
// switches it off again. A radio left playing plays on after a restart.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCIslandRadio : public MWBehaviour {
public:
    static constexpr float MUSIC_VOLUME = 0.5f;

    bool isOn = false;
    Ref<Engine::AudioClip> music;
    std::vector<Ref<Engine::SceneObject>> speakers; // kept for the scene files; the radio does not read it

    bool MusicPlaying() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCIslandRadio);
    void HandleOnPointerDown();
    void PlayRadio(bool state);

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> ac;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particleSystems;
    std::vector<Ref<Extensions::MWEObjectAnimation>> animations;
};

} // namespace Mirrowen::Locations
