// The spa's standing shower: a cold tap, a warm tap and the shower head. Letting go of a tap opens or closes its own
// water; the head opens both when both are shut and shuts both otherwise. The taps turn round in a second, and
// none of the three listens while they turn. Whether any water runs (`IsActive`) is what the shower floor on the
// same object reads to rinse whoever stands under it.
#pragma once

#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/hold.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCStandingShower : public MWBehaviour {
public:
    Ref<Extensions::MWEInstantiateParticleSystem> particle; // the spray
    Ref<Engine::AudioClip> waterloopSound;
    Ref<MWClickableObject> coldWaterClickable, warmWaterClickable, showerClickable;

    bool IsActive() const { return coldWaterOn || warmWaterOn; }
    bool ColdWaterOn() const { return coldWaterOn; }
    bool WarmWaterOn() const { return warmWaterOn; }
    bool Turning() const { return turn.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    void HandleRelease(Ref<MWBehaviour> sender);
    Routine ChangeState();

    bool coldWaterOn = false, warmWaterOn = false;
    Ref<MWAudioController> showerSound;
    Engine::Held senderOff;
    RoutineSlot turn;
};

} // namespace Mirrowen::Locations
