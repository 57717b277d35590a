/*
 * Eases a tilt value, then moves the x of each layer towards a place derived from it. A room
 * change decides whether EachFrame passes the device's tilt on to Lean; WhenCreated turns that off
 * and asks for the component's removal.
 */
#include "core/camera/parallax.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/object/world.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

namespace {
float Clamp01(float f) {
    return std::clamp(f, 0.f, 1.f);
}
} // namespace

void MWParalax::WhenCreated() {
    cameras = MWCameraManager::Instance;
    if (cameras)
        cameras->onRoomChanged.Add<&MWParalax::RoomChanged>(this);
    update = false;
    Engine::Destroy(*this);
}

void MWParalax::RoomChanged(const MWGeneralGameManager::RoomInformations& info) {
    const MWGeneralGameManager* rooms = MWGeneralGameManager::Instance.Get();
    update = rooms && rooms->IsStartRoom(&info);
}

void MWParalax::EachFrame() {
    if (update)
        Lean(Engine::Input::Acceleration().x, Engine::DeltaTime());
}

void MWParalax::Lean(float tilt, float seconds) {
    // A tilt of 0.4 of gravity is a full one; to the left any tilt past that is a full one too.
    const float target = tilt < -0.4f ? -1.f : std::min(tilt, 0.4f) / 0.4f;
    // The share is clamped because a frame longer than 1/6 s would otherwise overshoot the target.
    // At 1/60 s a tilt of 0.2 gives a target of 0.5, and acceleration goes from 0 to 0.05.
    acceleration += Clamp01(seconds * 6) * (target - acceleration);
    const float step = Clamp01(seconds * 14);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // An empty slot still uses up its index, so the layers after it keep their reach.
        if (!layers[i])
            continue;
        Engine::Transform& t = layers[i]->GetTransform();
        Engine::Vec3 at = t.LocalPosition();
        at.x += (static_cast<float>(i) * 0.2f * acceleration - at.x) * step;
        t.SetLocalPosition(at);
    }
}

MW_COMPONENT(MWParalax, Engine::Behaviour, distance, speed, layers);

} // namespace Mirrowen::Core
