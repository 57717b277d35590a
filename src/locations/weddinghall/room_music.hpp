// The room's own music, silenced while a thing of the room plays its own tune (the party's discs, the ceremony's
// piano, the piano room's tiles game) and given back afterwards.
#pragma once

#include <string_view>

#include "locations/behaviour.hpp"

namespace Mirrowen::Core {
class MWRoom;
}

namespace Mirrowen::Locations {

// The room the component stands in; none outside a room.
Ref<Core::MWRoom> RoomOf(const Engine::Component& component);
// The first room of the list with that name; none without one.
Ref<Core::MWRoom> RoomNamed(std::string_view name);
// Its music and the sources on its object go silent.
void SilenceRoom(const Ref<Core::MWRoom>& room);
// Its music comes back; the sources on its object only when `sourcesToo` (they stay silent while the camera is in
// another room, whose music would otherwise sound twice).
void RestoreRoom(const Ref<Core::MWRoom>& room, bool sourcesToo);
// Whether the camera stands in that room now.
bool IsCurrentRoom(const Ref<Core::MWRoom>& room);

} // namespace Mirrowen::Locations
