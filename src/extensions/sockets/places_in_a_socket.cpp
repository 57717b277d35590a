/*
 * Three separate components that decide where a received object sits or how it is turned. Each
 * looks up its socket on start, does nothing further if there is none, and otherwise works through
 * handlers added to that socket. One matches objects by identifier and copies a paired place's
 * pose, one parents them to the first free place of a row, and one sets a turn by name. The first,
 * and optionally the last, also refuse objects that match no entry.
 */
#include "extensions/sockets/places_in_a_socket.hpp"

#include <algorithm>
#include <cctype>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Extensions {

namespace {
// The identifier number of a draggable; false without one.
bool IdentifierOf(const MWDraggableObject* draggable, int& id) {
    // On failure `id` keeps the caller's value, so it means something only after a true result.
    if (!draggable)
        return false;
    Ref<Core::MWIdentifier> ident;
    if (!Core::MWUtilities::GetIdentifier(*draggable, ident) || !ident)
        return false;
    id = ident->ID;
    return true;
}

std::string Lower(std::string s) {
    // Going through unsigned char matters: std::tolower has undefined behaviour for negative
    // values other than EOF, which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}
} // namespace

void MWEPositionInSocket::WhenStarted() {
    Engine::StartRoutine(*this, Begin());
}

Engine::Routine MWEPositionInSocket::Begin() {
    if (!Fill(sock))
        co_return;
    // The handlers are added before the wait below, so the socket already consults them while
    // identifiers are still being bound.
    sock->draggableIgnoreInterogations.Add<&MWEPositionInSocket::ShouldBeIgnored>(this);
    sock->OnReceivedObject.Add<&MWEPositionInSocket::HandleReceive>(this);
    // The identifiers are bound only after the scene and its saved state are loaded.
    if (!rmgList.empty())
        while (!rmgList.front().receivedID.IsAssigned())
            co_await Engine::NextFrame();
    if (GetTransform().ChildCount() == 0)
        co_return;
    // Objects that are already children go through the same handler as a later receive, so they
    // end up in the same pose.
    for (Ref<MWDraggableObject> d : Owner().GetAllInChildren<MWDraggableObject>(true))
        HandleReceive(Ref<MWBehaviour>(this), d);
}

// An object without an identifier is refused, and an empty list refuses everything, because
// none_of over no entries is true.
bool MWEPositionInSocket::ShouldBeIgnored(Ref<MWDraggableObject> draggable, Vec2) {
    int id = 0;
    if (!IdentifierOf(draggable.Get(), id))
        return true;
    return std::none_of(rmgList.begin(), rmgList.end(),
                        [&](const RGameObjectTransformPair& p) { return p.receivedID.ID() == id; });
}

Engine::Transform* MWEPositionInSocket::GetTransformFromRGameObject(const MWDraggableObject& draggable) const {
    int id = 0;
    if (!IdentifierOf(&draggable, id))
        return nullptr;
    // If two entries share an identifier, the earlier one wins, even when its transform is empty.
    for (const RGameObjectTransformPair& p : rmgList)
        if (p.receivedID.ID() == id)
            return p.receivedTransform.Get();
    return nullptr;
}

void MWEPositionInSocket::HandleReceive(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    // Admission is tested again because Begin also passes in children that were never asked about;
    // an unlisted one keeps its pose.
    if (!draggable || ShouldBeIgnored(draggable, {}))
        return;
    Engine::Transform* place = GetTransformFromRGameObject(*draggable);
    if (!place)
        return;
    Engine::Transform& t = draggable->GetTransform();
    // Only the position is animated, and only in x and y; angles and scale below are applied at
    // once in either case.
    if (sock && sock->MoveToAnimation) {
        const Engine::Vec3 to = place->Position();
        Engine::StartRoutine(*this, MoveTo(draggable, {to.x, to.y}));
    } else {
        t.SetPosition(place->Position());
    }
    t.SetLocalEulerAngles(place->LocalEulerAngles());
    t.SetLocalScale(place->LocalScale());
}

Engine::Routine MWEPositionInSocket::MoveTo(Ref<MWDraggableObject> draggable, Vec2 to) {
    // The start point is read once, so the object moves along a straight line at even speed
    // instead of slowing as it nears the place.
    const Vec2 from = draggable->WorldPosition();
    float progress = 0;
    // The reference is tested again after every frame, as the object may be gone by the time the
    // routine resumes.
    while (progress < 1 && draggable) {
        // The clamp stops the object from overshooting: at speed 4 and 0.1 s frames, progress runs
        // 0.4, 0.8, then 1.2 cut to 1, which ends the loop.
        progress = std::clamp(progress + Engine::DeltaTime() * sock->MoveToAnimationSpeed, 0.f, 1.f);
        draggable->SetWorldPosition(from + (to - from) * progress);
        co_await Engine::NextFrame();
    }
}

void MWEOrderedSocketPositions::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWEOrderedSocketPositions::FindPlace>(this);
    socket->OnRemovedObject.Add<&MWEOrderedSocketPositions::OrderObjects>(this);
    socket->OnDiscardObject.Add<&MWEOrderedSocketPositions::OrderObjects>(this);
}

