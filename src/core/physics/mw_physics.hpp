// The 2D physics of a carried object: its body, its two colliders (the drag collider, a trigger that senses what
// the object is over, and the support collider, which rests on surfaces), and the queries asked while it is
// carried and when it is dropped: which input objects lie under it and which surface it lands on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/objects/require_order_and_layer_update.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {

class MWPlacementCollider;

// How Cast senses what lies under the object.
enum class SweepType : std::uint8_t { PhysicsCast = 0, RaycastFromPivot = 1, RaycastFromMouse = 2, UseCustom = 3 };

class MWPhysics : public MWBehaviour {
public:
    // The layers of the surfaces this object lands on.
    Engine::LayerMask placementLayers;
    bool dropToSuportCollider = false;
    SweepType sweepType = SweepType::PhysicsCast;
    // The box of UseCustom, about the object's world position.
    Vec2 boxSize;
    Vec2 boxOffset;
    // When set, the drag collider is fitted to this sprite alone.
    Ref<Engine::SpriteRenderer> customBounds;
    Ref<Engine::Rigidbody2D> rigidbody2D;
    Ref<Engine::Collider2D> draggableCollider2D;
    Ref<Engine::Collider2D> supportCollider2D;
    // Per layer, 1 when it is not one of placementLayers.
    std::array<std::uint8_t, 32> ignoredLayersArray{};
    // The y of the last placement ray's hit, 0 when it found nothing.
    float lastBottomPoint = 0;

    Ref<Engine::Rigidbody2D> Rigidbody2D();
    // Setting stops the body first.
    bool Kinematic();
    void SetKinematic(bool kinematic);
    bool Simulated();
    void SetSimulated(bool simulated);
    Vec2 Velocity();
    void SetVelocity(Vec2 v);
    // The first trigger collider on the object, and the first solid one, cached.
    Ref<Engine::Collider2D> DraggableCollider();
    void SetDraggableCollider(Ref<Engine::Collider2D> c) { draggableCollider2D = c; }
    Ref<Engine::Collider2D> SupportCollider();
    void SetSupportCollider(Ref<Engine::Collider2D> c) { supportCollider2D = c; }
    // The support collider touches one of placementLayers.
    bool IsOnGround();

    // Drag 0.1, gravity scale 3.5.
    void ResetDefaultValues();
    void AddForce(Vec2 force, Engine::ForceMode2D mode);

    // Fills hits with the colliders on the interactive layers under the object, by sweepType; returns the count.
    int Cast(std::span<Ref<Engine::Collider2D>> hits, Vec2 position);
    // The frontmost input object under the object (its own left out), or none; with a sweep type for this query.
    IInput* IsOverIInput(Vec2 position);
    IInput* IsOverIInput(Vec2 position, SweepType sweep);
    // Every input object under it, frontmost first; one hit through two triggers is listed twice.
    std::vector<Ref<IRequireOrderAndLayerUpdate>> IsOverIInputs(Vec2 position);
    // The same into a list the caller keeps, so that a query every frame allocates nothing.
    void IsOverIInputs(Vec2 position, std::vector<Ref<IRequireOrderAndLayerUpdate>>& list);

    // The surface the object lands on: two rays straight down from the bottom corners of its support collider
    // (raised by offset), both of which must hit; the nearer wins, the right one on a tie. The colliders of ignore
    // are out of the rays' way meanwhile. A surface whose socket refuses the object stops colliding with it and is
    // still returned, while the search goes on below it, so lower surfaces get their ray data and lastBottomPoint
    // ends at the lowest hit. testOverlap has no effect.
    Ref<MWPlacementCollider> PlacementHit(float offset, bool testOverlap,
                                          const std::vector<Ref<Engine::Collider2D>>* ignore);
    Ref<MWPlacementCollider> PlacementHit(float offset, float& end, const std::vector<Ref<Engine::Collider2D>>* ignore);

    // Fit the colliders to the object's sprites; the drag collider only when it is a box.
    void UpdateDragCollider(bool updateWidth, bool updateHeight);
    void UpdateSupportCollider();
    // The support collider's position plus its offset, raised by 0.05.
    Vec3 getLowestPoint();

    // Stops the support collider colliding with every surface of a layer it does not land on.
    void IgnoreColliders();

    operator Ref<Engine::Rigidbody2D>() { return Rigidbody2D(); }

protected:
    void WhenCreated() override;
    void WhenStarted() override;

private:
    MW_REFLECTED(MWPhysics);
    Ref<MWPlacementCollider> PlacementHit(float offset, const std::vector<Ref<Engine::Collider2D>>* ignore,
                                          std::vector<Ref<MWPlacementCollider>>& passed);
    Ref<MWPlacementCollider> IgnoreRecursive(Ref<MWPlacementCollider> p, std::vector<Ref<MWPlacementCollider>>& passed);
    void ListOwnColliders(std::vector<const Engine::Collider2D*>& out) const;
    template <class F>
    void ForEachInput(Vec2 position, F&& f);
};

// A small offset that scenes can set on an object; nothing reads it yet.
class MWOffset : public Engine::Behaviour {
public:
    Vec3 offset;

private:
    MW_REFLECTED(MWOffset);
};

} // namespace Mirrowen::Core
