/*
 * Moves a vehicle after the finger inside its drivable zone and sends it through room arrows. A
 * coroutine begun at start waits for the manager, caches the clickable, depth and scale, and sets
 * `bound` last; pointer events and frames move nothing before that. Press and release only switch
 * `driving` and the sounds, while the frame step does the steering. Hold events separately look
 * for an arrow under the finger and add up the time spent at its gate.
 */
#include "extensions/vehicles/driven_by_finger.hpp"

#include <array>
#include <cmath>

#include "core/physics/mw_placement_collider.hpp"
#include "core/rooms/mw_room_navigator.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "core/utilities/physics_layer.hpp"
#include "core/utilities/poly_navigation.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/vehicles/road_map.hpp"

namespace Mirrowen::Extensions {

namespace {

// A negative layer gives an empty mask, since shifting by a negative count is undefined; layer 3
// gives 8.
Engine::LayerMask MaskOf(int layer) {
    return {layer < 0 ? 0u : 1u << layer};
}

// A hit at the origin is how a failed cast reads: it counts as none.
bool Hit(const Engine::RaycastHit2D& h) {
    // The length is compared squared, so 1e-10 stands for 0.00001 units from the world origin.
    return h && h.point.SqrMagnitude() >= 1e-10f;
}

} // namespace

void MWEDrivable::WhenStarted() {
    Engine::StartRoutine(*this, Bind());
}

Engine::Routine MWEDrivable::Bind() {
    while (!MWEDrivableManager::Instance)
        co_await Engine::NextFrame();
    // The instance is tested again on each pass because the manager may vanish during the wait;
    // the routine then ends below and the vehicle stays unbound.
    while (MWEDrivableManager::Instance && !MWEDrivableManager::Instance->IsReady())
        co_await Engine::NextFrame();
    Ref<MWEDrivableManager> manager = MWEDrivableManager::Instance;
    if (!manager)
        co_return;
    // The clickable's events already reach this through MWInteractive: they are heard once, and only from here on.
    clickable = GetObject<Core::MWClickableObject>();
    depth = GetTransform().Position().z;
    // A vehicle saved while facing right comes back mirrored: its stored scale is the left-facing one.
    scale = GetTransform().LocalScale();
    scale.x = std::abs(scale.x);
    // A kinematic body is not pulled down by gravity, so the position stays what Steer and
    // ChangeRoom set.
    if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>()) {
        body->SetSimulated(true);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    // Only a direct child will do. Steer uses the sorting point without a check, so a vehicle
    // lacking one must stay unbound.
    if (!sortingPoint || sortingPoint->Parent() != &GetTransform()) {
        manager->Error("Set a child transform of the vehicle as its <b>Sorting Point</b>: " + Owner().Name());
        co_return;
    }
    manager->GetPath(pathKey);
    dragLoop.Allocate(*this, dragSound);
    mousePosition = {WorldPosition().x, WorldPosition().y, depth};
    // Set last, because the handlers test only this before they use `clickable`. Without a
    // clickable it stays false.
    bound = static_cast<bool>(clickable);
}

void MWEDrivable::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!bound)
        return;
    driving = true;
    // Keeps the grip point: with the finger at x 5 and the vehicle at x 4 the offset is 1, and
    // Steer aims at the finger minus 1, so a press causes no jump.
    offset = clickable->PointerPosition() - WorldPosition();
    PlayOnce(*this, startSound, {.volume = startSoundVolume});
    if (dragSound && dragSoundWhenIdle)
        dragLoop.FadeIn();
}

void MWEDrivable::OnPointerUp(Ref<MWBehaviour>, Vec2) {
    if (!bound)
        return;
    driving = false;
    PlayOnce(*this, endSound, {.volume = endSoundVolume});
    if (dragSound && dragSoundWhenIdle)
        dragLoop.FadeOut();
}

