// The kitchen's oven. Food on its shelf is baked while the door is shut: shutting the door over uncooked food starts
// the heat (the hum, the glowing pipes, the lamp), and after cookingSpeed seconds the food is done, with a ding.
// Opening the door meanwhile stops the heat and the food stays raw; shutting it again starts a full new bake.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCGrandparentsOven : public MWBehaviour {
public:
    Core::RGameObject RDoor;
    Ref<Engine::AudioClip> loopSound, doneSound;
    Ref<Engine::SpriteRenderer> indicator;
    Ref<Engine::Sprite> onSprite, offSprite;
    Ref<Engine::SceneObject> heatPipes;
    Ref<MWSocket> socket;
    float cookingSpeed = 6;
    bool open = false;

    bool Heating() const { return baking.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    Routine StartUp();
    Routine CookingDelay(Ref<Extensions::MWEFoodItem> food);
    void HandleDoor();
    void HandleReceived(Ref<MWDraggableObject> thing);
    void HandleRemoved();
    void HeatShown(bool on);

    Ref<Extensions::MWEFoodItem> foodItem;
    Ref<MWClickableObject> door;
    Ref<MWAudioController> ac;
    RoutineSlot baking;
};

} // namespace Mirrowen::Locations
