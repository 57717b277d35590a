// A sauce bottle: dragged or held with its nozzle over a food, it tips to the side of the food and squirts, raising
// OnStartSaucing with the food; away from food, over a drink, or let go, it straightens and stops.
#pragma once

#include "core/objects/mw_sprites.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWAudioController;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEKetchup : public Core::MWInteractive {
public:
    using SauceEvent = Engine::Event<Ref<Engine::SceneObject>>;

    Ref<Engine::ParticleSystem> particle;
    Engine::Vec3 raycastOffset; // from the bottle to its nozzle
    Vec2 offsetLeft;
    float rotLeft = 225;
    Vec2 offsetRight;
    float rotRight = 135;
    Ref<Engine::AudioClip> sound;
    bool is3D = true;
    bool isCalled = false;
    SauceEvent OnStartSaucing, OnStopSaucing;

    Ref<MWEFoodItem> FoodUnderNozzle() const { return myFoodItem; }

protected:
    void WhenStarted() override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerHold(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEKetchup);
    void NewState(Vec2 offset, float rotation);
    void DefaultState();

    Ref<Core::MWSprites> mySprites;
    Ref<Core::MWAudioController> ac;
    Ref<MWEFoodItem> myFoodItem;
};

} // namespace Mirrowen::Extensions
