// The hallway's coffee machine: a cup put under it (or a tap on its button, with a cup there) pours coffee until the
// cup is full, a sip's worth at a time. While it pours, the cup stays put and the machine takes no tap; a save taken
// then finds the cup full and both free again.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEFoodItem;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCoffeemachine : public MWBehaviour {
public:
    static constexpr float PourTime = 0.2f; // seconds of a pour without a sound

    Ref<MWSocket> cupSocket;
    Ref<MWClickableObject> button;
    Ref<Engine::AudioClip> coffeeSound;
    Ref<Extensions::MWEInstantiateParticleSystem> ps; // the stream
    bool autoStart = false;                           // a cup put in starts the machine
    bool startCoffee = false;                         // a cup is being filled

    void StartMachine();

protected:
    void WhenStarted() override;
    void WhenSaving() override { Finish(); }

private:
    MW_REFLECTED(MWCCoffeemachine);
    Ref<Extensions::MWEFoodItem> Cup() const;
    void Stream(bool on);
    void Free(Extensions::MWEFoodItem& cup);
    void Finish();
    Routine Fill(Ref<Extensions::MWEFoodItem> cup, float t);

    Ref<Engine::ParticleSystem> particle;
    Ref<Extensions::MWEFoodItem> filling;
    RoutineSlot fill;
};

} // namespace Mirrowen::Locations
