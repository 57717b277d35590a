/*
 * Moves each thing its socket receives in a straight line to a destination, one routine per thing,
 * so several can glide at once. The gliding list names those still on the way, and saving or
 * loading uses it to finish them early.
 */
#include "locations/house/yard/slide.hpp"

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

// --- The glide.

void MWCHomeSlideReceived::WhenStarted() {
    if (Fill(socket))
        socket->OnReceivedObject.Add<&MWCHomeSlideReceived::Socket_OnReceivedObject>(this);
}

void MWCHomeSlideReceived::Socket_OnReceivedObject(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!draggable || !destination)
        return;
    // Read once at the start: a destination that moves during the glide does not bend the path.
    const Engine::Vec3 end = destination->Position();
    Engine::StartRoutine(*this, Slide(draggable, WorldPosition(), {end.x, end.y}));
}

Engine::Routine MWCHomeSlideReceived::Slide(Ref<MWDraggableObject> received, Vec2 start, Vec2 end) {
    // A save or a load while things glide would keep them with their colliders off: both finish the glides first.
    gliding.push_back(received);
    received->SetColliders(false);
    // speed is a share of the way per frame, not per second, and must be above 0 for the loop to
    // end. From x 0 to 8 at speed 0.25 the thing stands at 0, 2, 4 and 6 on four frames, and the
    // lines after the loop put it at 8.
    for (float t = 0; t < 1; t += speed) {
        // The thing can vanish between frames, so it is checked after every wait.
        if (!received)
            break;
        received->SetWorldPosition(start + (end - start) * std::clamp(t, 0.f, 1.f));
        co_await Engine::NextFrame();
    }
    if (received) {
        received->SetWorldPosition(end);
        received->SetColliders(true);
    }
    std::erase(gliding, received);
}

void MWCHomeSlideReceived::BeforeSave() {
    // Stopping the routines also skips the end of Slide, so the loop below does that work:
    // colliders on, thing at the destination. Without a destination, the slide's own position is
    // used.
    StopAllRoutines();
    const Engine::Vec3 end = destination ? destination->Position() : GetTransform().Position();
    for (const Ref<MWDraggableObject>& d : gliding)
        if (d) {
            d->SetColliders(true);
            d->SetWorldPosition({end.x, end.y});
        }
    gliding.clear();
}

void MWCHomeSlideReceived::WhenSaving() {
    if (!gliding.empty())
        BeforeSave();
}

void MWCHomeSlideReceived::WhenLoading() {
    // A load finishes the glides just as a save does; with nothing on the way, no routine is
    // stopped.
    if (!gliding.empty())
        BeforeSave();
}

MW_COMPONENT(MWCHomeSlideReceived, MWBehaviour, destination, speed);

} // namespace Mirrowen::Locations
