/*
 * Caches the rectangle the game camera sees and hands it out through Rect. Compute records in
 * computedFor the inputs it used, and Rect compares them with the present ones to notice a change
 * within a frame. The shake moves the camera's position and size over several frames, and as both
 * are among those inputs, Rect follows it.
 */
#include "core/camera/mw_camera_bounds.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWCameraBounds, MWBehaviour) {
    type.Field<&MWCameraBounds::bonusHeight>("bonusHeight");
    type.Field<&MWCameraBounds::Shaking>("Shaking").NotStored();
    type.Operation<&MWCameraBounds::Shake>("Shake");
}

namespace {
constexpr float ShakeDuration = 0.25f;
constexpr float ShakeMagnitude = 0.3f;
} // namespace

Engine::Camera* MWCameraBounds::GameCamera() {
    if (!gameCamera)
        gameCamera = Get<Engine::Camera>();
    return gameCamera.Get();
}

void MWCameraBounds::WhenStarted() {
    Compute();
    frameIndex = Engine::FrameCount();
}

// orthographicSize is half the visible height: size 5 with aspect 1.5 gives 15 by 10. Without a
// camera the last rectangle stays.
void MWCameraBounds::Compute() {
    Engine::Camera* camera = GameCamera();
    if (!camera)
        return;
    rect.height = 2 * camera->orthographicSize;
    rect.width = rect.height * camera->Aspect();
    rect.SetCenter(WorldPosition());
    computedFor = Inputs();
}

MWCameraBounds::ComputedFor MWCameraBounds::Inputs() {
    Engine::Camera* camera = GameCamera();
    if (!camera)
        return {};
    return {WorldPosition(), camera->orthographicSize, camera->Aspect()};
}

Rectangle MWCameraBounds::Rect() {
    // Once a frame, and again whenever the camera moved or its view changed since: a room's placement moves the
    // camera and narrows its viewport after the same frame's first question, and what asks next must see the camera
    // where it now stands.
    if (frameIndex != Engine::FrameCount() || !(computedFor == Inputs())) {
        frameIndex = Engine::FrameCount();
        Compute();
    }
    // The rectangle is centre-based, so the centre rises by half the bonus: centre 0, height 10
    // and bonus 2 give centre 1 and height 12, with edges at -5 and 7. The bonus is added to the
    // returned copy, so changing it needs no new Compute.
    return {rect.x, rect.y + bonusHeight / 2, rect.width, rect.height + bonusHeight};
}

void MWCameraBounds::Shake() {
    if (!Shaking)
        Engine::StartRoutine(*this, ShakeRoutine(), "Shake");
}

Engine::Routine MWCameraBounds::ShakeRoutine() {
    Shaking = true;
    const Vec3 start = GetTransform().Position();
    Engine::Camera* camera = GameCamera();
    const float size = camera ? camera->orthographicSize : 0.f;
    Engine::Random& random = Engine::GameRandom();
    float x = 0, y = 0, elapsed = 0;
    while (elapsed < ShakeDuration) {
        const float dt = Engine::DeltaTime();
        elapsed += dt;
        // Full strength for the first three quarters, then a straight fall to 0: at seven eighths
        // u is 0.5 and damp 0.5. Since elapsed grows first, the last pass has damp 0 and puts the
        // camera's size back.
        const float u = elapsed / ShakeDuration * 4 - 3;
        const float damp = u < 0 ? 1.f : 1 - std::min(u, 1.f);
        if (Engine::Camera* c = GameCamera())
            c->orthographicSize = size - damp * ShakeMagnitude;
        // The share of the way to the new random offset covered this frame, a fifth at 0.02
        // seconds; the clamp keeps a long frame from overshooting.
        const float follow = std::clamp(dt * 10, 0.f, 1.f);
        x += (damp * (2 * random.Value() - 1) * ShakeMagnitude - x) * follow;
        y += (damp * (2 * random.Value() - 1) * ShakeMagnitude - y) * follow;
        GetTransform().SetPosition({start.x + x, start.y + y, start.z});
        co_await Engine::NextFrame();
    }
    // The eased offset need not have reached 0 by now, so the position is put back outright.
    GetTransform().SetPosition(start);
    Shaking = false;
}

} // namespace Mirrowen::Core
