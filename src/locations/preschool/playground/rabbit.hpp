// The rabbit of the playground: a tap on its hutch makes it peek out where the finger touched and duck away; a carrot
// or a turnip put in its feeding place brings it out to eat it, one bite picture after another.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Extensions {
class MWEFoodItem;
}

namespace Mirrowen::Locations {

class MWCPreschoolSpawnRabbit : public MWBehaviour {
public:
    static constexpr float peekHold = 0.5f;
    static constexpr float mealOffset = 0.1f;

    Ref<MWClickableObject> clickable; // the hiding place
    // 0 to 2 popping up, 3 to 5 eating a carrot, 7 up to the second-to-last eating a turnip, the last one the end of
    // a meal; 6 is not shown.
    std::vector<Ref<Engine::Sprite>> frames;
    Ref<Engine::SceneObject> rabbit;
    Ref<Engine::AudioClip> rabbitAppearAndEatSound;
    float animationSpeed = 0.15f; // seconds a picture
    bool isCarrot = false, isTurnip = false;
    bool isAnimating = false;

    void Animate(Ref<MWDraggableObject> draggable);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolSpawnRabbit);
    void HandlePointerDown(Vec2 position);
    void HandleReceive(Ref<MWDraggableObject> draggable);
    void UpdateOrder();
    void Show(bool shown);
    void Picture(std::size_t i);
    Routine PeakABoo();
    Routine PlayAnimation(Ref<Extensions::MWEFoodItem> food);

    Required<MWSocket> socket{this};
    Ref<Engine::SpriteRenderer> sprRenderer;
    Ref<MWAudioController> ac;
    RoutineSlot playing;
};

} // namespace Mirrowen::Locations
