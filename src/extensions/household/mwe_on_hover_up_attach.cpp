/*
 * Attaches the object to a matching hover region when it is let go there, and takes it off on the
 * next press. OnOverHoverUp checks the region, pushes off an earlier occupant and then switches
 * off what would make the object fall or collide; Detach switches the colliders on again. Between
 * the two, attached and parentCollider record what has to be undone.
 */
#include "extensions/household/mwe_on_hover_up_attach.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sound/mw_sound_manager.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/mwe_character_controller.hpp"
#include "extensions/pets/mwe_pet_controller.hpp"

namespace Mirrowen::Extensions {

void MWEOnHoverUpAttach::WhenStarted() {
    draggable = Get<Core::MWDraggableObject>();
    if (hoverTags.empty())
        Engine::LogWarning("[MWEOnHoverUpAttach]No hover tags defined!");
}

void MWEOnHoverUpAttach::OnOverHoverUp(Ref<MWBehaviour>, Ref<MWHovering> hover) {
    if (!hover || !draggable)
        return;
    // With no hoverTags this is false for any region, so the object never attaches; WhenStarted
    // warns about that.
    const bool fits = std::any_of(hoverTags.begin(), hoverTags.end(),
                                  [&](const Core::SensitiveType& t) { return t.name == hover->hoverTag.name; });
    const Ref<Engine::Collider2D> regionCollider = hover->Get<Engine::Collider2D>();
    // A region whose collider is off takes nothing. That includes one occupied by a thing with
    // setParentBoxCollider, so the replacement below concerns occupants that left the collider on.
    if (!fits || !regionCollider || !regionCollider->Enabled())
        return;
    const Ref<MWECharacterController> character = hover->GetInParent<MWECharacterController>(true);
    if (character && character->charState() == CharState::Sleeping)
        return;
    // One such thing on a region: the one there falls off.
    const std::vector<Engine::Transform*> children = hover->GetTransform().Children();
    // children is a separate list, so changing a child's parent inside the loop does not disturb
    // the iteration.
    for (Engine::Transform* child : children)
        if (const Ref<MWEOnHoverUpAttach> other = child->Owner().Get<MWEOnHoverUpAttach>())
            if (other.Get() != this && other->attached) {
                // Detach does not touch the parent, so the old occupant is taken out of the region
                // here and then told to drop.
                other->Detach();
                Core::MWUtilities::SetParent(*other, nullptr);
                if (other->draggable)
                    other->draggable->BeginDrop();
            }
    const Ref<Core::MWPhysics> physics = draggable->Physics();
    if (physics)
        physics->SetKinematic(true);
    draggable->StopFalling();
    GetTransform().SetParent(&hover->GetTransform(), false);
    GetTransform().SetLocalPosition({offset.x, offset.y, z});
    if (setParentBoxCollider) {
        parentCollider = regionCollider;
        regionCollider->SetEnabled(false);
    }
    if (physics)
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetEnabled(false);
    if (clip)
        if (Core::MWSoundManager* sound = Core::MWSoundManager::Instance.Get())
            sound->Play(clip, 1, 0, false, true, &GetTransform());
    // Set before the event, so listeners already find the object attached.
    attached = true;
    OnAttach.Raise(Ref<MWBehaviour>(this), hover);
}

void MWEOnHoverUpAttach::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Detach();
}

void MWEOnHoverUpAttach::Detach() {
    // Read before parentCollider is cleared below: the draggable's default rotation applies only
    // if a region collider had been switched off, otherwise the object is turned to 0.
    const float rest = parentCollider && draggable ? draggable->defaultRotation : 0;
    if (parentCollider) {
        parentCollider->SetEnabled(true);
        parentCollider = {};
    }
    SetLocalRotation(rest);
    // Each press comes through here, attached or not; the test keeps OnDetach to real detachments.
    // Listeners still see attached as true.
    if (attached)
        OnDetach.Raise(Ref<MWBehaviour>(this));
    if (draggable)
        if (const Ref<Core::MWPhysics> physics = draggable->Physics())
            if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
                support->SetEnabled(true);
    attached = false;
}

MW_REGISTER(MWEOnHoverUpAttach, Core::MWInteractive) {
    using A = MWEOnHoverUpAttach;
    type.Event<&A::OnAttach>("OnAttach");
    type.Event<&A::OnDetach>("OnDetach");
    type.Fields<&A::hoverTags, &A::offset, &A::z, &A::setParentBoxCollider, &A::clip, &A::attached>(
        "hoverTags", "offset", "z", "setParentBoxCollider", "clip", "attached");
}

} // namespace Mirrowen::Extensions
