// The sauna: water poured from the scoop onto its stones makes a burst of steam, and the thermometer's needle drops
// 30 degrees (never below -110) and creeps back a tenth of a degree every 0.05 s until it stands at 110 again. For
// 3 s after a pour the stones do not sense the scoop. A save finds the sauna at rest.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCSpaSauna : public MWBehaviour {
public:
    static constexpr float rest = 110, coldest = -110, drop = 30, deafTime = 3;

    Ref<Engine::SceneObject> indicator; // the needle
    Ref<Extensions::MWEInstantiateParticleSystem> burstPart;
    Ref<Engine::AudioClip> burstSound;

    float Temperature() const { return temperature; }
    void ReenableCollider() { deaf.Release(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void HandlePour();
    Routine IndicatorWorking();
    void ShowNeedle();

    Required<MWSocket> socket{this};
    float temperature = rest;
    Ref<MWAudioController> pourContr;
    Held deaf;
    TimedCall wake;
    RoutineSlot needle;
};

} // namespace Mirrowen::Locations