// A place is free when its transform has no children, so a child of any kind occupies it. With no
// free place the object stays where the socket left it.
void MWEOrderedSocketPositions::FindPlace(Ref<MWDraggableObject> draggable) {
    for (const Ref<Engine::Transform>& p : positions)
        if (p && p->ChildCount() == 0) {
            PlaceObject(draggable.Get(), p.Get());
            return;
        }
}

void MWEOrderedSocketPositions::OrderObjects(Ref<MWDraggableObject>) {
    // Walking from front to back lets one gap travel to the end: with the second of four places
    // empty, the third object moves up, which empties the third place for the fourth object in the
    // next step.
    for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
        if (!positions[i] || !positions[i + 1] || positions[i]->ChildCount() > 0)
            continue;
        if (Ref<MWDraggableObject> next = positions[i + 1]->Owner().GetInChildren<MWDraggableObject>(true))
            PlaceObject(next.Get(), positions[i].Get());
    }
}

// Refuses an occupied place, so two objects never share one through this path. The local pose is
// reset after reparenting, so the place's own transform alone determines position, turn and size.
void MWEOrderedSocketPositions::PlaceObject(MWDraggableObject* draggable, Engine::Transform* position) {
    if (!draggable || !position || position->ChildCount() > 0)
        return;
    Engine::Transform& t = draggable->GetTransform();
    t.SetParent(position, false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
}

void MWERotateInSocket::WhenStarted() {
    if (!Fill(socket))
        return;
    socket->OnReceivedObject.Add<&MWERotateInSocket::Received>(this);
    // The flag is read only here; changing it after the start does not add or remove the admission
    // rule.
    if (onlyAcceptList) {
        socket->draggableIgnoreInterogations.Add<&MWERotateInSocket::Ignore>(this);
        registered = true;
    }
}

bool MWERotateInSocket::Ignore(Ref<MWDraggableObject> draggable, Vec2) {
    if (!draggable)
        return true;
    const std::string& name = draggable->Owner().Name();
    // Case counts here: an entry "Hat" admits "RedHat" but not "redhat". With an empty list
    // nothing is admitted.
    return std::none_of(rotateList.begin(), rotateList.end(),
                        [&](const DraggRotate& r) { return name.find(r.containName) != std::string::npos; });
}

void MWERotateInSocket::Received(Ref<MWDraggableObject> draggable) {
    if (!draggable)
        return;
    const std::string name = Lower(draggable->Owner().Name());
    // The first matching entry wins, so order matters: with "cup" at 90 listed before "cupcake" at
    // 0, an object named "Cupcake" is turned by 90. An object that matches nothing keeps its
    // angles.
    for (const DraggRotate& r : rotateList)
        if (name.find(Lower(r.containName)) != std::string::npos) {
            draggable->GetTransform().SetLocalEulerAngles({0, 0, r.rotate});
            return;
        }
}

MW_STRUCT(MWEPositionInSocket::RGameObjectTransformPair, receivedID, receivedTransform);
MW_COMPONENT(MWEPositionInSocket, Core::MWBehaviour, rmgList);
MW_COMPONENT(MWEOrderedSocketPositions, Core::MWBehaviour, positions);
MW_STRUCT(MWERotateInSocket::DraggRotate, containName, rotate);
MW_COMPONENT(MWERotateInSocket, Core::MWBehaviour, rotateList, onlyAcceptList);

} // namespace Mirrowen::Extensions
