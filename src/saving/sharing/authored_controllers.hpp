// What a save does not hold of an animated thing: its animator's controller, which is authored in the scene like
// its pictures but is plain data of the animator rather than a shared asset. Before a room's hierarchy gives way to
// its save, the controllers in it are noted by their place in the room and by the animated object's name; the
// animators that come back from a save without one take theirs again, by place first, else by a name that only one
// noted controller carries.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/animation/animator_controller.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class AuthoredControllers {
public:
    // Notes the controllers of every animator below root, root included.
    void Note(const Engine::SceneObject& root);
    // Gives every animator below root that has no states the controller noted for it; how many were given.
    int Restore(Engine::SceneObject& root) const;

private:
    static std::string PlaceIn(const Engine::SceneObject& object, const Engine::SceneObject& root);
    std::unordered_map<std::string, Engine::AnimatorController> byPlace_;
    std::unordered_map<std::string, std::string> placeByName_; // empty when two places share the name
};

} // namespace Mirrowen::Core
