// Pictures from a camera and straight slides, for the mall's picture makers: a camera shot made into a picture, put
// on a carried thing at the size of the picture it shows, and a thing slid from one place to another in a time.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Camera;
class RenderTarget;
class Sprite;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallParvel : public MWInteractive {
public:
    // The camera's view once, as a picture of width x height pixels at 100 pixels a unit.
    Ref<Engine::Sprite> Capture(Engine::Camera& camera, int width, int height);
    // The thing's main picture is replaced by a shot of the same pixel size.
    void Capture(Engine::Camera& camera, MWDraggableObject& draggable);
    // A copy of the rendered pixels, no longer readable.
    Ref<Engine::Texture> Convert(Engine::RenderTarget& renderTexture);
    Engine::RoutineHandle StartMove(Ref<Engine::Transform> ball, Vec2 moveFrom, Vec2 moveTo, float duration);

private:
    MW_REFLECTED(MWCMallParvel);
    static Routine Move(Ref<Engine::Transform> ball, Vec2 moveFrom, Vec2 moveTo, float duration);
};

} // namespace Mirrowen::Locations
