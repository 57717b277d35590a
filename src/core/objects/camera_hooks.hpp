// What the camera manager offers to the objects beneath it: the camera that shows the rooms, and the layers on
// which objects can be picked. The camera manager sets them when it wakes; until then the main camera and the
// interactive layer stand in.
#pragma once

#include "engine/physics/layers.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {

class MWCameraHooks {
public:
    static inline Engine::Ref<Engine::Camera> gameCamera;
    static inline Engine::LayerMask interactiveLayer{1u << Engine::Layers::Interactive};

    // The game camera, or the main camera while none is set.
    static Engine::Ref<Engine::Camera> GameCamera() { return gameCamera ? gameCamera : Engine::Camera::Main(); }
};

} // namespace Mirrowen::Core
