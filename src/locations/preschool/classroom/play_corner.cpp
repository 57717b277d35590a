#include "locations/preschool/classroom/play_corner.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

MW_COMPONENT(MWCPreschoolSocketPoints, MWCHomeDetectSocketPositions);

// --- The toy chest.

int MWCPreschoolSortingInSocket::OrderFor(const MWDraggableObject& draggable) {
    std::string name = draggable.Owner().Name();
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("dish") != std::string::npos)
        return 0;
    return static_cast<int>(std::trunc(draggable.GetTransform().Position().y * 100));
}

void MWCPreschoolSortingInSocket::WhenStarted() {
    socket->OnReceivedObject.Add<&MWCPreschoolSortingInSocket::Sort>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolSortingInSocket::Sort>(this);
}

void MWCPreschoolSortingInSocket::Sort() {
    setOrder.Restart(this, YSetOrder());
}

// Written when the frame's moves are done, so that each thing is ordered by where it came to rest.
Routine MWCPreschoolSortingInSocket::YSetOrder() {
    co_await Engine::EndOfFrame();
    for (const Ref<MWDraggableObject>& d : socket->DraggablesList())
        if (d)
            d->SetSortingOrder(OrderFor(*d));
}

MW_COMPONENT(MWCPreschoolSortingInSocket, MWBehaviour);

// --- The crayon box.

void MWCPreschoolSetRotationOnSpawn::WhenStarted() {
    for (const Ref<Core::MWConstantSpawner>& s : Owner().GetAllInChildren<Core::MWConstantSpawner>(false)) {
        spawners.push_back(s);
        s->OnDraggableSpawned.Add<&MWCPreschoolSetRotationOnSpawn::HandleOnSpawn>(this);
    }
}

void MWCPreschoolSetRotationOnSpawn::HandleOnSpawn(Ref<MWDraggableObject> draggable) {
    if (const Ref<MWSprites> sprites = draggable->GetInChildren<MWSprites>(false)) {
        const Vec3 e = sprites->GetTransform().EulerAngles();
        sprites->GetTransform().SetEulerAngles({e.x, e.y, angle});
    }
}

MW_COMPONENT(MWCPreschoolSetRotationOnSpawn, MWBehaviour, angle);

// --- The toy cupboard.

void MWCPreschoolSpawnOnlyWhenDoorClosed::WhenStarted() {
    anim = Get<Extensions::MWEClickObjectAnimation>();
}

void MWCPreschoolSpawnOnlyWhenDoorClosed::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (!anim)
        return;
    const int frames = static_cast<int>(anim->objects.size());
    // The door's own tap may have started its run already: then the run's way tells whether it shuts.
    const bool shutting = anim->isPlaying ? anim->inverse : anim->index + 1 == frames;
    if (shutting) {
        // The tap shuts the door: the hatch works again once it has shut.
        enable =
            After(*this, anim->frameSpeed * static_cast<float>(frames), &MWCPreschoolSpawnOnlyWhenDoorClosed::Enable);
    } else {
        Disable();
    }
}

void MWCPreschoolSpawnOnlyWhenDoorClosed::Enable() {
    Switch(true);
}

// A door opened again before it had shut keeps the hatch closed: the pending switch-on is dropped.
void MWCPreschoolSpawnOnlyWhenDoorClosed::Disable() {
    enable.Cancel();
    Switch(false);
}

void MWCPreschoolSpawnOnlyWhenDoorClosed::Switch(bool on) {
    for (const Ref<Core::MWSpawnerBase>& s : spawners)
        if (s)
            s->SetEnabled(on);
}

MW_COMPONENT(MWCPreschoolSpawnOnlyWhenDoorClosed, MWInteractive, spawners);

} // namespace Mirrowen::Locations
