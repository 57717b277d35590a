// A surface an object can rest on: floor, shelf, table top, seat. It keeps the objects lying on it in drawing
// order and can hand objects that fall on it to a socket. Every surface is listed in `placements` while it exists.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sorting_group.hpp"

namespace Mirrowen::Core {

class ISensitive;
class ISocketReceiver;

class MWPlacementCollider : public MWBehaviour {
public:
    static inline std::vector<Ref<MWPlacementCollider>> placements;

    // Every collision that starts on the surface.
    DelegateCollision OnCollision;
    // An object that fell on the surface was taken by its socket.
    DelegateDraggable OnCollisionAddToSocket;
    // At the end of UpdateOrdering.
    Engine::Event<> OnLayerUpdate;

    // A socket that takes the fitting objects that fall on the surface.
    Ref<ISensitive> onCollisionGo;
    Ref<Engine::Collider2D> eventCollider;
    Ref<Engine::SortingGroup> sortingGroup;
    // An object without a tag for that socket is given one.
    bool forceAddToSocket = false;
    // Objects on a solid surface are ordered by height instead of by their place among its children.
    bool dynamicOrder = false;

    Ref<Engine::Collider2D> Collider();
    // Never added when missing.
    Ref<Engine::SortingGroup> SortingGroup();
    void SetSortingGroup(Ref<Engine::SortingGroup> g) { sortingGroup = g; }
    // 0 and fixed on a trigger surface or with dynamicOrder; else the sorting group's order.
    int Order();
    void SetOrder(int order);

    // Where the last placement ray that found this surface started and hit, and what it hit.
    Vec2 RayOriginPoint() const { return rayOriginPoint_; }
    void SetRayOriginPoint(Vec2 p) { rayOriginPoint_ = p; }
    Vec2 RayHitPoint() const { return rayHitPoint_; }
    void SetRayHitPoint(Vec2 p) { rayHitPoint_ = p; }
    Ref<Engine::Collider2D> RayColliderHit() const { return rayColliderHit_; }
    void SetRayColliderHit(Ref<Engine::Collider2D> c) { rayColliderHit_ = c; }
    // The last ray started inside the surface (edges and rays from below y 0 never do).
    bool IsRayOriginPointOverlapedCollHit() const;

    // The socket of onCollisionGo, for use at once.
    ISocketReceiver* OnCollisionSocket() const;

    // Re-sorts the carried objects lying on the surface, then raises OnLayerUpdate.
    void UpdateOrdering();
    // Switches the collider off and lets every carried object directly on the surface fall.
    void DisableCollider();
    void EnableCollider();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenCollisionEnter(const Engine::Collision2D& collision) override;

private:
    MW_REFLECTED(MWPlacementCollider);
    Vec2 rayOriginPoint_, rayHitPoint_;
    Ref<Engine::Collider2D> rayColliderHit_;
};

} // namespace Mirrowen::Core
