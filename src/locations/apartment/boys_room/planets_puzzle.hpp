// The boys' room's planets model: four planets on sticks that a tap raises or lowers. When all four stand at the
// aligned height the model plays its animation and its aligned sound; breaking the line again runs it back.
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEClickObjectAnimation;
}

namespace Mirrowen::Locations {

class MWCApartmentPlanetsAllignment : public MWBehaviour {
public:
    // The aligned height of a stick is local y 0; the other is this much above it.
    static constexpr float raisedY = 0.4f, moveTime = 0.5f;

    struct Planets {
        Core::RComponent clickable; // the planet's MWClickableObject
        Core::RGameObject stick;    // what moves up and down
        bool isAligned = false;
    };

    Ref<Engine::AudioClip> allignedSound;
    Planets planets1, planets2, planets3, planets4;
    bool allAligned = false;

    void CheckAllignment();

protected:
    void WhenStarted() override;

private:
    void Clickable1OnOnPointerDown() { Flip(planets1); }
    void Clickable2OnOnPointerDown() { Flip(planets2); }
    void Clickable3OnOnPointerDown() { Flip(planets3); }
    void Clickable4OnOnPointerDown() { Flip(planets4); }
    void Flip(Planets& planet);

    Ref<Extensions::MWEClickObjectAnimation> animationController;
};

} // namespace Mirrowen::Locations
