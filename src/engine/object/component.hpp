// Components: what a scene object is made of. Behaviours are the components with hooks.
#pragma once

#include <string_view>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class Transform;
class Scene;
class TypeInfo;
class Collider2D;
struct Collision2D;

class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    Scene* GetScene() const;
    // The object's path from its root: "Kitchen/Fridge/Door".
    std::string Path() const;

    // Sibling look-ups; Ref::-> throws when there is none.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetInParent(bool includeInactive = false) const;
    template <class T>
    bool TryGet(Ref<T>& out) const {
        out = Get<T>();
        return static_cast<bool>(out);
    }

    // Calls a registered operation by name on every component of the object; no receiver is fine.
    void SendMessage(std::string_view operation) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend class Behaviour;
    SceneObject* owner_ = nullptr;
    bool created_ = false; // the creation hook has run
};

// The hooks that behaviours override. A class is on a per-frame list only if it overrides that hook.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and in an active hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs the start hook now if it has not run yet. The start phase uses it; so may code that needs a component
    // ready before the next frame.
    void EnsureStarted();
    bool HasStarted() const { return started_; }

    // Stops every routine hosted here; its timed calls go on.
    void StopAllRoutines();

protected:
    Behaviour() = default;

    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void EachFrame();
    virtual void LateInFrame();
    virtual void EachPhysicsStep();
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    // 2D contacts and triggers of this object's colliders (or of those on its body), after the physics step.
    virtual void WhenCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void WhenCollisionStay(const Collision2D& /*collision*/) {}
    virtual void WhenCollisionExit(const Collision2D& /*collision*/) {}
    virtual void WhenTriggerEnter(Collider2D& /*other*/) {}
    virtual void WhenTriggerStay(Collider2D& /*other*/) {}
    virtual void WhenTriggerExit(Collider2D& /*other*/) {}

private:
    friend class World;
    friend class SceneObject;
    friend struct ContactDelivery;
    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false; // the enable hook ran and the disable hook has not
    int listIndex_[3] = {-1, -1, -1};
};

} // namespace Mirrowen::Engine
