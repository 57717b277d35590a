// The pet's water bowl: an animal drinks from it while it is held to its mouth, with a splash; it pours into
// nothing. An empty self-refilling bowl let go fills up again slowly two seconds later.
#pragma once

#include "extensions/effects/particle_effect.hpp"
#include "extensions/liquids/bottle.hpp"

namespace Mirrowen::Extensions {

class MWEPetWaterBowl : public MWEBottle {
public:
    Ref<Engine::ParticleSystem> drinkPS; // the splash while an animal drinks
    // Makes the splash at run time, so that a bowl in a saved room keeps it; its system then becomes drinkPS.
    Ref<MWEInstantiateParticleSystem> drinkPSInstantiator;

    bool IsFilling() const { return isFilling; }
    void Drink() override;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverHoverExit(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;

private:
    MW_REFLECTED(MWEPetWaterBowl);
    Engine::Routine YRefillSlowly();

    bool isFilling = false;
};

} // namespace Mirrowen::Extensions
