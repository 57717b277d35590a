// The two beach rackets on the sand. Put in a doll's hand, a racket gets a ball that hops on it; with the other
// racket in another doll's hand the ball goes over to that doll. Picking up either racket, or a doll holding one,
// takes every ball away; a racket put down while the other is still held gives the held one its ball back.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
}

namespace Mirrowen::Locations {

class MWCBeachRacket : public Engine::Behaviour {
public:
    static constexpr const char* BALL_NAME = "RACKET_BALL";

    Ref<Engine::SceneObject> ball; // switched off; copied for each ball
    bool inHand = false;
    Ref<Engine::SceneObject> spawnedBall;
    Ref<MWCBeachRacket> thisRacket, otherRacket;

    Ref<Extensions::MWECharacterController> Character() const { return character; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void SetRackets();
    void HandleOnPointerDown();
    void HandleOnPointerUp();
    void HandleCharacterOnPointerDown();
    void DestroyBall();
    void NullifyCharacter();
    void SpawnBall(MWCBeachRacket& racket);
    // Drawn at the height of a held thing: just let go, and not yet gone into the hand.
    static bool StillHeldHigh(const Ref<MWCBeachRacket>& racket);
    Routine YBounce(Ref<MWCBeachRacket> racket);
    Routine YBounceBetween(Ref<MWCBeachRacket> startRacket, Ref<MWCBeachRacket> secondRacket);
    bool PartnerInHand() const { return otherRacket && otherRacket->inHand; }
    int Order() const;

    Ref<MWDraggableObject> draggable;
    Ref<Extensions::MWECharacterController> character;
    std::vector<Ref<MWCBeachRacket>> rackets;
    RoutineSlot bounce;
};

} // namespace Mirrowen::Locations
