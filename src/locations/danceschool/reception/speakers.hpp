// The reception's speakers: a tap starts their music, with the big and the small speakers pulsing and notes flying;
// the next tap stops it all.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolReceptionSpeakers : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> bigSpeakers, smolSpukers;
    Ref<Engine::AudioClip> sound;
    bool isOn = false;

    Ref<MWAudioController> audContr;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCDanceSchoolReceptionSpeakers);
    void Clickable_OnPointerDown();

    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
