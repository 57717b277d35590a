// The game camera's visible world rectangle, and its short shake. Sits on the game camera's object.
#pragma once

#include <cstdint>

#include "core/geometry/rectangle.hpp"
#include "core/singletons/behaviour_singleton.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
class Camera;
}

namespace Mirrowen::Core {

class MWCameraBounds : public BehaviourSingleton<MWCameraBounds> {
public:
    bool Shaking = false;
    // Extra height added at the top of the rectangle; the bottom edge stays. Parts that set it restore it.
    float bonusHeight = 0;

    // World units, centre-based; worked out at most once per rendered frame.
    Rectangle Rect();
    Engine::Camera* GameCamera();
    // A quarter-second shake that zooms in a little; a shake already running is not started again.
    void Shake();

protected:
    void WhenStarted() override;

private:
    void Compute();
    Engine::Routine ShakeRoutine();

    Ref<Engine::Camera> gameCamera;
    Rectangle rect;
    std::uint64_t frameIndex = ~0ull;
};

} // namespace Mirrowen::Core
