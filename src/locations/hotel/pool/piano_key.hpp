// A big piano key by the pool: pressed, it lights up, plays its note and sends notes into the air; let go, the notes
// stop coming and the light goes out, while the note already sounding plays on to its end.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCPianoKey : public MWInteractive {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the notes
    Ref<Engine::Transform> highlight;                 // the pressed look
    Ref<Engine::AudioClip> sound;                     // the note

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Ref<Engine::ParticleSystem> particle;
};

} // namespace Mirrowen::Locations
