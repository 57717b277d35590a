// A held thing that acts over a doll's head: a hair dryer blows, a fan hums, a watering can sprinkles. Over a socket
// of its head tag it plays its effect and sound once per visit (or a loop while there) and faces the head; put in a
// hand it can mirror itself for the left one. Other kinds of object derive from it and call its hooks from theirs.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Engine {
class ParticleSystem;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {

class MWEOnOverHeadFlippingObjects : public Core::MWInteractive {
public:
    Delegate OnPlayParticleSystem; // the effect starts
    bool resetScaleOnMouseUp = false;
    Engine::Ref<Engine::ParticleSystem> blowingEffect;
    Engine::Ref<MWEInstantiateParticleSystem> psInst; // its effect replaces blowingEffect at start
    Core::MWSocketTag headSocket;
    bool flipIt = false; // inverts the facing rule
    bool soundLoop = false;
    Engine::Ref<Engine::AudioClip> sound;
    bool forcedPositionInHand = false;
    Core::MWSocketTag leftHand, rightHand;

    bool EffectIsPlaying() const { return effectIsPlaying; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenLoading() override;
    void OnOverSocketHold(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnOverSocketExit(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnOverSocketRecieve(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket) override;
    void OnPointerUp(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position) override;

private:
    MW_REFLECTED(MWEOnOverHeadFlippingObjects);
    void StopAll();
    void SetFirstRendererScale(Engine::Vec3 scale);

    bool effectIsPlaying = false;
    Engine::Ref<Core::MWAudioController> ac;
};

} // namespace Mirrowen::Extensions
