/*
 * Implements the transform shortcuts as read, change and write back: a setter fetches the current
 * vector, replaces the named parts and stores the whole. Nothing is cached here, so a getter
 * reflects whatever else moved the object. Collider switching and identifier look-up go through
 * MWUtilities, and DestroyMe runs a fixed sequence that ends at the pool manager, or in plain
 * deactivation when there is none.
 */
#include "core/objects/mw_behaviour.hpp"

#include <cmath>

#include "core/objects/mw_identifier.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

namespace {
// The vector with one axis replaced, so that each one-axis setter keeps the other two.
Vec3 WithAxis(Vec3 p, int axis, float value) {
    p[axis] = value;
    return p;
}
} // namespace

Vec2 MWBehaviour::LocalPosition() const {
    const Vec3 p = LocalPosition3();
    return {p.x, p.y};
}

void MWBehaviour::SetLocalPosition(Vec2 p) {
    // The z is read back and passed on, since a 2D move must not change the object's depth.
    GetTransform().SetLocalPosition({p.x, p.y, LocalPosition3().z});
}

void MWBehaviour::SetLocalPositionX(float v) {
    GetTransform().SetLocalPosition(WithAxis(LocalPosition3(), 0, v));
}

void MWBehaviour::SetLocalPositionY(float v) {
    GetTransform().SetLocalPosition(WithAxis(LocalPosition3(), 1, v));
}

void MWBehaviour::SetLocalPositionZ(float v) {
    GetTransform().SetLocalPosition(WithAxis(LocalPosition3(), 2, v));
}

Vec2 MWBehaviour::WorldPosition() const {
    const Vec3 p = WorldPosition3();
    return {p.x, p.y};
}

void MWBehaviour::SetWorldPosition(Vec2 p) {
    // Only this 2D setter filters NaN; the one-axis world setters below pass their value straight
    // on.
    if (p.HasNaN())
        return;
    GetTransform().SetPosition({p.x, p.y, WorldPosition3().z});
}

void MWBehaviour::SetWorldPositionX(float v) {
    GetTransform().SetPosition(WithAxis(WorldPosition3(), 0, v));
}

void MWBehaviour::SetWorldPositionY(float v) {
    GetTransform().SetPosition(WithAxis(WorldPosition3(), 1, v));
}

void MWBehaviour::SetWorldPositionZ(float v) {
    GetTransform().SetPosition(WithAxis(WorldPosition3(), 2, v));
}

float MWBehaviour::LocalToWorldX() const {
    return GetTransform().TransformPoint(LocalPosition3()).x;
}

float MWBehaviour::LocalToWorldY() const {
    return GetTransform().TransformPoint(LocalPosition3()).y;
}

float MWBehaviour::WorldToLocalX() const {
    return GetTransform().InverseTransformPoint(WorldPosition3()).x;
}

float MWBehaviour::WorldToLocalY() const {
    return GetTransform().InverseTransformPoint(WorldPosition3()).y;
}

float MWBehaviour::LocalRotation() const {
    return GetTransform().LocalEulerAngles().z;
}

void MWBehaviour::SetLocalRotation(float degrees) {
    // The angles are read first so that x and the mirror angle about y survive a change of z.
    Vec3 e = GetTransform().LocalEulerAngles();
    e.z = degrees;
    GetTransform().SetLocalEulerAngles(e);
}

float MWBehaviour::MirrorAngle() const {
    return GetTransform().LocalEulerAngles().y;
}

void MWBehaviour::SetMirrorAngle(float degrees) {
    Vec3 e = GetTransform().LocalEulerAngles();
    e.y = degrees;
    GetTransform().SetLocalEulerAngles(e);
}

float MWBehaviour::WorldRotation() const {
    return GetTransform().EulerAngles().z;
}

void MWBehaviour::SetWorldRotation(float degrees) {
    // Unlike SetLocalRotation, this replaces the x and y angles too, so a mirror turn made with
    // SetMirrorAngle is not kept.
    GetTransform().SetEulerAngles({0, 0, degrees});
}

Vec2 MWBehaviour::Scale() const {
    const Vec3 s = GetTransform().LocalScale();
    return {s.x, s.y};
}

void MWBehaviour::SetScale(Vec2 s) {
    GetTransform().SetLocalScale({s.x, s.y, GetTransform().LocalScale().z});
}

void MWBehaviour::RotateAround(Vec2 pivot, float angle) {
    // The transform takes a turn, not a final angle, hence the difference: from a local rotation
    // of 30 to an angle of 90 it turns by 60. The object's position swings around the pivot as
    // well.
    GetTransform().RotateAround({pivot.x, pivot.y, WorldPositionZ()}, {0, 0, 1}, angle - LocalRotation());
}

Vec2 MWBehaviour::WorldToLocal(Vec2 pos) const {
    // The point is taken at world z 0, whatever the object's own depth, and the z of the result is
    // dropped.
    const Vec3 p = GetTransform().InverseTransformPoint({pos.x, pos.y, 0});
    return {p.x, p.y};
}

void MWBehaviour::SetCollider(bool enabled) {
    MWUtilities::ComponentSetActive<Engine::Collider2D>(&Owner(), enabled);
}

void MWBehaviour::SetColliders(bool enabled) {
    // A filter that accepts every collider lets both overloads share one path.
    SetColliders(enabled, [](Engine::Collider2D&) { return true; });
}

void MWBehaviour::SetColliders(bool enabled, const std::function<bool(Engine::Collider2D&)>& shouldSet) {
    MWUtilities::ComponentsSetActive<Engine::Collider2D>(&Owner(), enabled, shouldSet);
}

// The order matters: holders let go while the object still has its parent, and listeners of
// OnDestroyEvent see it already freed and at scale 1 but not yet handed to the pool.
void MWBehaviour::DestroyMe(bool animateBack) {
    for (ITakenOutOfPlay* held : MWUtilities::FindInterfaces<ITakenOutOfPlay>(Owner()))
        held->ReleaseBeforeDestroy();
    MWUtilities::FreeTransform(*this);
    // Set after the object leaves its parent, so that no parent's scale is mixed into the result.
    GetTransform().SetLocalScale({1, 1, 1});
    if (OnDestroyEvent.HasHandlers())
        OnDestroyEvent.Raise(Ref<MWBehaviour>(this));
    if (MWPoolManager::Instance)
        MWPoolManager::Instance->DestroyGameObject(*this, animateBack);
    else
        Owner().SetActive(false); // without pools an object simply leaves play
}

MWBehaviour::operator Ref<MWIdentifier>() const {
    return MWUtilities::GetIdentifier(*this);
}

MWBehaviour::operator int() const {
    // Looked up directly rather than through GetIdentifier, which keeps a missing identifier quiet
    // here. The 0 it then gives matches what NumberOf stores for machine variables.
    const Ref<MWIdentifier> id = Get<MWIdentifier>();
    return id ? id->ID : 0;
}

// Makes the event and the collider switch reachable by name through reflection; the transform
// shortcuts are not registered here.
MW_REGISTER(MWBehaviour, Engine::Behaviour) {
    type.Event<&MWBehaviour::OnDestroyEvent>("OnDestroyEvent");
    // A scene's machine makes a thing touchable or not: a switch that wakes its buttons.
    type.Operation<&MWBehaviour::SetCollider>("SetCollider");
}

} // namespace Mirrowen::Core
