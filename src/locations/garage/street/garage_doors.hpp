// What the buttons before the garage's doors share: the doors of the workshop and the car wash, which the entrance
// buttons and the tow truck open as a car comes, and the list of cars waiting before a button.
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Locations {

// Plays a door's animation, with its twins, unless it already shows its last frame: a shut door opens, an open one
// stays open.
void OpenGarageDoor(const Core::RComponent& door);

// The cars before a button, in the order they came; each is listed once, however often it is told.
using WaitingCars = std::vector<Engine::Ref<Engine::SceneObject>>;
void ListOnce(WaitingCars& cars, const Engine::Ref<Engine::SceneObject>& car);
// Takes the car off the list; false when it was not on it.
bool Unlist(WaitingCars& cars, const Engine::Ref<Engine::SceneObject>& car);

} // namespace Mirrowen::Locations
