// The base of hand-held tools that work on a figure's head: a hair dryer, a comb, a camera. Held over a socket with
// the head's tag it starts its effect and sound and turns to face the head (mirrored when it is right of it, the
// other way with flipIt); away from the head, let go, and before every save or load they stop. With
// forcedPositionInHand it is mirrored in a left hand and not in a right one.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/household/mwe_instantiate_particle_system.hpp"

namespace Mirrowen::Core {
class MWAudioController;
}

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Core::MWSocket;
using Engine::Ref;
using Engine::Vec2;

class MWEOnOverHeadFlippingObjects : public Core::MWInteractive {
public:
    Core::MWSocketTag headSocket; // the head's tag
    bool flipIt = false;
    bool soundLoop = true;
    Ref<Engine::AudioClip> sound;
    Ref<MWEInstantiateParticleSystem> psInst; // the effect
    bool resetScaleOnMouseUp = true;
    bool forcedPositionInHand = false;
    Core::MWSocketTag leftHand, rightHand;

    bool EffectOn() const { return effectOn; }

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

    void StopEffect();
    void SetSpriteScaleX(float x);

private:
    MW_REFLECTED(MWEOnOverHeadFlippingObjects);
    Engine::Routine Begin();

    Ref<Core::MWAudioController> audio;
    bool effectOn = false;
    bool hooked = false;
};

} // namespace Mirrowen::Extensions
