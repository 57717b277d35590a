// A grinder over the pizza plate: held, its handle turns over and over, it sprinkles its ingredient with a grinding
// sound, and a raw pizza standing below takes the ingredient once per hold. Let go, it stops.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCCreatePizzaHandler;

class MWCPizzaIngredientsHandler : public MWInteractive {
public:
    Ref<MWSocket> pizzaDoughSocket; // where the pizza stands below the grinder
    float psDuration = 1;           // seconds of one sprinkle
    Ref<Extensions::MWEInstantiateParticleSystem> psInstantiator;
    std::string ingredient;
    Ref<Engine::AudioClip> sound;
    Ref<Engine::Transform> grinderHandle;

    // One sprinkle with a pause after it: the ingredient goes on when it ends.
    void PlayPsAndSound();
    void ResetCooldown();
    bool Turning() const { return handleAnimation.IsRunning(); }
    Ref<MWCCreatePizzaHandler> Pizza() const { return pizzaHandler; }

protected:
    void WhenStarted() override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override {}
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPizzaIngredientsHandler);
    void HandlePizzaIn(Ref<MWDraggableObject> pizza);
    void HandlePizzaOut();
    void StartEffects();
    void StopEffects();
    Routine Turn();

    Ref<MWClickableObject> clickable;
    Ref<MWCCreatePizzaHandler> pizzaHandler;
    Ref<MWAudioController> audioController;
    RoutineSlot handleAnimation;
    bool onCooldown = false;
};

} // namespace Mirrowen::Locations
