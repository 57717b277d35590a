// The ice-cream stand's tubs: an empty ice-cream spoon held over a tub for half a second takes a scoop of its flavour;
// a spoon holding another flavour takes this one after another half second.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCIceCreamScoop : public MWBehaviour {
public:
    static constexpr const char* SPOON_NAME = "spoon_icecream";

    float spoonDelay = 0.5f; // seconds a spoon is held over the tub
    Ref<Engine::Sprite> iceCreamSprite;
    Color iceCreamColor{1, 1, 1, 1};
    Ref<Engine::AudioClip> takeSound;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCIceCreamScoop);
    void HandleOnDraggableHoldHover(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void Take(Engine::SpriteRenderer& portion, bool newScoop);

    Required<MWHovering> hover{this};
};

} // namespace Mirrowen::Locations
