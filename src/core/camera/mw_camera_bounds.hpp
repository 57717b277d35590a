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
    // What the rectangle was worked out from: the camera's place, size and aspect.
    struct ComputedFor {
        Vec2 at;
        float size = 0, aspect = 0;
        bool operator==(const ComputedFor&) const = default;
    };
    void Compute();
    ComputedFor Inputs();
    Engine::Routine ShakeRoutine();

    Ref<Engine::Camera> gameCamera;
    Rectangle rect;
    std::uint64_t frameIndex = ~0ull;
    ComputedFor computedFor;
};

} // namespace Mirrowen::Core
