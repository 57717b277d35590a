// The apartment's oven. As with the washer, another component opens and shuts its door at each tap; a tap that shuts
// it on something inside cooks: the glow and the heat come on, the timer counts the two halves, and at the end every
// food inside is cooked and a bell rings. The door stays shut.
#pragma once

#include <vector>

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWEFoodItem;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCStreetKitchenOven : public MWBehaviour {
public:
    Core::RGameObject glowLight;
    Ref<MWSocket> socket;
    Ref<Engine::BoxCollider2D> doorColl;
    Ref<Extensions::MWEInstantiateParticleSystem> inst;
    Ref<Engine::SpriteRenderer> timerSR;
    std::vector<Ref<Engine::Sprite>> timerSprites;
    float timeToWash = 4; // the cooking time
    Ref<Engine::AudioClip> workingSound, finishedSound;
    bool hasToOpen = false;
    std::vector<Ref<Extensions::MWEFoodItem>> draggableEntered;
    bool isFood = false;
    bool isOn = false;

    bool Running() const { return cooking.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override { ResetAll2(); }

private:
    MW_REFLECTED(MWCStreetKitchenOven);
    void Clicked();
    void SocketReceive(Ref<MWDraggableObject> item);
    void SockeDiscard(Ref<MWDraggableObject> item, Vec2 position);
    void ResetAll1();
    void ResetAll2();
    void ShowGlow(bool on);
    Routine StartCooking();

    Required<MWClickableObject> clickable{this};
    Ref<MWAudioController> working;
    RoutineSlot cooking;
};

} // namespace Mirrowen::Locations
