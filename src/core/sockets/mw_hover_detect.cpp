/*
 * Searches a circle around targetPoint on each hold call, settles on one front hover region and
 * turns changes of it into events. OnPointerHold does the search, raises exit, enter and hold, and
 * keeps currentHovering and hoverTime up to date. OnPointerDrag only reads currentHovering, so a
 * drag reports the region that the last hold call settled on.
 */
#include "core/sockets/mw_hover_detect.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/event_helpers.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/utilities/raycast_pools.hpp"
#include "core/utilities/render_utilities.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Core {

MW_REGISTER(MWHoverDetect, MWInteractive) {
    type.Fields<&MWHoverDetect::targetPoint, &MWHoverDetect::castRadius>("targetPoint", "castRadius");
    type.Event<&MWHoverDetect::OnOverHoverEnter>("OnOverHoverEnter");
    type.Event<&MWHoverDetect::OnOverHoverExit>("OnOverHoverExit");
    type.Event<&MWHoverDetect::OnOverHoverHold>("OnOverHoverHold");
    type.Event<&MWHoverDetect::OnOverHoverDrag>("OnOverHoverDrag");
}

void MWHoverDetect::CallOnOverHoverHold(Ref<MWHovering> hover) {
    RaiseIfHeard(OnOverHoverHold, Ref<MWBehaviour>(this), hover);
}

void MWHoverDetect::OnPointerHold(Ref<MWBehaviour>, Vec2 position) {
    const Ref<MWDraggableObject> draggable = GetObject<MWDraggableObject>();
    if (!draggable || !targetPoint)
        return;
    const Ref<MWPhysics> physics = draggable->Physics();
    RaycastPools::ColliderArray* hits = nullptr;
    // The array behind hits is on loan from the pool, so the loan is kept in a named variable for
    // the whole method.
    auto borrowed = RaycastPools::Collider2DPool().Get(hits);
    const Vec3 at = targetPoint->Position();
    const int n =
        Engine::Physics2D::OverlapCircle({at.x, at.y}, castRadius, *hits, MWCameraManager::InteractiveLayer());
    Ref<ISensitive> region =
        ISensitive::GetSensitive(*hits, n, [&](ISensitive& r) { return draggable->ShouldIgnoreSensitive(r); });

    auto* input = physics ? dynamic_cast<IRequireOrderAndLayerUpdate*>(physics->IsOverIInput(position)) : nullptr;
    // An input covers the region only when it is drawn in front and does not lie below the region
    // itself.
    if (input && region && RenderUtilities::IsAInFront(*input->SortingGroup(), *region->SortingGroup()) &&
        !MWUtilities::IsChildOf(*input, *region)) {
        const auto* carried = dynamic_cast<MWDraggableObject*>(input);
        // An input that sits in a socket, or that has a common parent with the region, leaves the
        // region sensed.
        if (!(carried && carried->HaveASocketParent()) && !MWDraggableObject::CommonParent(*region, *input))
            region = {};
    }

    const Ref<MWHovering> hover = region.As<MWHovering>();
    const Ref<MWBehaviour> me(this);
    if (hover != currentHovering) {
        // The time restarts on the frame of the change and grows from the next one: with frames of
        // 0.02 s it reads 0, 0.02, 0.04. Exit is raised before currentHovering is replaced,
        // because it carries the old region.
        hoverTime = 0;
        RaiseIfHeard(OnOverHoverExit, me, currentHovering);
        currentHovering = region ? hover : nullptr;
        if (region)
            RaiseIfHeard(OnOverHoverEnter, me, currentHovering);
    } else if (hover) {
        hoverTime += Engine::DeltaTime();
        CallOnOverHoverHold(hover);
    }
}

void MWHoverDetect::OnPointerDrag(Ref<MWBehaviour>, Vec2) {
    if (currentHovering)
        RaiseIfHeard(OnOverHoverDrag, Ref<MWBehaviour>(this), currentHovering);
}

} // namespace Mirrowen::Core
