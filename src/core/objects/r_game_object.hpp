// A saved reference to a scene object: the target while it lives, and the number of its MWIdentifier, by which the
// reference finds the object again after a load recreated it (AssignAllGameObjects). A reference a scene or a copy
// makes is bound before the first WhenStarted that could read it.
#pragma once

#include "core/objects/live_instances.hpp"
#include "engine/object/scene_object.hpp"
#include "serialization/containers/int_dictionary.hpp"

namespace Mirrowen::Core {

class MWIdentifier;

class RGameObject : public LiveInstances<RGameObject>::Link {
public:
    RGameObject() { Join(); }
    // From a scene object: a registered reference with that target.
    RGameObject(Engine::SceneObject* target) : RGameObject() { SetTarget(target); }
    RGameObject(const RGameObject& other) : RGameObject() { *this = other; }
    RGameObject& operator=(const RGameObject& other) = default;

    int ID() const { return _objectId; }
    bool IsAssigned() const { return static_cast<bool>(_target); }
    const Engine::Ref<Engine::SceneObject>& Target() const { return _target; }
    // An object without an identifier (logged) or none leaves the reference unset, with ID 0.
    void SetTarget(Engine::SceneObject* target);
    operator Engine::SceneObject*() const { return _target.Get(); }

    // Points every live reference whose number is in the table at that identifier's object; the others keep their
    // target. Logs the number of references looked at.
    // Finds the target by number in the table; a number the table lacks leaves the target as it is.
    void Bind(const SerializerContainers::IntDictionary<Engine::Ref<MWIdentifier>>& table);
    static void AssignAllGameObjects(const SerializerContainers::IntDictionary<Engine::Ref<MWIdentifier>>& table);

    Engine::Ref<Engine::SceneObject> _target;
    int _objectId = 0;
};

} // namespace Mirrowen::Core
