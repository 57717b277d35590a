// The ballet room's piano with its speakers: a dancer sat at it plays a tune, with the speakers pulsing and notes
// flying, until she gets up. Anything else put there starts nothing.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolPianoWithSpeakers : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;
    std::vector<Ref<Extensions::MWEObjectAnimation>> speakersAnim;

    Ref<MWAudioController> audContr;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolPianoWithSpeakers);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> object);
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
