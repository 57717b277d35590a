// The apartment's robot vacuum. Something that drops onto the floor it watches is fetched a moment later: the robot
// drives to it, takes it away and drives back to where it rests.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCStreetRoombaCollider;

class MWCStreetRoomba : public MWBehaviour {
public:
    Ref<Engine::SceneObject> theRoomba;
    float speed = 2;
    float startXPos = 0;

    void GoHere(float xPos);
    void FinishedGoingHere();
    bool Driving() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetRoomba);
    Ref<MWCStreetRoombaCollider> colliderScript;
};

class MWCStreetRoombaCollider : public MWBehaviour {
public:
    float waitTime = 2;
    Ref<MWDraggableObject> draggableOnCollider;
    Ref<Engine::SceneObject> lastCollision;
    float theXPos = 0;

    // The item still lies on the watched floor.
    bool ItemOnFloor() const;

protected:
    void WhenStarted() override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWCStreetRoombaCollider);
    Ref<MWCStreetRoomba> roomba;
    TimedCall waiting;
};

} // namespace Mirrowen::Locations
