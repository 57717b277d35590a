// A decoration for a car (a spoiler, a roof box): while it is held, a faint picture of it stands on the car part it
// belongs to, and goes when it is let go.
#pragma once

#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCGarageCarDecor : public MWBehaviour {
public:
    int placeOfSocketInSprites = 0; // which part of the car (a child of its first child) shows the preview
    Ref<Engine::Sprite> decSprite;
    Core::RGameObject carSpot; // its first child is the car
    Ref<MWDraggableObject> draggable;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarDecor);
    void Held();
    void Released();
    Ref<Engine::SpriteRenderer> Part() const;
};

} // namespace Mirrowen::Locations
