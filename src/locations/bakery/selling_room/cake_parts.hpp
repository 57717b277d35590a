// What the cake stand, its cake layers and their decorations look up in a layer: objects and sockets by name (without
// regard to case), the box colliders and sorting group of a thing.
#pragma once

#include <string>
#include <string_view>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations::CakeParts {

std::string Upper(std::string_view text);
bool SameName(std::string_view a, std::string_view b);
// The first object at or below `from`, depth first, whose name is `name` without regard to case and which carries a
// socket; active objects only.
Ref<MWSocket> SocketBelow(const Engine::SceneObject& from, std::string_view name);
// The first object below `from` (itself included) named `name` without regard to case.
Engine::SceneObject* NamedBelow(const Engine::SceneObject& from, std::string_view name, bool includeInactive);
bool Holds(const Ref<MWSocket>& socket);
// Every box collider of the object itself: its solid one and the one a finger grabs.
void SetBoxColliders(const Engine::SceneObject& object, bool on);
void SetSortingGroup(const Engine::SceneObject& object, bool on);
// A pale copy of a thing under `parent`, at the world point `at`, that no finger can take and no save keeps: every
// picture keeps its colour with the given alpha.
Engine::SceneObject& PaleCopy(const Engine::SceneObject& original, Engine::Transform& parent, Vec3 at, float alpha);

} // namespace Mirrowen::Locations::CakeParts
