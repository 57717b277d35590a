/*
 * Refills food items that come through a spawner, and lays out the contents of spawned containers
 * once their growing is over. MWCCoffeecupSpawner acts on the spawner's add event and on one
 * object found at start. MWCSetPenGlass lays out at once what it finds at the spawner when it
 * starts, and sends later spawns through the routine YCheckSize. Which socket is laid out is
 * decided by the virtual SocketOf, so the plate variant changes only that and the preparation.
 */
#include "locations/hotel/guest_room/coffee_cups.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/plate.hpp"

namespace Mirrowen::Locations {

namespace {

// The last index of the sprite list stands for full: with four sprites the food is reset to 3.
// Objects without a food item are left alone.
void FillUp(Engine::SceneObject& object) {
    if (const Ref<Extensions::MWEFoodItem> food = object.Get<Extensions::MWEFoodItem>())
        food->Reset(static_cast<int>(food->foodSprites.size()) - 1);
}

Ref<MWDraggableObject> FirstBelow(const Ref<Engine::Transform>& t) {
    return t ? t->Owner().GetInChildren<MWDraggableObject>(true) : Ref<MWDraggableObject>();
}

// Case does not matter and a part of the name is enough, so "PenHolder_2" matches.
bool NamesPenHolder(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("penholder") != std::string::npos;
}

// The state machine of a pen glass, found by its object's name or its own.
Ref<Engine::StateMachine> PenHolder(const Engine::SceneObject& o) {
    for (const Ref<Engine::StateMachine>& m : o.GetAllInChildren<Engine::StateMachine>(true))
        if (NamesPenHolder(m->Owner().Name()) || NamesPenHolder(m->machineName))
            return m;
    return {};
}

// The squared distance from (1, 1, 1) is compared, so a scale up to 0.00001 away still counts as
// full size and rounding does no harm.
bool IsUnit(Vec3 s) {
    const Vec3 d = s - Vec3{1, 1, 1};
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

} // namespace

void MWCCoffeecupSpawner::WhenStarted() {
    spawner = Get<Core::MWConstantSpawner>();
    if (!spawner)
        return;
    spawner->OnDraggableAdded.Add<&MWCCoffeecupSpawner::HandleAdd>(this);
    // An object already in place sends no add event to a handler registered just now, so it is
    // filled here. The pool is searched first and the front spawn target only if the pool gives
    // nothing.
    Ref<MWDraggableObject> first = FirstBelow(spawner->poolTransform);
    if (!first && !spawner->spawnTargets.empty())
        first = FirstBelow(spawner->spawnTargets.front());
    if (first)
        FillUp(first->Owner());
}

void MWCCoffeecupSpawner::HandleAdd(Ref<MWBehaviour> object) {
    FillUp(object->Owner());
}

MW_COMPONENT(MWCCoffeecupSpawner, MWBehaviour);

// Index 0 stands at x 0, odd indices at -w/2 and even ones at w/2: with extents.x of 0.4 the
// places are 0, -0.2, 0.2, then -0.2 again. Without a collider w is 0 and everything stands in the
// middle. An empty entry is skipped but still uses up its index.
void MWCSetPenGlass::ResetInSocket(MWSocket& socket) {
    // A glass still waiting in the pool has not taken in its pens yet.
    socket.EnsureStarted();
    const Ref<Engine::Collider2D> area = socket.Collider();
    const float w = area ? area->GetBounds().extents.x : 0;
    const std::vector<Ref<MWDraggableObject>> held = socket.DraggablesList();
    for (std::size_t i = 0; i < held.size(); ++i) {
        const Ref<MWDraggableObject>& d = held[i];
        if (!d)
            continue;
        // Kinematic before it is moved, so that gravity does not pull the item off its new place.
        if (const Ref<Core::MWPhysics> physics = d->Physics())
            physics->SetKinematic(true);
        const float x = i == 0 ? 0 : (i % 2 == 1 ? -w / 2 : w / 2);
        float y = d->LocalPositionY();
        // The first trigger box sets the height to half its x size, so a box 0.6 long gives y 0.3.
        // Without a trigger box the item keeps the height it has.
        for (const Ref<Engine::BoxCollider2D>& box : d->Owner().GetAll<Engine::BoxCollider2D>())
            if (box->IsTrigger()) {
                y = box->Size().x / 2;
                break;
            }
        d->SetLocalPosition({x, y});
    }
}

Ref<MWSocket> MWCSetPenGlass::SocketOf(MWDraggableObject& draggable) {
    const Ref<Engine::StateMachine> machine = PenHolder(draggable.Owner());
    return machine ? machine->Owner().Get<MWSocket>() : Ref<MWSocket>();
}

// Called only for what is found at start, before its socket is looked up; HandleSpawn goes
// straight to SocketOf.
void MWCSetPenGlass::Prepare(MWDraggableObject& draggable) {
    // The glass's machine starts over.
    if (const Ref<Engine::StateMachine> machine = PenHolder(draggable.Owner())) {
        machine->SetEnabled(false);
        machine->SetEnabled(true);
    }
}

// The plate may sit anywhere below the draggable, but the socket has to be on the plate's own
// object.
Ref<MWSocket> MWCSetPlateSocket::SocketOf(MWDraggableObject& draggable) {
    const Ref<Extensions::MWEPlate> plate = draggable.GetInChildren<Extensions::MWEPlate>(true);
    return plate ? plate->Owner().Get<MWSocket>() : Ref<MWSocket>();
}

void MWCSetPenGlass::WhenStarted() {
    spawner = GetInChildren<Core::MWConstantSpawner>(true);
    if (!spawner)
        return;
    std::vector<Ref<Engine::Transform>> places = spawner->spawnTargets;
    places.push_back(spawner->poolTransform);
    for (const Ref<Engine::Transform>& place : places) {
        if (!place)
            continue;
        for (const Ref<MWDraggableObject>& d : place->Owner().GetAllInChildren<MWDraggableObject>(true)) {
            Prepare(*d);
            if (const Ref<MWSocket> socket = SocketOf(*d))
                ResetInSocket(*socket);
        }
    }
    // Added after the loop, which has already dealt with everything standing there; later spawns
    // need the wait in YCheckSize.
    spawner->OnDraggableSpawned.Add<&MWCSetPenGlass::HandleSpawn>(this);
}

void MWCSetPenGlass::HandleSpawn(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWSocket> socket = SocketOf(*draggable))
        Engine::StartRoutine(*this, YCheckSize(draggable, socket));
}

// Each wait is capped at 15 frames, so a thing whose scale never changes is still laid out, after
// 30 frames at most. The draggable is tested in every round and the socket before the layout,
// because either may be gone after a wait.
Routine MWCSetPenGlass::YCheckSize(Ref<MWDraggableObject> draggable, Ref<MWSocket> socket) {
    // The spawner's grow-in has not begun while the new thing still stands at its full size.
    int counter = 15;
    while (draggable && counter > 0 && IsUnit(draggable->GetTransform().LocalScale())) {
        co_await Engine::EndOfFrame();
        --counter;
    }
    // It has ended once the thing and its first child are both at their size again.
    counter = 15;
    // True while exactly one of the two is at full size. Without children the child counts as not
    // at size, so a childless thing at full size waits until the cap.
    const auto oneAtSize = [&] {
        const Engine::Transform& t = draggable->GetTransform();
        const bool self = IsUnit(t.LocalScale());
        const bool child = t.ChildCount() > 0 && IsUnit(t.Child(0)->LocalScale());
        return self != child;
    };
    while (draggable && counter > 0 && oneAtSize()) {
        co_await Engine::EndOfFrame();
        --counter;
    }
    if (draggable && socket)
        ResetInSocket(*socket);
}

MW_COMPONENT(MWCSetPenGlass, MWBehaviour);
MW_COMPONENT(MWCSetPlateSocket, MWCSetPenGlass);

} // namespace Mirrowen::Locations
