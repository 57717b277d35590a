// The apartment's dishwasher. A tap opens or shuts its door; shut with dishes inside, it washes them: the timer shows
// the first half, the dishes come clean at half time, three beeps end the run and the door opens on sparkling dishes.
// What may go in is told by name; a dish carrying a pile of others falls back out, its food thrown out first.
#pragma once

#include <string>
#include <vector>

#include "extensions/animation/frame_animation.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Extensions {
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

// The timer display the apartment's machines share: picture 0 idle, 2 in the first half of a run, 1 in the second.
void ShowTimer(const Ref<Engine::SpriteRenderer>& timer, const std::vector<Ref<Engine::Sprite>>& pictures, int i);
// Empties whatever a dish holds: a cup's or bowl's liquid, a bowl's contents, a plate's soup and the food on it.
void CleanDish(MWDraggableObject& dish);

class MWCDishWasher : public MWBehaviour {
public:
    Ref<MWSocket> socket;
    Ref<Engine::SceneObject> onLight, offLight;
    Ref<Extensions::MWEInstantiateParticleSystem> bubbleParticles, sparkleParticles;
    Ref<Engine::SpriteRenderer> timerSR;
    std::vector<Ref<Engine::Sprite>> timerSprites;
    float timeToWash = 4;
    std::vector<std::string> allowedNames;
    Ref<Engine::AudioClip> beepSound, workingSound;
    bool isOpen = false;
    bool isRunning = false;

    bool CanEnter(const MWDraggableObject& dish) const;
    void SetRunningIndicator(bool state);
    void CleanDishes();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDishWasher);
    void HandleDoorClicked();
    void HandleOnDoorOpen();
    void HandleOnDoorClose();
    void HandleOnBeforeReceiveObject(Ref<MWDraggableObject> dish);
    void HandleOnRemovedObject(Ref<MWDraggableObject> dish);
    void StartDishWasher();
    void StopDishWasher();
    void ResetDishWasher();
    Routine StartWashing();

    Required<MWClickableObject> clickable{this};
    Required<Extensions::MWEObjectAnimation> door{this};
    Ref<MWAudioController> working;
    RoutineSlot washing;
};

} // namespace Mirrowen::Locations
