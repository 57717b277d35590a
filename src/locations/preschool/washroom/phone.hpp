// The washroom's telephone: lifting the receiver off its cradle plays the ringing voice, from the start each time;
// putting it back silences it and sets the receiver straight on the cradle.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPickUpPhone : public MWBehaviour {
public:
    static constexpr Vec3 Rest{0, 0.16f, 0}; // where the receiver lies on the cradle

    Ref<Engine::AudioClip> soundOnPickUp;
    Ref<MWAudioController> ac;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolPickUpPhone);
    void HandleRemovedObject();
    void HandleReceivedObject();
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
