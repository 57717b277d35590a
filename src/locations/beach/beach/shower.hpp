// The outdoor shower: whoever stands under it is rinsed while the water runs. A tap on the shower head lets the water
// run for a while; each second, a doll under running water loses her shampoo bubbles, her stickers, her make-up and
// her painted lips, and a pet its bubbles and dirt. A washable surface shows its clean sparkle at every rinse.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEPetController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBeachShower : public MWBehaviour {
public:
    float removeDuration = 1; // seconds between rinses
    Ref<Engine::AudioClip> waterSound;
    Core::RGameObject showerGo;                   // the head: its tap area and its water below it
    Ref<Engine::SceneObject> cleanParticlePrefab; // kept for the scene files; the shower does not read it

    bool WaterRunning() const;
    bool Rinsing() const { return rinse.Pending(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBeachShower);
    void HandleOnReceivedObject(Ref<MWDraggableObject> item);
    void HandleOnRemovedObject();
    void HandleOnPointerDown();
    void RemoveBubbles();
    void RemoveMakeup();

    Required<MWSocket> socket{this}; // where one stands
    Ref<Extensions::MWEInstantiateParticleSystem> ps;
    Ref<MWClickableObject> clickable;
    Ref<Extensions::MWECharacterController> character;
    Ref<Extensions::MWEPetController> pet;
    TimedCall rinse;
};

} // namespace Mirrowen::Locations
