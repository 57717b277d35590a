/*
 * Starts a door's animation only while it has frames left to show, and keeps an ordered list of
 * cars free of nulls and duplicates by searching it before each change.
 */
#include "locations/garage/street/garage_doors.hpp"

#include <algorithm>

#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void OpenGarageDoor(const Core::RComponent& door) {
    Engine::Ref<Extensions::MWEClickObjectAnimation> animation = door.GetTarget<Extensions::MWEClickObjectAnimation>();
    // With 5 objects, index 4 is the last frame, so nothing is played.
    if (!animation || static_cast<int>(animation->objects.size()) == animation->index + 1)
        return;
    animation->PlayAnimation(true);
}

void ListOnce(WaitingCars& cars, const Engine::Ref<Engine::SceneObject>& car) {
    if (car && std::find(cars.begin(), cars.end(), car) == cars.end())
        cars.push_back(car);
}

bool Unlist(WaitingCars& cars, const Engine::Ref<Engine::SceneObject>& car) {
    auto listed = std::find(cars.begin(), cars.end(), car);
    if (listed == cars.end())
        return false;
    cars.erase(listed);
    return true;
}

} // namespace Mirrowen::Locations
