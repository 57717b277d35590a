// An effect object that removes itself when its particles are done, or half a second after the doll it hangs on
// falls asleep, with its own sound while it lasts.
#pragma once

#include "extensions/behaviour.hpp"
#include "extensions/characters/character_kinds.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class AudioClip;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class DestroyParticle : public Engine::Behaviour {
public:
    Engine::Ref<Engine::AudioClip> sound;
    bool loop = false;

    // Stops the particles and removes the effect half a second later.
    void DestoryMe();

protected:
    void WhenEnabled() override;

private:
    MW_REFLECTED(DestroyParticle);
    void StateChanged(CharState state);
    void Remove();

    Engine::Ref<Core::MWAudioController> aud;
    Engine::Ref<MWECharacterController> dhc;
    bool start = false;
};

} // namespace Mirrowen::Extensions
