// The base of every game behaviour that sits on a scene object: shortcuts for the transform (positions in world
// units, angles in degrees), typed component look-ups, the delegate types of every object event, and DestroyMe, the
// one sanctioned way to take an object out of play.
#pragma once

#include <functional>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/event.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp" // so that every behaviour may say MW_REFLECTED

namespace Mirrowen::Engine {
struct Collision2D;
class Collider2D;
} // namespace Mirrowen::Engine

namespace Mirrowen::Core {

using Engine::Ref;
using Engine::Vec2;
using Engine::Vec3;

class MWBehaviour;
class MWSocket;
class MWHovering;
class MWDraggableObject;
class MWIdentifier;

class MWBehaviour : public Engine::Behaviour {
public:
    // Object events: the first argument is always the object that raises the event.
    using Delegate = Engine::Event<Ref<MWBehaviour>>;
    using DelegatePosition = Engine::Event<Ref<MWBehaviour>, Vec2>;
    using DelegateSocket = Engine::Event<Ref<MWBehaviour>, Ref<MWSocket>>;
    using DelegateHovering = Engine::Event<Ref<MWBehaviour>, Ref<MWHovering>>;
    using DelegateCollision = Engine::Event<Ref<MWBehaviour>, const Engine::Collision2D&>;
    using DelegateCollider = Engine::Event<Ref<MWBehaviour>, Ref<Engine::Collider2D>>;
    using DelegateDraggable = Engine::Event<Ref<MWBehaviour>, Ref<MWDraggableObject>>;
    using DelegateObject = Engine::Event<Ref<MWBehaviour>, Ref<MWBehaviour>>;
    using DelegatePositionedDraggable = Engine::Event<Ref<MWBehaviour>, Ref<MWDraggableObject>, Vec2>;

    // Raised by DestroyMe, just before the object goes to the pool manager; not by any other destruction.
    Delegate OnDestroyEvent;

    bool Active() const { return Owner().ActiveSelf(); }
    void SetActive(bool active) { Owner().SetActive(active); }

    // Each setter keeps the components it does not name.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 p);
    float LocalPositionX() const { return LocalPosition3().x; }
    float LocalPositionY() const { return LocalPosition3().y; }
    float LocalPositionZ() const { return LocalPosition3().z; }
    void SetLocalPositionX(float v);
    void SetLocalPositionY(float v);
    void SetLocalPositionZ(float v);
    Vec3 LocalPosition3() const { return GetTransform().LocalPosition(); }

    Vec2 WorldPosition() const;
    // A value with a NaN coordinate is ignored; infinities are applied.
    void SetWorldPosition(Vec2 p);
    Vec3 WorldPosition3() const { return GetTransform().Position(); }
    float WorldPositionX() const { return WorldPosition3().x; }
    float WorldPositionY() const { return WorldPosition3().y; }
    float WorldPositionZ() const { return WorldPosition3().z; }
    void SetWorldPositionX(float v);
    void SetWorldPositionY(float v);
    void SetWorldPositionZ(float v);

    // The transform applied to its own local position, and the world position taken back into local space.
    float LocalToWorldX() const;
    float LocalToWorldY() const;
    float WorldToLocalX() const;
    float WorldToLocalY() const;

    // About z; MirrorAngle is about y.
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    float MirrorAngle() const;
    void SetMirrorAngle(float degrees);
    float WorldRotation() const;
    // World angles become (0, 0, degrees).
    void SetWorldRotation(float degrees);

    Vec2 Scale() const;
    void SetScale(Vec2 s);
    int NumOfChilds() const { return GetTransform().ChildCount(); }

    // The first T on this object; over the object and its active children; over the object and its parents.
    template <class T>
    bool Fill(Ref<T>& out) const {
        out = Get<T>();
        return static_cast<bool>(out);
    }
    template <class T>
    bool FillFromCildren(Ref<T>& out) const {
        out = GetInChildren<T>();
        return static_cast<bool>(out);
    }
    template <class T>
    bool FillFromParent(Ref<T>& out) const {
        out = GetInParent<T>(true);
        return static_cast<bool>(out);
    }

    // Turns about the z axis through the pivot (at the object's world z) so that the local rotation ends at angle.
    void RotateAround(Vec2 pivot, float angle);
    Vec2 WorldToLocal(Vec2 pos) const;

    // The first 2D collider of this object; every one of them (that shouldSet accepts), in component order. Colliders
    // of children are left alone.
    void SetCollider(bool enabled);
    void SetColliders(bool enabled);
    void SetColliders(bool enabled, const std::function<bool(Engine::Collider2D&)>& shouldSet);

    void DestroyMe() { DestroyMe(true); }
    // Releases what holds the object, frees it from its parent at scale 1, raises OnDestroyEvent and hands it to the
    // pool manager, which returns it to its place, hides it or destroys it.
    void DestroyMe(bool animateBack);

    operator Engine::SceneObject&() const { return Owner(); }
    operator Engine::Transform&() const { return GetTransform(); }
    // The object's identifier; a missing one is logged.
    explicit operator Ref<MWIdentifier>() const;
    // The identifier's number, 0 without one (not logged).
    explicit operator int() const;
};

// What the camera manager drives on the object under a finger. Positions are world units; pointerIndex is the
// touch's index in the frame plus 32001. In a frame in which the finger moved, PointerDrag comes before PointerHold.
class IInput {
public:
    virtual ~IInput() = default;
    virtual void PointerDown(Vec2 pos) = 0;
    virtual void PointerUp(Vec2 pos) = 0;
    // False hands the finger back to the camera, which then slides the room.
    virtual bool PointerHold(Vec2 pos, int pointerIndex) = 0;
    virtual void PointerDrag(Vec2 pos, Vec2 delta) = 0;
};

// A component that must let go of its object before DestroyMe takes it out of play: a carried object leaves its
// socket and the finger that holds it, and stops falling. DestroyMe calls it on every such component of the object.
class ITakenOutOfPlay {
public:
    virtual ~ITakenOutOfPlay() = default;
    virtual void ReleaseBeforeDestroy() = 0;
};

} // namespace Mirrowen::Core
