// Components: what a scene object is made of. Behaviours are the components with hooks.
#pragma once

#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class SceneObject;
class Transform;
class Scene;
class TypeInfo;
class Collider2D;
struct Collision2D;
class Behaviour;
class Component;
struct RoutineState;

// The moments around a save and a load at which the sharing service calls every behaviour that wants them.
enum class SaveMoment : std::uint8_t { Saving, Saved, Loading, Loaded };

// A sibling component a behaviour cannot work without: `Required<MWSocket> socket{this};`. It is looked up on the
// behaviour's own object just before the behaviour's creation hook; a behaviour whose requirement is missing is
// logged and stays switched off, none of its hooks ever runs, so its code uses the sibling without testing it.
class RequiredBase {
public:
    RequiredBase(const RequiredBase&) = delete;
    RequiredBase& operator=(const RequiredBase&) = delete;

protected:
    explicit RequiredBase(Behaviour* owner);
    virtual ~RequiredBase() = default;
    // Finds the sibling; false when there is none.
    virtual bool Resolve(const Component& owner) = 0;
    virtual const std::type_info& Wanted() const = 0;

private:
    friend class Behaviour;
    RequiredBase* next_ = nullptr;
};

class Component : public Object {
public:
    SceneObject& Owner() const { return *owner_; }
    // The owner's transform, kept beside the owner: reading it touches nothing but the component.
    Transform& GetTransform() const { return *transform_; }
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
    friend class Scheduler;
    // What the walks over a tree read first, in the room the object's flags leave (see Object).
    bool created_ = false; // the creation hook has run
    // Its routines' first and last, in start order (the scheduler links them): stopping a component's routines, as
    // every destruction does, looks at the component alone.
    RoutineState* firstRoutine_ = nullptr;
    SceneObject* owner_ = nullptr;
    Transform* transform_ = nullptr; // the owner's, which it keeps for life
    RoutineState* lastRoutine_ = nullptr;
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

    // Calls a save moment's hook, for the sharing service. A class that does not override it is never called again.
    void CallSaveHook(SaveMoment moment);

protected:
    Behaviour() = default;

    // For the framework's bases (MWInteractive, MWResponse): binds the behaviour to its object just before the
    // creation hook, so that classes deriving from them override WhenCreated without calling the base.
    virtual void BindToObject() {}

    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void EachFrame();
    virtual void LateInFrame();
    virtual void EachPhysicsStep();
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}
    // Around every save and load of the rooms, on each created behaviour of the loaded scenes, in the order of the
    // scenes' objects (depth first, components in order): before the rooms are written (Saving), after they are
    // written (Saved), before saved rooms are read (Loading), and once they are read and their references are bound
    // (Loaded; also when there was nothing to load). A collider held off by Hold is written switched on.
    virtual void WhenSaving();
    virtual void WhenSaved();
    virtual void WhenLoading();
    virtual void WhenLoaded();
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    // 2D contacts and triggers of this object's colliders (or of those on its body), after the physics step. A class
    // is called only for those it overrides: the engine's own bodies tell it they were reached, so an override does
    // not call them.
    virtual void WhenCollisionEnter(const Collision2D& collision);
    virtual void WhenCollisionStay(const Collision2D& collision);
    virtual void WhenCollisionExit(const Collision2D& collision);
    virtual void WhenTriggerEnter(Collider2D& other);
    virtual void WhenTriggerStay(Collider2D& other);
    virtual void WhenTriggerExit(Collider2D& other);

private:
    friend class World;
    friend class SceneObject;
    friend struct ContactDelivery;
    friend class RequiredBase;
    // Runs the binding and the requirements, then the creation hook. False when a requirement is missing.
    bool RunCreation();
    // The flags and list places that enabling, starting and destroying read, next to the component's.
    bool live_ = false; // the enable hook ran and the disable hook has not
    bool startQueued_ = false;
    bool enabled_ = true;
    bool started_ = false;
    int listIndex_[3] = {-1, -1, -1};
    bool missingRequirement_ = false;
    RequiredBase* required_ = nullptr;
};

} // namespace Mirrowen::Engine

namespace Mirrowen::Engine {

template <class T>
class Required : public RequiredBase {
public:
    explicit Required(Behaviour* owner) : RequiredBase(owner) {}
    T* operator->() const { return target_.operator->(); }
    T& operator*() const { return *target_; }
    const Ref<T>& Get() const { return target_; }
    operator Ref<T>() const { return target_; }

private:
    bool Resolve(const Component& owner) override {
        target_ = owner.Get<T>();
        return static_cast<bool>(target_);
    }
    const std::type_info& Wanted() const override { return typeid(T); }
    Ref<T> target_;
};

} // namespace Mirrowen::Engine