void MWEDrivable::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    if (!bound)
        return;
    if (inertiaForce > 0)
        inertia = inertiaForce;
    // The arrow under the finger. The vehicle's own touch area may lie there too, so every area under the finger
    // is asked, not only the first.
    const Vec2 finger = clickable->PointerPosition();
    std::array<Ref<Engine::Collider2D>, 8> under;
    const int count = Engine::Physics2D::OverlapPoint(finger, under, MaskOf(Core::PhysicsLayer::L_INTERACTIVE()));
    // With nothing interactive under the finger the time gathered at the gate is dropped, and the
    // delay starts again from zero.
    if (count == 0) {
        hit = {};
        timeBeforeChangeRoom = 0;
        return;
    }
    Ref<Core::MWRoomNavigator> navigator;
    for (int i = 0; i < count && !navigator; ++i)
        navigator = under[static_cast<std::size_t>(i)]->Owner().Get<Core::MWRoomNavigator>();
    if (!navigator)
        return;
    const Vec2 gate = navigator->WorldPosition();
    // Cast from the arrow towards the vehicle, so that it meets the side of the zone facing the
    // arrow.
    hit = Engine::Physics2D::Linecast(gate, WorldPosition(), MaskOf(Core::PhysicsLayer::L_DRIVABLE_ZONE()));
    if (!Hit(hit))
        return;
    // The difference is the gap between vehicle and zone edge: 3 units to the vehicle and 2.95 to
    // the edge leave 0.05, which counts as being at the gate.
    if (Engine::Distance(gate, WorldPosition()) - Engine::Distance(gate, hit.point) < 0.1f)
        ChangeRoom(*navigator);
}

void MWEDrivable::ChangeRoom(Core::MWRoomNavigator& navigator) {
    timeBeforeChangeRoom += Engine::DeltaTime();
    if (timeBeforeChangeRoom < delayBeforeChangeRoom || !MWEDrivableManager::Instance)
        return;
    const DrivableManagerNode* node = MWEDrivableManager::Instance->GetNode(pathKey, &navigator);
    // A path without a node for this arrow, or a node without a spawn point, leaves both vehicle
    // and room as they are.
    Engine::Transform* spawn = node ? node->spawn() : nullptr;
    if (!spawn)
        return;
    SetWorldPosition({spawn->Position().x, spawn->Position().y});
    GetTransform().SetParent(spawn, true);
    navigator.ChangeRoom(true, false);
}

void MWEDrivable::EachFrame() {
    // Cleared first, so a frame without steering reports a standing vehicle to the drag loop.
    moveSpeed = 0;
    if (!bound)
        return;
    if (driving || inertia > 0)
        Steer();
    if (dragSound)
        dragLoop.Step(
            {dragSoundMaxVolume, dragSoundWhenIdle, dragSoundSpeed, &dragSoundPitch, normalSpeed, moveSpeedMin},
            moveSpeed);
}

void MWEDrivable::Steer() {
    const Engine::LayerMask zone = MaskOf(Core::PhysicsLayer::L_DRIVABLE_ZONE());
    if (driving) {
        const Vec2 target = clickable->PointerPosition() - offset;
        mousePosition = {target.x, target.y, depth};
    }
    mousePosition.z = depth;
    const Vec2 here = WorldPosition();
    hit = Core::PolyNavigation::GetLimitedDestinationInPolygon({mousePosition.x, mousePosition.y}, here, zone);

    // The surface under the sorting point: the vehicle belongs to the parent of the zone it stands on.
    const Vec2 foot{sortingPoint->Position().x, sortingPoint->Position().y};
    if (Ref<Engine::Collider2D> area = Engine::Physics2D::OverlapPoint(foot, zone)) {
        Engine::Transform* surface = area->GetTransform().Parent();
        // Looked up only when the surface changes. Over no zone at all, the last parent and
        // placement collider are kept.
        if (surface && surface != GetTransform().Parent()) {
            placementCollider = surface->Owner().Get<Core::MWPlacementCollider>();
            GetTransform().SetParent(surface, true);
        }
    }

    const Vec2 next =
        Core::PolyNavigation::GetSlidedDestinationInPolygon(here, hit, normalSpeed, slideSpeed, 0.1f, zone);
    if (turnToDirection)
        TurnTowards(GetTransform(), scale, here, next);
    // Read before the move below. The speed is distance per frame: 0.005 units is under the
    // default minimum of 0.01 and is reported as 0, though the vehicle still moves.
    const Engine::Vec3 now = GetTransform().Position();
    moveSpeed = Engine::Distance(now, Engine::Vec3{next.x, next.y, depth});
    if (moveSpeed < moveSpeedMin)
        moveSpeed = 0;
    GetTransform().SetPosition({next.x, next.y, depth});
    const int order = placementCollider ? placementCollider->Order() : Core::MWUtilities::GetOrderByY(next.y);
    clickable->UpdateSorting(order, Core::SpriteLayer::S_INTERACTIVE);
}

MW_COMPONENT(MWEDrivable, Core::MWInteractive, pathKey, normalSpeed, slideSpeed, turnToDirection, inertiaForce,
             sortingPoint, startSound, startSoundVolume, endSound, endSoundVolume, dragSound, dragSoundMaxVolume,
             dragSoundWhenIdle, dragSoundSpeed, dragSoundPitch, delayBeforeChangeRoom, moveSpeedMin, debugDraw);

} // namespace Mirrowen::Extensions
