// The hand-held tester: dragged across a car in the workshop, it feels the car's test areas under the finger. Over
// a fault it beeps, shows the fault's picture on its screen, and for fuel, oil and the battery puts a faint ghost of
// the tool that mends it where the tool goes (and opens the fuel cap).
#pragma once

#include "engine/physics/physics_2d.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

// The car's test areas lie on this layer alone.
constexpr int CarTestLayer = 27;

// What lies under a point of the car's test layer; a hit at the world's origin counts as none.
Engine::RaycastHit2D ProbeCar(Vec2 point);
bool Hit(const Engine::RaycastHit2D& hit);

class MWCGarageTester : public MWBehaviour {
public:
    static constexpr float GhostAlpha = 0.4f;
    Ref<Engine::SpriteRenderer> screen;
    Ref<Engine::Sprite> screenGas, screenOil, screenCharge, screenScrach;
    Ref<Engine::Sprite> gasSprite, oilSprite;
    Ref<Engine::Sprite> RedChargerSprite, BlackChargerSprite;
    Ref<MWDraggableObject> draggable;
    Engine::RaycastHit2D hit;
    Ref<Engine::AudioClip> Sound;
    Ref<MWAudioController> SoundCtrl;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageTester);
    void PickedUp();
    void Moved(Vec2 position);
    void Beep();
};

} // namespace Mirrowen::Locations
