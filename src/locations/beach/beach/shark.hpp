// The shark's fin in the sea. It swims back and forth along its patrol, facing the way it goes, and every 10 to 20
// seconds it surfaces or dives. A tap makes it dive at once with a splash; it cannot be tapped again until it comes
// up, 10 to 20 seconds later. A dive of its own leaves it tappable.
#pragma once

#include <array>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class StateMachine;
}

namespace Mirrowen::Locations {

class MWCBeachShark : public MWBehaviour {
public:
    static constexpr float MIN_WAIT = 10, MAX_WAIT = 20;

    float thisLength = 2; // half the patrol
    Ref<Engine::AudioClip> sharkSound, sharkSubmergeSound;
    std::array<Vec2, 2> limits{}; // the patrol's ends, local

    bool Tappable() const { return !tapDive.Holding(); }

protected:
    void WhenStarted() override;

private:
    void SetLimits();
    void SharkPatrol();
    void ChangeDirection();
    void SwimTo(float x, float facing, bool thenTurn); // then turns back, or patrols again
    bool turnAfterSwim = false; // what the swim under way leads to: a turn back, or the patrol again
    // Up and down for ever, starting with the wait before it surfaces.
    Routine AscendAndDescend();
    void Ascend();
    void Descend();
    void HandleOnPointerUp();
    void SetState(const char* state);
    Vec2 ThisPosition() const;

    Required<MWClickableObject> clickable{this};
    Ref<Engine::StateMachine> anim;
    Ref<Engine::Collider2D> collider;
    RoutineSlot upAndDown;
    Held tapDive; // the collider, off from a tap until it surfaces
};

} // namespace Mirrowen::Locations
