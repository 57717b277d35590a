// Something that, held with the finger against the left or right edge of the screen, slides the camera that way a
// step each frame, so that a child can take it along the street. The screen's corners are taken once, at start.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCGarageCarCameraController : public MWBehaviour {
public:
    float scrolSpeed = 1; // world units a held frame
    // How near the edge, in world units, the finger counts as against it: a finger never lies beyond the screen.
    float edgeWidth = 0.5f;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCGarageCarCameraController);
    void Held(Ref<MWBehaviour> sender, Vec2 position);
    void MoveCamera(float by);
    Required<MWClickableObject> clickable{this};
    Ref<Engine::Camera> camera;
    Vec3 rightCorner, leftCorner; // screen points
    Vec3 right, left;             // their world points at the last hold
};

} // namespace Mirrowen::Locations
