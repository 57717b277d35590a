/*
 * Moves the bus and its windows with coroutines that set positions frame by frame against the
 * clock. Come and Go share the three x marks taken at start, and let the door settle before they
 * read its frame. A caller awaits each to its end, Come before Go, since Go drives from the stop
 * wherever the bus stands. The windows run apart from the bus, each on its own flags.
 */
#include "locations/preschool/bus_stop/school_bus.hpp"

#include <algorithm>

#include "core/sound/sounds.hpp"
#include "engine/object/transform.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPreschoolBusController::WhenStarted() {
    // A second bus destroys its own object and leaves Instance with the first.
    if (Instance && Instance.Get() != this) {
        Engine::Destroy(Owner());
        return;
    }
    Instance = this;
    parkedX = GetTransform().Position().x;
    roadX = parkedX + StopDistance;
    exitX = parkedX + ExitDistance;
    acIdle.Attach(this, idle, {.loop = true, .spatialBlend = 1});
    if (body)
        body->SetActive(false);
}

void MWCPreschoolBusController::SetX(float x) {
    Vec3 at = GetTransform().Position();
    at.x = x;
    GetTransform().SetPosition(at);
}

// Looks again every DoorLook seconds while the door's animation runs; without a door it returns at
// once.
Routine MWCPreschoolBusController::DoorSettled() {
    while (doorAnim && doorAnim->isPlaying)
        co_await Seconds(DoorLook);
}

Routine MWCPreschoolBusController::Come() {
    co_await DoorSettled();
    if (body)
        body->SetActive(true);
    acIdle.Play();
    PlayOnce(*this, arrive);
    co_await Seconds(0.5f);
    // No final placement: the bus stops where the last frame before the end put it.
    const double end = Engine::Now().time + DriveTime;
    while (Engine::Now().time < end) {
        // DriveTime is 1, so the seconds left are also the share left: 0.25 s before the end t is
        // 0.75 and the bus is 8.625 past parkedX.
        const float t = std::clamp(1 - static_cast<float>(end - Engine::Now().time), 0.f, 1.f);
        SetX(parkedX + (roadX - parkedX) * t);
        co_await NextFrame();
    }
    co_await Seconds(0.2f);
    if (doorAnim && doorAnim->index == 0)
        doorAnim->PlayAnimation(true);
    co_await DoorSettled();
}

Routine MWCPreschoolBusController::Go() {
    co_await DoorSettled();
    PlayOnce(*this, leave);
    // A door already on frame 0 is left alone, as playing it would open it.
    if (doorAnim && doorAnim->index != 0)
        doorAnim->PlayAnimation(true);
    co_await DoorSettled();
    co_await Seconds(0.2f);
    const double end = Engine::Now().time + DriveTime;
    while (Engine::Now().time < end) {
        const float t = std::clamp(1 - static_cast<float>(end - Engine::Now().time), 0.f, 1.f);
        SetX(roadX + (exitX - roadX) * t);
        co_await NextFrame();
    }
    acIdle.Stop();
    SetX(parkedX);
    if (body)
        body->SetActive(false);
}

void MWCPreschoolBusWindow::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!inMotion)
        slide.Restart(this, OpenCloseWindow());
}

Routine MWCPreschoolBusWindow::OpenCloseWindow() {
    inMotion = true;
    const double end = Engine::Now().time + SlideTime;
    // Fixed once, before the loop moves the window: an open one at y 2 heads for 3, a shut one for
    // 1.
    const float target = GetTransform().Position().y + (opened ? SlideDistance : -SlideDistance);
    while (Engine::Now().time < end) {
        const float t = std::clamp(1 - static_cast<float>(end - Engine::Now().time) / SlideTime, 0.f, 1.f);
        Vec3 at = GetTransform().Position();
        at.y += (target - at.y) * t;
        GetTransform().SetPosition(at);
        co_await NextFrame();
    }
    inMotion = false;
    opened = !opened;
}

MW_COMPONENT(MWCPreschoolBusController, MWBehaviour, idle, arrive, leave, doorAnim, body);
MW_COMPONENT(MWCPreschoolBusWindow, MWInteractive);

} // namespace Mirrowen::Locations
