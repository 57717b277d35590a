/*
 * Hangs a released object on a hover region by making it a child of the region and switching off
 * what would make it fall. Attach first tests tag and collider, then drops other things from the
 * region, and only then changes its own object. Detach brings back the colliders and rotation,
 * whether a press, a fall or DetachAndDrop calls for it. `attached` and `mouthBoxCollider` carry
 * the state between the two.
 */
#include "extensions/toys/sticks_where_dropped.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sound/sounds.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Extensions {

void MWEOnHoverUpAttach::WhenStarted() {
    // Attach writes to the body directly, so the component disables itself when there is none.
    if (!Fill(myRigidBody2D))
        SetEnabled(false);
}

void MWEOnHoverUpAttach::OnOverHoverUp(Ref<MWBehaviour>, Ref<Core::MWHovering> region) {
    Attach(region);
}

// A doll is looked for before a pet. With neither above the region the result is null, and Attach
// then skips both the clearing of the region and the sleep test.
Ref<MWBehaviour> MWEOnHoverUpAttach::Holder(const Engine::Component& region) const {
    if (Ref<MWECharacterController> c = region.GetInParent<MWECharacterController>(true))
        return Ref<MWBehaviour>(c.Get());
    if (Ref<MWEPetController> p = region.GetInParent<MWEPetController>(true))
        return Ref<MWBehaviour>(p.Get());
    return {};
}

void MWEOnHoverUpAttach::Attach(Ref<Core::MWHovering> region) {
    if (hoverTags.empty()) {
        Engine::Log(Engine::LogLevel::Error, "[MWEOnHoverUpAttach]No hover tags defined!", this);
        return;
    }
    if (!region || std::find(hoverTags.begin(), hoverTags.end(), region->hoverTag) == hoverTags.end())
        return;
    // A region with no collider, or one that is switched off, takes nothing; this is settled
    // before any other thing is dropped.
    Ref<Engine::Collider2D> area = region->Get<Engine::Collider2D>();
    if (!area || !area->Enabled())
        return;
    // One thing per region: whatever else of the same holder hangs on it falls.
    const Ref<MWBehaviour> holder = Holder(*region);
    // The parent test spares things on the holder's other regions: a badge landing on the coat
    // drops the old badge but not the dummy in the mouth.
    if (holder)
        for (const Ref<MWEOnHoverUpAttach>& other : holder->Owner().GetAllInChildren<MWEOnHoverUpAttach>(true))
            if (other.Get() != this && other->GetTransform().Parent() == &region->GetTransform() &&
                Holder(*other) == holder)
                other->DetachAndDrop();
    if (Ref<MWECharacterController> c = holder ? holder->Get<MWECharacterController>() : nullptr;
        c && c->charState() == CharState::Sleeping)
        return;
    // A kinematic body is not moved by gravity, so the object stays put on its region.
    myRigidBody2D->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    Core::MWUtilities::SetParent(*this, &region->GetTransform());
    // Set after the parent, because offset and depth are local to the region: an offset of {0,
    // 0.2} means 0.2 along the region's own y axis.
    SetLocalPosition(offset);
    SetLocalPositionZ(z);
    // The collider is remembered so that Detach can switch the same one back on.
    if (setParentBoxCollider) {
        mouthBoxCollider = region->Get<Engine::BoxCollider2D>();
        if (mouthBoxCollider)
            mouthBoxCollider->SetEnabled(false);
    }
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>()) {
        if (Ref<Core::MWPhysics> physics = d->Physics())
            if (Ref<Engine::Collider2D> support = physics->SupportCollider())
                support->SetEnabled(false);
        // A fall already under way would go on moving the object after it has been placed, so it
        // is stopped and its handle cleared.
        d->FallingCorutine().Stop();
        d->SetFallingCorutine({});
    }
    PlayOnce(*this, clip, {.at = this});
    // Set before the event, so listeners already see the object as attached.
    attached = true;
    OnAttach.Raise(Ref<MWBehaviour>(this), region);
}

void MWEOnHoverUpAttach::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Detach();
}

// A thing that falls while attached has been knocked off: it lets go as a press would.
void MWEOnHoverUpAttach::OnAir(Ref<MWBehaviour>) {
    // Without this test every fall of a loose object would run Detach and reset its rotation.
    if (attached)
        OnPointerDown(Ref<MWBehaviour>(this), WorldPosition());
}

void MWEOnHoverUpAttach::DetachAndDrop() {
    // Comes before BeginDrop so that the support collider is on again when the fall starts.
    Detach();
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        d->BeginDrop();
}

void MWEOnHoverUpAttach::Detach() {
    // Zero is the fallback. The draggable's default rotation replaces it only if a region collider
    // had been switched off: with a default of 90 the object ends at 90 in that case and at 0
    // otherwise.
    SetLocalRotation(0);
    if (mouthBoxCollider) {
        mouthBoxCollider->SetEnabled(true);
        mouthBoxCollider = {};
        if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
            SetLocalRotation(d->defaultRotation);
    }
    // Detach also runs on presses of a loose object, so the event is raised only if it was
    // attached. The flag is cleared afterwards and still reads true for listeners.
    if (attached)
        OnDetach.Raise(Ref<MWBehaviour>(this));
    if (Ref<Core::MWDraggableObject> d = Get<Core::MWDraggableObject>())
        if (Ref<Core::MWPhysics> physics = d->Physics())
            if (Ref<Engine::Collider2D> support = physics->SupportCollider())
                support->SetEnabled(true);
    attached = false;
}

MW_REGISTER(MWEOnHoverUpAttach, Core::MWInteractive) {
    MW_FIELDS(MWEOnHoverUpAttach, hoverTags, offset, z, setParentBoxCollider, clip, attached);
    type.Event<&MWEOnHoverUpAttach::OnAttach>("OnAttach");
    type.Event<&MWEOnHoverUpAttach::OnDetach>("OnDetach");
    type.Operation<&MWEOnHoverUpAttach::DetachAndDrop>("DetachAndDrop");
}

} // namespace Mirrowen::Extensions
