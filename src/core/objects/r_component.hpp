// A saved reference to one component: the target while it lives, its type's stored name ("Module:Full.Name") and
// the number of its object's MWIdentifier. After a load, AssignAllComponents finds the object by number and takes
// its first component of that type.
//
// A reference made from a component by conversion is a one-off value: it is not registered and never re-bound, and
// assigning it to a field makes that field one-off too. References made empty (every field of a component, and what
// loading fills) are registered.
#pragma once

#include <string>

#include "core/objects/live_instances.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"
#include "serialization/containers/int_dictionary.hpp"

namespace Mirrowen::Core {

class MWIdentifier;

class RComponent : public LiveInstances<RComponent>::Link {
public:
    RComponent() { Join(); }
    RComponent(Engine::Component* target) { SetTarget(target); }
    RComponent(const RComponent& other) : Link() { *this = other; }
    RComponent& operator=(const RComponent& other);

    int ID() const { return _objectId; }
    bool IsAssigned() const { return static_cast<bool>(_target); }
    // The target when it is a T, else none. A scene names an object, not one of its components: there the stored
    // type says which of the object's components is meant, and without one the first T on the object is.
    template <class T>
    Engine::Ref<T> GetTarget() const {
        if (Engine::Ref<T> t = _target.As<T>())
            return t;
        if (_typeId.empty())
            return _target ? _target->Owner().template Get<T>() : Engine::Ref<T>();
        return Engine::Ref<Engine::Component>(OfStoredType()).As<T>();
    }
    operator Engine::Component*() const { return _target.Get(); }

    // The stored name of a component type, and the type a stored name stands for (none when it resolves to no
    // component type). Both "Module:Full.Name" and "Full.Name, Module" are read.
    static std::string TypeName(const Engine::TypeInfo& type);
    static const Engine::TypeInfo* ResolveType(const std::string& name);

    // Re-binds every registered reference whose number is in the table and whose type name resolves, or that has
    // no type name (then to the object, through its first component); the others keep their target (none when the
    // object lacks a component of the type).
    // Finds the target by number and stored type in the table; otherwise the target stays as it is.
    void Bind(const SerializerContainers::IntDictionary<Engine::Ref<MWIdentifier>>& table);
    static void AssignAllComponents(const SerializerContainers::IntDictionary<Engine::Ref<MWIdentifier>>& table);

    std::string _typeId;
    Engine::Ref<Engine::Component> _target;
    int _objectId = 0;

private:
    // The component of the stored type on the target's object, or none.
    Engine::Component* OfStoredType() const;
    // An object without an identifier (logged) or none leaves the reference unset: no type, ID 0.
    void SetTarget(Engine::Component* target);
};

} // namespace Mirrowen::Core
