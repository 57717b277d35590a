/*
 * Puts each draggable that a socket receives under the nearest of a list of places that still has
 * room. HandleReceivedObject does the placing, and a thing that finds no place is discarded from
 * the socket. At start and after a load, MyInit passes the things already there through the socket
 * again, so that they are placed by the same path.
 */
#include "locations/shared/shelf_places.hpp"

#include <algorithm>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/garden/watering_can.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Locations {

namespace {
// The bottom of a thing's drag collider, or its pivot without one.
float Bottom(MWDraggableObject& d) {
    Ref<Core::MWPhysics> physics = d.Physics();
    Ref<Engine::Collider2D> c = physics ? physics->DraggableCollider() : nullptr;
    return c ? c->GetBounds().Min().y : d.WorldPositionY();
}
} // namespace

// --- Places.

void MWCHomeDetectSocketPositions::WhenStarted() {
    if (!Fill(socket))
        return;
    // Subscribed before MyInit, so that the handler is in place when the things already there are
    // received.
    socket->OnReceivedObject.Add<&MWCHomeDetectSocketPositions::HandleReceivedObject>(this);
    MyInit();
}

void MWCHomeDetectSocketPositions::WhenLoaded() {
    // A load before the start is left to WhenStarted, which calls MyInit itself.
    if (HasStarted() && socket)
        MyInit();
}

void MWCHomeDetectSocketPositions::MyInit() {
    if (!socket)
        return;
    // The whole list is gathered before the first Receive, because placing a thing changes the
    // hierarchy being searched. Places may lie outside the socket's object, so they are searched
    // too, and the find keeps a thing under both from being received twice.
    std::vector<Ref<MWDraggableObject>> all = socket->Owner().GetAllInChildren<MWDraggableObject>();
    for (const Position& p : positions)
        if (p.transformObject)
            for (const Ref<MWDraggableObject>& d : p.transformObject->Owner().GetAllInChildren<MWDraggableObject>(true))
                if (std::find(all.begin(), all.end(), d) == all.end())
                    all.push_back(d);
    for (const Ref<MWDraggableObject>& d : all)
        if (d)
            socket->Receive(*d, true);
}

void MWCHomeDetectSocketPositions::HandleReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (positions.empty() || !draggable || !socket)
        return;
    // The height of the pivot above the bottom. With the pivot at y 2 and the bottom at 1.5, the
    // lift is 0.5 and distances are measured from y 1.5.
    const float lift = calculateFromBase ? draggable->WorldPositionY() - Bottom(*draggable) : 0;
    const Vec2 at{draggable->WorldPositionX(), draggable->WorldPositionY() - lift};
    const Position* best = nullptr;
    float bestDistance = 0;
    for (const Position& p : positions) {
        // Every direct child of the place counts towards maxObjects, whatever it is.
        if (!p.transformObject || p.transformObject->ChildCount() >= p.maxObjects)
            continue;
        const Engine::Vec3 w = p.transformObject->Position();
        const float d = Engine::Distance(at, Vec2{w.x, w.y});
        // Strictly nearer, so of two places equally far the earlier in the list wins.
        if (!best || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    if (!best) {
        socket->Discard(*draggable);
        return;
    }
    Core::MWUtilities::SetParent(*draggable, best->transformObject.Get());
    const std::optional<Core::MWSocketTag> tag = draggable->ContainsSocketTag(socket->socketTag);
    const Vec2 offset = tag ? tag->offset : Vec2{0, 0};
    // The offset belongs to the thing's tag for this socket. Local z 0 brings it to the place's
    // depth, from which zIncrement then moves it in world units.
    draggable->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    draggable->SetWorldPositionZ(draggable->WorldPositionZ() + best->zIncrement);
    if (best->flipX) {
        // Angle and x scale are negated together for a true mirror image; with the scale alone, a
        // leaning thing would keep its angle.
        draggable->SetLocalRotation(-draggable->LocalRotation());
        const Vec2 s = draggable->Scale();
        draggable->SetScale({-s.x, s.y});
    }
    // Measured again because the new parent and the mirroring can change the bounds. A pivot at 3
    // with the bottom at 2.5 is raised by 0.5 under an unscaled place, so the bottom comes to rest
    // where the pivot was.
    if (calculateFromBase)
        draggable->SetLocalPositionY(draggable->LocalPositionY() + draggable->WorldPositionY() - Bottom(*draggable));
}

MW_STRUCT(MWCHomeDetectSocketPositions::Position, transformObject, zIncrement, maxObjects, flipX);

MW_COMPONENT(MWCHomeDetectSocketPositions, MWBehaviour, positions, calculateFromBase);

} // namespace Mirrowen::Locations
