/*
 * Hooks into two sockets to decide what they take and where it ends up, and asks for memory on a
 * frame count. The name filter answers before a socket accepts a thing, while the under-rug
 * handler corrects the position after the socket has received it.
 */
#include "locations/street/bedroom/shelf_sockets.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/reclaim_memory.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

void MWCStreetNameSensitiveSocket::WhenStarted() {
    socket->draggableIgnoreInterogations.Add<&MWCStreetNameSensitiveSocket::CheckIfIgnoreDraggable>(this);
}

// True means the socket ignores the thing. A name passes when it contains one of the entries:
// "Blue_Cup2" becomes "blue_cup2" and matches "cup". An empty list turns everything away.
bool MWCStreetNameSensitiveSocket::CheckIfIgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2) {
    std::string name = draggable->Owner().Name();
    // The unsigned char parameter matters, because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::none_of(names, [&](const std::string& n) { return name.find(n) != std::string::npos; });
}

MW_COMPONENT(MWCStreetNameSensitiveSocket, MWBehaviour, names);

void MWCStreetUnderRugSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCStreetUnderRugSocket::HandleReceive>(this);
}

void MWCStreetUnderRugSocket::HandleReceive(Ref<MWDraggableObject> draggable) {
    const Ref<Core::MWPhysics> physics = draggable->Get<Core::MWPhysics>();
    const Ref<Engine::Collider2D> sensing =
        physics ? physics->DraggableCollider() : draggable->Get<Engine::Collider2D>();
    if (!sensing)
        return;
    const Engine::Bounds place = coll->GetBounds(), item = sensing->GetBounds();
    const float B = place.Min().y, T = place.Max().y, b = item.Min().y, t = item.Max().y;
    Engine::Transform& moved = draggable->GetTransform();
    Vec3 at = moved.Position();
    // With a place from 0 to 2, a thing from -0.5 to 1 is raised by 0.5 and fits; one from -0.5 to
    // 1.8 would reach 2.3 and is discarded.
    if (b < B) {
        at.y += B - b;
        moved.SetPosition(at);
        // Raised, a thing taller than the place still sticks out of its top: it does not fit.
        if (t + (B - b) > T)
            socket->Discard(*draggable);
    } else if (t > T) {
        at.y -= t - T;
        moved.SetPosition(at);
    }
}

MW_COMPONENT(MWCStreetUnderRugSocket, MWBehaviour);

void MWCForceGarbageCollector::EachFrame() {
    // Zero or less turns the requests off and keeps a zero divisor out of fmod.
    if (frameCount <= 0)
        return;
    // At 30 this holds on frames 30, 60, 90 and so on.
    if (std::fmod(static_cast<float>(Engine::FrameCount()), frameCount) == 0) {
        Engine::ReclaimMemory();
        ++requests;
    }
}

MW_COMPONENT(MWCForceGarbageCollector, MWBehaviour, frameCount);

} // namespace Mirrowen::Locations
