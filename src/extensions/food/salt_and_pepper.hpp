// A salt or pepper shaker: held over a plate with something on it, it sprinkles once, with its sound, until it is
// taken away from the plate.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWESaltAndPepper : public Core::MWInteractive {
public:
    Core::MWSocketTag sock; // its tag is the plate's
    Ref<Engine::ParticleSystem> saltPepperPs;
    Ref<Engine::AudioClip> saltingorpepperingSound;
    bool isOver = false;
    bool alreadyCalled = false;

    Ref<Core::MWAudioController> SoundController() const { return soundAc; }

protected:
    void WhenStarted() override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnPointerUp(Ref<MWBehaviour>, Engine::Vec2) override {}
    void OnPointerDown(Ref<MWBehaviour>, Engine::Vec2) override {}

private:
    MW_REFLECTED(MWESaltAndPepper);
    Ref<Core::MWAudioController> soundAc;
};

} // namespace Mirrowen::Extensions
