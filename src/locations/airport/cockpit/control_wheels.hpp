// The pilots' control wheels. A finger drawn across a wheel turns it left or right at a steady rate, within 35
// degrees of upright; let go, it turns back upright, and cannot be touched until it is there. One touch area may
// drive both wheels together.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// What one wheel and the pair share: the finger's last x and the limits.
struct WheelTurning {
    float previousX = 0, previousY = 0, nowX = 0, nowY = 0;
    Vec3 rotateRight{0, 0, -1}, rotateLeft{0, 0, 1};
    float clampRight = 325, clampLeft = 35;
    // The turn for this frame's finger, or none when the finger stood still or the wheel is past its limit.
    bool Step(float x, float angle, float degrees, Vec3& axis);
};

class MWCAirportPilotHandle : public MWBehaviour {
public:
    float turnSpeed = 90;   // degrees a second while the finger moves
    float returnSpeed = 90; // degrees a second back to upright
    WheelTurning turning;

    void CompletedReturn() { returning.Release(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportPilotHandle);
    void Dragging(Vec2 position);
    void PointerUp();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::Collider2D> handleCollider;
    Held returning;
};

class MWCAirportPilotHandles : public MWBehaviour {
public:
    Ref<Engine::SceneObject> handle1, handle2;
    float turnSpeed = 90;
    float returnSpeed = 90;
    Ref<Engine::Collider2D> handleCollider1, handleCollider2;
    WheelTurning turning;

    void CompletedReturn();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportPilotHandles);
    void Dragging(Vec2 position);
    void PointerUp();

    Required<MWClickableObject> clickable{this};
    Held returning1, returning2;
};

} // namespace Mirrowen::Locations
