/*
 * Drives the splash and the slow refill around MWEBottle's drinking. A drink from a bowl with
 * water in it starts the splash, leaving the hover stops it, and letting go of an empty one starts
 * YRefillSlowly unless a refill already runs.
 */
#include "extensions/liquids/pet_water_bowl.hpp"

#include "engine/reflect/register.hpp"
#include "extensions/liquids/water_sprite.hpp"

namespace Mirrowen::Extensions {

void MWEPetWaterBowl::WhenStarted() {
    if (drinkPSInstantiator)
        if (Ref<Engine::ParticleSystem> made = drinkPSInstantiator->ParticleSystem())
            drinkPS = made;
    LiquidSetup();
}

void MWEPetWaterBowl::OnOverHoverExit(Ref<MWBehaviour>, Ref<MWHovering>) {
    if (drinkPS)
        drinkPS->Stop();
}

void MWEPetWaterBowl::Drink() {
    // Checked before the drink, so the sip that empties the bowl still splashes.
    if (IsEmpty())
        return;
    MWEBottle::Drink();
    if (drinkPS && !drinkPS->IsEmitting())
        drinkPS->Play();
}

void MWEPetWaterBowl::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (IsEmpty() && autoRefill && !isFilling && Owner().ActiveInHierarchy())
        Engine::StartRoutine(*this, YRefillSlowly());
}

Engine::Routine MWEPetWaterBowl::YRefillSlowly() {
    // Set before the wait, so letting go again within the two seconds starts no second refill.
    isFilling = true;
    co_await Engine::Seconds(2);
    while (scale <= 1) {
        scale += 0.01f;
        if (controller) {
            controller->fill = Level();
            controller->SetColor(color);
            controller->circleShink = hasWaterTop ? waterAngle : 0;
        }
        co_await Engine::Seconds(0.01f);
    }
    isFilling = false;
}

MW_REGISTER(MWEPetWaterBowl, MWEBottle) {
    MW_FIELDS(MWEPetWaterBowl, drinkPS, drinkPSInstantiator)
}

} // namespace Mirrowen::Extensions
