#include "extensions/toys/airplane.hpp"

#include <cmath>
#include <numbers>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

namespace {

constexpr float HalfWidth = 4, HalfHeight = 1.5f;
constexpr float StartAngle = 4.7f;  // just before the bottom of the ellipse
constexpr float TurnAfter = 0.2f;   // how far from its start x it must be before it turns along its way
constexpr float LandWithin = 0.06f; // of its start x
constexpr float LandShift = 0.1f;

} // namespace

void MWEAirplane::WhenStarted() {
    boxcoll = Get<Engine::BoxCollider2D>();
    // Presses reach OnPointerDown through MWInteractive, once.
    Fill(draggable);
}

// A save reaches only a started plane.
void MWEAirplane::WhenSaving() {
    if (HasStarted())
        HandleBeforeSave();
}

void MWEAirplane::OnTapped(Ref<MWBehaviour>, Vec2) {
    if (!draggable || Flying() || GetInParent<Core::MWSocket>(true) ||
        GetTransform().LocalEulerAngles() != Engine::Vec3{})
        return;
    lastY = WorldPositionY();
    flight.Restart(this, Fly());
    saveParent = GetTransform().Parent() ? Ref<Engine::Transform>(GetTransform().Parent()) : Ref<Engine::Transform>();
    Core::MWUtilities::SetParent(*this, nullptr);
    draggable->UpdateSorting(0, Core::SpriteLayer::S_DRAGGABLE);
    PlayOnce(*this, planeSound);
}

void MWEAirplane::Straighten() {
    flight.Stop();
    StopAllRoutines();
    GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (boxcoll)
        boxcoll->SetEnabled(true);
}

void MWEAirplane::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // Its touch area comes back too, so that a flight cut short leaves nothing untouchable.
    Straighten();
}

void MWEAirplane::HandleBeforeSave() {
    Straighten();
    if (!GetTransform().Parent() && draggable)
        draggable->BeginDrop();
}

Engine::Routine MWEAirplane::Fly() {
    if (boxcoll)
        boxcoll->SetEnabled(false);
    const Engine::Vec3 start = GetTransform().Position();
    const Vec2 centre{start.x, start.y + HalfHeight};
    float t = StartAngle + Engine::DeltaTime();
    float x = HalfWidth * std::cos(t), s = -HalfHeight * std::sin(t);
    int flips = 0;
    Vec2 previous{start.x, start.y};
    float side = 0; // which side of its start x it was on in the last frame
    while (true) {
        const Vec2 at{centre.x - x, centre.y - s};
        GetTransform().SetPosition({at.x, at.y, start.z});
        t += Engine::DeltaTime();
        x = HalfWidth * std::cos(t);
        s = -HalfHeight * std::sin(t);
        if (std::abs(at.x - start.x) > TurnAfter) {
            const Vec2 d = at - previous;
            GetTransform().SetEulerAngles({0, 0, std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float> + 180});
        }
        previous = at;
        if ((s < 0 && lastY > 0) || (s > 0 && lastY < 0))
            ++flips;
        lastY = s;
        // Landing: within reach of its start x, or on the frame that crosses it (a slow frame steps over the window).
        const float nowSide = at.x - start.x;
        const bool crossed = side != 0 && nowSide != 0 && (nowSide > 0) != (side > 0);
        side = nowSide;
        if (flips >= numberOfFlips && (std::abs(nowSide) < LandWithin || crossed)) {
            if (saveParent)
                GetTransform().SetParent(saveParent.Get(), true);
            SetLocalPositionX(LocalPosition().x + LandShift);
            GetTransform().SetLocalEulerAngles({0, 0, 0});
            if (boxcoll)
                boxcoll->SetEnabled(true);
            // It lets itself fall from there, standing where it lands as anything let go does.
            if (draggable)
                draggable->BeginDrop();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

MW_REGISTER(MWEAirplane, Core::MWInteractive) {
    using T = MWEAirplane;
    MW_FIELDS(T, numberOfFlips, planeSound, saveParent, lastY);
    type.Operation<&T::HandleBeforeSave>("HandleBeforeSave");
}

} // namespace Mirrowen::Extensions
