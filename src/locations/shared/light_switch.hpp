// A light switch: it turns a set of objects (or their colliders) and a looping sound on and off.
#pragma once

#include <cstdint>
#include <vector>

#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "extensions/doors/door.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCHomeSoundController;

class MWCHomeOnClickObject : public Core::MWInteractive {
public:
    enum class Mode : std::int32_t { SetActive = 0, SetCollider = 1 };
    std::vector<Ref<Engine::SceneObject>> gameobjects; // switched by a tap
    Ref<MWCHomeSoundController> soundController;       // switched with them
    bool isActive = false;                             // the state at start, then the switch's state
    Mode mode = Mode::SetActive;

    // One switch, as a tap makes it.
    void PointerDown();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override { PointerDown(); }

private:
    MW_REFLECTED(MWCHomeOnClickObject);
    void SetItem(Engine::SceneObject& item, bool value);
    void SetItemColliders(Engine::SceneObject& item, bool value);
    // A particle effect among the objects is switched by its emission (and its popping); false for any other object.
    bool SetPs(Extensions::MWEInstantiateParticleSystem* iPs);

    Ref<Core::MWAudioController> aud; // the clip of the switch's own audio source, looped
};

} // namespace Mirrowen::Locations
