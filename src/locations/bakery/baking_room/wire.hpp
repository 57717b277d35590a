// A wire tied to a blue machine: now and then it breaks, sparking and buzzing, and the machine will not run until a
// tap on the wire mends it. Every breakDelay seconds an intact wire has four chances in nine to break.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
}

namespace Mirrowen::Locations {

class MWCBakeryWire : public MWInteractive {
public:
    bool isBroken = false;
    float breakDelay = 2;                                 // seconds between break chances
    Ref<Extensions::MWEInstantiateParticleSystem> psInst; // the sparks
    Ref<Engine::AudioClip> breakSound, fixSound;

    void RandomlyBreak();
    void BreakWire();
    bool Buzzing();

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCBakeryWire);
    void Look(bool broken);

    Ref<MWAudioController> _audio; // the buzz
    TimedCall nextChance;
};

} // namespace Mirrowen::Locations
