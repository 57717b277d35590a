// The doll cradle: it creaks while a finger rocks it, falls quiet while the finger rests, and stops when it lets go.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolDollCradle : public MWInteractive {
public:
    Ref<Engine::AudioClip> sound;

    bool Creaking() const;

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolDollCradle);
    Ref<MWAudioController> ac;
    Vec2 prevPos{0, 0};
};

} // namespace Mirrowen::Locations
