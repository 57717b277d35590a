/*
 * Fits things into a compartment's socket. An arriving object starts the routine Fit, which waits
 * briefly, shrinks the object, compares its collider with the socket's and discards it if it is
 * too big. Leaving sets scale and angle back.
 */
#include "locations/airport/cabin/overhead_compartment.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Locations {

namespace {
// The scale is set, not multiplied, so shrinking twice still gives 0.85. The colliders are
// refreshed after it, or they would keep the old size.
void Resize(MWDraggableObject& object, float scale) {
    object.GetTransform().SetLocalScale({scale, scale, scale});
    if (Ref<Core::MWPhysics> physics = object.Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
}
void Turn(MWDraggableObject& object, float degrees) {
    Engine::Transform& t = object.GetTransform();
    const Vec3 e = t.LocalEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, degrees});
}
void Unshrink(MWSocket& socket) {
    for (const auto& object : socket.DraggablesList())
        if (object)
            object->GetTransform().SetLocalScale({1, 1, 1});
}
std::string Lower(std::string s) {
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void MWCAirportBaggageSocket::OnBeforeReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Engine::StartRoutine(*this, Fit(object));
}

// A moment after the socket has placed it: shrunk, tested against the compartment, and turned as its tag says.
Routine MWCAirportBaggageSocket::Fit(Ref<MWDraggableObject> object) {
    co_await Seconds(0.02f);
    // The object or the socket may have gone during the wait, so both are checked only now.
    Ref<MWSocket> socket = GetObject<MWSocket>();
    if (!object || !socket)
        co_return;
    Resize(*object, 0.85f);
    const Core::MWSocketTag* cabinet = nullptr;
    for (const auto& tag : object->socketTags)
        if (tag.socketTag.name == "ShelvesAndCabinets\\Cabinet") {
            // The first matching tag decides the angle; later ones are not looked at.
            cabinet = &tag;
            break;
        }
    const float rotate = cabinet ? cabinet->rotate : 0;
    auto mine = object->Get<Engine::Collider2D>();
    auto room = socket->Get<Engine::Collider2D>();
    if (mine && room) {
        // Measured after the shrinking: a thing 1.1 wide counts as 0.935 and fits a space 1 wide.
        // If either collider is missing, nothing is tested and the thing stays.
        const Vec3 size = mine->GetBounds().Size(), space = room->GetBounds().Size();
        const bool suitcase = Lower(object->Owner().Name()).find("suitcase") != std::string::npos;
        // A suitcase may be taller than the space but not wider; the name is compared in lower
        // case, so "Suitcase" counts too.
        if (size.x > space.x || (size.y > space.y && !suitcase))
            socket->Discard(*object);
    }
    if (cabinet)
        Turn(*object, rotate);
}

void MWCAirportBaggageSocket::OnRemovedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> object) {
    Resize(*object, 1);
    Turn(*object, 0);
}

void MWCAirportBaggageSocket::WhenDestroyed() {
    if (Ref<MWSocket> socket = GetObject<MWSocket>())
        Unshrink(*socket);
}

MW_COMPONENT(MWCAirportBaggageSocket, MWResponse);

} // namespace Mirrowen::Locations
